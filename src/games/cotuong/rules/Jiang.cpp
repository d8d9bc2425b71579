/*
 * Marks its piece as vital and limits it to single straight steps.
 */
#include "games/cotuong/rules/Jiang.h"

#include <cstdlib>

namespace games::cotuong {

Jiang::Jiang(int32_t x, int32_t y, Team& team)
    : Piece(x, y, team, "jiang")
{
    // detectEatJiang skips pieces without this mark.
    setVital();
}

bool Jiang::kindAllows(int32_t x, int32_t y) const
{
    const bool oneStep = (y == this->y() && std::abs(x - this->x()) == 1)
        || (x == this->x() && std::abs(y - this->y()) == 1);
    return oneStep && inOwnPalace(x, y);
}

} // namespace games::cotuong
