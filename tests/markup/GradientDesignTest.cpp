// A designed gradient: its markup with the writing options (per line, whitespace, compact), the
// tintwright-cli arguments that write the same, and quoting words for a POSIX shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/GradientDesign.h"

namespace markup {
namespace {

// Checks what a GradientDesign becomes: positions through gradientOf, coloured text through
// designMarkup and command line words through commandLineArguments. The tests start from this
// two-stop design, whose stops are evenly spread and whose other fields keep their defaults.
// Several then change the same design step by step, so a later expectation rests on the changes
// above it.
GradientDesign blackToRed() {
    GradientDesign design;
    design.stops = {{0, {0, 0, 0}}, {1, {0xFE, 0, 0}}};
    return design;
}

TEST(GradientDesignMarkup, EvenStopsStepAsTheWindowAndPositionsAreKeptOtherwise) {
    GradientDesign design = blackToRed();
    EXPECT_TRUE(gradientOf(design).positions.empty());
    // Two even stops would lie at 0 and 1, so an end stop at 0.5 has to be passed on with its
    // position.
    design.stops[1].position = 0.5;
    EXPECT_EQ(gradientOf(design).positions, (std::vector<double>{0, 0.5}));
}

TEST(GradientDesignMarkup, EachLineItsOwnGradientKeepsTheBreaksAndEmptyLines) {
    GradientDesign design = blackToRed();
    design.alpha = 0x80;
    // The break takes a place in the gradient: c is the fourth of four characters and stands at
    // three quarters, short of the end colour.
    EXPECT_EQ(designMarkup(design, u"ab\nc"),
              u"|c80000000a|r|c803F0000b|r|c807F0000\n|r|c80BF0000c|r");
    design.perLine = true;
    // Each line now starts again from black, and its second character stands at half of 0xFE,
    // which is 0x7F. The breaks stay outside the codes.
    EXPECT_EQ(designMarkup(design, u"ab\r\n\rcd\n"),
              u"|c80000000a|r|c807F0000b|r\r\n\r|c80000000c|r|c807F0000d|r\n");
}

TEST(GradientDesignMarkup, SkipSpaceAndCompactWriteLikeTheirOptions) {
    GradientDesign design = blackToRed();
    design.skipSpace = true;
    // The space gets no code but still counts: b is the third of three characters, and two thirds
    // of 254 is 169, or 0xA9.
    EXPECT_EQ(designMarkup(design, u"a b"), u"|cFF000000a|r |cFFA90000b|r");
    design.compact = true;
    // With both stops black the letters share a colour, so one code can span them and the space.
    design.stops[1].colour = {0, 0, 0};
    EXPECT_EQ(designMarkup(design, u"a b"), u"|cFF000000a b|r");
}

TEST(GradientDesignArguments, GiveEveryStopOptionAndTheTextAfterTheOptionsEnd) {
    GradientDesign design = blackToRed();
    // Even stops and default fields give bare colours and no options. The "--" keeps a text such
    // as "-x" from being taken for an option.
    EXPECT_EQ(commandLineArguments(design, "-x"),
              (std::vector<std::string>{"-c", "#000000", "-c", "#FE0000", "--", "-x"}));
    // The middle stop is not at 0.5, so every stop must carry its position after an "@".
    design.stops = {{0, {1, 2, 3}}, {0.1, {0xAB, 0xCD, 0xEF}}, {1, {0, 0, 0}}};
    design.space = ColourSpace::Oklab;
    design.alpha = 0;
    design.toEnd = design.skipSpace = design.compact = design.perLine = true;
    EXPECT_EQ(commandLineArguments(design, "a b"),
              (std::vector<std::string>{"-c", "#010203@0", "-c", "#ABCDEF@0.1", "-c", "#000000@1",
                                        "--space", "oklab", "--alpha", "0", "--to-end",
                                        "--skip-space", "--compact", "--per-line", "--", "a b"}));
}

// Each space by the name the program reads; the hue's way round only where the space has a hue
// and it is not the default; steps in place of --to-end, which the program refuses beside them.
TEST(GradientDesignArguments, NameTheSpaceTheHueAndTheSteps) {
    const struct {
        ColourSpace space;
        HueDirection hue;
        std::int64_t steps;
        std::vector<std::string> options;
    } rows[] = {
        {ColourSpace::Oklch, HueDirection::Shorter, 0, {"--space", "oklch", "--to-end"}},
        {ColourSpace::Oklch,
         HueDirection::Longer,
         0,
         {"--space", "oklch", "--hue", "longer", "--to-end"}},
        {ColourSpace::Lch,
         HueDirection::Longer,
         0,
         {"--space", "lch", "--hue", "longer", "--to-end"}},
        {ColourSpace::Hsl,
         HueDirection::Longer,
         5,
         {"--space", "hsl", "--hue", "longer", "--steps", "5"}},
        {ColourSpace::Hsv,
         HueDirection::Longer,
         0,
         {"--space", "hsv", "--hue", "longer", "--to-end"}},
        {ColourSpace::Lab, HueDirection::Longer, 0, {"--space", "lab", "--to-end"}},
        {ColourSpace::Rgb, HueDirection::Longer, 2, {"--steps", "2"}},
    };
    for (const auto& row : rows) {
        GradientDesign design = blackToRed();
        design.space = row.space;
        design.hue = row.hue;
        design.steps = row.steps;
        // Set in every row, so the rows with 5 and 2 steps show that steps displace it.
        design.toEnd = true;
        std::vector<std::string> expected = {"-c", "#000000", "-c", "#FE0000"};
        expected.insert(expected.end(), row.options.begin(), row.options.end());
        expected.insert(expected.end(), {"--", "x"});
        // The second option labels a failure, so each row needs at least two options.
        EXPECT_EQ(commandLineArguments(design, "x"), expected) << row.options[1];
    }
}

TEST(GradientDesignMarkup, StepsAndTheHueReachTheMarkup) {
    GradientDesign design = blackToRed();
    design.steps = 2;
    // Two steps give two colours: a and b share the first, and c takes the end colour itself.
    EXPECT_EQ(designMarkup(design, u"abc"), u"|cFF000000a|r|cFF000000b|r|cFFFE0000c|r");
    design.stops = {{0, {0xFF, 0, 0}}, {1, {0, 0, 0xFF}}};
    design.steps = 0;
    design.space = ColourSpace::Hsl;
    design.hue = HueDirection::Longer;
    // Red has hue 0 and blue 240. The longer way climbs through green, and b, at half of the way,
    // gets hue 120; the shorter way would pass through magenta.
    EXPECT_EQ(designMarkup(design, u"ab"), u"|cFFFF0000a|r|cFF00FF00b|r");
}

}  // namespace
}  // namespace markup
