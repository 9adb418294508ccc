// Colour values are 32-bit numbers laid out 0x00BBGGRR; 0x80000000 + n refers to system colour n
// (5 the window background, 8 the window text, ...) and is taken from the widget's palette.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace tk {

inline constexpr std::uint32_t kSystemColorWindow = 0x80000005u;
inline constexpr std::uint32_t kSystemColorWindowText = 0x80000008u;

bool isSystemColorReference(std::uint32_t value);
// The colour to paint for a colour value. A system reference outside the known family paints as
// the window background; any other value paints its low three bytes.
QColor resolveColorValue(std::uint32_t value, const QPalette& palette);
// The colour value of a plain colour (top byte 0).
std::uint32_t colorValueOf(const QColor& color);

}  // namespace tk
