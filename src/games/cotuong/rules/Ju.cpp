/*
 * Tests a straight slide by counting the pieces in the way.
 */
#include "games/cotuong/rules/Ju.h"

#include "games/cotuong/rules/CoTuongBoard.h"

namespace games::cotuong {

Ju::Ju(int32_t x, int32_t y, Team& team)
    : Piece(x, y, team, "ju")
{
}

bool Ju::kindAllows(int32_t x, int32_t y) const
{
    if (x != this->x() && y != this->y())
        return false;
    // The target itself is not counted, so captures pass too.
    return board().piecesBetween(position(), {x, y}) == 0;
}

} // namespace games::cotuong
