// The spelling of the markup's codes, kept in one place for every writer of them: a game code is
// "|c", the two upper-case hex digits of alpha, red, green and blue, the text and "|r"; an HTML
// font tag is "<font color='#", the digits of red, green and blue, "'>", the text and "</font>".
// The markup is ASCII, so each piece is spelled once and given in any code unit: char16_t for the
// window's text, char for UTF-8 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "markup/Colour.h"

namespace markup {

struct GameCodeShape {
    static constexpr std::string_view kOpening = "|c";
    static constexpr bool kWritesAlpha = true;
    static constexpr std::string_view kBeforeText = "";
    static constexpr std::string_view kClosing = "|r";
};

struct FontTagShape {
    static constexpr std::string_view kOpening = "<font color='#";
    static constexpr bool kWritesAlpha = false;
    static constexpr std::string_view kBeforeText = "'>";
    static constexpr std::string_view kClosing = "</font>";
};

// "|r" also stands alone: the reset to the default colour, which the compact form ends on.
inline constexpr std::string_view kResetCode = GameCodeShape::kClosing;

inline constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";

namespace detail {

template <class Unit, const std::string_view& kAscii>
inline constexpr auto kSpelledUnits = [] {
    std::array<Unit, kAscii.size()> units{};
    for (std::size_t k = 0; k < kAscii.size(); ++k) {
        units[k] = static_cast<Unit>(kAscii[k]);
    }
    return units;
}();

}  // namespace detail

// A piece of the markup's spelling in code units of `Unit`: spelled<char16_t,
// GameCodeShape::kClosing>() is u"|r".
template <class Unit, const std::string_view& kAscii>
constexpr std::basic_string_view<Unit> spelled() {
    return {detail::kSpelledUnits<Unit, kAscii>.data(), kAscii.size()};
}

// The length of a code's head with every digit written (opening, digits and what goes before the
// text) and of its closing.
template <class Shape>
inline constexpr std::size_t kFullHeadLength =
    Shape::kOpening.size() + (Shape::kWritesAlpha ? 8 : 6) + Shape::kBeforeText.size();

// Writes the two upper-case hex digits of `byte` at `out`; returns the end.
template <class Unit>
constexpr Unit* putHexByte(Unit* out, std::uint8_t byte) {
    out[0] = static_cast<Unit>(kUpperHexDigits[byte >> 4]);
    out[1] = static_cast<Unit>(kUpperHexDigits[byte & 0xF]);
    return out + 2;
}

// The 8 digits AARRGGBB of a game code's colour.
template <class Unit>
constexpr Unit* putArgbDigits(Unit* out, const Argb& colour) {
    out = putHexByte(out, colour.alpha);
    out = putHexByte(out, colour.rgb.red);
    out = putHexByte(out, colour.rgb.green);
    return putHexByte(out, colour.rgb.blue);
}

// The 6 digits RRGGBB of a font tag's colour.
template <class Unit>
constexpr Unit* putRgbDigits(Unit* out, const Rgb& colour) {
    out = putHexByte(out, colour.red);
    out = putHexByte(out, colour.green);
    return putHexByte(out, colour.blue);
}

// The longest game code head, "|cAARRGGBB".
inline constexpr std::size_t kGameCodeHead = kFullHeadLength<GameCodeShape>;

// Writes the game code head of `colour` ("|c" and its 8 digits) at `out`; returns the end.
template <class Unit>
constexpr Unit* putGameCodeHead(Unit* out, const Argb& colour) {
    constexpr auto opening = spelled<Unit, GameCodeShape::kOpening>();
    for (const Unit unit : opening) {
        *out++ = unit;
    }
    return putArgbDigits(out, colour);
}

}  // namespace markup
