// The font tags of the HTML build read back: rows for the tag forms and what is left as text,
// and the HTML and game builds of the same input read to the same colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/core/FakeOwner.h"
#include "mainwindow/core/WindowBuilders.h"
#include "markup/Reader.h"

namespace test_support {
namespace {

using namespace markup;
// The window's builders are the reference these tests hold markup's plans to.
using mainwindow::core::builtIT;
using mainwindow::core::builtIThtml;

using Kind = DrawnPiece::Kind;

// Splits 0xRRGGBB into its channels. The casts keep the low eight bits, so 0xFF0000 shifted right
// by 8 is 0xFF00 and gives a green of 0. Alpha is always 0xFF here, as a font tag carries no
// transparency.
constexpr Argb opaque(std::uint32_t rgb) {
    return Argb{0xFF,
                {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)}};
}

// A piece is named by the slice of the source it should cover, not by offsets. No colour means
// text outside any open font tag.
struct Expected {
    Kind kind;
    std::u16string_view units;
    std::optional<Argb> colour = std::nullopt;
};

// The defaults describe a text that ends with no tag open and from which no tag was taken out.
// codes counts the opening tags that were read, and resets the closing ones, even one that closes
// nothing.
struct Row {
    const char* name;
    std::u16string_view text;
    std::vector<Expected> pieces;
    std::optional<Argb> endColour = std::nullopt;
    std::size_t codes = 0;
    std::size_t resets = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class HtmlReaderRows : public ::testing::TestWithParam<Row> {};

TEST_P(HtmlReaderRows, Pieces) {
    const Row& row = GetParam();
    const GameReading reading = readHtmlFontTags(row.text);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(reading.pieces.size(), row.pieces.size());
    for (std::size_t k = 0; k < row.pieces.size(); ++k) {
        SCOPED_TRACE(k);
        const DrawnPiece& piece = reading.pieces[k];
        EXPECT_EQ(piece.kind, row.pieces[k].kind);
        // begin and length refer to the source text with its tags still in it, so cutting the
        // source there must give the expected units.
        EXPECT_EQ(row.text.substr(piece.begin, piece.length), row.pieces[k].units);
        EXPECT_EQ(piece.colour, row.pieces[k].colour);
    }
    EXPECT_EQ(reading.endColour, row.endColour);
    EXPECT_EQ(reading.codes, row.codes);
    EXPECT_EQ(reading.resets, row.resets);
}

constexpr Argb kRed = opaque(0xFF0000);
constexpr Argb kGreen = opaque(0x00FF00);

// Colours stack: in TagsNest the first closing tag goes back to red and the second to no colour.
// In ShortColourIsText the opening tag stays as text and joins the "x" after it, yet its closing
// tag is still taken out, which gives 0 codes and 1 reset. A removed tag also splits the text
// around it, as "a</font>b" shows, and "\r\n" is a single break.
const Row kRows[] = {
    {"AsTheBuildWritesIt",
     u"<font color='#FF0000'>ab</font><font color='#00ff00'>c</font>",
     {{Kind::Text, u"ab", kRed}, {Kind::Text, u"c", kGreen}},
     {},
     2,
     2},
    {"DoubleQuotesAndUpperCaseNames",
     u"<FONT COLOR=\"#FF0000\">a</FONT>",
     {{Kind::Text, u"a", kRed}},
     {},
     1,
     1},
    {"TagsNest",
     u"<font color='#FF0000'>a<font color='#00FF00'>b</font>c</font>d",
     {{Kind::Text, u"a", kRed},
      {Kind::Text, u"b", kGreen},
      {Kind::Text, u"c", kRed},
      {Kind::Text, u"d"}},
     {},
     2,
     2},
    {"UnclosedTagColoursToTheEnd", u"<font color='#FF0000'>a", {{Kind::Text, u"a", kRed}}, kRed, 1},
    {"ClosingTagWithNoneOpenIsTakenOut",
     u"a</font>b",
     {{Kind::Text, u"a"}, {Kind::Text, u"b"}},
     {},
     0,
     1},
    {"ShortColourIsText",
     u"<font color='#0000'>x</font>",
     {{Kind::Text, u"<font color='#0000'>x"}},
     {},
     0,
     1},
    {"MismatchedQuotesAreText",
     u"<font color='#FF0000\">x",
     {{Kind::Text, u"<font color='#FF0000\">x"}}},
    {"OtherTagsAndEntitiesAreText",
     u"<b>&amp;</b>|cFF000000",
     {{Kind::Text, u"<b>&amp;</b>|cFF000000"}}},
    {"CutOffTagIsText", u"<font color='#FF00", {{Kind::Text, u"<font color='#FF00"}}},
    {"LineBreaksKeepTheColour",
     u"<font color='#FF0000'>a\r\nb\rc\nd</font>",
     {{Kind::Text, u"a", kRed},
      {Kind::Break, u"\r\n", kRed},
      {Kind::Text, u"b", kRed},
      {Kind::Break, u"\r", kRed},
      {Kind::Text, u"c", kRed},
      {Kind::Break, u"\n", kRed},
      {Kind::Text, u"d", kRed}},
     {},
     1,
     1},
};

// The row names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Tags, HtmlReaderRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One drawn code unit with its colour. The defaulted comparison is what lets whole vectors of
// these be compared.
struct ColouredUnit {
    char16_t unit;
    std::optional<markup::Rgb> colour;
    bool operator==(const ColouredUnit&) const = default;
};

// Flattens a reading to single units, so that two readings agree even where their pieces are cut
// at different places. The text must be the one the reading was made from, because the pieces are
// offsets into it.
std::vector<ColouredUnit> colouredUnits(std::u16string_view text, const GameReading& reading) {
    std::vector<ColouredUnit> units;
    for (const DrawnPiece& piece : reading.pieces) {
        for (char16_t unit : text.substr(piece.begin, piece.length)) {
            std::optional<markup::Rgb> colour;
            if (piece.colour) {
                // Alpha is left out: the game code carries it and the font tag does not.
                colour = piece.colour->rgb;
            }
            units.push_back({unit, colour});
        }
    }
    return units;
}

// The two builds colour every character the same, so their readings agree on every drawn unit
// (texts without markup characters, which the game reads and HTML does not).
TEST(HtmlReaderBuilds, ReadsTheSameColoursAsTheGameBuild) {
    // The fixed seed gives the same sequence on each run, so the round number in a failure message
    // is enough to find the case again.
    std::mt19937 random(5);
    // The "<" ends up right before a closing tag in the HTML build, and the reader must still draw
    // it as text. "|" is left out because the game reader could take it for the start of a code.
    const std::u16string_view pieces[] = {u"a", u"Z", u" ", u"\r\n", u"\n", u"\U0001F600", u"<"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 30);
    // Stored channels are one above the byte they stand for: 1 writes 00 and 256 writes FF.
    std::uniform_int_distribution<std::int16_t> channel(1, 256);
    for (int round = 0; round < 400; ++round) {
        std::u16string text;
        for (std::size_t count = length(random); count > 0; --count) {
            text += pieces[piece(random)];
        }
        const StoredRgb start{channel(random), channel(random), channel(random)};
        const StoredRgb end{channel(random), channel(random), channel(random)};
        for (const auto caption : {kGradientsOnCaption, kGradientsOffCaption}) {
            const FakeOwner owner = FakeOwner::holding(caption, text, start, end);
            const std::u16string game =
                builtIT(owner, text, start.red, start.blue, start.green, 256);
            const std::u16string html =
                builtIThtml(owner, text, start.red, start.blue, start.green, 256);
            // Each build is read by the reader for its own form. The raw strings differ, so only
            // the drawn units and their colours can be compared.
            ASSERT_EQ(colouredUnits(html, readHtmlFontTags(html)),
                      colouredUnits(game, readGameMarkup(game)))
                << "round " << round;
        }
    }
}

}  // namespace
}  // namespace test_support
