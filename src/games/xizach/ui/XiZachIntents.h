#pragma once

#include <cstdint>
#include <functional>

// What a user of the Xì dách table asks for of its own game, wired by the game
// that makes the table.
struct XiZachIntents {
    std::function<void()> onDraw;
    std::function<void()> onStand;
    // The dealer turns over the hand of player `playerId`.
    std::function<void(int32_t playerId)> onCheckHand;
};
