// The colour space conversions against published reference values, and round trips of every
// byte colour on a grid back to itself in every space.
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

// Each space's three numbers for a colour, in the order CSS writes them: lab(L a b), lch(L C h),
// oklch(L C h), hsl(h s l) with s and l from 0 to 1.
struct SpaceRow {
    const char* name;
    ColourSpace space;
    Rgb colour;
    double first;
    double second;
    double third;
};

void PrintTo(const SpaceRow& row, std::ostream* os) {
    *os << row.name;
}

class SpaceReference : public ::testing::TestWithParam<SpaceRow> {};

// Worked out apart from this code with CSS Color 4's matrices (sRGB to XYZ, Bradford to D50) and
// its CIELAB and Oklab definitions; red, green and blue agree with the lab() and oklch() values
// CSS lists for them.
TEST_P(SpaceReference, MatchesTheDefinitions) {
    const SpaceRow& row = GetParam();
    double got[3] = {};
    switch (row.space) {
        case ColourSpace::Lab: {
            const Lab lab = labFromRgb(row.colour);
            got[0] = lab.L, got[1] = lab.a, got[2] = lab.b;
            break;
        }
        case ColourSpace::Lch: {
            const Lch lch = lchFromRgb(row.colour);
            got[0] = lch.L, got[1] = lch.C, got[2] = lch.h;
            break;
        }
        case ColourSpace::Oklch: {
            const Oklch lch = oklchFromRgb(row.colour);
            got[0] = lch.L, got[1] = lch.C, got[2] = lch.h;
            break;
        }
        default: {
            const Hsl hsl = hslFromRgb(row.colour);
            got[0] = hsl.hue, got[1] = hsl.saturation, got[2] = hsl.lightness;
            break;
        }
    }
    EXPECT_NEAR(got[0], row.first, 5e-6);
    EXPECT_NEAR(got[1], row.second, 5e-6);
    EXPECT_NEAR(got[2], row.third, 5e-6);
}

const SpaceRow kSpaceRows[] = {
    {"LabRed", ColourSpace::Lab, {0xFF, 0x00, 0x00}, 54.290541, 80.804928, 69.890965},
    {"LabGreen", ColourSpace::Lab, {0x00, 0xFF, 0x00}, 87.818534, -79.271061, 80.994581},
    {"LabBlue", ColourSpace::Lab, {0x00, 0x00, 0xFF}, 29.568302, 68.287365, -112.029710},
    {"LabWhite", ColourSpace::Lab, {0xFF, 0xFF, 0xFF}, 100, 0, 0},
    {"LabGrey", ColourSpace::Lab, {0x80, 0x80, 0x80}, 53.585013, 0, 0},
    {"LabDarkBlue", ColourSpace::Lab, {0x10, 0x20, 0x30}, 11.483139, -2.429149, -12.886132},
    {"LchRed", ColourSpace::Lch, {0xFF, 0x00, 0x00}, 54.290541, 106.837182, 40.857657},
    {"LchBlue", ColourSpace::Lch, {0x00, 0x00, 0xFF}, 29.568302, 131.201448, 301.364268},
    {"LchTeal", ColourSpace::Lch, {0x00, 0x80, 0x80}, 47.985827, 31.685066, 196.454789},
    {"LchGreyHasNoHue", ColourSpace::Lch, {0x80, 0x80, 0x80}, 53.585013, 0, 0},
    {"OklchRed", ColourSpace::Oklch, {0xFF, 0x00, 0x00}, 0.627955, 0.257683, 29.233885},
    {"OklchGreen", ColourSpace::Oklch, {0x00, 0xFF, 0x00}, 0.866440, 0.294827, 142.495339},
    {"OklchBlue", ColourSpace::Oklch, {0x00, 0x00, 0xFF}, 0.452014, 0.313214, 264.052021},
    {"OklchGold", ColourSpace::Oklch, {0xFF, 0xD7, 0x00}, 0.886771, 0.182186, 95.330493},
    {"OklchWhiteHasNoHue", ColourSpace::Oklch, {0xFF, 0xFF, 0xFF}, 1, 0, 0},
    {"OklchGreyHasNoHue", ColourSpace::Oklch, {0x80, 0x80, 0x80}, 0.599871, 0, 0},
    {"HslRed", ColourSpace::Hsl, {0xFF, 0x00, 0x00}, 0, 1, 0.5},
    {"HslTeal", ColourSpace::Hsl, {0x00, 0x80, 0x80}, 180, 1, 64.0 / 255},
    {"HslGold", ColourSpace::Hsl, {0xFF, 0xD7, 0x00}, 215.0 / 255 * 60, 1, 0.5},
    {"HslDarkBlue", ColourSpace::Hsl, {0x10, 0x20, 0x30}, 210, 0.5, 32.0 / 255},
    {"HslPale", ColourSpace::Hsl, {0xFF, 0xC0, 0xC0}, 0, 1, (255.0 + 192) / 510},
    {"HslGrey", ColourSpace::Hsl, {0x80, 0x80, 0x80}, 0, 0, 128.0 / 255},
};

INSTANTIATE_TEST_SUITE_P(Rows, SpaceReference, ::testing::ValuesIn(kSpaceRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpaceToRgb, OutOfGamutClampsEachChannel) {
    // L 100 with a large chroma lies outside sRGB: the channels clamp rather than wrap.
    EXPECT_EQ(rgbFromLab({100, 0, 0}), (Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(rgbFromLab({120, 0, 0}), (Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(rgbFromLab({-5, 0, 0}), (Rgb{0x00, 0x00, 0x00}));
    EXPECT_EQ(rgbFromLch({50, 200, 40}), (Rgb{0xFF, 0x00, 0x00}));
    EXPECT_EQ(rgbFromOklch({0.6, 0.6, 29}), (Rgb{0xFF, 0x00, 0x00}));
    // A hue past a whole turn is the same hue.
    EXPECT_EQ(rgbFromHsl({480, 1, 0.5}), (Rgb{0x00, 0xFF, 0x00}));
    EXPECT_EQ(rgbFromHsl({-120, 1, 0.5}), (Rgb{0x00, 0x00, 0xFF}));
}

// Every colour on a grid of steps of 15 in each channel, the ends included, comes back to itself.
TEST(ColourSpaceRoundTrips, EveryGridColourComesBack) {
    for (int red = 0; red <= 255; red += 15) {
        for (int green = 0; green <= 255; green += 15) {
            for (int blue = 0; blue <= 255; blue += 15) {
                const Rgb colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                 static_cast<std::uint8_t>(blue)};
                ASSERT_EQ(rgbFromOklab(oklabFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
                ASSERT_EQ(rgbFromHsv(hsvFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
                ASSERT_EQ(rgbFromOklch(oklchFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
                ASSERT_EQ(rgbFromLab(labFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
                ASSERT_EQ(rgbFromLch(lchFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
                ASSERT_EQ(rgbFromHsl(hslFromRgb(colour)), colour)
                    << red << " " << green << " " << blue;
            }
        }
    }
}

}  // namespace
}  // namespace markup
