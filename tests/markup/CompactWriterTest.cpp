// Compact markup, row by row: the exact text written for game markup and for coloured spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "markup/RandomMarkupText.h"
#include "markup/Writers.h"

namespace test_support {
namespace {

using namespace markup;

constexpr Argb argb(std::uint32_t value) {
    return Argb{static_cast<std::uint8_t>(value >> 24),
                {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value)}};
}

struct MarkupRow {
    const char* name;
    std::u16string_view text;
    std::u16string_view compact;
    int tolerance = 0;
};

void PrintTo(const MarkupRow& row, std::ostream* os) {
    *os << row.name;
}

class CompactMarkupRows : public ::testing::TestWithParam<MarkupRow> {};

TEST_P(CompactMarkupRows, WritesExactly) {
    EXPECT_EQ(compactMarkup(GetParam().text, GetParam().tolerance), GetParam().compact);
}

const MarkupRow kMarkupRows[] = {
    {"Empty", u"", u""},
    {"PlainTextStays", u"plain text", u"plain text"},
    {"SolidStays", u"|cFF000000abcd|r", u"|cFF000000abcd|r"},
    {"OneColourPerCharacterBecomesOneCode", u"|cFF6395C7a|r|cFF6395C7b|r|cFF6395C7c|r",
     u"|cFF6395C7abc|r"},
    {"GradientKeepsACodePerColourAndOneReset",
     u"|cFF000000a|r|cFF400000b|r|cFF7F0000c|r|cFFBF0000d|r",
     u"|cFF000000a|cFF400000b|cFF7F0000c|cFFBF0000d|r"},
    {"SpaceOfAnotherColourTakesNoCode", u"|cFF000000a|r|cFF111111 |r|cFF000000b|r",
     u"|cFF000000a b|r"},
    {"SpacesStayInTheRunTheyStoodIn", u"|cFFFF0000a |cFF00FF00 b|r", u"|cFFFF0000a |cFF00FF00 b|r"},
    {"AlphaIsIgnoredAndTheFirstKept", u"|c80FF0000a|r|cFFFF0000b|r", u"|c80FF0000ab|r"},
    {"LowerCaseDigitsAreWrittenUpperCase", u"|cffff0000a|r", u"|cFFFF0000a|r"},
    {"DefaultColourBetweenCodesKeepsItsReset", u"|cFFFF0000a|rb|cFFFF0000c|r",
     u"|cFFFF0000a|rb|cFFFF0000c|r"},
    {"ResetBeforeOnlyWhitespaceGoes", u"|cFFFF0000a|r |cFF00FF00b|r", u"|cFFFF0000a|cFF00FF00 b|r"},
    {"RedundantResetsAndCodesGo", u"|r|r|cFFFF0000|cFF00FF00a|r|r", u"|cFF00FF00a|r"},
    {"CodeWithNothingDrawnGoes", u"|cFFFF0000|r", u""},
    {"WhitespaceOnlyTakesNoCode", u"|cFFFF0000 \t |r", u" \t "},
    {"EndingColouredStaysColoured", u"|cFFFF0000ab", u"|cFFFF0000ab"},
    {"TrailingCodeIsKept", u"ab|cFFFF0000", u"ab|cFFFF0000"},
    {"TrailingWhitespaceAfterTheResetStays", u"|cFFFF0000a|r  ", u"|cFFFF0000a|r  "},
    {"BreakAsWrittenTakesNoCode", u"|cFFFF0000a|r|cFFFF0000|n|r|cFFFF0000b|r", u"|cFFFF0000a|nb|r"},
    {"CrLfPairStays", u"|cFFFF0000a\r\nb|r", u"|cFFFF0000a\r\nb|r"},
    {"CrAndLfOfAGradientStayTwoBreaks", u"|cFF000000a|r|cFF400000\r|r|cFF7F0000\n|r|cFFBF0000b|r",
     u"|cFF000000a\r|cFFBF0000\nb|r"},
    {"CrAndLfInOneColourArePartedByTheirCode", u"|cFFFF0000a\r|r|cFFFF0000\nb|r",
     u"|cFFFF0000a\r|cFFFF0000\nb|r"},
    {"CrAndLfInTheDefaultColourArePartedByAReset", u"a\r|r\nb", u"a\r|r\nb"},
    {"DrawnBarBeforeRStaysDrawn", u"||rr", u"||rr"},
    {"ColouredDrawnBarBeforeRStaysDrawn", u"|cFFFF0000||cFFFF0000r|r", u"|cFFFF0000||cFFFF0000r|r"},
    {"DrawnBarBeforeACodeOfAnotherColour", u"|cFFFF0000||cFF00FF00r|r",
     u"|cFFFF0000||cFF00FF00r|r"},
    {"DrawnBarBeforeAnotherLetterStays", u"|cFFFF0000|x|r", u"|cFFFF0000|x|r"},
    {"DrawnBarAtTheEndGetsASecondBar", u"a||", u"a||"},
    {"ColouredDrawnBarAtTheEndBeforeTheReset", u"|cFFFF0000a||r", u"|cFFFF0000a||r"},
    {"UndrawnBarAtTheEndGoes", u"ab|", u"ab"},
    {"InvalidCodeDrawnLiterallyStays", u"|cGGGGGGGGx", u"|cGGGGGGGGx"},
    {"ShortTailIsWrittenSoItDrawsTheSame", u"|cF|rx", u"cF||rrx"},
    {"ToleranceMergesCloseColours", u"|cFF000000a|r|cFF010000b|r|cFF020000c|r|cFF030000d|r",
     u"|cFF000000abc|cFF030000d|r", 2},
    {"ToleranceIsMeasuredFromTheRunsFirstColour", u"|cFF000000a|r|cFF000200b|r|cFF000400c|r",
     u"|cFF000000ab|cFF000400c|r", 2},
    {"DefaultColourNeverMergesWithAColour", u"|cFFFFFFFFa|rb", u"|cFFFFFFFFa|rb", 255},
    // Where the code of a new run goes among the blanks before it: between a lone CR and its LF
    // even when a blank of another colour came first, and every later such pair parted in the
    // colour the run ends in, new or not.
    {"CodeBetweenCrAndLfAfterABlankOfAnotherColour",
     u"|cFFFF0000a|r|cFF00FF00 \r|r|cFF00FF00\n|r|cFF00FF00b|r", u"|cFFFF0000a \r|cFF00FF00\nb|r"},
    {"LaterCrAndLfArePartedInTheNewRun", u"|cFFFF0000a\r|r|cFF00FF00\n\r|r|cFF00FF00\nb|r",
     u"|cFFFF0000a\r|cFF00FF00\n\r|cFF00FF00\nb|r"},
    {"CrAndLfPairsBeforeTheSameRunArePartedInIt", u"|cFFFF0000a\r|r|cFFFF0000\n\r|r|cFFFF0000\nb|r",
     u"|cFFFF0000a\r|cFFFF0000\n\r|cFFFF0000\nb|r"},
    {"BlanksOfAnotherColourAtTheEndComeAfterTheReset", u"|cFFFF0000a|r|cFF00FF00  |r",
     u"|cFFFF0000a|r  "},
};

INSTANTIATE_TEST_SUITE_P(Rows, CompactMarkupRows, ::testing::ValuesIn(kMarkupRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpansRow {
    const char* name;
    std::vector<ColouredSpan> spans;
    std::u16string_view compact;
    int tolerance = 0;
};

void PrintTo(const SpansRow& row, std::ostream* os) {
    *os << row.name;
}

class WriteCompactRows : public ::testing::TestWithParam<SpansRow> {};

TEST_P(WriteCompactRows, WritesExactly) {
    EXPECT_EQ(writeCompact(GetParam().spans, GetParam().tolerance), GetParam().compact);
}

constexpr Argb kRed = argb(0xFFFF0000);
constexpr Argb kGreen = argb(0xFF00FF00);

const SpansRow kSpansRows[] = {
    {"NoSpans", {}, u""},
    {"DefaultColourTakesNoCode", {{u"x", std::nullopt}}, u"x"},
    {"OneColourAcrossSpans", {{u"Hello ", kRed}, {u"World", kRed}}, u"|cFFFF0000Hello World|r"},
    {"SpaceOfAnotherColourJoinsTheRun",
     {{u"ab", kRed}, {u" ", kGreen}, {u"cd", kRed}},
     u"|cFFFF0000ab cd|r"},
    {"WhitespaceOnly", {{u"  ", kRed}}, u"  "},
    {"CrLfAcrossSpansIsNeverParted",
     {{u"a\r", kRed}, {u"\nb", kGreen}},
     u"|cFFFF0000a\r\n|cFF00FF00b|r"},
    {"CrLfAcrossAnEmptySpan",
     {{u"a\r", kRed}, {u"", kGreen}, {u"\nb", kGreen}},
     u"|cFFFF0000a\r\n|cFF00FF00b|r"},
    {"DrawnBarBeforeR", {{u"|", kRed}, {u"r", kRed}}, u"|cFFFF0000||cFFFF0000r|r"},
    {"DrawnBarBeforeN", {{u"|n", std::nullopt}}, u"||rn"},
    {"DrawnBarsBeforeAValidCode", {{u"||cFF000000", std::nullopt}}, u"|||rcFF000000"},
    {"DrawnBarAtTheEnd", {{u"|", std::nullopt}}, u"||"},
    {"ToleranceMerges", {{u"a", argb(0xFF101010)}, {u"b", argb(0xFF141414)}}, u"|cFF101010ab|r", 4},
};

INSTANTIATE_TEST_SUITE_P(Rows, WriteCompactRows, ::testing::ValuesIn(kSpansRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Written compact a piece at a time, a text gives what it gives written compact whole, with
// colours kept apart and with every colour merged into the run in force: the cuts part no code,
// bar or line break, and the colour read, the open run (the first of its run, when colours
// merge), the blanks waiting for a code and a drawn "c" not yet settled go on across them. Short
// pieces put cuts among every kind of markup; a text with a bar every few characters (gradient
// markup fed back in) is cut too.
TEST(CompactPieces, JoinToTheWholeCompactText) {
    std::mt19937 random(20261224);
    const auto joinedPieces = [](std::u16string_view text, int tolerance, std::size_t atLeast,
                                 std::size_t& count) {
        CompactPieces pieces(tolerance);
        std::u16string joined;
        count = 0;
        for (std::u16string_view rest = text; !rest.empty(); ++count) {
            const std::size_t end = compactPieceEnd(rest, atLeast);
            joined += pieces.next(rest.substr(0, end));
            rest.remove_prefix(end);
        }
        return joined + pieces.finish();
    };
    std::u16string gradientMarkup;
    for (int k = 0; k < 2000; ++k) {
        gradientMarkup += k % 7 == 0 ? u" " : u"|cFF1020";
        gradientMarkup += static_cast<char16_t>(u'A' + k % 6);
        gradientMarkup += u"0x|r";
    }
    for (const int tolerance : {0, 8, 255}) {
        for (int round = 0; round < 200; ++round) {
            const std::u16string text = randomMarkupText(random, 400);
            for (const std::size_t atLeast : {1, 7, 23}) {
                std::size_t count = 0;
                ASSERT_EQ(joinedPieces(text, tolerance, atLeast, count),
                          compactMarkup(text, tolerance))
                    << "tolerance " << tolerance << ", round " << round << ", pieces of at least "
                    << atLeast;
            }
        }
        std::size_t count = 0;
        EXPECT_EQ(joinedPieces(gradientMarkup, tolerance, 100, count),
                  compactMarkup(gradientMarkup, tolerance));
        EXPECT_GT(count, 100u);
    }
}

// Blanks wait for the next run's code, which may come at the very end of the text: a text of
// nothing but whitespace and line breaks, a colour per character, goes out in slices as it is
// written, never held whole, and joins to what the whole plan gives (the whitespace as it stands,
// each CR of its own parted from the LF after it by a reset). The blanks are held in runs of one
// unit: short runs, and runs of hundreds and of tens of thousands.
TEST(CompactPieces, BlanksThatWaitForACodeGoOutInSlices) {
    const std::u16string longSpaces(20000, u' '), longTabs(300, u'\t');
    const struct {
        std::u16string pattern;
        std::u16string compact;
    } rows[]{
        {u"\t \r\n  \n", u"\t \r|r\n  \n"},
        {longSpaces + u"\r\n" + longTabs + u"\n\n", longSpaces + u"\r|r\n" + longTabs + u"\n\n"},
    };
    for (const auto& row : rows) {
        std::u16string text, expected;
        while (text.size() < 1200000) {
            text += row.pattern;
            expected += row.compact;
        }
        ColourPlan whole{0x100, {}};
        for (std::size_t k = 0; k < text.size(); ++k) {
            const auto index = static_cast<std::uint16_t>(1 + k % 256);
            whole.codes.push_back({std::u16string_view(text).substr(k, 1),
                                   {index, 1, static_cast<std::uint16_t>(257 - index)}});
        }
        CompactPieces pieces;
        std::u16string joined;
        std::size_t largest = 0;
        const CompactPieces::Put put = [&](std::u16string_view slice) {
            joined += slice;
            largest = std::max(largest, slice.size());
        };
        for (std::size_t begin = 0; begin < whole.codes.size(); begin += 1000) {
            ColourPlan piece{whole.alpha, {}};
            const std::size_t end = std::min(whole.codes.size(), begin + 1000);
            piece.codes.assign(whole.codes.begin() + static_cast<std::ptrdiff_t>(begin),
                               whole.codes.begin() + static_cast<std::ptrdiff_t>(end));
            pieces.next(piece, put);
        }
        pieces.finish(put);
        EXPECT_TRUE(joined == expected) << row.pattern.size() << "-unit pattern";
        EXPECT_TRUE(writeCompact(whole) == expected) << row.pattern.size() << "-unit pattern";
        EXPECT_LT(largest, text.size() / 4);
    }
}

}  // namespace
}  // namespace test_support
