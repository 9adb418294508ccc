// Rounding of interpolated channel values: to the nearest whole number, a value exactly halfway
// going to the even neighbour (128.5 -> 128, 64.5 -> 64, 65.5 -> 66).
#pragma once

#include <bit>
#include <cstdint>

namespace markup {

// Adding 1.5 * 2^52 moves the value where a double's last bit is worth 1, so the addition itself
// rounds it to a whole number, halves to even. Unlike std::nearbyint this is no library call and
// vectorizes, which the gradient loop needs. It holds for |value| < 2^51 under the default
// rounding mode, which nothing here changes; the build must not allow value-changing float
// optimizations (-ffast-math) that would fold it away.
inline constexpr double kRoundingShift = 6755399441055744.0;

constexpr double roundHalfEven(double value) {
    return (value + kRoundingShift) - kRoundingShift;
}

// The same rounding as an int32, for |value| < 2^31: the shifted sum's mantissa is 2^51 plus the
// rounded value, so its low 32 bits are that value in two's complement.
constexpr std::int32_t roundHalfEvenToInt32(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value + kRoundingShift);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

}  // namespace markup
