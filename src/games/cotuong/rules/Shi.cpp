/*
 * Allows a step when column and row both change by one within the palace.
 */
#include "games/cotuong/rules/Shi.h"

#include <cstdlib>

namespace games::cotuong {

Shi::Shi(int32_t x, int32_t y, Team& team)
    : Piece(x, y, team, "shi")
{
}

bool Shi::kindAllows(int32_t x, int32_t y) const
{
    return std::abs(x - this->x()) == 1 && std::abs(y - this->y()) == 1 && inOwnPalace(x, y);
}

} // namespace games::cotuong
