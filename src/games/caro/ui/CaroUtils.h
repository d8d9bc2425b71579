#pragma once

#include "platform/ui/Point.h"

#include <cstdint>

// Conversions between points of the Caro drawing view and its cells, by the
// class-level cell width (CaroCell::realCellWidth).
class CaroUtils {
public:
    // The cell (column, row) under a point of the drawing view, or (-1, -1) for a
    // point on a grid line or off the board.
    static platform::Point convertScreenPointToBoardPoint(platform::Point point);
    // The centre of cell (x, y) in drawing-view points.
    static platform::Point convertBoardPointToScreenPointWithX(int32_t x, int32_t y);
};
