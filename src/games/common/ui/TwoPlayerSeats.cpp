/*
 * Maps the players' entries to the two drawn seats by comparing each id with the signed-in user's,
 * and finds entries by id or by index. seatEveryone has to follow setPlayers, since it alone sets
 * the index that mine, join and leave rely on.
 */
#include "games/common/ui/TwoPlayerSeats.h"

#include "app/UIController.h"
#include "app/model/Player.h"
#include "platform/foundation/Log.h"

#include <cstddef>

int32_t TwoPlayerSeats::myId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kEmptySeat;
}

std::shared_ptr<ChessPlayer> TwoPlayerSeats::withId(int32_t userId) const
{
    for (const auto& player : m_players) {
        if (player && player->IDDB() == userId)
            return std::dynamic_pointer_cast<ChessPlayer>(player);
    }
    return nullptr;
}

std::shared_ptr<ChessPlayer> TwoPlayerSeats::mine() const
{
    // setPlayers leaves the index as it was, so it may come from a longer list and is checked
    // against the present size.
    if (m_indexOfMe < 0 || m_indexOfMe >= static_cast<int32_t>(m_players.size()))
        return nullptr;
    return std::dynamic_pointer_cast<ChessPlayer>(m_players[static_cast<size_t>(m_indexOfMe)]);
}

std::shared_ptr<ChessPlayer> TwoPlayerSeats::opponent() const
{
    std::shared_ptr<ChessPlayer> found;
    const int32_t me = myId();
    for (const auto& player : m_players) {
        // A later match replaces an earlier one. Only the user's id is passed over, so an empty
        // entry counts as well.
        if (player && player->IDDB() != me)
            found = std::dynamic_pointer_cast<ChessPlayer>(player);
    }
    return found;
}

bool TwoPlayerSeats::seatEveryone()
{
    // Reset first, so that a list without the user gives false and not the index found in an
    // earlier list.
    m_indexOfMe = -1;
    const int32_t me = myId();
    for (size_t i = 0; i < m_players.size(); ++i) {
        const auto& player = m_players[i];
        if (!player)
            continue;
        if (player->IDDB() == me) {
            m_indexOfMe = static_cast<int32_t>(i);
            show(0, player);
        } else if (player->IDDB() == kEmptySeat) {
            m_table.empty(2);
        } else {
            show(2, player);
        }
    }
    return m_indexOfMe >= 0;
}

void TwoPlayerSeats::show(int32_t seat, const std::shared_ptr<Player>& player) const
{
    if (seat != 0 && seat != 2)
        return;
    m_table.empty(seat);
    if (player)
        TableSeats::show(m_table.widgetsOf(seat), *player, m_table.ownerId(), m_look);
}

void TwoPlayerSeats::clear(int32_t seat) const
{
    if (seat == 0 || seat == 2)
        TableSeats::clear(m_table.widgetsOf(seat), m_look, seat == 2);
}

void TwoPlayerSeats::redraw() const
{
    const int32_t me = myId();
    for (const auto& player : m_players) {
        if (!player)
            continue;
        // Empty entries draw nothing here, while seatEveryone empties the top seat for them; the
        // user's index is left alone too.
        if (player->IDDB() == me)
            show(0, player);
        else if (player->IDDB() != kEmptySeat)
            show(2, player);
    }
}

bool TwoPlayerSeats::join(int32_t index, const std::shared_ptr<ChessPlayer>& player)
{
    if (!player || index < 0 || index >= static_cast<int32_t>(m_players.size())) {
        platform::Log::format("join at seat %d of a table of %zu seats ignored", index, m_players.size());
        return false;
    }
    // An index of -1 for the user cannot match here, as negative ones were refused above.
    if (index == m_indexOfMe) {
        platform::Log::format("join at the user's own seat %d ignored", index);
        return false;
    }
    m_players[static_cast<size_t>(index)] = player;
    show(2, player);
    return true;
}

void TwoPlayerSeats::leave(int32_t userId, const std::function<void(Player&)>& emptied)
{
    for (const auto& player : m_players) {
        if (player && player->IDDB() == userId) {
            // The entry stays in the list with the id -1, so the other indexes, the user's among
            // them, still hold and join can fill the place again.
            player->setIDDB(kEmptySeat);
            emptied(*player);
        }
    }
    if (auto me = mine())
        show(0, me);
    m_table.empty(2);
}
