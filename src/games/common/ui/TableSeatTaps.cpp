/*
 * Routes a seat tap through the table's callbacks, the invitation first.
 */
#include "games/common/ui/TableSeatTaps.h"

#include "app/model/Player.h"

#include <utility>

TableSeatTaps::TableSeatTaps(Seats seats) : m_seats(std::move(seats)) { }

void TableSeatTaps::tap(int32_t seat) const
{
    if (m_seats.invites(seat)) {
        m_seats.open(kInvitePopup);
        return;
    }
    auto player = m_seats.playerAt(seat);
    // Runs before the check, so tapping an empty seat also replaces the earlier choice.
    m_seats.choose(player);
    if (!player || player->IDDB() == kEmptySeat)
        return;
    m_seats.open(kPlayerMenu);
}
