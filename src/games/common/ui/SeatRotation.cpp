/*
 * Maps display seats to indexes in the server's player list and looks players up through that map.
 * seatsFor() builds the map from the user's index; playerAt() and isOccupied() then read a display
 * seat through it. The map holds indexes, not players, so it has to be used with the list it was
 * made from.
 */
#include "games/common/ui/SeatRotation.h"

#include "platform/foundation/Log.h"

#include <utility>

SeatRotation::Seats SeatRotation::seatsFor(const PlayerList& players, int32_t myId, bool moveLoneOpponentToTop)
{
    Seats seats { kNone, kNone, kNone, kNone };
    const auto count = static_cast<int32_t>(players.size());
    if (count == 0)
        return seats;
    if (count > kDisplaySeats)
        platform::Log::format("table lists %d seats; showing the first %d", count, kDisplaySeats);
    const int32_t shown = count < kDisplaySeats ? count : kDisplaySeats;

    int32_t me = indexOf(players, myId);
    // A user listed past the fourth entry counts as not seated too, since that entry is not among
    // those shown.
    if (me == kNone || me >= shown) {
        platform::Log::format("user %d is not seated at this table", myId);
        me = 0;
    }
    // With four seats and the user at index 2 this gives 2, 3, 0, 1. With two seats and the user
    // at index 1 it gives 1, 0, and the last two stay kNone.
    for (int32_t j = 0; j < shown; ++j)
        seats[j] = (me + j) % shown;

    if (moveLoneOpponentToTop) {
        int32_t occupied = 0;
        for (int32_t j = 0; j < shown; ++j)
            occupied += isOccupied(players, seats, j) ? 1 : 0;
        // The two counted include display seat 0. A two-seat map 1, 0, kNone, kNone with both
        // seated becomes 1, kNone, 0, kNone: swapping keeps every index in the map once.
        if (occupied == 2 && !isOccupied(players, seats, 2)) {
            if (isOccupied(players, seats, 1))
                std::swap(seats[1], seats[2]);
            else if (isOccupied(players, seats, 3))
                std::swap(seats[3], seats[2]);
        }
    }
    return seats;
}

std::shared_ptr<Player> SeatRotation::playerAt(const PlayerList& players, const Seats& seats, int32_t displaySeat)
{
    if (displaySeat < 0 || displaySeat >= kDisplaySeats)
        return nullptr;
    const int32_t index = seats[displaySeat];
    // Rejects kNone, and also an index past the end should the list have become shorter since the
    // map was made.
    if (index < 0 || index >= static_cast<int32_t>(players.size()))
        return nullptr;
    return players[index];
}

bool SeatRotation::isOccupied(const PlayerList& players, const Seats& seats, int32_t displaySeat)
{
    auto player = playerAt(players, seats, displaySeat);
    return player && player->IDDB() != -1;
}

int32_t SeatRotation::indexOf(const PlayerList& players, int32_t userId)
{
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i] && players[i]->IDDB() == userId)
            return static_cast<int32_t>(i);
    }
    return kNone;
}

std::shared_ptr<Player> SeatRotation::playerWithId(const PlayerList& players, int32_t userId)
{
    const int32_t index = indexOf(players, userId);
    return index == kNone ? nullptr : players[static_cast<size_t>(index)];
}
