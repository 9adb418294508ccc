// Bytes of sRGB colour values: a unit value (0 to 1) rounded to a byte, and linear light encoded
// with the sRGB curve and rounded to a byte, where every conversion back from a colour space
// through linear sRGB ends. The second looks the byte up in a table of the light at which each
// byte begins instead of raising every channel to a power.
#pragma once

#include <algorithm>
#include <cstdint>

#include "markup/Colour.h"

namespace markup {

// A unit value clamped to 0..1 and scaled to 0..255, a value halfway going to the even byte.
inline std::uint8_t byteOfUnit(double unit) {
    return static_cast<std::uint8_t>(roundHalfEvenBelow2To51(std::clamp(unit * 255.0, 0.0, 255.0)));
}

// byteOfUnit of the sRGB encoding of `linear`, exactly the byte the curve's formula rounds to:
// light at or below 0 (and NaN) is 0, light at or above 1 is 255.
std::uint8_t srgbByteOfLinear(double linear);

// The colour of three channels of linear light, each its srgbByteOfLinear.
Rgb rgbOfLinearLight(double red, double green, double blue);

}  // namespace markup
