// A text broken into the lines and coloured runs the preview draws, read as game markup or as
// font tags, and cut at its limits without splitting a character.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Reader.h"

namespace {

using markup::DrawnTextLimits;
using markup::MarkupKind;
using markup::Rgb;

constexpr Rgb rgb(std::uint32_t value) {
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

struct ExpectedRun {
    std::size_t begin;
    std::u16string_view units;
    std::optional<Rgb> colour = std::nullopt;
};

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

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

constexpr DrawnTextLimits kRoomy{100, 10};

class DrawnTextRows : public ::testing::TestWithParam<Row> {};

TEST_P(DrawnTextRows, LinesAndRuns) {
    const Row& row = GetParam();
    const markup::DrawnText drawn = markup::readDrawnText(row.text, row.limits);
    EXPECT_EQ(drawn.kind, row.kind);
    EXPECT_EQ(drawn.shownCharacters, row.shown);
    EXPECT_EQ(drawn.drawnCharacters, row.drawn);
    EXPECT_EQ(drawn.cut, row.cut);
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

}  // namespace
