// The two builders side by side: each row gives one owner and one call, and the result of both
// builtIT and builtIThtml for it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "mainwindow/core/FakeOwner.h"
#include "mainwindow/core/WindowBuilders.h"

namespace test_support {
namespace {

using namespace markup;
using namespace mainwindow::core;

// One case for both builders. Fields left out keep their defaults, so a row names just what
// matters to it, and a row without game or html expects that result to be empty. Colours are
// stored values, the byte plus one.
struct Row {
    const char* name;
    // The default turns the gradient on, so a solid row has to name another caption. The match is
    // exact: a lower-case "on" or a trailing space already gives the solid form.
    std::u16string_view caption = kGradientsOnCaption;
    // The gradient gives each character its own code. A surrogate pair is one character, a lone
    // surrogate is one too, and a carriage return and a line feed count separately. Markup in the
    // text is copied as it stands.
    std::u16string_view text;
    // Also the colour the builder is called with unless params is set. Rows that leave it out rely
    // on the default being black, stored as 1, 1, 1.
    StoredRgb start;
    // The step is (end - start) / length, so the last character stops one step short of this
    // colour. Black to red over "abcd" steps red by 63.75: 1, 64.75, 128.5 and 192.25 round to 1,
    // 65, 128 and 192, which are the bytes 00, 40, 7F and BF. A half goes to the even number.
    StoredRgb end;
    // Red, green, blue as passed to the builder; ColorControl1's channels when absent.
    std::optional<StoredRgb> params;
    // A stored value like the colours, so 256 is the byte FF. Zero is accepted but writes no
    // digits. Outside 0 to 256 the game result is empty, while the HTML, which carries no alpha,
    // is unchanged.
    std::int16_t trans = 256;
    // The owner's length of Text1; the text's character count when absent.
    std::optional<std::int64_t> length;
    // Names a read of the owner that fails. A failed caption means solid and a failed length gives
    // no output. A failed colour counts as 0 in the step: with the start red lost, the step is
    // (256 - 0) / 2 = 128, so red goes from 1 to 129, byte 80.
    FailingRead failing = FailingRead::None;
    // The digits run alpha, red, green, blue. A stored value of 0 leaves its two digits out, so
    // the code gets shorter: "|cFF0000" has no red.
    std::u16string_view game;
    std::u16string_view html;
};

// GoogleTest finds this by its name and the row's namespace. Without it a failing test would print
// the row as raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// Turns the current row into the arguments of a call. Both tests use the same owner and colour, so
// a row's two results differ only through the builder.
class Builders : public ::testing::TestWithParam<Row> {
protected:
    FakeOwner owner() const {
        const Row& row = GetParam();
        FakeOwner fake = FakeOwner::holding(row.caption, row.text, row.start, row.end);
        if (row.length) {
            // Set after holding has filled the owner, so that the row's length replaces the one
            // that goes with the text.
            fake.length = *row.length;
        }
        fake.failing = row.failing;
        return fake;
    }
    // Falling back to the start colour gives the ordinary case, in which the first character
    // carries exactly that colour.
    StoredRgb params() const { return GetParam().params.value_or(GetParam().start); }
};

TEST_P(Builders, GameMarkup) {
    const StoredRgb p = params();
    // Blue goes before green here, as the builders expect; passing them in field order would swap
    // the two in rows where they differ.
    EXPECT_EQ(builtIT(owner(), GetParam().text, p.red, p.blue, p.green, GetParam().trans),
              GetParam().game);
}

TEST_P(Builders, HtmlMarkup) {
    const StoredRgb p = params();
    EXPECT_EQ(builtIThtml(owner(), GetParam().text, p.red, p.blue, p.green, GetParam().trans),
              GetParam().html);
}

// Stored 1 is the byte 00. A stored 0 would not be black but a channel without digits.
constexpr StoredRgb kBlack{1, 1, 1};
// Stored 256 is the byte FF, the top of the range, so a rising step from here leaves it as soon as
// the rounded value reaches 257.
constexpr StoredRgb kRed{256, 1, 1};

// GCC 12 warns about every field a designated initializer leaves to its default member
// initializer, which is what these rows are written to do.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const Row kRows[] = {
    {.name = "WorkedExampleGradient",
     .text = u"abcd",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000a|r|cFF400000b|r|cFF7F0000c|r|cFFBF0000d|r",
     .html = u"<font color='#000000'>a</font><font color='#400000'>b</font>"
             u"<font color='#7F0000'>c</font><font color='#BF0000'>d</font>"},
    {.name = "WorkedExampleSolid",
     .caption = kGradientsOffCaption,
     .text = u"abcd",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000abcd|r",
     .html = u"<font color='#000000'>abcd</font>"},
    {.name = "SolidEmptyText",
     .caption = kGradientsOffCaption,
     .text = u"",
     .start = kRed,
     .game = u"|cFFFF0000|r",
     .html = u"<font color='#FF0000'></font>"},
    {.name = "GradientEmptyText", .text = u"", .start = kBlack, .end = kRed},
    {.name = "OneCharacterCarriesTheStartColour",
     .text = u"x",
     .start = {10, 20, 30},
     .end = {200, 100, 50},
     .trans = 128,
     .game = u"|c7F09131Dx|r",
     .html = u"<font color='#09131D'>x</font>"},
    {.name = "RisingHalfwayGoesToEven",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000a|r|cFF7F0000b|r",
     .html = u"<font color='#000000'>a</font><font color='#7F0000'>b</font>"},
    {.name = "FallingHalfwayGoesToEven",
     .text = u"ab",
     .start = kRed,
     .end = kBlack,
     .game = u"|cFFFF0000a|r|cFF7F0000b|r",
     .html = u"<font color='#FF0000'>a</font><font color='#7F0000'>b</font>"},
    {.name = "HalfwayBelowEvenRoundsDown",
     .text = u"ab",
     .start = {64, 1, 1},
     .end = {65, 1, 1},
     .game = u"|cFF3F0000a|r|cFF3F0000b|r",
     .html = u"<font color='#3F0000'>a</font><font color='#3F0000'>b</font>"},
    {.name = "HalfwayBelowOddRoundsUp",
     .text = u"ab",
     .start = {65, 1, 1},
     .end = {66, 1, 1},
     .game = u"|cFF400000a|r|cFF410000b|r",
     .html = u"<font color='#400000'>a</font><font color='#410000'>b</font>"},
    {.name = "ChannelsStepOnTheirOwn",
     .text = u"abc",
     .start = {1, 256, 100},
     .end = {256, 1, 100},
     .trans = 200,
     .game = u"|cC700FF63a|r|cC755AA63b|r|cC7AA5563c|r",
     .html = u"<font color='#00FF63'>a</font><font color='#55AA63'>b</font>"
             u"<font color='#AA5563'>c</font>"},
    {.name = "EqualColoursGiveOneColour",
     .text = u"abc",
     .start = {100, 150, 200},
     .end = {100, 150, 200},
     .game = u"|cFF6395C7a|r|cFF6395C7b|r|cFF6395C7c|r",
     .html = u"<font color='#6395C7'>a</font><font color='#6395C7'>b</font>"
             u"<font color='#6395C7'>c</font>"},
    {.name = "CarriageReturnAndLineFeedEachGetACode",
     .text = u"a\r\nb",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000a|r|cFF400000\r|r|cFF7F0000\n|r|cFFBF0000b|r",
     .html = u"<font color='#000000'>a</font><font color='#400000'>\r</font>"
             u"<font color='#7F0000'>\n</font><font color='#BF0000'>b</font>"},
    {.name = "CaptionWithLowerCaseOnIsSolid",
     .caption = u"Gradients are on",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000ab|r",
     .html = u"<font color='#000000'>ab</font>"},
    {.name = "CaptionWithTrailingSpaceIsSolid",
     .caption = u"Gradients are ON ",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000ab|r",
     .html = u"<font color='#000000'>ab</font>"},
    {.name = "SolidCopiesMarkupInTheText",
     .caption = kGradientsOffCaption,
     .text = u"a|cFF000000|r<b>&amp;",
     .start = kBlack,
     .game = u"|cFF000000a|cFF000000|r<b>&amp;|r",
     .html = u"<font color='#000000'>a|cFF000000|r<b>&amp;</font>"},
    {.name = "GradientCopiesMarkupCharacters",
     .text = u"|<&",
     .start = kBlack,
     .end = kBlack,
     .game = u"|cFF000000||r|cFF000000<|r|cFF000000&|r",
     .html = u"<font color='#000000'>|</font><font color='#000000'><</font>"
             u"<font color='#000000'>&</font>"},
    {.name = "SurrogatePairIsOneCharacter",
     .text = u"a\U0001F600b",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000a|r|cFF550000\U0001F600|r|cFFAA0000b|r",
     .html = u"<font color='#000000'>a</font><font color='#550000'>\U0001F600</font>"
             u"<font color='#AA0000'>b</font>"},
    {.name = "LoneHighSurrogateIsOneCharacter",
     .text = u"a\xD800"
             u"b",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000a|r|cFF550000\xD800|r|cFFAA0000b|r",
     .html = u"<font color='#000000'>a</font><font color='#550000'>\xD800</font>"
             u"<font color='#AA0000'>b</font>"},
    {.name = "LowBeforeHighSurrogateIsTwoCharacters",
     .text = u"\xDC00\xD800",
     .start = kBlack,
     .end = kRed,
     .game = u"|cFF000000\xDC00|r|cFF7F0000\xD800|r",
     .html = u"<font color='#000000'>\xDC00</font><font color='#7F0000'>\xD800</font>"},
    {.name = "OwnerLengthBeyondTheTextGivesEmptyCharacters",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .length = 4,
     .game = u"|cFF000000a|r|cFF400000b|r|cFF7F0000|r|cFFBF0000|r",
     .html = u"<font color='#000000'>a</font><font color='#400000'>b</font>"
             u"<font color='#7F0000'></font><font color='#BF0000'></font>"},
    {.name = "OwnerLengthShorterThanTheTextStopsEarly",
     .text = u"abcd",
     .start = kBlack,
     .end = kRed,
     .length = 2,
     .game = u"|cFF000000a|r|cFF7F0000b|r",
     .html = u"<font color='#000000'>a</font><font color='#7F0000'>b</font>"},
    {.name = "OwnerLengthZeroGivesNothing",
     .text = u"abc",
     .start = kBlack,
     .end = kRed,
     .length = 0},
    {.name = "SolidAtTheTopOfTheRange",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .start = {256, 256, 256},
     .game = u"|cFFFFFFFFx|r",
     .html = u"<font color='#FFFFFF'>x</font>"},
    {.name = "SolidIndexZeroWritesNoDigits",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .params = StoredRgb{0, 1, 1},
     .game = u"|cFF0000x|r",
     .html = u"<font color='#0000'>x</font>"},
    {.name = "SolidAlphaZeroWritesNoDigits",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .trans = 0,
     .game = u"|c000000x|r",
     .html = u"<font color='#000000'>x</font>"},
    {.name = "SolidRedAboveRange",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .params = StoredRgb{257, 1, 1}},
    {.name = "SolidRedBelowRange",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .params = StoredRgb{-1, 1, 1}},
    {.name = "SolidGreenAboveRange",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .params = StoredRgb{1, 257, 1}},
    {.name = "SolidBlueBelowRange",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .params = StoredRgb{1, 1, -1}},
    {.name = "SolidAlphaAboveRange",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .trans = 257,
     .html = u"<font color='#000000'>x</font>"},
    {.name = "SolidAlphaMinusOne",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .trans = -1,
     .html = u"<font color='#000000'>x</font>"},
    {.name = "SolidAlpha300",
     .caption = kGradientsOffCaption,
     .text = u"x",
     .trans = 300,
     .html = u"<font color='#000000'>x</font>"},
    {.name = "GradientAlphaMinusOne",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .trans = -1,
     .html = u"<font color='#000000'>a</font><font color='#7F0000'>b</font>"},
    {.name = "GradientAlpha300",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .trans = 300,
     .html = u"<font color='#000000'>a</font><font color='#7F0000'>b</font>"},
    {.name = "PassAboveRangeDropsItsWholeCode",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .params = StoredRgb{250, 1, 1},
     .game = u"|cFFF90000a|r",
     .html = u"<font color='#F90000'>a</font>"},
    {.name = "PassBelowRangeDropsItsCodeAndTheNextKeepsItsCharacter",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .params = StoredRgb{-100, 1, 1},
     .game = u"|cFF1B0000b|r",
     .html = u"<font color='#1B0000'>b</font>"},
    {.name = "RangeIsTestedOnTheRoundedValueAtTheTop",
     .text = u"ab",
     .start = {1, 1, 1},
     .end = {2, 1, 1},
     .params = StoredRgb{256, 1, 1},
     .game = u"|cFFFF0000a|r|cFFFF0000b|r",
     .html = u"<font color='#FF0000'>a</font><font color='#FF0000'>b</font>"},
    {.name = "RangeIsTestedOnTheRoundedValueAtTheBottom",
     .text = u"ab",
     .start = {2, 1, 1},
     .end = {1, 1, 1},
     .params = StoredRgb{0, 1, 1},
     .game = u"|cFF0000a|r|cFF0000b|r",
     .html = u"<font color='#0000'>a</font><font color='#0000'>b</font>"},
    {.name = "UnreadableCaptionMeansSolid",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .failing = FailingRead::Caption,
     .game = u"|cFF000000ab|r",
     .html = u"<font color='#000000'>ab</font>"},
    {.name = "UnreadableLengthGivesNothing",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .failing = FailingRead::Length},
    {.name = "UnreadableStartLeavesItAtZero",
     .text = u"ab",
     .start = kBlack,
     .end = kRed,
     .failing = FailingRead::StartRed,
     .game = u"|cFF000000a|r|cFF800000b|r",
     .html = u"<font color='#000000'>a</font><font color='#800000'>b</font>"},
    {.name = "UnreadableEndLeavesItAtZero",
     .text = u"ab",
     .start = {1, 256, 1},
     .end = {1, 256, 1},
     .failing = FailingRead::EndGreen,
     .game = u"|cFF00FF00a|r|cFF007F00b|r",
     .html = u"<font color='#00FF00'>a</font><font color='#007F00'>b</font>"},
};
#pragma GCC diagnostic pop

// Makes one GameMarkup and one HtmlMarkup test per row, named after the row. A new row therefore
// needs a unique name without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, Builders, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Red, blue, green come in that order and are written red, green, blue.
TEST(BuilderParameters, AreTakenRedBlueGreenAndWrittenRedGreenBlue) {
    // With one character and equal start and end colours the solid and gradient forms write the
    // same text, so one expectation serves both captions.
    for (const auto caption : {kGradientsOffCaption, kGradientsOnCaption}) {
        // Copies each UTF-16 unit into a char, which keeps the caption readable only while it is
        // plain ASCII.
        SCOPED_TRACE(std::string(caption.begin(), caption.end()));
        // Three different channel values, written FF, 0F and 00, so that swapping two of them
        // changes the result.
        const StoredRgb colour{256, 16, 1};
        const FakeOwner owner = FakeOwner::holding(caption, u"x", colour, colour);
        // The arguments are red 256, blue 1, green 16 and alpha 256; green's 0F still comes before
        // blue's 00 in the code.
        EXPECT_EQ(builtIT(owner, u"x", 256, 1, 16, 256), u"|cFFFF0F00x|r");
        EXPECT_EQ(builtIThtml(owner, u"x", 256, 1, 16, 256), u"<font color='#FF0F00'>x</font>");
    }
}

// Each step reads the length once and the loop once more. An owner whose length grows between
// those reads drives the channel values far out of range; every pass from the second on must
// fail, however large the values get.
TEST(BuilderLengthReads, ALengthThatGrowsBetweenReadsLeavesOnlyPassesInRange) {
    // Makes a new owner for each builder, so that both start from the first of the scripted
    // lengths.
    const auto owner = [] {
        FakeOwner fake =
            FakeOwner::holding(kGradientsOnCaption, u"ab", {-32768, 1, 1}, {32767, 1, 1});
        // The first three reads serve the channel steps and the fourth the loop. Red steps by
        // (32767 + 32768) / 1 = 65535, and the loop then runs 70000 passes. Pass 65538 reaches 1 +
        // 65535 * 65537 = 4294967296, exactly 2 to the 32nd, so a value held in 32 bits would wrap
        // to 0 and count as in range again. A much smaller last length would no longer cover that.
        fake.lengthsByRead = {1, 1, 1, 70000};
        return fake;
    };
    // Only the first pass, with red at 1, is in range. The second is at 65536, so "b" is dropped,
    // and so are the empty characters after the end of the text.
    EXPECT_EQ(builtIT(owner(), u"ab", 1, 1, 1, 256), u"|cFF000000a|r");
    EXPECT_EQ(builtIThtml(owner(), u"ab", 1, 1, 1, 256), u"<font color='#000000'>a</font>");
}

}  // namespace
}  // namespace test_support
