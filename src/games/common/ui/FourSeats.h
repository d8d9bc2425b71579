#pragma once

#include "app/model/Player.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The seat list of a four-seat card table (Ba cây, Xì dách). The tables rotate
// and index the list as four server seats, so a join reply listing fewer is
// padded with empty seats and one listing more keeps its first four.
class FourSeats {
public:
    static constexpr int32_t kSeats = 4;
    using PlayerList = std::vector<std::shared_ptr<Player>>;
    using SeatFactory = std::function<std::shared_ptr<Player>()>;

    static PlayerList normalised(PlayerList players, const SeatFactory& makeSeat);
    static bool isSeat(int32_t serverSeat) { return serverSeat >= 0 && serverSeat < kSeats; }
};
