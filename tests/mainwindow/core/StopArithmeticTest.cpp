// The stop bar's arithmetic: pixels and positions, hit tests, the strip's colours in each colour
// space (expected bytes worked out by hand from the spaces' definitions), and the stop edits.
#include <gtest/gtest.h>

#include <vector>

#include "mainwindow/core/StopArithmetic.h"

namespace mainwindow::core {
namespace {

using namespace markup;

// Sets just the stops and the colour space and leaves the other settings at GradientDesign's
// defaults. The stops are taken in the order given, which the hard-edge test relies on.
GradientDesign design(std::vector<DesignStop> stops, ColourSpace space = ColourSpace::Rgb) {
    GradientDesign made;
    made.stops = std::move(stops);
    made.space = space;
    return made;
}

std::vector<double> positionsOf(const std::vector<DesignStop>& stops) {
    std::vector<double> positions;
    for (const DesignStop& stop : stops) {
        positions.push_back(stop.position);
    }
    return positions;
}

TEST(StopBarPixels, PositionsAndPixelsMapBothWaysAndClamp) {
    // The strip starts at pixel 10 and is 101 pixels wide, so its last pixel is 110 and there are
    // 100 steps between the ends: pixel 35 is (35 - 10) / 100 = 0.25. Pixels 3 and 300 lie outside
    // and clamp to the ends.
    const StripGeometry strip{10, 101};
    const struct {
        int x;
        double position;
    } rows[] = {{10, 0.0}, {60, 0.5}, {110, 1.0}, {35, 0.25}, {3, 0.0}, {300, 1.0}};
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(positionAtPixel(strip, row.x), row.position) << row.x;
    }
    EXPECT_EQ(pixelOfPosition(strip, 0.0), 10);
    EXPECT_EQ(pixelOfPosition(strip, 0.25), 35);
    EXPECT_EQ(pixelOfPosition(strip, 1.0), 110);
    EXPECT_EQ(pixelOfPosition(strip, 7.0), 110);
}

TEST(StopBarPixels, AHitTakesTheNearestHandleWithinReachAndTheTopOneOfAPile) {
    const std::vector<DesignStop> stops{{0.0, {}}, {0.5, {}}, {0.5, {}}, {1.0, {}}};
    const StripGeometry strip{0, 101};
    // Handles stand at pixels 0, 50, 50 and 100. Pixel 52 is 2 away from both stops of the pile at
    // 50, and the later index, 2, wins. Pixel 56 is 6 away, beyond the reach of 4.
    EXPECT_EQ(stopAtPixel(stops, strip, 52, 4), 2u);
    EXPECT_EQ(stopAtPixel(stops, strip, 2, 4), 0u);
    EXPECT_EQ(stopAtPixel(stops, strip, 97, 4), 3u);
    EXPECT_EQ(stopAtPixel(stops, strip, 56, 4), std::nullopt);
    EXPECT_EQ(stopAtPixel(stops, strip, 25, 4), std::nullopt);
}

struct StripRow {
    const char* name;
    ColourSpace space;
    Rgb from;
    Rgb to;
    // The number of pixels listed here is also the width asked of stripColours, so adding one
    // moves the position of those between the ends.
    std::vector<Rgb> pixels;
};

class StripColours : public ::testing::TestWithParam<StripRow> {};

TEST_P(StripColours, EachPixelHoldsTheColourWrittenForItsCharacter) {
    const StripRow& row = GetParam();
    const auto width = static_cast<int>(row.pixels.size());
    EXPECT_EQ(stripColours(design({{0, row.from}, {1, row.to}}, row.space), width), row.pixels);
}

// A stored value is the byte plus one and is rounded before the one is taken off: 64.75 becomes
// 65, byte 64, and 192.25 becomes 192, byte 191. In the strips of three pixels the middle one is
// at position 0.5.
const StripRow kStrips[] = {
    // Stored values 1 + 255 i / 4: 1, 64.75, 128.5 (to even: 128), 192.25, 256.
    {"RgbStepsAsTheWindowDoes",
     ColourSpace::Rgb,
     {0, 0, 0},
     {255, 255, 255},
     {{0, 0, 0}, {64, 64, 64}, {127, 127, 127}, {191, 191, 191}, {255, 255, 255}}},
    // Oklab's lightness 0.5 is a linear grey of 0.125, sRGB 0.388 = byte 99.
    {"OklabHalfwayIsPerceptualMidGrey",
     ColourSpace::Oklab,
     {0, 0, 0},
     {255, 255, 255},
     {{0, 0, 0}, {99, 99, 99}, {255, 255, 255}}},
    // Red (0 degrees) to blue (240) turns the short way, through magenta at 300.
    {"HsvTurnsTheShortWayRound",
     ColourSpace::Hsv,
     {255, 0, 0},
     {0, 0, 255},
     {{255, 0, 0}, {255, 0, 255}, {0, 0, 255}}},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Spaces, StripColours, ::testing::ValuesIn(kStrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StripColours, OneStopFillsTheStripAndAHardEdgeTakesTheColourAfterIt) {
    EXPECT_EQ(stripColours(design({{0.3, {1, 2, 3}}}), 3),
              (std::vector<Rgb>{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}));
    // Two stops at the same position make the hard edge, and their order in the list says which
    // colour comes first.
    const GradientDesign edge =
        design({{0, {255, 0, 0}}, {0.5, {255, 0, 0}}, {0.5, {0, 0, 255}}, {1, {0, 0, 255}}});
    // Five pixels stand at 0, 0.25, 0.5, 0.75 and 1. The third falls exactly on the edge and takes
    // blue, from the later of the two stops there.
    EXPECT_EQ(stripColours(edge, 5),
              (std::vector<Rgb>{{255, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 0, 255}, {0, 0, 255}}));
    EXPECT_EQ(colourAtPosition(edge, 0.25), (Rgb{255, 0, 0}));
}

TEST(StopEdits, AddingKeepsTheOrderAndStopsAtSixteen) {
    std::vector<DesignStop> stops{{0, {}}, {1, {}}};
    EXPECT_EQ(addStop(stops, 0.5, {9, 9, 9}), 1u);
    // A stop added where one already stands goes after it, hence index 2. The next call clamps 1.5
    // to 1 and likewise lands after the stop at 1.
    EXPECT_EQ(addStop(stops, 0.5, {8, 8, 8}), 2u);
    EXPECT_EQ(addStop(stops, 1.5, {}), 4u);
    EXPECT_EQ(positionsOf(stops), (std::vector<double>{0, 0.5, 0.5, 1, 1}));
    EXPECT_EQ(stops[2].colour, (Rgb{8, 8, 8}));
    while (stops.size() < kMaxStops) {
        // ASSERT rather than EXPECT, since a refused add leaves the size as it was and the loop
        // would never end.
        ASSERT_TRUE(addStop(stops, 0.25, {}));
    }
    EXPECT_EQ(addStop(stops, 0.25, {}), std::nullopt);
    EXPECT_EQ(stops.size(), kMaxStops);
}

TEST(StopEdits, RemovingNeverTakesTheLastStop) {
    std::vector<DesignStop> stops{{0, {1, 1, 1}}, {1, {2, 2, 2}}};
    // Index 2 is one past the end and is refused without a change. The later refusal at index 0
    // has another cause: just one stop is left by then.
    EXPECT_FALSE(removeStop(stops, 2));
    EXPECT_TRUE(removeStop(stops, 0));
    EXPECT_FALSE(removeStop(stops, 0));
    EXPECT_EQ(stops, (std::vector<DesignStop>{{1, {2, 2, 2}}}));
}

TEST(StopEdits, MovingPastAnotherStopReordersAndOntoOneKeepsItsSide) {
    std::vector<DesignStop> stops{{0, {1, 0, 0}}, {0.5, {2, 0, 0}}, {1, {3, 0, 0}}};
    // The result is the stop's new index, which a caller needs to keep hold of it: going from 0 to
    // 0.75 passes the stop at 0.5, so index 0 becomes 1.
    EXPECT_EQ(moveStop(stops, 0, 0.75), 1u);
    EXPECT_EQ(positionsOf(stops), (std::vector<double>{0.5, 0.75, 1}));
    EXPECT_EQ(stops[1].colour, (Rgb{1, 0, 0}));
    // Moving right onto the stop at 1 lands after it, at index 2; moving left onto the stop at 0.5
    // in the next call lands before it, at index 0.
    EXPECT_EQ(moveStop(stops, 1, 1.0), 2u);
    EXPECT_EQ(moveStop(stops, 2, 0.5), 0u);
    EXPECT_EQ(stops[0].colour, (Rgb{1, 0, 0}));
    EXPECT_EQ(moveStop(stops, 0, -3), 0u);
    EXPECT_EQ(positionsOf(stops), (std::vector<double>{0, 0.5, 1}));
}

TEST(StopEdits, NudgingLandsOnWholeHundredthsWithinTheStrip) {
    double position = 0.29;
    for (int k = 0; k < 3; ++k) {
        position = nudgedPosition(position, 1);
    }
    // An exact comparison, so each nudge has to land on the double nearest to a whole hundredth.
    // Adding 0.01 repeatedly could drift, and 0.29 * 100 is slightly below 29 in binary, so
    // cutting off the fraction would give 28.
    EXPECT_EQ(position, 0.32);
    // The start is brought to a whole hundredth as well: 0.333333 counts as 0.33 and gives 0.34,
    // not 0.343333.
    EXPECT_EQ(nudgedPosition(0.333333, 1), 0.34);
    EXPECT_EQ(nudgedPosition(0.995, 1), 1.0);
    EXPECT_EQ(nudgedPosition(0.0, -1), 0.0);
}

TEST(StopEdits, InsertingGoesHalfwayToTheNextInTheColourFoundThere) {
    GradientDesign made = design({{0, {0, 0, 0}}, {1, {200, 100, 0}}});
    EXPECT_EQ(insertAfter(made, 0), 1u);
    EXPECT_EQ(made.stops[1], (DesignStop{0.5, {100, 50, 0}}));
    // After the last stop, halfway between the one before and the last.
    EXPECT_EQ(insertAfter(made, 2), 2u);
    // The stops were at 0, 0.5 and 1, so the new one is at (0.5 + 1) / 2 and pushes the last to
    // index 3.
    EXPECT_EQ(made.stops[2].position, 0.75);
    EXPECT_EQ(insertAfter(made, 9), std::nullopt);
}

TEST(StopEdits, ReversingMirrorsThePositionsAndSpreadingEvensThem) {
    std::vector<DesignStop> stops{{0, {1, 0, 0}}, {0.2, {2, 0, 0}}, {1, {3, 0, 0}}};
    // The second argument is the index of a stop to follow through the reversal. With three stops
    // index 1 stays at 1, and index 0 in the second call becomes 2.
    EXPECT_EQ(reverseStops(stops, 1), 1u);
    EXPECT_EQ(stops, (std::vector<DesignStop>{{0, {3, 0, 0}}, {0.8, {2, 0, 0}}, {1, {1, 0, 0}}}));
    EXPECT_EQ(reverseStops(stops, 0), 2u);
    spreadEvenly(stops);
    EXPECT_EQ(positionsOf(stops), (std::vector<double>{0, 0.5, 1}));
    std::vector<DesignStop> one{{0.7, {}}};
    spreadEvenly(one);
    // A single stop has no gaps to share out, so it goes to the start.
    EXPECT_EQ(one[0].position, 0.0);
}

}  // namespace
}  // namespace mainwindow::core
