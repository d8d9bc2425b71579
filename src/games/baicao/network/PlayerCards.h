#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One player's hand in the Ba cây game-over and running-game reports: the user
// id and the three card bytes sign-extended (a card not shown is -1).
struct PlayerCards {
    static constexpr std::size_t kHandSize = 3;
    int32_t userId = -1;
    std::array<int32_t, kHandSize> cards { -1, -1, -1 };
};
