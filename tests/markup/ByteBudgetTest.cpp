// Byte budgets: whether a result fits a limit in UTF-8 bytes, and fitting a plan by giving up
// colour detail one step after another, the finest form of each step first. Each row sits at a
// form's size or one byte below it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "markup/ByteBudget.h"
#include "markup/ColourPlan.h"

namespace markup {
namespace {

// Eight characters from black to red: red steps by 255 / 8 and rounds to 00 20 40 60 7F 9F BF DF,
// neighbours 31 or 32 apart (7F after 60 is the 31), so merging helps first at a tolerance of 31.
ColourPlan wideGradient() {
    Gradient gradient;
    gradient.stops = {{0x00, 0x00, 0x00}, {0xFF, 0x00, 0x00}};
    return gradientPlan(gradient, u"abcdefgh");
}

struct Row {
    const char* name;
    std::size_t limit;
    FitForm form;
    int tolerance;
    std::u16string_view markup;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class FittingABudget : public ::testing::TestWithParam<Row> {};

TEST_P(FittingABudget, TakesTheFirstFormThatFits) {
    const Fit fit = fitToBudget(wideGradient(), GetParam().limit);
    ASSERT_TRUE(fit.fits) << fit.problem;
    EXPECT_EQ(fit.form, GetParam().form);
    EXPECT_EQ(fit.tolerance, GetParam().tolerance);
    EXPECT_EQ(fit.markup, GetParam().markup);
    EXPECT_EQ(fit.bytes, GetParam().markup.size());
    EXPECT_TRUE(fit.problem.empty());
}

constexpr std::u16string_view kClassic =
    u"|cFF000000a|r|cFF200000b|r|cFF400000c|r|cFF600000d|r"
    u"|cFF7F0000e|r|cFF9F0000f|r|cFFBF0000g|r|cFFDF0000h|r";
constexpr std::u16string_view kCompact =
    u"|cFF000000a|cFF200000b|cFF400000c|cFF600000d|cFF7F0000e|cFF9F0000f|cFFBF0000g|cFFDF0000h|r";
constexpr std::u16string_view kMerged31 =
    u"|cFF000000a|cFF200000b|cFF400000c|cFF600000de|cFF9F0000f|cFFBF0000g|cFFDF0000h|r";
constexpr std::u16string_view kMerged32 = u"|cFF000000ab|cFF400000cd|cFF7F0000ef|cFFBF0000gh|r";
constexpr std::u16string_view kMerged64 = u"|cFF000000abc|cFF600000def|cFFBF0000gh|r";
// From 96 on, 60 joins the first run and DF the run from 7F: two runs.
constexpr std::u16string_view kMerged96 = u"|cFF000000abcd|cFF7F0000efgh|r";
constexpr std::u16string_view kSolid = u"|cFF000000abcdefgh|r";

const Row kRows[] = {
    {"ClassicAtTheLimit", 104, FitForm::Classic, 0, kClassic},
    {"ClassicOneByteOverGivesCompact", 103, FitForm::Compact, 0, kCompact},
    {"CompactAtTheLimit", 90, FitForm::Compact, 0, kCompact},
    // Tolerances 1 to 30 merge nothing here; 31 merges the one pair that close.
    {"CompactOneByteOverTakesTheLeastTolerance", 89, FitForm::Merged, 31, kMerged31},
    {"Merged31AtTheLimit", 80, FitForm::Merged, 31, kMerged31},
    {"Merged31OneByteOverMergesAt32", 79, FitForm::Merged, 32, kMerged32},
    {"Merged32AtTheLimit", 50, FitForm::Merged, 32, kMerged32},
    // Every tolerance from 33 to 63 still leaves four runs.
    {"Merged32OneByteOverMergesAt64", 49, FitForm::Merged, 64, kMerged64},
    {"Merged64AtTheLimit", 40, FitForm::Merged, 64, kMerged64},
    {"Merged64OneByteOverMergesAt96", 39, FitForm::Merged, 96, kMerged96},
    {"Merged96AtTheLimit", 30, FitForm::Merged, 96, kMerged96},
    // Two bands, b and f the middle of theirs, take 30 bytes too.
    {"Merged96OneByteOverGivesOneCode", 29, FitForm::Solid, 256, kSolid},
    {"OneCodeAtTheLimit", 20, FitForm::Solid, 256, kSolid},
};

INSTANTIATE_TEST_SUITE_P(Rows, FittingABudget, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row's forms fit from a tolerance on: the search finds that one, also where it lies
// between the powers of two and at either end.
TEST(FittingABudget, TheSearchFindsTheLeastToleranceThatFits) {
    for (const int least : {1, 2, 3, 31, 32, 33, 64, 65, 96, 127, 128}) {
        EXPECT_EQ(leastFittingTolerance([&](int tolerance) { return tolerance >= least; }), least);
    }
    EXPECT_EQ(leastFittingTolerance([](int) { return false; }), std::nullopt);
    EXPECT_EQ(leastFittingTolerance([](int tolerance) { return tolerance > 128; }), std::nullopt);
}

TEST(FittingABudget, FailsWhenEvenOneCodeAroundTheWholeTextIsOver) {
    const Fit fit = fitToBudget(wideGradient(), 19);
    EXPECT_FALSE(fit.fits);
    EXPECT_TRUE(fit.markup.empty());
    EXPECT_EQ(fit.bytes, 20u);
    EXPECT_EQ(fit.problem,
              "even one colour code around the whole text takes 20 bytes, over the limit of 19");
}

TEST(FittingABudget, ClassicFormKeepsItsOptions) {
    Gradient gradient;
    gradient.stops = {{0x00, 0x00, 0x00}, {0xFF, 0x00, 0x00}};
    const ColourPlan plan = gradientPlan(gradient, u"a b");
    const std::u16string_view skipped = u"|cFF000000a|r |cFFAA0000b|r";
    const Fit fit = fitToBudget(plan, skipped.size(), {.skipWhitespace = true});
    EXPECT_EQ(fit.form, FitForm::Classic);
    EXPECT_EQ(fit.markup, skipped);
}

// A character outside the BMP is two code units and four bytes; "é" is one unit and two bytes.
TEST(FittingABudget, CountsUtf8BytesNotCodeUnits) {
    Gradient gradient;
    gradient.stops = {{0x12, 0x34, 0x56}};
    const ColourPlan plan = gradientPlan(gradient, u"\u00E9\U0001F600");
    EXPECT_TRUE(fitToBudget(plan, 18).fits);
    const Fit over = fitToBudget(plan, 17);
    EXPECT_FALSE(over.fits);
    EXPECT_EQ(over.bytes, 18u);
}

struct ProblemRow {
    const char* name;
    std::u16string_view markup;
    std::size_t limit;
    std::optional<std::string> problem;
};

void PrintTo(const ProblemRow& row, std::ostream* os) {
    *os << row.name;
}

class BudgetProblems : public ::testing::TestWithParam<ProblemRow> {};

TEST_P(BudgetProblems, ReportTheSizeOverTheLimit) {
    EXPECT_EQ(budgetProblem(GetParam().markup, GetParam().limit), GetParam().problem);
}

const ProblemRow kProblemRows[] = {
    {"AtTheLimit", u"|cFF000000\u00E9|r", 14, std::nullopt},
    {"OneByteOver", u"|cFF000000\u00E9|r", 13, "the result takes 14 bytes, over the limit of 13"},
    {"EmptyFitsNothing", u"", 0, std::nullopt},
    {"OneByteIntoNothing", u"a", 0, "the result takes 1 bytes, over the limit of 0"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BudgetProblems, ::testing::ValuesIn(kProblemRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markup
