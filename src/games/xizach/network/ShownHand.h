#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One player's hand in the Xì dách game-over and running-game reports: the user
// id, the number of cards, and five card slots, the card bytes sign-extended
// (-1 for a card not shown or a slot not used).
struct ShownHand {
    static constexpr std::size_t kMaxCards = 5;
    int32_t userId = -1;
    int32_t count = -1;
    std::array<int32_t, kMaxCards> cards { -1, -1, -1, -1, -1 };
};
