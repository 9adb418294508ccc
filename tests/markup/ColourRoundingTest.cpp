/*
 * Checks rounding to the nearest whole number with halves going to the even neighbour, for doubles
 * of either sign whose magnitude is below 2 to the 51st. One table drives it, from zero and plain
 * halves to the last fractions the range can hold, and each result is compared exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "markup/Colour.h"

namespace markup {
namespace {

struct RoundRow {
    const char* name;
    double value;
    double rounded;
};

// Prints the value beside the name, since the name alone does not give the number that failed.
void PrintTo(const RoundRow& row, std::ostream* os) {
    *os << row.name << " " << row.value;
}

class RoundHalfEven : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundHalfEven, RoundsToNearestWithHalvesToEven) {
    // Negative and positive zero compare equal, so the rows that round up to zero accept either
    // sign.
    EXPECT_EQ(roundHalfEvenBelow2To51(GetParam().value), GetParam().rounded);
}

// Neighbours of a half are the hard cases. Adding 0.5 to 0.49999999999999994 already gives 1 in
// double arithmetic, so adding a half and cutting off would return 1 where 0 is due. Of the true
// halves, 64.5 goes down to 64 and 65.5 up to 66.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEven,
    ::testing::Values(
        RoundRow{"HalfAboveEvenGoesDown", 128.5, 128}, RoundRow{"HalfAboveEven64", 64.5, 64},
        RoundRow{"HalfAboveOddGoesUp", 65.5, 66}, RoundRow{"HalfAboveZero", 0.5, 0},
        RoundRow{"OneAndAHalf", 1.5, 2}, RoundRow{"BelowHalf", 192.25, 192},
        RoundRow{"AboveHalf", 64.75, 65}, RoundRow{"JustBelowHalf", 0.49999999999999994, 0},
        RoundRow{"JustAboveHalf", 2.5000000000000004, 3}, RoundRow{"Whole", 256.0, 256},
        RoundRow{"Zero", 0.0, 0}, RoundRow{"NegativeHalfToZero", -0.5, 0},
        RoundRow{"NegativeHalfToEvenBelow", -1.5, -2},
        RoundRow{"NegativeHalfToEvenAbove", -2.5, -2}, RoundRow{"NegativeBelowHalf", -0.25, 0},
        RoundRow{"NegativeAboveHalf", -0.75, -1}, RoundRow{"NegativeWhole", -84.0, -84},
        RoundRow{"LargeHalfToEven", 1000000000.5, 1000000000},
        RoundRow{"LargeNegativeHalfToEven", -1000000001.5, -1000000002},
        // The top of the range, where a double still holds quarters: a larger shift would lose
        // them, a smaller one would not round at all.
        RoundRow{"LastOddWholeBelow2To51", 2251799813685247.0, 2251799813685247},
        RoundRow{"LastHalfBelow2To51", 2251799813685247.5, 2251799813685248},
        RoundRow{"LastOddHalfBelow2To51", 2251799813685246.5, 2251799813685246},
        RoundRow{"LastQuarterBelow2To51", 2251799813685247.75, 2251799813685248},
        RoundRow{"LastThreeQuartersBelow2To51", 2251799813685246.25, 2251799813685246},
        RoundRow{"LastNegativeHalfAbove2To51", -2251799813685247.5, -2251799813685248},
        RoundRow{"LastNegativeOddHalfAbove2To51", -2251799813685246.5, -2251799813685246}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markup
