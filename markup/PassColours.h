// The channel values of the gradient passes: parameter + step * pass in double precision, the
// product first, then rounded to the nearest whole number with halves to even.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "markup/RoundHalfEven.h"
#include "markup/UnitWriting.h"

namespace markup::detail {

struct ChannelSteps {
    double red = 0;
    double green = 0;
    double blue = 0;
};

inline double channelValue(std::int64_t base, double step, std::int64_t pass) {
    return static_cast<double>(base) + step * static_cast<double>(pass);
}

inline std::int32_t roundedChannel(std::int64_t base, double step, std::int64_t pass) {
    return roundHalfEvenToInt32(channelValue(base, step, pass));
}

// How far a channel value may stray before no later pass can bring it back into 0..256.
inline constexpr double kReach = 1 << 20;

// The number of leading passes whose values all stay within kReach. Rounding is monotonic, so the
// values of a channel move monotonically with the pass and start at the parameter: every later
// pass is out of range, the loop can stop there, and every value it computes, padding of the last
// block included, fits an int32 (kReach plus a block of steps of at most 65535). Only an owner
// whose text length changes between reads can get that far.
inline std::int64_t passesWithinReach(std::int64_t count, const UnitColour& base,
                                      const ChannelSteps& steps) {
    const auto near = [&](std::int64_t pass) {
        return std::abs(channelValue(base.red, steps.red, pass)) <= kReach &&
               std::abs(channelValue(base.green, steps.green, pass)) <= kReach &&
               std::abs(channelValue(base.blue, steps.blue, pass)) <= kReach;
    };
    if (near(count - 1)) {
        return count;
    }
    std::int64_t low = 0;  // near(low) holds, near(high) does not
    std::int64_t high = count - 1;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (near(middle) ? low : high) = middle;
    }
    return high;
}

// Passes are coloured in blocks of this many.
inline constexpr std::size_t kPassBlock = 64;

struct BlockColours {
    std::array<std::int32_t, kPassBlock> red;
    std::array<std::int32_t, kPassBlock> green;
    std::array<std::int32_t, kPassBlock> blue;
};

// Rounded channel values of passes first .. first + kPassBlock - 1, as roundedChannel gives them.
// Always the whole block, so the loop has a fixed trip count and vectorizes.
inline void colourBlock(BlockColours& colours, std::int64_t first, const UnitColour& base,
                        const ChannelSteps& steps) {
    const auto firstPass = static_cast<double>(first);
    const auto red = static_cast<double>(base.red);
    const auto green = static_cast<double>(base.green);
    const auto blue = static_cast<double>(base.blue);
    for (std::size_t j = 0; j < kPassBlock; ++j) {
        // Exact: passes are whole numbers far below 2^53.
        const double pass = firstPass + static_cast<double>(static_cast<std::int32_t>(j));
        colours.red[j] = roundHalfEvenToInt32(red + steps.red * pass);
        colours.green[j] = roundHalfEvenToInt32(green + steps.green * pass);
        colours.blue[j] = roundHalfEvenToInt32(blue + steps.blue * pass);
    }
}

// The one colour of passes first .. last when every channel rounds to the same value at both ends;
// since the values are monotonic in the pass, it then holds for every pass between.
inline std::optional<UnitColour> steadyColour(std::int64_t first, std::int64_t last,
                                              const UnitColour& base, const ChannelSteps& steps) {
    const UnitColour start{roundedChannel(base.red, steps.red, first),
                           roundedChannel(base.green, steps.green, first),
                           roundedChannel(base.blue, steps.blue, first)};
    if (start.red != roundedChannel(base.red, steps.red, last) ||
        start.green != roundedChannel(base.green, steps.green, last) ||
        start.blue != roundedChannel(base.blue, steps.blue, last)) {
        return std::nullopt;
    }
    return start;
}

}  // namespace markup::detail
