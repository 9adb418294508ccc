// The moves of the focus in a grid of colour wells.
#include "editor/core/GridStep.h"

#include <algorithm>

namespace editor {

GridCell stepInGrid(GridCell from, GridKey key, int rows, int columns) {
    GridCell to = from;
    switch (key) {
        case GridKey::Left:
            --to.column;
            break;
        case GridKey::Right:
            ++to.column;
            break;
        case GridKey::Up:
            --to.row;
            break;
        case GridKey::Down:
            ++to.row;
            break;
        case GridKey::Home:
            to.column = 0;
            break;
        case GridKey::End:
            to.column = columns - 1;
            break;
    }
    // Wrapping would leave a user who counts key presses unsure where the focus is; the edge holds.
    return {std::clamp(to.row, 0, rows - 1), std::clamp(to.column, 0, columns - 1)};
}

}  // namespace editor
