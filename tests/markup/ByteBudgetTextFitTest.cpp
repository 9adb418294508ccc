// Fitting any game text to a budget: the finest form of the first step that fits, taken from the
// text's drawn colours, the words that report it with the budget, and the refusal when nothing
// fits. Each row sits at a form's size or one byte below it.
#include <gtest/gtest.h>

#include <string>

#include "markup/ByteBudget.h"

namespace markup {
namespace {

// Eight characters from black to red as the window writes them: neighbours 31 or 32 apart, so
// merging helps first at a tolerance of 31.
constexpr std::u16string_view kClassic =
    u"|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d|r"
    u"|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h|r";
constexpr std::u16string_view kCompact =
    u"|cFF000000a|cFF200000b|cFF400000c|cFF600000d|cFF7F0000e|cFF9F0000f|cFFBF0000g|cFFDF0000h|r";
constexpr std::u16string_view kMerged31 =
    u"|cFF000000a|cFF200000b|cFF400000c|cFF600000de|cFF9F0000f|cFFBF0000g|cFFDF0000h|r";
constexpr std::u16string_view kSolid = u"|cFF000000abcdefgh|r";

TEST(FittingAText, TakesTheFirstFormThatFits) {
    const struct {
        std::size_t limit;
        FitForm form;
        int tolerance;
        std::u16string_view markup;
        const char* report;
    } rows[] = {
        {104, FitForm::Classic, 0, kClassic, "classic: 104 \u2192 104 of 104 bytes"},
        {103, FitForm::Compact, 0, kCompact, "compact: 104 \u2192 90 of 103 bytes"},
        {89, FitForm::Merged, 31, kMerged31,
         "compact, near colours merged (tolerance 31): 104 \u2192 80 of 89 bytes"},
        {29, FitForm::Solid, 256, kSolid, "one colour: 104 \u2192 20 of 29 bytes"},
        {20, FitForm::Solid, 256, kSolid, "one colour: 104 \u2192 20 of 20 bytes"},
    };
    for (const auto& row : rows) {
        const TextFit fit = fitText(kClassic, row.limit);
        ASSERT_TRUE(fit.fits) << row.limit << ": " << fit.problem;
        EXPECT_EQ(fit.form, row.form) << row.limit;
        EXPECT_EQ(fit.tolerance, row.tolerance) << row.limit;
        EXPECT_EQ(fit.markup, row.markup) << row.limit;
        EXPECT_EQ(fitReport(fit.form, fit.tolerance, fit.bands, fit.bytesBefore, fit.bytesAfter,
                            row.limit),
                  row.report);
    }
}

// Red and blue by turns: no tolerance below 255 merges a pair, so the step after merging is
// bands. Six bands would be the compact form; five, of ab c d e f, take their middle
// characters' colours a c d e f; four, ab c de f, a c d f; two, abc def, b and e.
TEST(FittingAText, TakesTheMostBandsThatFitBeforeOneColour) {
    constexpr std::u16string_view alternating =
        u"|cFFFF0000a|r|cFF0000FFb|r|cFFFF0000c|r|cFF0000FFd|r|cFFFF0000e|r|cFF0000FFf|r";
    const struct {
        std::size_t limit;
        FitForm form;
        std::size_t bands;
        std::u16string_view markup;
        const char* report;
    } rows[] = {
        {67, FitForm::Bands, 5, u"|cFFFF0000abc|cFF0000FFd|cFFFF0000e|cFF0000FFf|r",
         "5 bands: 78 \u2192 48 of 67 bytes"},
        {47, FitForm::Bands, 4, u"|cFFFF0000abc|cFF0000FFdef|r",
         "4 bands: 78 \u2192 28 of 47 bytes"},
        {28, FitForm::Bands, 4, u"|cFFFF0000abc|cFF0000FFdef|r",
         "4 bands: 78 \u2192 28 of 28 bytes"},
        {27, FitForm::Solid, 0, u"|cFFFF0000abcdef|r", "one colour: 78 \u2192 18 of 27 bytes"},
    };
    for (const auto& row : rows) {
        const TextFit fit = fitText(alternating, row.limit);
        ASSERT_TRUE(fit.fits) << row.limit << ": " << fit.problem;
        EXPECT_EQ(fit.form, row.form) << row.limit;
        EXPECT_EQ(fit.bands, row.bands) << row.limit;
        EXPECT_EQ(fit.markup, row.markup) << row.limit;
        EXPECT_EQ(fitReport(fit.form, fit.tolerance, fit.bands, fit.bytesBefore, fit.bytesAfter,
                            row.limit),
                  row.report);
    }
}

// Bands count the characters that are not whitespace; whitespace and line breaks keep their
// place and take the colour of the band before them. Two bands of a b c d: ab in a's red, cd in
// c's blue.
TEST(FittingAText, BandsLeaveWhitespaceAndBreaksInPlace) {
    EXPECT_EQ(bandedMarkup(u"|cFFFF0000a|r |cFF00FF00b|r|n|cFF0000FFc|r|cFF0000FFd|r", 2),
              u"|cFFFF0000a b\r\n|cFF0000FFcd|r");
}

TEST(FittingAText, TypedTextWithoutCodesOrTooLongIsRefusedWithTheReason) {
    const TextFit over = fitText(kClassic, 19);
    EXPECT_FALSE(over.fits);
    EXPECT_TRUE(over.markup.empty());
    EXPECT_EQ(over.bytesAfter, 20u);
    EXPECT_EQ(over.problem,
              "even in one colour the text takes 20 bytes, over the limit of 19: only a shorter "
              "text fits");
    // Two bytes of UTF-8 for the e with an acute accent.
    const TextFit plain = fitText(u"caf\u00e9", 4);
    EXPECT_FALSE(plain.fits);
    EXPECT_EQ(plain.bytesBefore, 5u);
}

// Long texts, whose steps are counted a piece at a time: one whose drawn text alone is over the
// budget is refused with the one colour's size, and one of many codes of one colour fits
// compact at its exact size and not a byte below.
TEST(FittingAText, LongTextsAreCountedBeforeOneFormIsBuilt) {
    const std::u16string long100k = u"|cFFFF0000" + std::u16string(100000, u'a') + u"|r";
    const TextFit over = fitText(long100k, 4096);
    EXPECT_FALSE(over.fits);
    EXPECT_EQ(over.bytesAfter, 100012u);
    EXPECT_EQ(over.problem,
              "even in one colour the text takes 100012 bytes, over the limit of 4096: only a "
              "shorter text fits");

    std::u16string codes;
    for (int k = 0; k < 6000; ++k) {
        codes += u"|cFF102030x|r";
    }
    const std::u16string compact = u"|cFF102030" + std::u16string(6000, u'x') + u"|r";
    const TextFit fits = fitText(codes, 6012);
    EXPECT_TRUE(fits.fits);
    EXPECT_EQ(fits.form, FitForm::Compact);
    EXPECT_EQ(fits.markup, compact);
    EXPECT_EQ(fits.bytesAfter, 6012u);
    const TextFit under = fitText(codes, 6011);
    EXPECT_FALSE(under.fits);
    EXPECT_EQ(under.bytesAfter, 6012u);
}

TEST(FittingAText, NamesEachFormInWords) {
    EXPECT_EQ(fitFormName(FitForm::Classic, 0), "classic");
    EXPECT_EQ(fitFormName(FitForm::Merged, 4), "compact, near colours merged (tolerance 4)");
    EXPECT_EQ(fitFormName(FitForm::Bands, 0, 7), "7 bands");
    EXPECT_EQ(fitReport(FitForm::Merged, 11, 0, 468, 125, 127),
              "compact, near colours merged (tolerance 11): 468 \u2192 125 of 127 bytes");
}

}  // namespace
}  // namespace markup
