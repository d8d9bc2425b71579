/*
 * Brings a seat list to exactly four non-null players, so that two listed seats gain two empty
 * ones.
 */
#include "games/common/ui/FourSeats.h"

#include "platform/foundation/Log.h"

FourSeats::PlayerList FourSeats::normalised(PlayerList players, const SeatFactory& makeSeat)
{
    if (players.size() != static_cast<size_t>(kSeats))
        platform::Log::format("a four-seat table listed %zu seats", players.size());
    if (players.size() > static_cast<size_t>(kSeats))
        players.resize(kSeats);
    // Null entries are filled before the padding below, so a gap keeps its place and the later
    // seats keep their indices.
    for (auto& seat : players) {
        if (!seat) {
            seat = makeSeat();
            seat->setIDDB(-1);
        }
    }
    while (players.size() < static_cast<size_t>(kSeats)) {
        auto empty = makeSeat();
        empty->setIDDB(-1);
        empty->setName({});
        players.push_back(std::move(empty));
    }
    return players;
}
