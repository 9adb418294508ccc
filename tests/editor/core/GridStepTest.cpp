// The focus moves in a palette: one well at a time, never off the grid.
#include "editor/core/GridStep.h"

#include <gtest/gtest.h>

namespace {

using editor::GridCell;
using editor::GridKey;
using editor::stepInGrid;

struct Step {
    GridCell from;
    GridKey key;
    GridCell to;
};

// A palette of 2 rows and 8 columns, the custom wells' shape.
TEST(GridStepTest, ArrowsMoveOneWellAndStopAtTheEdgeHomeAndEndGoToTheRowsEnds) {
    const Step steps[] = {
        {{0, 3}, GridKey::Left, {0, 2}}, {{0, 3}, GridKey::Right, {0, 4}},
        {{0, 3}, GridKey::Down, {1, 3}}, {{1, 3}, GridKey::Up, {0, 3}},
        {{0, 0}, GridKey::Left, {0, 0}}, {{1, 7}, GridKey::Right, {1, 7}},
        {{0, 5}, GridKey::Up, {0, 5}},   {{1, 5}, GridKey::Down, {1, 5}},
        {{1, 5}, GridKey::Home, {1, 0}}, {{1, 5}, GridKey::End, {1, 7}},
        {{0, 0}, GridKey::Home, {0, 0}}, {{0, 7}, GridKey::End, {0, 7}},
    };
    for (const Step& step : steps) {
        const GridCell to = stepInGrid(step.from, step.key, 2, 8);
        EXPECT_EQ(to, step.to) << "from " << step.from.row << ',' << step.from.column << " key "
                               << static_cast<int>(step.key) << " reached " << to.row << ','
                               << to.column;
    }
}

// A single row or column: the arrows across it go nowhere.
TEST(GridStepTest, ALineOfWellsIgnoresTheArrowsAcrossIt) {
    EXPECT_EQ(stepInGrid({0, 2}, GridKey::Up, 1, 5), (GridCell{0, 2}));
    EXPECT_EQ(stepInGrid({0, 2}, GridKey::Down, 1, 5), (GridCell{0, 2}));
    EXPECT_EQ(stepInGrid({3, 0}, GridKey::Right, 5, 1), (GridCell{3, 0}));
    EXPECT_EQ(stepInGrid({3, 0}, GridKey::End, 5, 1), (GridCell{3, 0}));
}

}  // namespace
