// The byte of linear light looked up in the table against the curve's formula worked out in full:
// every double near each light at which the formula turns to the next byte, a fine sweep of the
// whole range, and the values outside it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "markup/PlainSrgbCurve.h"
#include "markup/SrgbBytes.h"

namespace markup {
namespace {

using testing::plainSrgbByteOfLinear;

// Positive doubles are ordered as their bits are, so a step of one is one unit in the last place.
std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

double doubleOf(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// The least double in [0, 1] to which the formula gives `byte` or more.
double formulaStartOf(int byte) {
    std::uint64_t below = bitsOf(0.0);
    std::uint64_t at = bitsOf(1.0);
    while (at - below > 1) {
        const std::uint64_t middle = below + (at - below) / 2;
        if (plainSrgbByteOfLinear(doubleOf(middle)) >= byte) {
            at = middle;
        } else {
            below = middle;
        }
    }
    return doubleOf(at);
}

// Every double within 4096 units in the last place of each start, and beyond that, stretches of
// 17 around offsets of 2^12 to 2^44 units on both sides, far past where the table hands light to
// the formula.
TEST(SrgbByteOfLinear, IsTheFormulasByteAroundEveryStartOfAByte) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::uint64_t start = bitsOf(formulaStartOf(byte));
        ASSERT_EQ(plainSrgbByteOfLinear(doubleOf(start)), byte);
        ASSERT_EQ(plainSrgbByteOfLinear(doubleOf(start - 1)), byte - 1);
        for (std::uint64_t bits = start - 4096; bits <= start + 4096; ++bits) {
            const double light = doubleOf(bits);
            ASSERT_EQ(srgbByteOfLinear(light), plainSrgbByteOfLinear(light))
                << "byte " << byte << ", light " << light << ", " << bits - start + 4096
                << " units above 4096 below the start";
        }
        for (int shift = 12; shift <= 44; ++shift) {
            for (const std::uint64_t centre :
                 {start - (std::uint64_t{1} << shift), start + (std::uint64_t{1} << shift)}) {
                for (std::uint64_t bits = centre - 8; bits <= centre + 8; ++bits) {
                    const double light = doubleOf(bits);
                    ASSERT_EQ(srgbByteOfLinear(light), plainSrgbByteOfLinear(light))
                        << "byte " << byte << ", light " << light;
                }
            }
        }
    }
}

TEST(SrgbByteOfLinear, IsTheFormulasByteOnAFineSweep) {
    // Evenly over the whole range and a little past white.
    constexpr int kSteps = 1 << 21;
    for (int step = 0; step <= kSteps; ++step) {
        const double light = 1.0625 * step / kSteps;
        ASSERT_EQ(srgbByteOfLinear(light), plainSrgbByteOfLinear(light)) << "light " << light;
    }
    // Evenly in the logarithm down to the smallest light, where the curve is a straight line.
    for (double light = 1e-300; light < 4; light *= 1.001) {
        ASSERT_EQ(srgbByteOfLinear(light), plainSrgbByteOfLinear(light)) << "light " << light;
    }
}

TEST(SrgbByteOfLinear, GivesEachBytesOwnLightBackAsThatByte) {
    for (int byte = 0; byte < 256; ++byte) {
        const double unit = byte / 255.0;
        const double light = unit <= 0.04045 ? unit / 12.92 : std::pow((unit + 0.055) / 1.055, 2.4);
        EXPECT_EQ(srgbByteOfLinear(light), byte) << "light " << light;
    }
}

struct LimitRow {
    double light;
    int byte;
};

TEST(SrgbByteOfLinear, LightOutsideZeroToOneIsBlackOrWhite) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const LimitRow rows[] = {
        {-kInfinity, 0},
        {-1.0, 0},
        {-0.0, 0},
        {0.0, 0},
        {std::numeric_limits<double>::denorm_min(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {0.5, 188},
        {1.0, 255},
        {1.0 + 1e-12, 255},
        {7.5, 255},
        {kInfinity, 255},
    };
    for (const LimitRow& row : rows) {
        EXPECT_EQ(srgbByteOfLinear(row.light), row.byte) << "light " << row.light;
    }
}

}  // namespace
}  // namespace markup
