// Multi-stop gradient plans written in the classic form: one table of named rows per colour space
// and per option. The rows of every space but rgb were worked out apart from this code, from the
// published formulas (CSS Color 4's matrices for CIELAB, Oklab's own), rounding bytes half to
// even.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Characters.h"
#include "markup/ColourPlan.h"
#include "markup/Writers.h"

namespace markup {
namespace {

// One gradient and text with the exact markup expected, so a row fails on a wrong colour as well
// as on a wrongly placed code.
struct Row {
    const char* name;
    Gradient gradient;
    std::u16string_view text;
    std::u16string_view classic;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class GradientPlans : public ::testing::TestWithParam<Row> {};

TEST_P(GradientPlans, ClassicForm) {
    // Runs plan and writer together; a failing row may therefore come from either of them.
    EXPECT_EQ(writeClassic(gradientPlan(GetParam().gradient, GetParam().text)), GetParam().classic);
}

// Planned a piece of 1, 2 or 3 characters at a time, a text gets the codes of its whole plan; with
// one stop each piece is one code of that stop's colour.
TEST_P(GradientPlans, PiecesPlanAsTheWholeText) {
    const Gradient& gradient = GetParam().gradient;
    const std::u16string_view text = GetParam().text;
    const ColourPlan whole = gradientPlan(gradient, text);
    const std::int64_t characters = characterCount(text);
    for (std::int64_t pieceCharacters = 1; pieceCharacters <= 3; ++pieceCharacters) {
        std::vector<PlannedCode> codes;
        std::size_t position = 0;
        for (std::int64_t first = 0; first < characters; first += pieceCharacters) {
            std::size_t end = position;
            for (std::int64_t k = first; k < std::min(first + pieceCharacters, characters); ++k) {
                end += characterUnits(text, end);
            }
            const std::u16string_view piece = text.substr(position, end - position);
            const ColourPlan plan = gradientPlan(gradient, piece, characters, first);
            EXPECT_EQ(plan.alpha, whole.alpha);
            if (gradient.stops.size() == 1) {
                ASSERT_EQ(plan.codes.size(), 1u);
                EXPECT_EQ(plan.codes[0].text, piece);
                EXPECT_EQ(plan.codes[0].colour, whole.codes[0].colour);
            } else {
                codes.insert(codes.end(), plan.codes.begin(), plan.codes.end());
            }
            position = end;
        }
        if (gradient.stops.size() == 1) {
            continue;
        }
        ASSERT_EQ(codes.size(), whole.codes.size()) << pieceCharacters;
        for (std::size_t k = 0; k < codes.size(); ++k) {
            EXPECT_EQ(codes[k].text, whole.codes[k].text) << pieceCharacters << " at " << k;
            EXPECT_EQ(codes[k].colour, whole.codes[k].colour) << pieceCharacters << " at " << k;
        }
    }
}

constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kGreen{0x00, 0xFF, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};

// Sets the stops and the colour space and leaves the other options at the defaults of Gradient.
// The helpers below take a gradient by value and return the changed copy, so they can be nested
// around this one.
Gradient of(std::vector<Rgb> stops, ColourSpace space = ColourSpace::Rgb) {
    Gradient gradient;
    gradient.stops = std::move(stops);
    gradient.space = space;
    return gradient;
}

// Places character k of n at k / (n - 1) instead of k / n. With four characters from black to red
// the third is then at 2/3, byte 170 or AA, where the default puts it at 1/2 and gives 7F.
Gradient toEnd(Gradient gradient) {
    gradient.toEnd = true;
    return gradient;
}

// Takes one position per stop, from 0 to 1 and never going back; the problem rows further down
// break each of these rules.
Gradient at(Gradient gradient, std::vector<double> positions) {
    gradient.positions = std::move(positions);
    return gradient;
}

Gradient longer(Gradient gradient) {
    gradient.hue = HueDirection::Longer;
    return gradient;
}

Gradient inSteps(Gradient gradient, std::int64_t count) {
    gradient.steps.count = count;
    return gradient;
}

Gradient stepsOfWidth(Gradient gradient, std::int64_t width) {
    gradient.steps.width = width;
    return gradient;
}

Gradient withAlpha(Gradient gradient, std::uint8_t alpha) {
    gradient.alpha = alpha;
    return gradient;
}

// Characters sit at k / n unless toEnd is set. With stops at 0.5 and 1 and four characters, the
// first three (0, 0.25, 0.5) take the first colour and the last, at 0.75, is halfway. Where two
// stops share 0.5, the character exactly there takes the later one. One stop still writes its code
// on an empty text, while two stops write nothing. A single character with toEnd would make n - 1
// zero, and the row expects the first stop.
const Row kRgbRows[] = {
    {"TwoStopsStepAsTheWindowDoes", of({kBlack, kRed}), u"abcd",
     u"|cFF000000a|r|cFF400000b|r|cFF7F0000c|r|cFFBF0000d|r"},
    {"ToEndPutsTheLastCharacterOnTheLastStop", toEnd(of({kBlack, kRed})), u"abcd",
     u"|cFF000000a|r|cFF550000b|r|cFFAA0000c|r|cFFFF0000d|r"},
    {"ThreeStopsSpreadEvenly", of({kBlack, kRed, kWhite}), u"abcdef",
     u"|cFF000000a|r|cFF550000b|r|cFFAA0000c|r|cFFFF0000d|r|cFFFF5555e|r|cFFFFAAAAf|r"},
    {"ThreeStopsToEnd", toEnd(of({kBlack, kRed, kWhite})), u"abcde",
     u"|cFF000000a|r|cFF7F0000b|r|cFFFF0000c|r|cFFFF7F7Fd|r|cFFFFFFFFe|r"},
    {"BeforeTheFirstPositionTheFirstColour", at(of({kBlack, kWhite}), {0.5, 1}), u"abcd",
     u"|cFF000000a|r|cFF000000b|r|cFF000000c|r|cFF7F7F7Fd|r"},
    {"AfterTheLastPositionTheLastColour", at(of({kBlack, kWhite}), {0, 0.5}), u"abcd",
     u"|cFF000000a|r|cFF7F7F7Fb|r|cFFFFFFFFc|r|cFFFFFFFFd|r"},
    {"TwoStopsAtOnePositionMakeAHardEdge", at(of({kRed, kRed, kBlue, kBlue}), {0, 0.5, 0.5, 1}),
     u"abcd", u"|cFFFF0000a|r|cFFFF0000b|r|cFF0000FFc|r|cFF0000FFd|r"},
    {"OneStopIsOneSolidCode", of({{0x33, 0x66, 0x99}}), u"ab c", u"|cFF336699ab c|r"},
    {"OneStopOnAnEmptyText", of({{0x33, 0x66, 0x99}}), u"", u"|cFF336699|r"},
    {"GradientOnAnEmptyTextIsEmpty", of({kBlack, kRed}), u"", u""},
    {"OneCharacterCarriesTheFirstStop", of({kGreen, kRed}), u"x", u"|cFF00FF00x|r"},
    {"OneCharacterToEndCarriesTheFirstStop", toEnd(of({kGreen, kRed})), u"x", u"|cFF00FF00x|r"},
    {"SurrogatePairIsOneCharacter", of({kBlack, kRed}), u"a\U0001F600b",
     u"|cFF000000a|r|cFF550000\U0001F600|r|cFFAA0000b|r"},
    {"AlphaIsWrittenInEveryCode", withAlpha(of({kBlack, kRed}), 0x80), u"ab",
     u"|c80000000a|r|c807F0000b|r"},
    {"ColoursFallAsWellAsRise", of({kWhite, kBlack}), u"ab", u"|cFFFFFFFFa|r|cFF7F7F7Fb|r"},
};

// The third of four characters from black to white has lightness 0.5. Its cube, 0.125, is the
// linear light, which sRGB encodes as about 0.389, so the byte is 99 or 63 in hex.
const Row kOklabRows[] = {
    // Even steps of lightness: the rgb midpoint would be 7F7F7F for the second of two.
    {"BlackToWhiteStepsInLightness", of({kBlack, kWhite}, ColourSpace::Oklab), u"abcd",
     u"|cFF000000a|r|cFF222222b|r|cFF636363c|r|cFFAEAEAEd|r"},
    // Red to cyan passes warm and cool tints, not the grey 7F7F7F in the middle.
    {"ComplementsAvoidTheGrey", toEnd(of({kRed, {0x00, 0xFF, 0xFF}}, ColourSpace::Oklab)), u"abcde",
     u"|cFFFF0000a|r|cFFEE745Bb|r|cFFD2A993c|r|cFFA3D6C9d|r|cFF00FFFFe|r"},
    {"BlueToYellow", of({kBlue, {0xFF, 0xFF, 0x00}}, ColourSpace::Oklab), u"abc",
     u"|cFF0000FFa|r|cFF3A8ADEb|r|cFF9CC9AAc|r"},
};

// Red to blue goes back 120 degrees over five characters, 24 at a time: the second has hue 336,
// whose blue is 24 / 60 * 255 = 102, or 66. In ThreeStops each step is 40 degrees forward, so the
// second character has green 40 / 60 * 255 = 170, or AA.
const Row kHsvRows[] = {
    // From 0 degrees to 240 the shorter way is back through magenta, not through green.
    {"HueTakesTheShorterWayRound", of({kRed, kBlue}, ColourSpace::Hsv), u"abcde",
     u"|cFFFF0000a|r|cFFFF0066b|r|cFFFF00CCc|r|cFFCC00FFd|r|cFF6600FFe|r"},
    {"HueCrossesZero", of({{0xFF, 0x00, 0x80}, {0xFF, 0x80, 0x00}}, ColourSpace::Hsv), u"abcd",
     u"|cFFFF0080a|r|cFFFF0040b|r|cFFFF0000c|r|cFFFF4000d|r"},
    // A grey has no hue: the saturation grows towards red without passing other hues.
    {"GreyTakesTheOtherStopsHue", toEnd(of({{0x80, 0x80, 0x80}, kRed}, ColourSpace::Hsv)), u"abcd",
     u"|cFF808080a|r|cFFAA7272b|r|cFFD54747c|r|cFFFF0000d|r"},
    {"ThreeStops", of({kRed, kGreen, kBlue}, ColourSpace::Hsv), u"abcdef",
     u"|cFFFF0000a|r|cFFFFAA00b|r|cFFAAFF00c|r|cFF00FF00d|r|cFF00FFAAe|r|cFF00AAFFf|r"},
};

constexpr Rgb kGrey{0x80, 0x80, 0x80};
constexpr Rgb kTeal{0x00, 0x80, 0x80};
constexpr Rgb kGold{0xFF, 0xD7, 0x00};

// The hue of red is 29 degrees in OkLCh and 41 in LCh, blue's 264 and 301: the shorter way runs
// down through magenta, the longer up through yellow and green.
const Row kOklchRows[] = {
    {"RedToBlueTheShorterWay", of({kRed, kBlue}, ColourSpace::Oklch), u"abcd",
     u"|cFFFF0000a|r|cFFE8007Bb|r|cFFBA00C2c|r|cFF7A00F4d|r"},
    {"RedToBlueTheLongerWay", longer(of({kRed, kBlue}, ColourSpace::Oklch)), u"abcd",
     u"|cFFFF0000a|r|cFFBC6300b|r|cFF009300c|r|cFF0082B2d|r"},
    {"TealToGold", of({kTeal, kGold}, ColourSpace::Oklch), u"abcd",
     u"|cFF008080a|r|cFF259F7Eb|r|cFF67B96Bc|r|cFFB1CC47d|r"},
    // A grey has no hue: the chroma grows towards red's hue, whichever way is asked for.
    {"GreyTakesTheOtherStopsHue", longer(of({kGrey, kRed}, ColourSpace::Oklch)), u"abcd",
     u"|cFF808080a|r|cFFA5746Cb|r|cFFC66356c|r|cFFE3493Ad|r"},
    // Two stops of one hue the longer way turn the whole circle.
    {"OneHueTheLongerWayTurnsAWholeCircle",
     longer(of({kRed, {0x80, 0x00, 0x00}}, ColourSpace::Oklch)), u"abcd",
     u"|cFFFF0000a|r|cFF6A8400b|r|cFF007DA2c|r|cFF632EA5d|r"},
};

const Row kLabRows[] = {
    {"BlackToWhiteStepsInLightness", of({kBlack, kWhite}, ColourSpace::Lab), u"abcd",
     u"|cFF000000a|r|cFF3B3B3Bb|r|cFF777777c|r|cFFB9B9B9d|r"},
    {"RedToBlue", of({kRed, kBlue}, ColourSpace::Lab), u"abcd",
     u"|cFFFF0000a|r|cFFE3004Fb|r|cFFC10088c|r|cFF9100C2d|r"},
    {"TealToGold", of({kTeal, kGold}, ColourSpace::Lab), u"abcd",
     u"|cFF008080a|r|cFF689670b|r|cFF9EAB5Cc|r|cFFCFC142d|r"},
};

const Row kLchRows[] = {
    {"RedToBlueTheShorterWay", of({kRed, kBlue}, ColourSpace::Lch), u"abcd",
     u"|cFFFF0000a|r|cFFFF0048b|r|cFFF50086c|r|cFFBB00C8d|r"},
    {"RedToBlueTheLongerWay", longer(of({kRed, kBlue}, ColourSpace::Lch)), u"abcd",
     u"|cFFFF0000a|r|cFF557F00b|r|cFF008240c|r|cFF0072FFd|r"},
    {"TealToGold", of({kTeal, kGold}, ColourSpace::Lch), u"abcd",
     u"|cFF008080a|r|cFF009F7Ab|r|cFF4EBA5Fc|r|cFFA1CE34d|r"},
    {"GreyTakesTheOtherStopsHue", longer(of({kGrey, kRed}, ColourSpace::Lch)), u"abcd",
     u"|cFF808080a|r|cFFA87363b|r|cFFC86147c|r|cFFE54729d|r"},
};

// From 0 degrees to 240 the shorter way is back through magenta (300), the longer on through
// yellow (60), green (120) and cyan (180).
const Row kHslRows[] = {
    {"RedToBlueTheShorterWay", of({kRed, kBlue}, ColourSpace::Hsl), u"abcd",
     u"|cFFFF0000a|r|cFFFF0080b|r|cFFFF00FFc|r|cFF8000FFd|r"},
    {"RedToBlueTheLongerWay", longer(of({kRed, kBlue}, ColourSpace::Hsl)), u"abcd",
     u"|cFFFF0000a|r|cFFFFFF00b|r|cFF00FF00c|r|cFF00FFFFd|r"},
    // HSL keeps the lightness of the grey's middle where HSV would keep its value.
    {"GreyTakesTheOtherStopsHue", longer(of({kGrey, kRed}, ColourSpace::Hsl)), u"abcd",
     u"|cFF808080a|r|cFFA06060b|r|cFFBF4040c|r|cFFDF2020d|r"},
};

const Row kHsvLongerRows[] = {
    {"RedToBlueTheLongerWay", longer(of({kRed, kBlue}, ColourSpace::Hsv)), u"abcd",
     u"|cFFFF0000a|r|cFFFFFF00b|r|cFF00FF00c|r|cFF00FFFFd|r"},
    {"GreyTakesTheOtherStopsHue", longer(of({kGrey, kRed}, ColourSpace::Hsv)), u"abcd",
     u"|cFF808080a|r|cFFA07878b|r|cFFC06060c|r|cFFDF3838d|r"},
};

// Band b of B sits at b / (B - 1) along the gradient; rgb steps each channel by the difference
// over B - 1, so the middle of three bands from 00 to FF is 7F (stored 1 + 127.5, halves to even).
const Row kStepRows[] = {
    {"TwoStepsSplitTheText", inSteps(of({kBlack, kRed}), 2), u"abcd",
     u"|cFF000000a|r|cFF000000b|r|cFFFF0000c|r|cFFFF0000d|r"},
    {"SevenCharactersInThreeBandsOfThreeTwoAndTwo", inSteps(of({kBlack, kRed}), 3), u"abcdefg",
     u"|cFF000000a|r|cFF000000b|r|cFF000000c|r|cFF7F0000d|r|cFF7F0000e|r|cFFFF0000f|r"
     u"|cFFFF0000g|r"},
    {"MoreStepsThanCharactersGiveABandEach", inSteps(of({kBlack, kRed}), 5), u"ab",
     u"|cFF000000a|r|cFFFF0000b|r"},
    {"OneCharacterTakesTheFirstStop", inSteps(of({kBlack, kRed}), 3), u"x", u"|cFF000000x|r"},
    {"ToEndChangesNothing", toEnd(inSteps(of({kBlack, kRed}), 2)), u"abcd",
     u"|cFF000000a|r|cFF000000b|r|cFFFF0000c|r|cFFFF0000d|r"},
    {"ThreeStopsInThreeSteps", inSteps(of({kBlack, kRed, kWhite}), 3), u"abc",
     u"|cFF000000a|r|cFFFF0000b|r|cFFFFFFFFc|r"},
    {"PositionedStops", inSteps(at(of({kBlack, kWhite}), {0.5, 1}), 3), u"abc",
     u"|cFF000000a|r|cFF000000b|r|cFFFFFFFFc|r"},
    {"StepsInASpace", inSteps(of({kRed, kBlue}, ColourSpace::Oklch), 3), u"abc",
     u"|cFFFF0000a|r|cFFBA00C2b|r|cFF0000FFc|r"},
    {"StepsTheLongerWay", longer(inSteps(of({kRed, kBlue}, ColourSpace::Hsl), 3)), u"abc",
     u"|cFFFF0000a|r|cFF00FF00b|r|cFF0000FFc|r"},
    {"AWidthHoldsEachColour", stepsOfWidth(of({kBlack, kRed}), 2), u"abcde",
     u"|cFF000000a|r|cFF000000b|r|cFF7F0000c|r|cFF7F0000d|r|cFFFF0000e|r"},
    {"AWidthPastTheTextIsOneBand", stepsOfWidth(of({kBlack, kRed}), 10), u"abc",
     u"|cFF000000a|r|cFF000000b|r|cFF000000c|r"},
    {"ASurrogatePairIsOneCharacterOfABand", stepsOfWidth(of({kBlack, kRed}), 2), u"a\U0001F600bc",
     u"|cFF000000a|r|cFF000000\U0001F600|r|cFFFF0000b|r|cFFFF0000c|r"},
};

const auto kName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Rgb, GradientPlans, ::testing::ValuesIn(kRgbRows), kName);
INSTANTIATE_TEST_SUITE_P(Oklab, GradientPlans, ::testing::ValuesIn(kOklabRows), kName);
INSTANTIATE_TEST_SUITE_P(Hsv, GradientPlans, ::testing::ValuesIn(kHsvRows), kName);
INSTANTIATE_TEST_SUITE_P(HsvLonger, GradientPlans, ::testing::ValuesIn(kHsvLongerRows), kName);
INSTANTIATE_TEST_SUITE_P(Oklch, GradientPlans, ::testing::ValuesIn(kOklchRows), kName);
INSTANTIATE_TEST_SUITE_P(Lab, GradientPlans, ::testing::ValuesIn(kLabRows), kName);
INSTANTIATE_TEST_SUITE_P(Lch, GradientPlans, ::testing::ValuesIn(kLchRows), kName);
INSTANTIATE_TEST_SUITE_P(Hsl, GradientPlans, ::testing::ValuesIn(kHslRows), kName);
INSTANTIATE_TEST_SUITE_P(Steps, GradientPlans, ::testing::ValuesIn(kStepRows), kName);

struct ProblemRow {
    const char* name;
    Gradient gradient;
    std::string_view problem;
};

void PrintTo(const ProblemRow& row, std::ostream* os) {
    *os << row.name;
}

class GradientProblems : public ::testing::TestWithParam<ProblemRow> {};

TEST_P(GradientProblems, AreNamedAndRefused) {
    const auto problem = gradientProblem(GetParam().gradient);
    // Must hold before the message is read through the optional below.
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, GetParam().problem);
    // Both entry points have to throw for a gradient that gradientProblem names, so a caller can
    // ask first and show the message instead of catching.
    EXPECT_THROW(gradientPlan(GetParam().gradient, u"ab"), std::invalid_argument);
    EXPECT_THROW(gradientColours(GetParam().gradient, 2), std::invalid_argument);
}

const ProblemRow kProblemRows[] = {
    {"NoStops", of({}), "a gradient takes 1 to 16 colours, not 0"},
    {"SeventeenStops", of(std::vector<Rgb>(17, kRed)), "a gradient takes 1 to 16 colours, not 17"},
    {"PositionsForSomeStops", at(of({kRed, kBlue, kGreen}), {0, 1}),
     "there are 3 colours but 2 positions; give one position per colour"},
    {"PositionAboveOne", at(of({kRed, kBlue}), {0, 1.5}), "position 2 lies outside 0 to 1"},
    {"PositionBelowZero", at(of({kRed, kBlue}), {-0.1, 1}), "position 1 lies outside 0 to 1"},
    {"PositionNotANumber", at(of({kRed, kBlue}), {0, std::nan("")}),
     "position 2 lies outside 0 to 1"},
    {"PositionsGoingBack", at(of({kRed, kBlue, kGreen}), {0, 0.6, 0.4}),
     "position 3 lies before position 2"},
    {"OneStep", inSteps(of({kRed, kBlue}), 1), "a gradient in steps takes at least 2 steps, not 1"},
    {"StepsAndAWidth", stepsOfWidth(inSteps(of({kRed, kBlue}), 3), 2),
     "give either a number of steps or a step width, not both"},
    {"NegativeWidth", stepsOfWidth(of({kRed, kBlue}), -1),
     "a step is at least 1 character wide, not -1"},
};

INSTANTIATE_TEST_SUITE_P(Rows, GradientProblems, ::testing::ValuesIn(kProblemRows), kName);

// The accepted side of the limits: 16 stops where 17 fail, and equal positions where a falling one
// fails. Positions need not start at 0 or end at 1.
TEST(GradientLimits, SixteenStopsAndEqualPositionsAreAccepted) {
    EXPECT_EQ(gradientProblem(of(std::vector<Rgb>(16, kRed))), std::nullopt);
    EXPECT_EQ(gradientProblem(at(of({kRed, kBlue}), {0.3, 0.3})), std::nullopt);
}

// The colours of a length alone, as stored values (byte + 1): red to blue steps by 63.75 a
// character with halves to even, and one stop is one colour for any length.
TEST(GradientColours, DependOnTheLengthAlone) {
    // Rounding acts on the stored value, not on the byte. The third red is 256 - 127.5 = 128.5,
    // which goes to the even 128 and so to byte 127; rounding the byte 127.5 itself would give
    // 128.
    const std::vector<PairColour> fourCharacters{
        {256, 1, 1}, {192, 1, 65}, {128, 1, 128}, {65, 1, 192}};
    EXPECT_EQ(gradientColours(of({kRed, kBlue}), 4), fourCharacters);
    // One stop yields a single entry even for five characters, so the size of the result is not
    // always the length asked for.
    const std::vector<PairColour> solid{{256, 1, 1}};
    EXPECT_EQ(gradientColours(of({kRed}), 5), solid);
    EXPECT_TRUE(gradientColours(of({kRed, kBlue}), 0).empty());
}

}  // namespace
}  // namespace markup
