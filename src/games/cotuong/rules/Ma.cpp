/*
 * Tests the L-shaped jump and looks up the one point that can block it.
 */
#include "games/cotuong/rules/Ma.h"

#include <cstdlib>

namespace games::cotuong {

Ma::Ma(int32_t x, int32_t y, Team& team)
    : Piece(x, y, team, "ma")
{
}

bool Ma::kindAllows(int32_t x, int32_t y) const
{
    const int32_t dx = x - this->x();
    const int32_t dy = y - this->y();
    // Halving keeps the sign: dx = -2 puts the leg at x - 1.
    if (std::abs(dx) == 2 && std::abs(dy) == 1)
        return !unitAt(this->x() + dx / 2, this->y());
    if (std::abs(dx) == 1 && std::abs(dy) == 2)
        return !unitAt(this->x(), this->y() + dy / 2);
    return false;
}

} // namespace games::cotuong
