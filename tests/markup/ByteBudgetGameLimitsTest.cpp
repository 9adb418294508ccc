// Which of the game's budgets a byte count exceeds, at the edges of each budget.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>

#include "markup/ByteBudget.h"

namespace {

// The flags stand in the order of the budget table, smallest budget first.
struct Row {
    const char* name;
    // A count equal to a budget still fits; only a larger one exceeds it.
    std::size_t bytes;
    // chat line 127, lobby chat 254, object data string 1023, script string 4096
    std::array<bool, 4> exceeded;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class GameBudgetRows : public ::testing::TestWithParam<Row> {};

TEST_P(GameBudgetRows, Exceeded) {
    const Row& row = GetParam();
    // Compares all four flags at once, so a budget wrongly reported fails like one left out.
    EXPECT_EQ(markup::exceededBudgets(row.bytes), row.exceeded);
}

// Each budget has a pair of rows, at its size and one byte above: 127 exceeds nothing, 128 exceeds
// the chat line. As the budgets grow, the true flags fill up from the left.
INSTANTIATE_TEST_SUITE_P(
    Edges, GameBudgetRows,
    ::testing::Values(Row{"Empty", 0, {false, false, false, false}},
                      Row{"FullChatLine", 127, {false, false, false, false}},
                      Row{"OneOverChatLine", 128, {true, false, false, false}},
                      Row{"FullLobbyChat", 254, {true, false, false, false}},
                      Row{"OneOverLobbyChat", 255, {true, true, false, false}},
                      Row{"FullObjectDataString", 1023, {true, true, false, false}},
                      Row{"OneOverObjectDataString", 1024, {true, true, true, false}},
                      Row{"FullScriptString", 4096, {true, true, true, false}},
                      Row{"OneOverScriptString", 4097, {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixes the order that the flags above rely on; swapping two budgets would change what each flag
// means.
TEST(GameBudgets, NamesAndSizesInOrder) {
    // Stops the test on a wrong size, because the lines below index up to 3.
    ASSERT_EQ(markup::kGameBudgets.size(), 4u);
    EXPECT_EQ(markup::kGameBudgets[0].name, u"chat line");
    EXPECT_EQ(markup::kGameBudgets[0].bytes, 127u);
    EXPECT_EQ(markup::kGameBudgets[1].bytes, 254u);
    EXPECT_EQ(markup::kGameBudgets[2].bytes, 1023u);
    EXPECT_EQ(markup::kGameBudgets[3].bytes, 4096u);
}

}  // namespace
