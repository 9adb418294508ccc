#include "editor/core/HsvGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

using editor::FieldPoint;
using editor::Hsv;
using editor::RgbBytes;

struct ColourRow {
    const char* name;
    RgbBytes rgb;
    Hsv hsv;
};

void PrintTo(const ColourRow& row, std::ostream* out) {
    *out << row.name;
}

class HsvConversionTest : public testing::TestWithParam<ColourRow> {};

// Worked by hand: hue from the sector of the largest channel, saturation as the spread over the
// largest channel scaled to 255, value the largest channel.
TEST_P(HsvConversionTest, RowsGoBothWays) {
    const ColourRow& row = GetParam();
    EXPECT_EQ(editor::hsvOf(row.rgb, 0), row.hsv);
    EXPECT_EQ(editor::rgbOf(row.hsv), row.rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HsvConversionTest,
    testing::Values(ColourRow{"Black", {0, 0, 0}, {0, 0, 0}},
                    ColourRow{"White", {255, 255, 255}, {0, 0, 255}},
                    ColourRow{"Red", {255, 0, 0}, {0, 255, 255}},
                    ColourRow{"Yellow", {255, 255, 0}, {60, 255, 255}},
                    ColourRow{"Green", {0, 255, 0}, {120, 255, 255}},
                    ColourRow{"Cyan", {0, 255, 255}, {180, 255, 255}},
                    ColourRow{"Blue", {0, 0, 255}, {240, 255, 255}},
                    ColourRow{"Magenta", {255, 0, 255}, {300, 255, 255}},
                    // (4 + (64 - 128) / 191) * 60 = 219.9, 255 * 191 / 255 = 191.
                    ColourRow{"SkyBlue", {64, 128, 255}, {220, 191, 255}},
                    // The last sector: red largest, blue above green, hue wraps below 360.
                    ColourRow{"Rose", {200, 0, 100}, {330, 255, 200}},
                    ColourRow{"HalfGrey", {128, 128, 128}, {0, 0, 128}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HsvConversionTest, GreyKeepsTheHueItIsGiven) {
    EXPECT_EQ(editor::hsvOf({77, 77, 77}, 123), (Hsv{123, 0, 77}));
    EXPECT_EQ(editor::hsvOf({0, 0, 0}, 200), (Hsv{200, 0, 0}));
    // A colour of its own takes its own hue whatever it is given.
    EXPECT_EQ(editor::hsvOf({255, 0, 0}, 200).hue, 0);
}

// Hue in whole degrees cannot hold every colour, but it loses less than a step of it: the largest
// channel comes back exactly and the others within two.
TEST(HsvConversionTest, EveryColourComesBackWithinTwo) {
    for (int red = 0; red < 256; red += 3) {
        for (int green = 0; green < 256; green += 3) {
            for (int blue = 0; blue < 256; blue += 3) {
                const RgbBytes colour{red, green, blue};
                const RgbBytes back = editor::rgbOf(editor::hsvOf(colour, 0));
                ASSERT_EQ(std::max({back.red, back.green, back.blue}), std::max({red, green, blue}))
                    << red << ',' << green << ',' << blue;
                ASSERT_LE(std::abs(back.red - red), 2) << red << ',' << green << ',' << blue;
                ASSERT_LE(std::abs(back.green - green), 2) << red << ',' << green << ',' << blue;
                ASSERT_LE(std::abs(back.blue - blue), 2) << red << ',' << green << ',' << blue;
            }
        }
    }
}

// A field of 360 by 256 pixels has a pixel for every hue and saturation.
TEST(HsvGeometryTest, AFullSizeFieldHoldsEveryHueAndSaturationOnItsOwnPixel) {
    for (int hue = 0; hue < 360; ++hue) {
        for (int saturation = 0; saturation < 256; ++saturation) {
            const FieldPoint at = editor::pointOfHueSaturation(hue, saturation, 360, 256);
            ASSERT_EQ(at, (FieldPoint{hue, 255 - saturation}));
            ASSERT_EQ(editor::hueSaturationAt(at, 360, 256, 9), (Hsv{hue, saturation, 9}));
        }
    }
}

TEST(HsvGeometryTest, ASmallFieldRunsEdgeToEdgeAndPointsOutsideTakeTheEdge) {
    EXPECT_EQ(editor::pointOfHueSaturation(0, 255, 100, 50), (FieldPoint{0, 0}));
    EXPECT_EQ(editor::pointOfHueSaturation(359, 0, 100, 50), (FieldPoint{99, 49}));
    // 180 * 99 / 359 = 49.6 and 127 * 49 / 255 = 24.4.
    EXPECT_EQ(editor::pointOfHueSaturation(180, 128, 100, 50), (FieldPoint{50, 24}));
    EXPECT_EQ(editor::hueSaturationAt({99, 49}, 100, 50, 7), (Hsv{359, 0, 7}));
    EXPECT_EQ(editor::hueSaturationAt({-5, -5}, 100, 50, 7), (Hsv{0, 255, 7}));
    EXPECT_EQ(editor::hueSaturationAt({500, 80}, 100, 50, 7), (Hsv{359, 0, 7}));
    // Values out of range are drawn at the edge they passed.
    EXPECT_EQ(editor::pointOfHueSaturation(400, -3, 100, 50), (FieldPoint{99, 49}));
    // A field squeezed to one pixel (or none) puts everything there and reads its corner.
    EXPECT_EQ(editor::pointOfHueSaturation(200, 100, 1, 0), (FieldPoint{0, 0}));
    EXPECT_EQ(editor::hueSaturationAt({3, 3}, 1, 0, 7), (Hsv{0, 255, 7}));
}

TEST(HsvGeometryTest, TheValueStripRunsFromFullAtTheTopToNoneAtTheBottom) {
    EXPECT_EQ(editor::yOfValue(255, 200), 0);
    EXPECT_EQ(editor::yOfValue(0, 200), 199);
    EXPECT_EQ(editor::valueAt(-4, 200), 255);
    EXPECT_EQ(editor::valueAt(250, 200), 0);
    for (int value = 0; value < 256; ++value) {
        ASSERT_EQ(editor::valueAt(editor::yOfValue(value, 256), 256), value);
    }
}

TEST(HsvGeometryTest, KeyboardStepsStopAtTheEnds) {
    EXPECT_EQ(editor::steppedHueSaturation({355, 250, 9}, 10, 10), (Hsv{359, 255, 9}));
    EXPECT_EQ(editor::steppedHueSaturation({3, 4, 9}, -10, -10), (Hsv{0, 0, 9}));
    EXPECT_EQ(editor::steppedHueSaturation({100, 100, 9}, 1, -1), (Hsv{101, 99, 9}));
    EXPECT_EQ(editor::steppedValue(250, 10), 255);
    EXPECT_EQ(editor::steppedValue(5, -10), 0);
}

}  // namespace
