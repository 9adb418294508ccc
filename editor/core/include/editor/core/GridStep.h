// Where a key moves the focus in a grid of colour wells: the arrows go one well along the row or
// the column and stop at the grid's edge, Home and End go to the ends of the row.
#pragma once

namespace editor {

struct GridCell {
    int row;
    int column;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

enum class GridKey { Left, Right, Up, Down, Home, End };

// `from` lies in a grid of `rows` × `columns` wells, every place filled.
GridCell stepInGrid(GridCell from, GridKey key, int rows, int columns);

}  // namespace editor
