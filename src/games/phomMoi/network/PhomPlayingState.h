#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The state of a Phỏm game already running when the user arrives: per server
// entry (at most four) the player's id, his discard row and his eaten row. Slots
// the message does not fill keep -1 as cards; the user slot holds -1 in the
// first place and 0 in the others.
struct PhomPlayingState {
    static constexpr size_t kPlayers = 4;
    static constexpr size_t kDiscards = 4;
    static constexpr size_t kEaten = 3;

    std::array<int32_t, kPlayers> userIds { -1, 0, 0, 0 };
    std::array<std::array<int8_t, kDiscards>, kPlayers> cardShow {};
    std::array<std::array<int8_t, kEaten>, kPlayers> cardEat {};

    PhomPlayingState()
    {
        for (auto& row : cardShow)
            row.fill(-1);
        for (auto& row : cardEat)
            row.fill(-1);
    }
};
