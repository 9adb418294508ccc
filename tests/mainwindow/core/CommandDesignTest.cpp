// A tintwright-cli command read back into a design: the options the designer holds, the text
// after them, every design's own command line read back to the same design, and the words it
// cannot take refused with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/core/CommandDesign.h"

namespace mainwindow::core {
namespace {

using namespace markup;

using Words = std::vector<std::string>;

// Both spellings of the colour option and both ways of giving a value (--space=oklch joined, --hue
// longer as two words) appear in one command, and the program is given by a full path, so each
// form has to be accepted alongside the others.
TEST(CommandDesignReading, TakesEveryOptionTheDesignerHolds) {
    const CommandDesign read = designOfCommand({"/usr/bin/tintwright-cli",
                                                "-c",
                                                "#FF8001@0",
                                                "--color",
                                                "player:blue@0.25",
                                                "-c",
                                                "gold@1",
                                                "--space=oklch",
                                                "--hue",
                                                "longer",
                                                "--steps",
                                                "3",
                                                "--alpha",
                                                "128",
                                                "--skip-space",
                                                "--compact",
                                                "--per-line",
                                                "--to-end",
                                                "--",
                                                "-x",
                                                "y"});
    // The checks below dereference read.design, so a refused command has to stop the test here,
    // with the reason printed.
    ASSERT_TRUE(read.design) << read.problem;
    // The part after @ is the position. player:blue reads as 0042FF, not the 0000FF that plain
    // blue gives in the next test.
    EXPECT_EQ(read.design->stops,
              (std::vector<DesignStop>{
                  {0, {0xFF, 0x80, 0x01}}, {0.25, {0x00, 0x42, 0xFF}}, {1, {0xFF, 0xD7, 0x00}}}));
    EXPECT_EQ(read.design->space, ColourSpace::Oklch);
    EXPECT_EQ(read.design->hue, HueDirection::Longer);
    EXPECT_EQ(read.design->steps, 3);
    EXPECT_EQ(read.design->alpha, 128);
    EXPECT_TRUE(read.design->skipSpace && read.design->compact && read.design->perLine &&
                read.design->toEnd);
    EXPECT_EQ(read.text, "-x y");
}

TEST(CommandDesignReading, ColoursWithoutPositionsAreSpreadEvenlyAndTheWordsJoined) {
    // With no @ on any colour, the positions come from the count: three colours land at 0, 0.5 and
    // 1. Text words may stand on both sides of the options, so a and b become "a b".
    const CommandDesign read =
        designOfCommand({"tintwright-cli.exe", "a", "-c", "red", "-c", "lime", "-c", "blue", "b"});
    ASSERT_TRUE(read.design) << read.problem;
    EXPECT_EQ(read.design->stops,
              (std::vector<DesignStop>{{0, {0xFF, 0, 0}}, {0.5, {0, 0xFF, 0}}, {1, {0, 0, 0xFF}}}));
    EXPECT_EQ(read.text, "a b");
    EXPECT_EQ(read.design->space, ColourSpace::Rgb);
}

TEST(CommandDesignReading, ReadsBackWhatEachDesignCopies) {
    GradientDesign designs[4];
    designs[0].stops = {{0, {0, 0, 0}}, {1, {0xFE, 0, 0}}};
    // Two stops share 0.125, so equal positions must be accepted and keep their order. 0.9 has no
    // exact binary form, so it must be written with enough digits to compare equal after reading.
    designs[1].stops = {{0, {1, 2, 3}}, {0.125, {4, 5, 6}}, {0.125, {7, 8, 9}}, {0.9, {9, 9, 9}}};
    designs[1].space = ColourSpace::Lch;
    designs[1].hue = HueDirection::Longer;
    designs[1].toEnd = designs[1].compact = true;
    designs[2].stops = {{0.5, {0xAB, 0xCD, 0xEF}}};
    // Zero is a real alpha value here and must not be mistaken for one left out. The 2 steps below
    // are the fewest accepted, as 1 is refused in the last test.
    designs[2].alpha = 0;
    designs[2].steps = 2;
    designs[2].perLine = designs[2].skipSpace = true;
    designs[3].stops = {{0, {0, 0, 0}}, {0.5, {1, 1, 1}}, {1, {2, 2, 2}}};
    designs[3].space = ColourSpace::Hsv;
    for (const GradientDesign& design : designs) {
        // The text looks like an option, holds quotes and ends in a space. It must come back
        // unchanged, and must not switch perLine on for the designs that leave it off.
        Words words = commandLineArguments(design, "--per-line \"x\" ");
        // The arguments come without the program name, and a command that does not start with it
        // is refused.
        words.insert(words.begin(), "tintwright-cli");
        const CommandDesign read = designOfCommand(words);
        ASSERT_TRUE(read.design) << read.problem;
        EXPECT_EQ(read.text, "--per-line \"x\" ");
        // A lone stop is written without its position, and read back at 0.
        const std::vector<DesignStop> stops =
            design.stops.size() == 1 ? std::vector<DesignStop>{{0, design.stops[0].colour}}
                                     : design.stops;
        EXPECT_EQ(read.design->stops, stops);
        EXPECT_EQ(read.design->space, design.space);
        EXPECT_EQ(read.design->hue, design.hue);
        EXPECT_EQ(read.design->steps, design.steps);
        EXPECT_EQ(read.design->alpha, design.alpha);
        EXPECT_EQ(read.design->toEnd, design.toEnd);
        EXPECT_EQ(read.design->skipSpace, design.skipSpace);
        EXPECT_EQ(read.design->compact, design.compact);
        EXPECT_EQ(read.design->perLine, design.perLine);
    }
}

TEST(CommandDesignReading, RefusesWhatItCannotTakeAndSaysWhy) {
    // Seventeen -c pairs make one colour more than the 16 allowed.
    Words seventeen = {"tintwright-cli"};
    for (int k = 0; k < 17; ++k) {
        seventeen.insert(seventeen.end(), {"-c", "red"});
    }
    const struct {
        Words words;
        const char* problem;
    } rows[] = {
        {{}, "it does not start with tintwright-cli"},
        {{"ls", "-c", "red"}, "it does not start with tintwright-cli"},
        {{"tintwright-cli", "x"}, "it gives no colour with -c"},
        {{"tintwright-cli", "-c"}, "-c has no colour after it"},
        {{"tintwright-cli", "-c", "reddish"}, "\"reddish\" is not a colour"},
        {{"tintwright-cli", "-c", "red@1.5"}, "\"red@1.5\" has no position from 0 to 1"},
        {{"tintwright-cli", "-c", "red@-0"}, "has no position from 0 to 1"},
        {{"tintwright-cli", "-c", "red@0", "-c", "blue"}, "some colours have a position"},
        {{"tintwright-cli", "-c", "red@0.5", "-c", "blue@0.25"}, "colour 2 is at a smaller"},
        {seventeen, "more than 16 colours"},
        {{"tintwright-cli", "-c", "red", "--space", "cmyk"}, "--space is not rgb"},
        {{"tintwright-cli", "-c", "red", "--hue"}, "--hue is not shorter or longer"},
        {{"tintwright-cli", "-c", "red", "--steps", "1"}, "--steps is not a whole number"},
        {{"tintwright-cli", "-c", "red", "--steps", "+3"}, "--steps is not a whole number"},
        {{"tintwright-cli", "-c", "red", "--alpha", "256"}, "--alpha is not a whole number"},
        {{"tintwright-cli", "-c", "red", "--fit"}, "--fit is not an option the designer holds"},
        {{"tintwright-cli", "--preset", "fire"}, "--preset is not an option the designer holds"},
        {{"tintwright-cli", "-c", "red", "--compact=yes"},
         "--compact is not an option the designer holds"},
    };
    for (const auto& row : rows) {
        const CommandDesign read = designOfCommand(row.words);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's
        // problem text tells which one failed.
        EXPECT_FALSE(read.design) << row.problem;
        EXPECT_NE(read.problem.find(row.problem), std::string::npos) << read.problem;
    }
}

}  // namespace
}  // namespace mainwindow::core
