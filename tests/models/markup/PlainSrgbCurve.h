// A plain model of the byte of linear light: the sRGB curve's formula worked out in full for
// every value and rounded half to even. The table that the colour conversions look bytes up in is
// checked against it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace markup::testing {

inline std::uint8_t plainSrgbByteOfLinear(double linear) {
    const double light = std::max(linear, 0.0);
    const double encoded =
        light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(encoded * 255.0, 0.0, 255.0)));
}

}  // namespace markup::testing
