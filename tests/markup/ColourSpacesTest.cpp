// The colour space conversions against published reference values, and round trips of every
// byte colour on a grid back to itself.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "markup/ColourSpaces.h"

namespace markup {
namespace {

struct OklabRow {
    const char* name;
    Rgb colour;
    Oklab expected;
};

void PrintTo(const OklabRow& row, std::ostream* os) {
    *os << row.name;
}

class OklabReference : public ::testing::TestWithParam<OklabRow> {};

// The sRGB white point and primaries as Oklab's author and CSS Color 4 publish them.
TEST_P(OklabReference, MatchesThePublishedValues) {
    const Oklab lab = oklabFromRgb(GetParam().colour);
    // The tolerance leaves room for the five written decimals and for small differences in the
    // conversion constants, yet is far below the distance between any two rows.
    EXPECT_NEAR(lab.L, GetParam().expected.L, 5e-4);
    EXPECT_NEAR(lab.a, GetParam().expected.a, 5e-4);
    EXPECT_NEAR(lab.b, GetParam().expected.b, 5e-4);
}

const OklabRow kOklabRows[] = {
    {"White", {0xFF, 0xFF, 0xFF}, {1.0, 0.0, 0.0}},
    {"Black", {0x00, 0x00, 0x00}, {0.0, 0.0, 0.0}},
    {"Red", {0xFF, 0x00, 0x00}, {0.62796, 0.22486, 0.12585}},
    {"Green", {0x00, 0xFF, 0x00}, {0.86644, -0.23389, 0.17950}},
    {"Blue", {0x00, 0x00, 0xFF}, {0.45201, -0.03246, -0.31153}},
};

INSTANTIATE_TEST_SUITE_P(Rows, OklabReference, ::testing::ValuesIn(kOklabRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Equal channels must leave both colour axes at zero. The bound is much tighter than for the
// published values, and it is checked at middle bytes as well as at the black and white of the
// table.
TEST(OklabReference, GreysHaveNoColour) {
    for (const int byte : {0x20, 0x7F, 0xC0}) {
        const auto grey = static_cast<std::uint8_t>(byte);
        const Oklab lab = oklabFromRgb({grey, grey, grey});
        EXPECT_NEAR(lab.a, 0, 1e-6) << byte;
        EXPECT_NEAR(lab.b, 0, 1e-6) << byte;
    }
}

TEST(OklabToRgb, OutOfGamutClampsToTheGamut) {
    // Lightness 1.2 cubes to 1.728 of linear light, above what a byte can show; it has to stop at
    // FF rather than wrap.
    EXPECT_EQ(rgbFromOklab({1.2, 0, 0}), (Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(rgbFromOklab({0, 0, 0}), (Rgb{0, 0, 0}));
    // Far outside the gamut every channel lands on 0 or 255.
    EXPECT_EQ(rgbFromOklab({0.6, 0.4, 0.4}), (Rgb{0xFF, 0x00, 0x00}));
}

struct HsvRow {
    const char* name;
    Rgb colour;
    Hsv expected;
};

void PrintTo(const HsvRow& row, std::ostream* os) {
    *os << row.name;
}

class HsvReference : public ::testing::TestWithParam<HsvRow> {};

TEST_P(HsvReference, HueSaturationValue) {
    const Hsv hsv = hsvFromRgb(GetParam().colour);
    // The difference is a plain one, not one round the circle: a red reported as 360 degrees would
    // fail against 0.
    EXPECT_NEAR(hsv.hue, GetParam().expected.hue, 1e-9);
    EXPECT_NEAR(hsv.saturation, GetParam().expected.saturation, 1e-9);
    EXPECT_NEAR(hsv.value, GetParam().expected.value, 1e-9);
    // The way back starts from the expected values, not from the result above, so an error in one
    // direction cannot cancel one in the other.
    EXPECT_EQ(rgbFromHsv(GetParam().expected), GetParam().colour);
}

// Rose and Orange lie 128 / 255 of a 60 degree sector, about 30.1 degrees, on either side of red.
// Greys have no hue and are expected to report 0. Black also has a largest channel of 0, where
// saturation as a share of that channel would divide by zero, so its row fixes the result at 0.
const HsvRow kHsvRows[] = {
    {"Red", {0xFF, 0x00, 0x00}, {0, 1, 1}},
    {"Yellow", {0xFF, 0xFF, 0x00}, {60, 1, 1}},
    {"Green", {0x00, 0xFF, 0x00}, {120, 1, 1}},
    {"Cyan", {0x00, 0xFF, 0xFF}, {180, 1, 1}},
    {"Blue", {0x00, 0x00, 0xFF}, {240, 1, 1}},
    {"Magenta", {0xFF, 0x00, 0xFF}, {300, 1, 1}},
    {"Rose", {0xFF, 0x00, 0x80}, {360 - 128.0 / 255 * 60, 1, 1}},
    {"Orange", {0xFF, 0x80, 0x00}, {128.0 / 255 * 60, 1, 1}},
    {"HalfBrightRed", {0x80, 0x00, 0x00}, {0, 1, 128.0 / 255}},
    {"Grey", {0x80, 0x80, 0x80}, {0, 0, 128.0 / 255}},
    {"White", {0xFF, 0xFF, 0xFF}, {0, 0, 1}},
    {"Black", {0x00, 0x00, 0x00}, {0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rows, HsvReference, ::testing::ValuesIn(kHsvRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every colour on a grid of steps of 15 in each channel, the ends included, comes back to itself.
TEST(ColourSpaceRoundTrips, EveryGridColourComesBack) {
    // Since 255 is 17 steps of 15, each channel takes 18 values, which makes 5832 colours. The
    // counters are ints because a byte would wrap after 255 and the loop would never end.
    for (int red = 0; red <= 255; red += 15) {
        for (int green = 0; green <= 255; green += 15) {
            for (int blue = 0; blue <= 255; blue += 15) {
                const Rgb colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                 static_cast<std::uint8_t>(blue)};
                // Exact equality asks that the error of both conversions together stays too small
                // to move any channel to a neighbouring byte.
                ASSERT_EQ(rgbFromOklab(oklabFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
                // Covers the greys too, whose hue is lost on the way but has no effect at
                // saturation 0.
                ASSERT_EQ(rgbFromHsv(hsvFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
            }
        }
    }
}

}  // namespace
}  // namespace markup
