/*
 * Checks roundHalfEven against a table of values and exact results, one test per row. Halves go to
 * the even neighbour, so 64.5 gives 64 and 65.5 gives 66, and the same holds below zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "markup/RoundHalfEven.h"

namespace markup {
namespace {

struct RoundRow {
    const char* name;
    double value;
    double rounded;
};

// GoogleTest finds this by argument type when it prints a row; without it the row would appear as
// raw bytes.
void PrintTo(const RoundRow& row, std::ostream* os) {
    *os << row.name << " " << row.value;
}

class RoundHalfEven : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundHalfEven, RoundsToNearestWithHalvesToEven) {
    EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().rounded);
}

// 0.49999999999999994 tells this from rounding by adding a half: in doubles that sum comes out as
// 1.0, so its floor would be 1, not 0.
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
        RoundRow{"LargeNegativeHalfToEven", -1000000001.5, -1000000002}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markup
