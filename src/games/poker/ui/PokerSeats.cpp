/*
 * Keeps the table's entries in two lists: one with the nine slots and the watchers behind them,
 * and one with the nine slots turned for display. sit, replaceAt, takeOffSeat and removeWatcher
 * change only the first, so refill has to run before the turned list shows their result. The
 * entries are shared by both lists, so a seat number written through one is seen at once through
 * the other.
 */
#include "games/poker/ui/PokerSeats.h"

#include "platform/foundation/Log.h"

#include <algorithm>

void PokerSeats::setup(const std::vector<std::shared_ptr<Player>>& players)
{
    m_allPlayers.clear();
    m_playingPlayers.clear();
    for (const auto& player : players) {
        const auto index = static_cast<int32_t>(m_allPlayers.size());
        if (player)
            m_allPlayers.push_back(std::make_shared<PokerPlayer>(player, 0, index));
        else
            m_allPlayers.push_back(PokerPlayer::empty(index));
    }
    if (m_allPlayers.size() < size_t(kSlots))
        platform::Log::format("join list of %zu places padded to nine seats", m_allPlayers.size());
    while (m_allPlayers.size() < size_t(kSlots))
        m_allPlayers.push_back(PokerPlayer::empty(static_cast<int32_t>(m_allPlayers.size())));
    // The padding above guarantees nine entries, so begin() + kSlots stays within the list.
    m_playingPlayers.assign(m_allPlayers.begin(), m_allPlayers.begin() + kSlots);
}

// sortSeat takes the present order of the list for slot order, so the slots are copied afresh
// before each turn. Turning a list that is already turned would number display positions as slots.
void PokerSeats::refill(int32_t myId)
{
    m_playingPlayers.assign(m_allPlayers.begin(), m_allPlayers.begin() + std::min<size_t>(kSlots, m_allPlayers.size()));
    sortSeat(myId);
}

// Two numbers are written: playerSeat is the slot, playerNewSeat the display seat. They are equal
// until the rotation below, which renumbers only the display seat.
void PokerSeats::sortSeat(int32_t myId)
{
    for (size_t i = 0; i < m_playingPlayers.size(); ++i) {
        m_playingPlayers[i]->setPlayerSeat(static_cast<int32_t>(i));
        m_playingPlayers[i]->setPlayerNewSeat(static_cast<int32_t>(i));
    }
    if (myId == -1)
        return;
    const auto mine = std::find_if(m_playingPlayers.begin(), m_playingPlayers.end(),
        [myId](const Entry& entry) { return entry->IDDB() == myId; });
    if (mine == m_playingPlayers.end())
        return;
    // With the user in slot 4 the order becomes 4, 5, 6, 7, 8, 0, 1, 2, 3. He gets display seat 0,
    // slot 0 gets 5, and slots 1 to 3 get 6 to 8, which are not drawn.
    std::rotate(m_playingPlayers.begin(), mine, m_playingPlayers.end());
    for (size_t i = 0; i < m_playingPlayers.size(); ++i)
        m_playingPlayers[i]->setPlayerNewSeat(static_cast<int32_t>(i));
}

// Searches the turned list, so a player who has just sat down is found only after a refill.
PokerSeats::Entry PokerSeats::playing(int32_t userId) const
{
    if (userId == -1)
        return nullptr;
    for (const auto& entry : m_playingPlayers) {
        if (entry->IDDB() == userId)
            return entry;
    }
    return nullptr;
}

PokerSeats::Entry PokerSeats::atDisplaySeat(int32_t seat) const
{
    // The number stored in the entry decides, not its position in the list.
    for (const auto& entry : m_playingPlayers) {
        if (entry->playerNewSeat() == seat)
            return entry;
    }
    return nullptr;
}

bool PokerSeats::isWatching(int32_t userId) const
{
    if (userId == -1)
        return false;
    // Watchers start at index 9; the min keeps the start of the range valid while the list is
    // shorter.
    return std::any_of(m_allPlayers.begin() + std::min<size_t>(kSlots, m_allPlayers.size()), m_allPlayers.end(),
        [userId](const Entry& entry) { return entry->IDDB() == userId; });
}

bool PokerSeats::replaceAt(int32_t index, std::shared_ptr<Player> player)
{
    if (index < 0 || !player) {
        platform::Log::format("join at place %d ignored", index);
        return false;
    }
    if (size_t(index) >= m_allPlayers.size()) {
        platform::Log::format("join at place %d past the %zu places: added as a watcher", index, m_allPlayers.size());
        // The player is added although the result is false: place 12 of a list of 10 puts him at
        // index 10.
        m_allPlayers.push_back(std::make_shared<PokerPlayer>(std::move(player), 0, static_cast<int32_t>(m_allPlayers.size())));
        return false;
    }
    m_allPlayers[size_t(index)] = std::make_shared<PokerPlayer>(std::move(player), 0, index);
    return true;
}

bool PokerSeats::sit(int32_t userId, int32_t seat)
{
    if (seat < 0 || seat >= kSlots || m_allPlayers.size() < size_t(kSlots)) {
        platform::Log::format("sit of user %d on seat %d ignored", userId, seat);
        return false;
    }
    // Only places behind the slots are searched, so a player who already holds a slot cannot
    // change seats this way.
    for (size_t i = kSlots; i < m_allPlayers.size(); ++i) {
        if (m_allPlayers[i]->IDDB() != userId)
            continue;
        m_allPlayers[i]->setPlayerNewSeat(seat);
        m_allPlayers[i]->setPlayerSeat(seat);
        std::swap(m_allPlayers[i], m_allPlayers[size_t(seat)]);
        return true;
    }
    return false;
}

PokerSeats::Entry PokerSeats::takeOffSeat(int32_t userId)
{
    if (userId == -1)
        return nullptr;
    const auto found = std::find_if(m_allPlayers.begin(), m_allPlayers.end(),
        [userId](const Entry& entry) { return entry->IDDB() == userId; });
    if (found == m_allPlayers.end())
        return nullptr;
    // This copy of the pointer keeps the entry alive when its slot is overwritten, and stays valid
    // when push_back below invalidates the iterator.
    Entry entry = *found;
    const auto index = static_cast<size_t>(found - m_allPlayers.begin());
    if (index >= size_t(kSlots))
        return entry;
    for (size_t i = kSlots; i < m_allPlayers.size(); ++i) {
        if (!m_allPlayers[i]->isEmpty())
            continue;
        // Seat numbers are exchanged along with the places: a player leaving slot 3 takes the
        // numbers of the empty place, and that empty entry takes over slot 3 and its display seat.
        const int32_t seat = entry->playerSeat(), newSeat = entry->playerNewSeat();
        entry->setPlayerSeat(m_allPlayers[i]->playerSeat());
        entry->setPlayerNewSeat(m_allPlayers[i]->playerNewSeat());
        m_allPlayers[i]->setPlayerSeat(seat);
        m_allPlayers[i]->setPlayerNewSeat(newSeat);
        std::swap(m_allPlayers[i], m_allPlayers[index]);
        return entry;
    }
    // No free watcher's place: the slot is emptied where it stands, so the
    // player is not left drawn on a seat he no longer holds.
    auto emptied = PokerPlayer::empty(entry->playerSeat());
    emptied->setPlayerNewSeat(entry->playerNewSeat());
    m_allPlayers[index] = emptied;
    // Read before the push_back, the size is the index the player is about to get; -1 leaves him
    // without a display seat.
    entry->setPlayerSeat(static_cast<int32_t>(m_allPlayers.size()));
    entry->setPlayerNewSeat(-1);
    m_allPlayers.push_back(entry);
    return entry;
}

void PokerSeats::removeWatcher(int32_t userId)
{
    // Starting behind the slots means a seated player's entry is never erased here.
    for (size_t i = kSlots; i < m_allPlayers.size(); ++i) {
        if (m_allPlayers[i]->IDDB() == userId) {
            m_allPlayers.erase(m_allPlayers.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}
