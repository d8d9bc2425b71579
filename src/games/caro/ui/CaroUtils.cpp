/*
 * Maps points to cells and cells to their centres, both in whole points of the current cell width.
 */
#include "games/caro/ui/CaroUtils.h"

#include "games/caro/network/CaroCommand.h"
#include "games/caro/ui/CaroCell.h"

#include <cmath>

platform::Point CaroUtils::convertScreenPointToBoardPoint(platform::Point point)
{
    const int32_t width = CaroCell::realCellWidth();
    const platform::Point none { -1, -1 };
    // A zero width would break the division below, and casting a NaN or infinite value to an
    // integer is undefined.
    if (width <= 0 || !std::isfinite(point.x) || !std::isfinite(point.y))
        return none;
    const auto px = static_cast<int64_t>(point.x);
    const auto py = static_cast<int64_t>(point.y);
    if (px % width == 0 || py % width == 0)
        return none;
    const int64_t x = px / width;
    const int64_t y = py / width;
    // The drawing view holds 20 x 20 cells; a touch outside it names none.
    if (point.x < 0 || point.y < 0 || x >= CaroCommand::kBoardCells || y >= CaroCommand::kBoardCells)
        return none;
    return { static_cast<double>(x), static_cast<double>(y) };
}

platform::Point CaroUtils::convertBoardPointToScreenPointWithX(int32_t x, int32_t y)
{
    const int32_t width = CaroCell::realCellWidth();
    // At width 28, column 2 has its centre at 56 + 14 = 70.
    return { static_cast<double>(x * width + width / 2), static_cast<double>(y * width + width / 2) };
}
