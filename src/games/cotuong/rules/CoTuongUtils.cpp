/*
 * Decodes square codes into grid points and checks their range.
 */
#include "games/cotuong/rules/CoTuongUtils.h"

namespace games::cotuong {

GridPoint CoTuongUtils::convertPointWithValue(int32_t value)
{
    // For example, -53 becomes 203, which decodes to column 8, row 9.
    if (value < 0)
        value += 256;
    return {value % 16 - 3, value / 16 - 3};
}

bool CoTuongUtils::isOnBoard(GridPoint point)
{
    return point.x >= 0 && point.x <= 8 && point.y >= 0 && point.y <= 9;
}

} // namespace games::cotuong
