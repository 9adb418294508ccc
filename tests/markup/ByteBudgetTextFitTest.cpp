// Fitting any game text to a budget: the first form that fits, taken from the text's drawn
// colours, the words that report it, and the refusal when nothing fits. Each row sits at a form's
// size or one byte below it.
#include <gtest/gtest.h>

#include <string>

#include "markup/ByteBudget.h"

namespace markup {
namespace {

// Eight characters from black to red as the window writes them: neighbours 31 or 32 apart, so
// merging helps first at a tolerance of 32.
constexpr std::u16string_view kClassic =
    u"|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d|r"
    u"|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h|r";
constexpr std::u16string_view kCompact =
    u"|cFF000000a|cFF200000b|cFF400000c|cFF600000d|cFF7F0000e|cFF9F0000f|cFFBF0000g|cFFDF0000h|r";
constexpr std::u16string_view kMerged32 = u"|cFF000000ab|cFF400000cd|cFF7F0000ef|cFFBF0000gh|r";
constexpr std::u16string_view kSolid = u"|cFF000000abcdefgh|r";

TEST(FittingAText, TakesTheFirstFormThatFits) {
    const struct {
        std::size_t limit;
        FitForm form;
        int tolerance;
        std::u16string_view markup;
        const char* report;
    } rows[] = {
        {104, FitForm::Classic, 0, kClassic, "classic: 104 \u2192 104 bytes"},
        {103, FitForm::Compact, 0, kCompact, "compact: 104 \u2192 90 bytes"},
        {89, FitForm::Merged, 32, kMerged32,
         "compact, near colours merged (tolerance 32): 104 \u2192 50 bytes"},
        {29, FitForm::Solid, 256, kSolid, "one colour: 104 \u2192 20 bytes"},
        {20, FitForm::Solid, 256, kSolid, "one colour: 104 \u2192 20 bytes"},
    };
    for (const auto& row : rows) {
        const TextFit fit = fitText(kClassic, row.limit);
        ASSERT_TRUE(fit.fits) << row.limit << ": " << fit.problem;
        EXPECT_EQ(fit.form, row.form) << row.limit;
        EXPECT_EQ(fit.tolerance, row.tolerance) << row.limit;
        EXPECT_EQ(fit.markup, row.markup) << row.limit;
        EXPECT_EQ(fitReport(fit.form, fit.tolerance, fit.bytesBefore, fit.bytesAfter), row.report);
    }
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

TEST(FittingAText, NamesEachFormInWords) {
    EXPECT_EQ(fitFormName(FitForm::Classic, 0), "classic");
    EXPECT_EQ(fitFormName(FitForm::Merged, 4), "compact, near colours merged (tolerance 4)");
    EXPECT_EQ(fitReport(FitForm::Merged, 4, 247, 121),
              "compact, near colours merged (tolerance 4): 247 \u2192 121 bytes");
}

}  // namespace
}  // namespace markup
