/*
 * Tests the forward step first, then the sideways one.
 */
#include "games/cotuong/rules/Zu.h"

#include <cstdlib>

namespace games::cotuong {

Zu::Zu(int32_t x, int32_t y, Team& team)
    : Piece(x, y, team, "zu")
{
    if (isAtTop())
        m_direction = -1;
    else if (isAtBottom())
        m_direction = 1;
}

bool Zu::kindAllows(int32_t x, int32_t y) const
{
    if (x == this->x() && y == this->y() + m_direction)
        return true;
    // The row the piece stands on decides, not the target: at the top side, row 4 has crossed, row
    // 5 has not.
    const bool crossedRiver = (isAtTop() && this->y() <= 4) || (isAtBottom() && this->y() >= 5);
    return crossedRiver && y == this->y() && std::abs(x - this->x()) == 1;
}

} // namespace games::cotuong
