// A text broken into the lines and coloured runs the preview draws, read as game markup or as
// font tags, and cut at its limits without splitting a character.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "RandomMarkupText.h"
#include "markup/Characters.h"
#include "markup/Reader.h"

namespace {

using markup::DrawnTextLimits;
using markup::MarkupKind;
using markup::Rgb;

// Tests readDrawnText in two ways: against a table of hand-made rows, and against drawnFromPieces,
// a slower model that builds the same result from the stored pieces of a whole reading. The table
// shows the expected lines, runs and counts for known cases, while the property test feeds both
// routes the same random texts and limits and demands equal results. Both also check that
// markupKindOf, asked alone, names the same kind. This helper splits a 0xRRGGBB number into its
// bytes for the rows.
constexpr Rgb rgb(std::uint32_t value) {
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

// The length is not stored: the test cuts the run out of the source by its begin and length and
// compares it with these units. No colour means the default one.
struct ExpectedRun {
    std::size_t begin;
    std::u16string_view units;
    std::optional<Rgb> colour = std::nullopt;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The count drawn goes on past a cut, while shown stops there.
struct Row {
    const char* name;
    std::u16string_view text;
    DrawnTextLimits limits;
    MarkupKind kind;
    std::vector<std::vector<ExpectedRun>> lines;
    std::size_t shown;
    std::size_t drawn;
    bool cut;
};

// Lets GoogleTest print a failing row by its name. It has to stay in the namespace of Row to be
// found.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// At most 100 characters and 10 lines, more than the rows using it need, so none of them is cut.
constexpr DrawnTextLimits kRoomy{100, 10};

class DrawnTextRows : public ::testing::TestWithParam<Row> {};

TEST_P(DrawnTextRows, LinesAndRuns) {
    const Row& row = GetParam();
    const markup::DrawnText drawn = markup::readDrawnText(row.text, row.limits);
    EXPECT_EQ(drawn.kind, row.kind);
    EXPECT_EQ(drawn.shownCharacters, row.shown);
    EXPECT_EQ(drawn.drawnCharacters, row.drawn);
    EXPECT_EQ(drawn.cut, row.cut);
    // The sizes are asserted, not just expected, because the loops below index both sides by them.
    ASSERT_EQ(drawn.lines.size(), row.lines.size());
    for (std::size_t line = 0; line < row.lines.size(); ++line) {
        ASSERT_EQ(drawn.lines[line].size(), row.lines[line].size()) << "line " << line;
        for (std::size_t run = 0; run < row.lines[line].size(); ++run) {
            const markup::DrawnRun& got = drawn.lines[line][run];
            const ExpectedRun& want = row.lines[line][run];
            EXPECT_EQ(got.begin, want.begin) << "line " << line << " run " << run;
            EXPECT_TRUE(row.text.substr(got.begin, got.length) == want.units)
                << "line " << line << " run " << run;
            EXPECT_EQ(got.colour, want.colour) << "line " << line << " run " << run;
        }
    }
    EXPECT_EQ(markup::markupKindOf(row.text), row.kind);
}

// Begin counts UTF-16 units of the source, codes included. A code such as |cFFFF0000 takes 10, so
// in OneCodePerCharacter a begins at 10 and b at 10 + 1 + 2 + 10 = 23. Breaks add to neither
// count, and an empty text still has one line without runs.
INSTANTIATE_TEST_SUITE_P(
    Rows, DrawnTextRows,
    ::testing::Values(Row{"Empty", u"", kRoomy, MarkupKind::Game, {{}}, 0, 0, false},
                      Row{"PlainTextInTheDefaultColour",
                          u"ab",
                          kRoomy,
                          MarkupKind::Game,
                          {{{0, u"ab"}}},
                          2,
                          2,
                          false},
                      Row{"SolidAlphaIgnored",
                          u"|c00112233ab|r",
                          kRoomy,
                          MarkupKind::Game,
                          {{{10, u"ab", rgb(0x112233)}}},
                          2,
                          2,
                          false},
                      Row{"OneCodePerCharacter",
                          u"|cFFFF0000a|r|cff00ff00b|r",
                          kRoomy,
                          MarkupKind::Game,
                          {{{10, u"a", rgb(0xFF0000)}, {23, u"b", rgb(0x00FF00)}}},
                          2,
                          2,
                          false},
                      Row{"ColourHoldsAcrossBarN",
                          u"|cFF0000FFa|nb",
                          kRoomy,
                          MarkupKind::Game,
                          {{{10, u"a", rgb(0x0000FF)}}, {{13, u"b", rgb(0x0000FF)}}},
                          2,
                          2,
                          false},
                      Row{"CrLfIsOneBreakAndATrailingBreakEndsWithAnEmptyLine",
                          u"a\r\nb\n",
                          kRoomy,
                          MarkupKind::Game,
                          {{{0, u"a"}}, {{3, u"b"}}, {}},
                          2,
                          2,
                          false},
                      Row{"FontTags",
                          u"<font color='#FF8000'>a</font>b",
                          kRoomy,
                          MarkupKind::Html,
                          {{{22, u"a", rgb(0xFF8000)}, {30, u"b"}}},
                          2,
                          2,
                          false},
                      Row{"GameCodesWinOverFontTags",
                          u"<font color='#FF8000'>a</font>|cFF00FF00b",
                          kRoomy,
                          MarkupKind::Game,
                          {{{0, u"<font color='#FF8000'>a</font>"}, {40, u"b", rgb(0x00FF00)}}},
                          31,
                          31,
                          false},
                      Row{"CutAtTheCharacterLimit",
                          u"abc|cFFFF0000def",
                          {4, 10},
                          MarkupKind::Game,
                          {{{0, u"abc"}, {13, u"d", rgb(0xFF0000)}}},
                          4,
                          6,
                          true},
                      Row{"ExactlyAtTheLimitIsNotCut",
                          u"abcd",
                          {4, 10},
                          MarkupKind::Game,
                          {{{0, u"abcd"}}},
                          4,
                          4,
                          false},
                      Row{"CutKeepsASurrogatePairWhole",
                          u"a\U0001F600b",
                          {2, 10},
                          MarkupKind::Game,
                          {{{0, u"a\U0001F600"}}},
                          2,
                          3,
                          true},
                      Row{"CutAtTheLineLimit",
                          u"a\nb\nc\nd",
                          {100, 2},
                          MarkupKind::Game,
                          {{{0, u"a"}}, {{2, u"b"}}},
                          2,
                          4,
                          true}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawn text as the stored pieces of a whole reading give it, grouped into lines and cut at
// the limits one piece at a time.
markup::DrawnText drawnFromPieces(std::u16string_view text, DrawnTextLimits limits) {
    markup::DrawnText drawn;
    markup::GameReading reading = markup::readGameMarkup(text);
    // Font tags are tried only when no game code was found, and win only if they hold a code
    // themselves. Plain text therefore stays with the game reading.
    if (reading.codes == 0) {
        markup::GameReading html = markup::readHtmlFontTags(text);
        if (html.codes > 0) {
            drawn.kind = MarkupKind::Html;
            reading = std::move(html);
        }
    }
    // The first line exists before any piece, so lines.back() is valid and an empty text gives one
    // empty line.
    drawn.lines.emplace_back();
    // Goes false at the first thing left out and never back; later pieces are then only counted.
    bool keeping = true;
    for (const markup::DrawnPiece& piece : reading.pieces) {
        if (piece.kind == markup::DrawnPiece::Kind::Break) {
            // A break that would open one line too many is itself the cut, even if nothing follows
            // it. With a limit of 2, "a\nb\nc\nd" ends at its second break. The limit must be at
            // least 1, as one line is already there.
            if (keeping && drawn.lines.size() == limits.lines) {
                keeping = false;
                drawn.cut = true;
            } else if (keeping) {
                drawn.lines.emplace_back();
            } else {
                drawn.cut = true;
            }
            continue;
        }
        std::u16string_view slice = text.substr(piece.begin, piece.length);
        const auto characters = static_cast<std::size_t>(markup::characterCount(slice));
        // Added before the check on keeping, so that the count covers the whole text and not just
        // the part shown.
        drawn.drawnCharacters += characters;
        if (!keeping) {
            drawn.cut = true;
            continue;
        }
        std::size_t units = 0;
        std::size_t kept = 0;
        // Steps by whole characters, so a surrogate pair adds two units but one character. For a,
        // an emoji and b with a limit of 2, the loop ends with kept at 2 and units at 3.
        while (units < slice.size() && drawn.shownCharacters + kept < limits.characters) {
            units += markup::characterUnits(slice, units);
            ++kept;
        }
        // Once the limit is used up, a further piece keeps nothing and must not leave an empty run
        // behind.
        if (kept > 0) {
            std::optional<Rgb> colour;
            if (piece.colour) {
                // Only the RGB part is taken, since drawn runs carry no alpha.
                colour = piece.colour->rgb;
            }
            drawn.lines.back().push_back({piece.begin, units, colour});
            drawn.shownCharacters += kept;
        }
        // Reaching the limit exactly is no cut; it takes a further character. With a limit of 4,
        // "abcd\n" still opens its second, empty line and stays uncut.
        if (kept < characters) {
            drawn.cut = true;
            keeping = false;
        }
    }
    return drawn;
}

// Font tags, characters of two and three UTF-8 bytes and a pair, besides the pieces that steer
// the reading of game markup.
std::u16string randomPreviewText(std::mt19937& random) {
    static constexpr std::u16string_view kMore[] = {u"<font color='#FF8000'>",
                                                    u"<FONT COLOR=\"#00ff00\">",
                                                    u"</font>",
                                                    u"<",
                                                    u"<font",
                                                    u"\u00E9",
                                                    u"\u4E2D",
                                                    u"\U0001F600",
                                                    u"xyz"};
    std::uniform_int_distribution<std::size_t> pieces(0, 60);
    // One index runs over both tables: 0 to 8 pick from kMore and 9 onwards from kMarkupPieces, so
    // 9 gives its first entry. The upper bound is included, hence the 1 taken off.
    std::uniform_int_distribution<std::size_t> which(
        0, std::size(test_support::kMarkupPieces) + std::size(kMore) - 1);
    std::u16string text;
    for (std::size_t count = pieces(random); count > 0; --count) {
        const std::size_t at = which(random);
        text +=
            at < std::size(kMore) ? kMore[at] : test_support::kMarkupPieces[at - std::size(kMore)];
    }
    return text;
}

TEST(DrawnTextProperty, MatchesTheStoredPiecesAndCountsTheWholeText) {
    // The fixed seed makes a failing round come back on the same standard library.
    std::mt19937 random(20261224);
    // Zero is drawn too, where no character may be shown. Lines start at 1 because the model
    // cannot cut at 0.
    std::uniform_int_distribution<std::size_t> characters(0, 40);
    std::uniform_int_distribution<std::size_t> lines(1, 6);
    for (int round = 0; round < 20000; ++round) {
        const std::u16string text = randomPreviewText(random);
        // Braces evaluate from left to right, so the two draws always come in the same order.
        const DrawnTextLimits limits{characters(random), lines(random)};
        const markup::DrawnText got = markup::readDrawnText(text, limits);
        const markup::DrawnText want = drawnFromPieces(text, limits);
        SCOPED_TRACE(::testing::Message() << "round " << round);
        ASSERT_EQ(got.kind, want.kind);
        ASSERT_EQ(got.lines, want.lines);
        ASSERT_EQ(got.shownCharacters, want.shownCharacters);
        ASSERT_EQ(got.drawnCharacters, want.drawnCharacters);
        ASSERT_EQ(got.cut, want.cut);
        // The model leaves these two totals unset, so they are checked against the text itself,
        // markup included.
        ASSERT_EQ(got.textCharacters, static_cast<std::size_t>(markup::characterCount(text)));
        ASSERT_EQ(got.textBytes, markup::utf8Bytes(text));
        ASSERT_EQ(markup::markupKindOf(text), want.kind);
    }
}

}  // namespace
