// Rounding of interpolated channel values: to the nearest whole number, a value exactly halfway
// going to the even neighbour (128.5 -> 128, 64.5 -> 64, 65.5 -> 66).
#pragma once

namespace markup {

// Adding 1.5 * 2^52 moves the value where a double's last bit is worth 1, so the addition itself
// rounds it to a whole number, halves to even. Unlike std::nearbyint this is no library call and
// vectorizes, which the plans' per-character loops want. It holds for |value| < 2^51 under the
// default rounding mode, which nothing here changes; the build must not allow value-changing float
// optimizations (-ffast-math) that would fold it away.
inline constexpr double kRoundingShift = 6755399441055744.0;

constexpr double roundHalfEven(double value) {
    return (value + kRoundingShift) - kRoundingShift;
}

}  // namespace markup
