// Reading the eight hex digits of a colour code "|cAARRGGBB": either case, nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "markup/Colour.h"

namespace markup {

namespace detail {

inline constexpr std::array<std::int8_t, 128> kHexValues = [] {
    std::array<std::int8_t, 128> values{};
    for (auto& value : values) {
        value = -1;
    }
    for (int digit = 0; digit < 10; ++digit) {
        values['0' + digit] = static_cast<std::int8_t>(digit);
    }
    for (int digit = 0; digit < 6; ++digit) {
        values['a' + digit] = static_cast<std::int8_t>(10 + digit);
        values['A' + digit] = static_cast<std::int8_t>(10 + digit);
    }
    return values;
}();

}  // namespace detail

// 0..15 for a hex digit, -1 for any other code unit.
constexpr int hexValue(char16_t unit) {
    return unit < detail::kHexValues.size() ? detail::kHexValues[unit] : -1;
}

// The colour written by `count` hex digits at `digits` (8 for ARGB, 6 for RGB with full alpha);
// nullopt when any of them is not a hex digit.
inline std::optional<Argb> readHexColour(const char16_t* digits, int count) {
    std::uint32_t value = 0;
    int invalid = 0;
    for (int k = 0; k < count; ++k) {
        const int digit = hexValue(digits[k]);
        invalid |= digit;
        value = (value << 4) | static_cast<std::uint32_t>(digit & 0xF);
    }
    if (invalid < 0) {
        return std::nullopt;
    }
    if (count == 6) {
        value |= 0xFF000000u;
    }
    return Argb{static_cast<std::uint8_t>(value >> 24),
                Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value)}};
}

}  // namespace markup
