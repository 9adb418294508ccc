/*
 * Checks that roundHalfEvenInAnyMode rounds a double to the nearest whole number and sends exact
 * halves to the even neighbour, whatever the current floating-point rounding mode. A table of
 * input and expected pairs covers finite values; separate tests cover what such a row can't show,
 * namely the sign of a zero, NaN and a changed rounding mode.
 */
#include "editor/core/RoundHalfEven.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using editor::roundHalfEvenInAnyMode;

struct RoundingCase {
    const char* name;
    double input;
    double expected;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundHalfEvenTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestWithHalvesToEven) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(roundHalfEvenInAnyMode(c.input), c.expected);
}

// The large rows sit where halves run out: 4503599627370495.5 lies between an odd and an even
// whole number and goes to the even 4503599627370496.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenTest,
    testing::Values(
        RoundingCase{"HalfDownToEvenZero", 0.5, 0.0}, RoundingCase{"HalfUpToEvenTwo", 1.5, 2.0},
        RoundingCase{"HalfDownToEvenTwo", 2.5, 2.0}, RoundingCase{"ChannelMidpoint", 128.5, 128.0},
        RoundingCase{"NegativeHalfToEvenMinusTwo", -1.5, -2.0},
        RoundingCase{"NegativeHalfToEvenMinusTwoFromAbove", -2.5, -2.0},
        RoundingCase{"BelowHalf", 2.4, 2.0}, RoundingCase{"AboveHalf", 2.6, 3.0},
        RoundingCase{"NegativeAboveHalf", -2.6, -3.0},
        // floor(x + 0.5) gets this one wrong: the sum rounds up to 1.
        RoundingCase{"JustBelowHalf", 0.49999999999999994, 0.0},
        RoundingCase{"AlreadyWhole", 255.0, 255.0},
        // Where the markup rounding's range ends: whole numbers stay exact.
        RoundingCase{"OddAbove2To51", 2251799813685249.0, 2251799813685249.0},
        RoundingCase{"HalfAbove2To51", 2251799813685249.5, 2251799813685250.0},
        // The last halves below 2^52, from where every double is whole.
        RoundingCase{"LastHalfBelow2To52", 4503599627370495.5, 4503599627370496.0},
        RoundingCase{"LastNegativeHalfAbove2To52", -4503599627370494.5, -4503599627370494.0},
        RoundingCase{"OddBeyondFractions", 4503599627370497.0, 4503599627370497.0},
        RoundingCase{"Huge", 1e300, 1e300}),
    [](const testing::TestParamInfo<RoundingCase>& info) { return std::string(info.param.name); });

// -0.0 == 0.0 holds, so only the sign bit shows that -0.5 rounds to a negative zero.
TEST(RoundHalfEvenSpecialTest, KeepsTheSignOfAZeroResult) {
    EXPECT_TRUE(std::signbit(roundHalfEvenInAnyMode(-0.5)));
    EXPECT_TRUE(std::signbit(roundHalfEvenInAnyMode(-0.2)));
    EXPECT_FALSE(std::signbit(roundHalfEvenInAnyMode(0.2)));
}

TEST(RoundHalfEvenSpecialTest, PassesNonFiniteValuesThrough) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(roundHalfEvenInAnyMode(kInfinity), kInfinity);
    EXPECT_EQ(roundHalfEvenInAnyMode(-kInfinity), -kInfinity);
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(roundHalfEvenInAnyMode(std::numeric_limits<double>::quiet_NaN())));
}

TEST(RoundHalfEvenSpecialTest, IgnoresTheFloatingPointRoundingMode) {
    const int saved = std::fegetround();
    // volatile hides the values from the compiler, so the calls can't be folded under the default
    // mode.
    volatile double half = 2.5;
    volatile double negativeHalf = -3.5;
    std::fesetround(FE_UPWARD);
    const double up = roundHalfEvenInAnyMode(half);
    std::fesetround(FE_DOWNWARD);
    const double down = roundHalfEvenInAnyMode(negativeHalf);
    // Restored before the expectations, so neither they nor later tests run in a changed mode. A
    // plain rint under FE_UPWARD would have given 3 for 2.5.
    std::fesetround(saved);
    EXPECT_EQ(up, 2.0);
    EXPECT_EQ(down, -4.0);
}

}  // namespace
