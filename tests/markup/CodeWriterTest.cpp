// The three writers of a colour plan on small plans made by hand: what each form writes, the
// codes it leaves out, and whitespace left without a code.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "markup/Writers.h"

namespace markup {
namespace {

constexpr PairColour kBlack{1, 1, 1};
constexpr PairColour kRed{256, 1, 1};
constexpr PairColour kBlue{1, 1, 256};

struct Row {
    const char* name;
    ColourPlan plan;
    WriteOptions options;
    std::u16string_view classic;
    std::u16string_view html;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class PlanWriters : public ::testing::TestWithParam<Row> {};

TEST_P(PlanWriters, Classic) {
    EXPECT_EQ(writeClassic(GetParam().plan, GetParam().options), GetParam().classic);
}

TEST_P(PlanWriters, Html) {
    EXPECT_EQ(writeHtml(GetParam().plan, GetParam().options), GetParam().html);
}

// Appending a plan in two pieces writes what the whole plan writes.
TEST_P(PlanWriters, PiecesAppendToTheWhole) {
    const ColourPlan& whole = GetParam().plan;
    const auto half = static_cast<std::ptrdiff_t>(whole.codes.size() / 2);
    ColourPlan first{whole.alpha, {whole.codes.begin(), whole.codes.begin() + half}};
    ColourPlan second{whole.alpha, {whole.codes.begin() + half, whole.codes.end()}};
    for (const CodeForm form : {CodeForm::Classic, CodeForm::Html}) {
        std::u16string output;
        appendCodes(output, form, first, GetParam().options);
        appendCodes(output, form, second, GetParam().options);
        EXPECT_EQ(output, form == CodeForm::Classic ? GetParam().classic : GetParam().html);
    }
}

const Row kRows[] = {
    {"OneCodePerPlannedCode",
     {256, {{u"a", kBlack}, {u"b", kRed}, {u"\U0001F600", kBlue}}},
     {},
     u"|cFF000000a|r|cFFFF0000b|r|cFF0000FF\U0001F600|r",
     u"<font color='#000000'>a</font><font color='#FF0000'>b</font>"
     u"<font color='#0000FF'>\U0001F600</font>"},
    {"LongTextInOneCode",
     {128, {{u"Hello, world", {0x34, 0x57, 0x7A}}}},
     {},
     u"|c7F335679Hello, world|r",
     u"<font color='#335679'>Hello, world</font>"},
    {"EmptyTextStillGetsItsCode",
     {256, {{u"", kRed}}},
     {},
     u"|cFFFF0000|r",
     u"<font color='#FF0000'></font>"},
    {"EmptyPlanWritesNothing", {256, {}}, {}, u"", u""},
    // Index 0 is a channel without digits; codes with and without all digits mix in one plan.
    {"IndexZeroWritesNoDigits",
     {256, {{u"a", kRed}, {u"b", {0, 2, 3}}, {u"c", kBlue}}},
     {},
     u"|cFFFF0000a|r|cFF0102b|r|cFF0000FFc|r",
     u"<font color='#FF0000'>a</font><font color='#0102'>b</font>"
     u"<font color='#0000FF'>c</font>"},
    {"AlphaIndexZeroWritesNoAlphaDigits",
     {0, {{u"a", kRed}, {u"b", kBlue}}},
     {},
     u"|cFF0000a|r|c0000FFb|r",
     u"<font color='#FF0000'>a</font><font color='#0000FF'>b</font>"},
    {"CodeOutOfRangeIsLeftOutWithItsText",
     {256, {{u"a", kRed}, {u"b", {257, 1, 1}}, {u"c", {1, 1, 300}}, {u"d", kBlue}}},
     {},
     u"|cFFFF0000a|r|cFF0000FFd|r",
     u"<font color='#FF0000'>a</font><font color='#0000FF'>d</font>"},
    {"AlphaOutOfRangeLeavesTheClassicFormEmpty",
     {257, {{u"a", kRed}, {u"b", kBlue}}},
     {},
     u"",
     u"<font color='#FF0000'>a</font><font color='#0000FF'>b</font>"},
    {"NegativeAlphaLeavesTheClassicFormEmpty",
     {-1, {{u"a", kRed}}},
     {},
     u"",
     u"<font color='#FF0000'>a</font>"},
    {"WhitespaceGetsCodesUnlessSkipped",
     {256, {{u"a", kRed}, {u" ", kRed}, {u"b", kBlue}}},
     {},
     u"|cFFFF0000a|r|cFFFF0000 |r|cFF0000FFb|r",
     u"<font color='#FF0000'>a</font><font color='#FF0000'> </font>"
     u"<font color='#0000FF'>b</font>"},
    {"SkippedWhitespaceIsWrittenBare",
     {256,
      {{u"a", kRed}, {u" ", kRed}, {u"\t", kRed}, {u"\r", kBlue}, {u"\n", kBlue}, {u"b", kBlue}}},
     {.skipWhitespace = true},
     u"|cFFFF0000a|r \t\r\n|cFF0000FFb|r",
     u"<font color='#FF0000'>a</font> \t\r\n<font color='#0000FF'>b</font>"},
    {"SkippingKeepsCodesAroundTextWithWhitespaceInside",
     {256, {{u"a b", kRed}, {u"", kBlue}, {u"\u00A0", kBlue}}},
     {.skipWhitespace = true},
     u"|cFFFF0000a b|r|cFF0000FF|r|cFF0000FF\u00A0|r",
     u"<font color='#FF0000'>a b</font><font color='#0000FF'></font>"
     u"<font color='#0000FF'>\u00A0</font>"},
};

INSTANTIATE_TEST_SUITE_P(Rows, PlanWriters, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The compact form: one code per run of one colour, whitespace without a code, and neighbours
// merged when every channel is within the tolerance of the run's first colour.
TEST(CompactPlanWriter, RunsOfOneColourShareACode) {
    const ColourPlan plan{
        256, {{u"a", kRed}, {u"a", kRed}, {u"b", kBlue}, {u" ", kBlue}, {u"c", {2, 1, 255}}}};
    EXPECT_EQ(writeCompact(plan), u"|cFFFF0000aa|cFF0000FFb |cFF0100FEc|r");
    EXPECT_EQ(writeCompact(plan, 1), u"|cFFFF0000aa|cFF0000FFb c|r");
    EXPECT_EQ(writeCompact(plan, 255), u"|cFFFF0000aab c|r");
}

// The classic codes of a CR and a LF part them into two line breaks, so the compact form keeps
// them two (a code between them costs nothing); a code around a whole text reads its markup.
TEST(CompactPlanWriter, DrawsWhatTheClassicCodesDraw) {
    const ColourPlan lines{256, {{u"a", kRed}, {u"\r", kRed}, {u"\n", kBlue}, {u"b", kBlue}}};
    EXPECT_EQ(writeClassic(lines), u"|cFFFF0000a|r|cFFFF0000\r|r|cFF0000FF\n|r|cFF0000FFb|r");
    EXPECT_EQ(writeCompact(lines), u"|cFFFF0000a\r|cFF0000FF\nb|r");
    const ColourPlan sameColour{256, {{u"a", kRed}, {u"\r", kRed}, {u"\n", kRed}}};
    EXPECT_EQ(writeCompact(sameColour), u"|cFFFF0000a\r|r\n");
    const ColourPlan solid{256, {{u"a\r\nb|cFF0000FFc|rd", kRed}}};
    EXPECT_EQ(writeCompact(solid), u"|cFFFF0000a\r\nb|cFF0000FFc|rd");
}

TEST(CompactPlanWriter, CarriesThePlansAlpha) {
    const ColourPlan plan{0x81, {{u"a", kRed}, {u"b", kBlue}}};
    EXPECT_EQ(writeCompact(plan), u"|c80FF0000a|c800000FFb|r");
}

// The longest classic code is "|c" and eight digits and "|r" around its text; an HTML tag is the
// 14 units of its opening, six digits, "'>" and "</font>".
TEST(LongestCodes, BoundTheOutputAndRefuseWhatCannotBeSized) {
    EXPECT_EQ(longestCodes(CodeForm::Classic, 3, 5), 3u * 12 + 5);
    EXPECT_EQ(longestCodes(CodeForm::Html, 3, 5), 3u * 29 + 5);
    EXPECT_THROW(longestCodes(CodeForm::Classic, std::numeric_limits<std::size_t>::max() / 12, 64),
                 std::length_error);
}

// The pieces around a code's text, as bytes, for a writer that copies UTF-8 text between them.
TEST(CodeBytes, HeadsAndClosingsOfBothForms) {
    const PairColour colour{0x0B, 0x0C, 0x100};
    EXPECT_EQ(codeHeadBytes(CodeForm::Classic, 0x100, colour), "|cFF0A0BFF");
    EXPECT_EQ(codeHeadBytes(CodeForm::Html, 0x100, colour), "<font color='#0A0BFF'>");
    EXPECT_EQ(codeHeadBytes(CodeForm::Classic, 0x81, {0, 1, 2}), "|c800001");
    EXPECT_EQ(codeClosingBytes(CodeForm::Classic), "|r");
    EXPECT_EQ(codeClosingBytes(CodeForm::Html), "</font>");
    EXPECT_THROW(codeHeadBytes(CodeForm::Classic, 257, colour), std::out_of_range);
    EXPECT_THROW(codeHeadBytes(CodeForm::Html, 0x100, {1, 257, 1}), std::out_of_range);
}

}  // namespace
}  // namespace markup
