// Reading the eight hex digits of a colour code "|cAARRGGBB": either case, nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "markup/Colour.h"

namespace markup {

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

// 0..15 for a hex digit, -1 for any other code unit.
constexpr int hexValue(char16_t unit) {
    const unsigned digit = detail::digitOrInvalid(unit);
    return digit > 0xF ? -1 : static_cast<int>(digit);
}

constexpr Argb argbOf(std::uint32_t value) {
    return Argb{static_cast<std::uint8_t>(value >> 24),
                Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value)}};
}

namespace detail {

// readArgbDigits one unit at a time, for builds without SSE2.
inline bool readArgbDigitsOneByOne(const char16_t* digits, std::uint32_t& value) {
    std::uint32_t read = 0;
    unsigned invalid = 0;
    for (int k = 0; k < 8; ++k) {
        const unsigned digit = digitOrInvalid(digits[k]);
        invalid |= digit >> 4;
        read = (read << 4) | (digit & 0xF);
    }
    if (invalid != 0) {
        return false;
    }
    value = read;
    return true;
}

}  // namespace detail

// Reads the 8 hex digits at `digits` into `value` as 0xAARRGGBB; false, leaving `value` as it
// was, when any of them is not a hex digit. The hottest step of reading gradient output, so all
// eight are checked and converted at once where SSE2 is there.
inline bool readArgbDigits(const char16_t* digits, std::uint32_t& value) {
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digits));
    // Unsigned "below" through signed compares: both sides shifted by 0x8000.
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i fromZero = _mm_sub_epi16(units, _mm_set1_epi16(u'0'));
    const __m128i fromA =
        _mm_sub_epi16(_mm_or_si128(units, _mm_set1_epi16(0x20)), _mm_set1_epi16(u'a'));
    const __m128i isDigit = _mm_cmplt_epi16(_mm_xor_si128(fromZero, bias),
                                            _mm_set1_epi16(static_cast<short>(0x8000 + 10)));
    const __m128i isLetter =
        _mm_cmplt_epi16(_mm_xor_si128(fromA, bias), _mm_set1_epi16(static_cast<short>(0x8000 + 6)));
    if (_mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)) != 0xFFFF) {
        return false;
    }
    const __m128i nibbles =
        _mm_or_si128(_mm_and_si128(isDigit, fromZero),
                     _mm_and_si128(isLetter, _mm_add_epi16(fromA, _mm_set1_epi16(10))));
    // Byte k holds digit k; pair them into bytes AA RR GG BB, first digit high.
    const auto packed =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(nibbles, nibbles)));
    const std::uint64_t pairs =
        ((packed & 0x00FF00FF00FF00FFull) << 4) | ((packed >> 8) & 0x00FF00FF00FF00FFull);
    value = static_cast<std::uint32_t>(((pairs & 0xFF) << 24) | (((pairs >> 16) & 0xFF) << 16) |
                                       (((pairs >> 32) & 0xFF) << 8) | ((pairs >> 48) & 0xFF));
    return true;
#else
    return detail::readArgbDigitsOneByOne(digits, value);
#endif
}

// The colour written by `count` hex digits at `digits` (8 for ARGB, 6 for RGB with full alpha);
// nullopt when any of them is not a hex digit.
inline std::optional<Argb> readHexColour(const char16_t* digits, int count) {
    std::uint32_t value = 0;
    unsigned invalid = 0;
    for (int k = 0; k < count; ++k) {
        const unsigned digit = detail::digitOrInvalid(digits[k]);
        invalid |= digit >> 4;
        value = (value << 4) | (digit & 0xF);
    }
    if (invalid != 0) {
        return std::nullopt;
    }
    if (count == 6) {
        value |= 0xFF000000u;
    }
    return argbOf(value);
}

}  // namespace markup
