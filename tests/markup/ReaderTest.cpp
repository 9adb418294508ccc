// The game's reading rules, one named row each: the pieces drawn, their colours, the totals and
// the stripped text; then the fast reader against the plain model over random texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "markup/PlainGameReader.h"
#include "markup/RandomMarkupText.h"
#include "markup/Reader.h"
#include "markup/Writers.h"

namespace test_support {
namespace {

using namespace markup;

using namespace std::literals;
using Kind = DrawnPiece::Kind;

// Checks readGameMarkup and stripMarkup against fixed rows and against plainRead, the slow but
// simple model. The rows run through two parameterised tests, one for the pieces and totals and
// one for the stripped text. The random tests turn a reading into the model's units with unitsOf,
// and hold the stripped text to drawing the same as the source without its colours. Two further
// properties cover stripping a long text in pieces and the shape of the pieces themselves. Colours
// here are written as 0xAARRGGBB, alpha first as in a code.
constexpr Argb argb(std::uint32_t value) {
    return Argb{static_cast<std::uint8_t>(value >> 24),
                {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value)}};
}

// The beginning is an offset into the source text in UTF-16 units, so it counts the markup that is
// not drawn. The length is taken from the units.
struct Expected {
    Kind kind;
    std::size_t begin;
    std::u16string_view units;
    std::optional<Argb> colour = std::nullopt;
};

// Makes an expected Text piece; without a colour it expects the default one.
Expected drawn(std::size_t begin, std::u16string_view units,
               std::optional<Argb> colour = std::nullopt) {
    return {Kind::Text, begin, units, colour};
}
// Makes an expected Break piece. The units are the break as written, so "|n" stays "|n" here and
// turns into CR LF just in the stripped text. The colour is the one in force at the break.
Expected broken(std::size_t begin, std::u16string_view units,
                std::optional<Argb> colour = std::nullopt) {
    return {Kind::Break, begin, units, colour};
}

// Pieces and stripped are separate expectations for one text, each checked by its own test. The
// colour at the end defaults to none, which is also right for a text whose last code was followed
// by a reset.
struct Row {
    const char* name;
    std::u16string_view text;
    std::vector<Expected> pieces;
    std::u16string_view stripped;
    std::optional<Argb> endColour = std::nullopt;
    std::size_t codes = 0;
    std::size_t resets = 0;
};

// Keeps failure messages to the row's name.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class GameReaderRows : public ::testing::TestWithParam<Row> {};

TEST_P(GameReaderRows, Pieces) {
    const Row& row = GetParam();
    const GameReading reading = readGameMarkup(row.text);
    // The loop below indexes the reading by the row's count, so a mismatch has to end the test.
    ASSERT_EQ(reading.pieces.size(), row.pieces.size());
    for (std::size_t k = 0; k < row.pieces.size(); ++k) {
        SCOPED_TRACE(k);
        const DrawnPiece& piece = reading.pieces[k];
        const Expected& expected = row.pieces[k];
        EXPECT_EQ(piece.kind, expected.kind);
        EXPECT_EQ(piece.begin, expected.begin);
        // Checked apart from the slice below, because substr stops at the end of the text and
        // would hide a length that runs past it.
        EXPECT_EQ(piece.length, expected.units.size());
        EXPECT_EQ(row.text.substr(piece.begin, piece.length), expected.units);
        EXPECT_EQ(piece.colour, expected.colour);
    }
    EXPECT_EQ(reading.endColour, row.endColour);
    EXPECT_EQ(reading.codes, row.codes);
    EXPECT_EQ(reading.resets, row.resets);
}

TEST_P(GameReaderRows, Stripped) {
    EXPECT_EQ(stripMarkup(GetParam().text), GetParam().stripped);
}

constexpr Argb kBlue = argb(0xFF0000FF);
constexpr Argb kOne = argb(0xFF111111);
constexpr Argb kTwo = argb(0xFF222222);
constexpr Argb kTeal = argb(0xFF123456);

// A bar and "c" without eight hex digits go by how many characters follow the "c". In "|cF|rx|n"
// there are 6, fewer than 8, so the bar is lost and the later bars are plain text. Eight surrogate
// pairs are 16 units but 8 characters, so the bar is drawn, while four pairs count as 4 and lose
// it. The NUL rows use the sv suffix, because a view made from a plain literal would end at the
// first NUL.
const Row kRows[] = {
    {"Empty", u"", {}, u""},
    {"PlainText", u"abc", {drawn(0, u"abc")}, u"abc"},
    {"CodeAndReset",
     u"a|cFF102030bc|rd",
     {drawn(0, u"a"), drawn(11, u"bc", argb(0xFF102030)), drawn(15, u"d")},
     u"abcd",
     {},
     1,
     1},
    {"LowerCaseDigitsAndUpperCaseReset",
     u"|c80abcdefx|Ry",
     {drawn(10, u"x", argb(0x80ABCDEF)), drawn(13, u"y")},
     u"xy",
     {},
     1,
     1},
    {"UpperCaseCode",
     u"|CFFFFFFFFz",
     {drawn(10, u"z", argb(0xFFFFFFFF))},
     u"z",
     argb(0xFFFFFFFF),
     1},
    {"AlphaIsKept", u"|c00112233q", {drawn(10, u"q", argb(0x00112233))}, u"q", argb(0x00112233), 1},
    {"InvalidHexIsDrawnWithItsBar", u"|cFF00GG00ab", {drawn(0, u"|cFF00GG00ab")}, u"|cFF00GG00ab"},
    {"InvalidHexLeavesLaterCodesWorking",
     u"|cXYZXYZXY|cFF0000FFb",
     {drawn(0, u"|cXYZXYZXY"), drawn(20, u"b", kBlue)},
     u"|cXYZXYZXYb",
     kBlue,
     1},
    {"ShortTailLosesItsBar", u"ab|cFF00", {drawn(0, u"ab"), drawn(3, u"cFF00")}, u"abcFF00"},
    // Stripped, a drawn bar before a markup letter gets a reset between them, which draws nothing.
    {"ShortTailDrawsMarkupAsText", u"|cF|rx|n", {drawn(1, u"cF|rx|n")}, u"cF||rrx||rn"},
    {"ShortTailStillBreaksLines",
     u"|c1\r\n2",
     {drawn(1, u"c1"), broken(3, u"\r\n"), drawn(5, u"2")},
     u"c1\r\n2"},
    {"ShortTailCountsCharacters",
     u"|c\U0001F600\U0001F600\U0001F600\U0001F600",
     {drawn(1, u"c\U0001F600\U0001F600\U0001F600\U0001F600")},
     u"c\U0001F600\U0001F600\U0001F600\U0001F600"},
    {"EightCharactersOfPairsKeepTheBar",
     u"|c\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
     {drawn(0,
            u"|c\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600")},
     u"|c\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
    {"BarAtTheEndIsNotDrawn", u"ab|", {drawn(0, u"ab")}, u"ab"},
    {"LoneBar", u"|", {}, u""},
    {"DoubleBarDrawsBoth", u"a||b", {drawn(0, u"a||b")}, u"a||b"},
    // Stripped, a drawn bar at the end takes a bar after it that is not drawn.
    {"DoubleBarAtTheEndDrawsOne", u"||", {drawn(0, u"|")}, u"||"},
    {"DrawnBarBeforeACodeThatIsTakenOut",
     u"|c|cFFFF0000x",
     {drawn(0, u"|c"), drawn(12, u"x", argb(0xFFFF0000))},
     u"||rcx",
     argb(0xFFFF0000),
     1},
    {"LoneCrAndLfPartedByAReset",
     u"a\r|r\nb",
     {drawn(0, u"a"), broken(1, u"\r"), broken(4, u"\n"), drawn(5, u"b")},
     u"a\r|r\nb",
     {},
     0,
     1},
    {"DoubleBarBeforeRDrawsOneAndResets",
     u"||rx",
     {drawn(0, u"|"), drawn(3, u"x")},
     u"|x",
     {},
     0,
     1},
    {"BarBeforeAnotherLetterIsDrawn", u"|x|1", {drawn(0, u"|x|1")}, u"|x|1"},
    {"BarBeforeALineFeed", u"a|\nb", {drawn(0, u"a|"), broken(2, u"\n"), drawn(3, u"b")}, u"a|\nb"},
    {"SecondCodeReplacesTheFirst",
     u"|cFF111111a|cFF222222b|rc",
     {drawn(10, u"a", kOne), drawn(21, u"b", kTwo), drawn(24, u"c")},
     u"abc",
     {},
     2,
     1},
    {"ResetWithoutColourDoesNothing", u"|ra|Rb", {drawn(2, u"a"), drawn(5, u"b")}, u"ab", {}, 0, 2},
    {"ColourHoldsAcrossEveryBreak",
     u"|cFF123456a|nb\r\nc\rd\ne",
     {drawn(10, u"a", kTeal), broken(11, u"|n", kTeal), drawn(13, u"b", kTeal),
      broken(14, u"\r\n", kTeal), drawn(16, u"c", kTeal), broken(17, u"\r", kTeal),
      drawn(18, u"d", kTeal), broken(19, u"\n", kTeal), drawn(20, u"e", kTeal)},
     u"a\r\nb\r\nc\rd\ne",
     kTeal,
     1},
    {"UpperCaseBreak", u"a|Nb", {drawn(0, u"a"), broken(1, u"|N"), drawn(3, u"b")}, u"a\r\nb"},
    {"LineFeedThenCarriageReturnAreTwoBreaks",
     u"\n\r",
     {broken(0, u"\n"), broken(1, u"\r")},
     u"\n\r"},
    {"CarriageReturnBeforeAPair", u"\r\r\n", {broken(0, u"\r"), broken(1, u"\r\n")}, u"\r\r\n"},
    {"CodeAtTheEnd", u"|cFF000000", {}, u"", argb(0xFF000000), 1},
    {"SurrogatePair",
     u"|cFF0000FF\U0001F600|r",
     {drawn(10, u"\U0001F600", kBlue)},
     u"\U0001F600",
     {},
     1,
     1},
    {"BarBeforeASurrogatePair", u"|\U0001F600", {drawn(0, u"|\U0001F600")}, u"|\U0001F600"},
    {"LoneSurrogates",
     u"\xD800|r\xDC00",
     {drawn(0, u"\xD800"), drawn(3, u"\xDC00")},
     u"\xD800\xDC00",
     {},
     0,
     1},
    {"NulIsDrawn", u"a\0|rb"sv, {drawn(0, u"a\0"sv), drawn(4, u"b")}, u"a\0b"sv, {}, 0, 1},
    {"NulIsNotAHexDigit",
     u"|cFF\0\0\0\0\0x"sv,
     {drawn(0, u"|cFF\0\0\0\0\0x"sv)},
     u"|cFF\0\0\0\0\0x"sv},
};

INSTANTIATE_TEST_SUITE_P(Rules, GameReaderRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Spreads the reader's pieces into the model's form, one entry for each drawn unit, so that the
// two can be compared with a plain equality.
std::vector<DrawnUnit> unitsOf(std::u16string_view text, const GameReading& reading) {
    std::vector<DrawnUnit> drawnUnits;
    for (const DrawnPiece& piece : reading.pieces) {
        const std::u16string_view units = text.substr(piece.begin, piece.length);
        if (piece.kind == Kind::Break) {
            // A break is a single entry however many units it was written with. Its unit is 0, as
            // for a drawn NUL, and the non-empty break text tells them apart.
            drawnUnits.push_back({0, std::u16string(units), piece.colour});
            continue;
        }
        for (char16_t unit : units) {
            drawnUnits.push_back({unit, {}, piece.colour});
        }
    }
    return drawnUnits;
}

// Joins what the model drew, with no care for markup that the joining may form. The result is
// therefore the right stripped text just when it reads back as the same drawing, which the caller
// checks first.
std::u16string plainStripped(const PlainReading& reading) {
    std::u16string stripped;
    for (const DrawnUnit& unit : reading.drawn) {
        if (unit.lineBreak.empty()) {
            stripped += unit.unit;
        } else {
            // A break that starts with a bar is "|n" or "|N" and becomes CR LF; the others stay as
            // written.
            stripped += unit.lineBreak[0] == u'|' ? u"\r\n" : unit.lineBreak;
        }
    }
    return stripped;
}

// What a stripped text must draw: the units and line breaks of the reading, "|n" as the CR LF
// that strip writes for it, and no colour.
std::vector<DrawnUnit> uncoloured(const PlainReading& reading) {
    std::vector<DrawnUnit> drawn;
    for (const DrawnUnit& unit : reading.drawn) {
        drawn.push_back({unit.unit,
                         unit.lineBreak.empty() || unit.lineBreak[0] != u'|'
                             ? unit.lineBreak
                             : std::u16string(u"\r\n"),
                         std::nullopt});
    }
    return drawn;
}

TEST(GameReaderModel, AgreesWithThePlainModelOnRandomTexts) {
    // The fixed seed makes a failing round come up again with the same build, and the round number
    // in the messages finds it.
    std::mt19937 random(20261222);
    // One reading read into again and again: nothing of the last text may be left in it.
    GameReading reused;
    for (int round = 0; round < 20000; ++round) {
        const std::u16string text = randomMarkupText(random, 12);
        const PlainReading model = plainRead(text);
        readGameMarkup(text, reused);
        // The fresh reading and the reused one must both match the model. Anything left over from
        // the previous text would show as extra pieces, a wrong colour or totals that are too
        // high.
        for (const GameReading& reading : {readGameMarkup(text), reused}) {
            ASSERT_EQ(unitsOf(text, reading), model.drawn) << "round " << round;
            ASSERT_EQ(reading.endColour, model.endColour) << "round " << round;
            ASSERT_EQ(reading.codes, model.codes) << "round " << round;
            ASSERT_EQ(reading.resets, model.resets) << "round " << round;
        }
        // The stripped text draws what the text draws; it is the drawn units joined wherever
        // those alone read so.
        const std::u16string stripped = stripMarkup(text);
        const PlainReading strippedReading = plainRead(stripped);
        // This holds for each text, even where stripping has to add a reset or a bar to keep the
        // drawing the same.
        ASSERT_EQ(strippedReading.drawn, uncoloured(model)) << "round " << round;
        // Resets are not checked to be zero, since stripping may leave or insert them: "|cF|rx|n"
        // becomes "cF||rrx||rn", where two resets keep the drawn bars from joining the letters
        // after them.
        ASSERT_EQ(strippedReading.codes, 0u) << "round " << round;
        const std::u16string joined = plainStripped(model);
        // The plain joining can change the meaning. From "\r|r\n" it makes one CR LF out of two
        // breaks, and from "||" it makes a lone bar that draws nothing. Such texts are held to the
        // drawing above; in the others stripMarkup must add nothing of its own.
        if (plainRead(joined).drawn == uncoloured(model)) {
            ASSERT_EQ(stripped, joined) << "round " << round;
        }
    }
}

std::u16string joinedStrippedPieces(std::u16string_view text, std::size_t& pieces) {
    std::u16string joined;
    pieces = 0;
    forEachStrippedPiece(text, [&](std::u16string_view piece) {
        joined += piece;
        ++pieces;
    });
    return joined;
}

// Stripped a piece at a time, a long text gives what it gives stripped whole, with its line
// breaks as they come and with every LF turned into a CR (one line, or CR breaks only, which the
// pieces must cut all the same). The texts run to several pieces and each piece of markup is cut
// at somewhere.
TEST(StrippedPieces, JoinToTheWholeStrippedText) {
    std::mt19937 random(20261224);
    for (int round = 0; round < 40; ++round) {
        std::u16string text;
        while (text.size() < 3 * kStripPieceUnits) {
            text += randomMarkupText(random, 64);
        }
        if (round % 2 == 1) {
            std::replace(text.begin(), text.end(), u'\n', u'\r');
        }
        std::size_t pieces = 0;
        const std::u16string joined = joinedStrippedPieces(text, pieces);
        ASSERT_GT(pieces, 1u) << "round " << round;
        ASSERT_EQ(joined, stripMarkup(text)) << "round " << round;
    }
}

// One long line of drawn text is handed over in slices of kStripPieceUnits units: whatever
// stands across the end of a slice (a surrogate pair, a drawn bar before a "c" or hex digits, a
// code, a reset, whitespace, a lone CR before a LF) is stripped as the whole text strips it.
TEST(StrippedPieces, ALineWithoutBreaksIsCutAnywhere) {
    const std::u16string joints[] = {u"\U0001F600", u"||cFF00FF00x",
                                     u"a|c0123456", u"|cFF00FF00b|r",
                                     u"  \t ",      u"|n",
                                     u"\r\n",       u"\r|r\n",
                                     u"|",          u"||"};
    for (const std::u16string& joint : joints) {
        for (std::size_t before = 1; before <= joint.size() + 1; ++before) {
            std::u16string text(kStripPieceUnits - before, u'x');
            text += joint;
            text += std::u16string(2 * kStripPieceUnits, u'y');
            std::size_t pieces = 0;
            const std::u16string joined = joinedStrippedPieces(text, pieces);
            const std::string where = "joint " + std::string(joint.begin(), joint.end()) + ", " +
                                      std::to_string(before) +
                                      " units before the end of the first slice";
            ASSERT_GT(pieces, 1u) << where;
            ASSERT_EQ(joined, stripMarkup(text)) << where;
        }
    }
}

// Pieces never run empty, Text pieces never hold a line break, and neighbouring Text pieces are
// split by markup, never side by side in the source.
TEST(GameReaderModel, PiecesAreNonEmptyAndSplitOnlyAtMarkup) {
    std::mt19937 random(7);
    for (int round = 0; round < 5000; ++round) {
        const std::u16string text = randomMarkupText(random, 12);
        const GameReading reading = readGameMarkup(text);
        // The offset just past the previous piece. Starting no earlier than this means that pieces
        // come in source order and do not overlap, while gaps are allowed where markup was taken
        // out.
        std::size_t end = 0;
        bool lastWasText = false;
        for (const DrawnPiece& piece : reading.pieces) {
            ASSERT_GT(piece.length, 0u);
            ASSERT_GE(piece.begin, end);
            ASSERT_LE(piece.begin + piece.length, text.size());
            const bool isText = piece.kind == Kind::Text;
            if (isText) {
                // Looks for CR and LF but not for "|n", which a Text piece may hold: after a short
                // tail such as "|cF|rx|n" it is drawn as two plain characters.
                ASSERT_EQ(text.substr(piece.begin, piece.length).find_first_of(u"\r\n"),
                          std::u16string_view::npos);
                // Two Text pieces that touch should have been one. In "|ra|Rb" they begin at 2 and
                // 5, and the reset between them fills the gap from 3 to 5.
                ASSERT_FALSE(lastWasText && piece.begin == end) << "round " << round;
            }
            // Updated after the checks, which need the kind and end of the piece before. A Break
            // clears the flag, so text directly after a break is accepted.
            lastWasText = isText;
            end = piece.begin + piece.length;
        }
    }
}

}  // namespace
}  // namespace test_support
