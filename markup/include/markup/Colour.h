// A colour as the game draws text in it, and the ways markup spells and computes it: red, green
// and blue bytes (with the alpha byte a colour code carries, read from the code and ignored when
// drawing), the hex digits a code is read from, the pairs of upper-case digits the writers put
// down for a stored channel value, and the rounding of interpolated channel values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace markup {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Argb {
    std::uint8_t alpha = 0xFF;
    Rgb rgb;
    bool operator==(const Argb&) const = default;
};

constexpr Argb argbOf(std::uint32_t value) {
    return Argb{static_cast<std::uint8_t>(value >> 24),
                Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value)}};
}

namespace detail {

// Entry k: the value of the hex digit k, or 0x10 when k is no hex digit.
inline constexpr std::array<std::uint8_t, 128> kHexValues = [] {
    std::array<std::uint8_t, 128> values{};
    for (auto& value : values) {
        value = 0x10;
    }
    for (int digit = 0; digit < 10; ++digit) {
        values['0' + digit] = static_cast<std::uint8_t>(digit);
    }
    for (int digit = 0; digit < 6; ++digit) {
        values['a' + digit] = static_cast<std::uint8_t>(10 + digit);
        values['A' + digit] = static_cast<std::uint8_t>(10 + digit);
    }
    return values;
}();

// The digit's value in the low 4 bits; a bit above them set when the unit is no hex digit.
constexpr unsigned digitOrInvalid(char16_t unit) {
    return detail::kHexValues[unit & 0x7F] | ((unsigned{unit} >> 7) << 4);
}

}  // namespace detail

// 0..15 for a hex digit (either case), -1 for any other code unit.
constexpr int hexValue(char16_t unit) {
    const unsigned digit = detail::digitOrInvalid(unit);
    return digit > 0xF ? -1 : static_cast<int>(digit);
}

// The colour written by `count` hex digits at `digits` (8 for ARGB, 6 for RGB with full alpha);
// nullopt when any of them is not a hex digit.
std::optional<Argb> readHexColour(const char16_t* digits, int count);

// The two upper-case hex digits that markup writes for a stored channel value or alpha index:
// entry k holds the digits of k - 1 (a stored value is the byte + 1), entry 0 holds nothing.
class HexPairTable {
public:
    static constexpr std::int64_t kEntries = 257;

    // Two code units of storage for every entry, entry 0 included, so a writer can always copy
    // both and advance by length(index). Aligned for one 32-bit load and store.
    using Digits = std::array<char16_t, 2>;

    constexpr HexPairTable() noexcept {
        constexpr std::u16string_view hex = u"0123456789ABCDEF";
        // Entry 0 stays empty: stored values start at 1.
        for (std::size_t index = 1; index < kEntries; ++index) {
            const std::size_t byte = index - 1;
            entries_[index].digits = {hex[byte >> 4], hex[byte & 0xF]};
        }
    }

    static constexpr bool holds(std::int64_t index) { return index >= 0 && index < kEntries; }

    // Valid digits of entry `index`; expects holds(index).
    static constexpr std::size_t length(std::int64_t index) { return index == 0 ? 0 : 2; }

    // Digits of entry `index`; no value when the index lies outside 0..256.
    std::optional<std::u16string_view> pair(std::int64_t index) const;

    // Storage of entry `index` without a range check; expects holds(index).
    const Digits& digits(std::int64_t index) const {
        return entries_[static_cast<std::size_t>(index)].digits;
    }

private:
    struct Entry {
        alignas(4) Digits digits{};
    };
    std::array<Entry, kEntries> entries_{};
};

// Rounds to the nearest whole number, a value exactly halfway going to the even neighbour
// (128.5 -> 128, 64.5 -> 64, 65.5 -> 66), for |value| < 2^51 under the default rounding mode.
// Adding 1.5 * 2^52 moves the value where a double's last bit is worth 1, so the addition itself
// rounds it. Unlike std::nearbyint this is no library call and vectorizes, which the plans'
// per-character loops want. Nothing here changes the rounding mode, and the build must not allow
// value-changing float optimizations (-ffast-math) that would fold the shift away.
inline constexpr double kRoundingShift = 6755399441055744.0;

constexpr double roundHalfEvenBelow2To51(double value) {
    return (value + kRoundingShift) - kRoundingShift;
}

// One interpolated channel value, as the window's plan and the gradient plans step it:
// start + step * offset in double precision, the product rounded first and then the sum, then
// rounded to a whole number with halves going to even. The build keeps the compiler from fusing
// the product and the sum into one instruction, which would round once instead of twice.
inline double steppedChannel(double start, double step, double offset) {
    return roundHalfEvenBelow2To51(start + step * offset);
}

}  // namespace markup
