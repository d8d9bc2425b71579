#pragma once

#include "app/model/Player.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Which entry of a table's seat list each display seat shows: 0 the user at the
// bottom, 1 right, 2 top, 3 left. With four seats the player after the user in
// server order sits on the right. A table of fewer seats leaves the display
// seats past the last one empty rather than wrapping round to show a player
// twice, and a list that does not hold the user (a watcher, or a list the
// server sent without them) rotates from its first entry.
class SeatRotation {
public:
    static constexpr int32_t kDisplaySeats = 4;
    static constexpr int32_t kNone = -1;
    using Seats = std::array<int32_t, kDisplaySeats>;
    using PlayerList = std::vector<std::shared_ptr<Player>>;

    // `moveLoneOpponentToTop`: the Tiến lên tables draw the only other player
    // at the top seat.
    static Seats seatsFor(const PlayerList& players, int32_t myId, bool moveLoneOpponentToTop);

    // The entry of `players` that `displaySeat` shows; null for an empty or
    // unknown seat.
    static std::shared_ptr<Player> playerAt(const PlayerList& players, const Seats& seats, int32_t displaySeat);
    static bool isOccupied(const PlayerList& players, const Seats& seats, int32_t displaySeat);

    // The index of the user in `players`, or kNone.
    static int32_t indexOf(const PlayerList& players, int32_t userId);
    // The first entry with this id in `players`, null for one not listed. An
    // empty chair's entry has the id -1: -1 finds the first empty chair.
    static std::shared_ptr<Player> playerWithId(const PlayerList& players, int32_t userId);
};
