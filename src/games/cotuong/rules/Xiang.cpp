/*
 * Refuses targets beyond the river, then tests the diagonal.
 */
#include "games/cotuong/rules/Xiang.h"

#include "platform/foundation/Log.h"

#include <cstdlib>

namespace games::cotuong {

Xiang::Xiang(int32_t x, int32_t y, Team& team)
    : Piece(x, y, team, "xiang")
{
}

bool Xiang::kindAllows(int32_t x, int32_t y) const
{
    // The half is tested before the distance, so detectMoveable prints a line for each point
    // across the river that passed the base test.
    if (isAtTop() && y < 5) {
        platform::Log::print("xiang 1");
        return false;
    }
    if (isAtBottom() && y > 4) {
        platform::Log::print("xiang 2");
        return false;
    }
    return std::abs(x - this->x()) == 2 && std::abs(y - this->y()) == 2;
}

} // namespace games::cotuong
