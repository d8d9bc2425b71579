#include "games/cotuong/rules/Pao.h"

#include "games/cotuong/rules/CoTuongBoard.h"

namespace games::cotuong {

Pao::Pao(int32_t x, int32_t y, Team& team)
    : Piece(x, y, team, "pao")
{
}

bool Pao::kindAllows(int32_t x, int32_t y) const
{
    if (x != this->x() && y != this->y())
        return false;
    // The base test has already refused a target held by the cannon's own side.
    const int32_t screens = board().piecesBetween(position(), {x, y});
    return unitAt(x, y) ? screens == 1 : screens == 0;
}

} // namespace games::cotuong
