#pragma once

#include <cstdint>
#include <string>

// What the player card shows of any player, in the order the server sends it.
struct PlayerCard {
    std::string name;
    int64_t money = 0;
    int16_t avatar = 0;
    int32_t exp = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t draws = 0;
    int32_t giveUps = 0;
};
