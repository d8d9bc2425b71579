#pragma once

#include <cstdint>
#include <functional>
#include <span>

// What a user of a Tiến lên table asks for of its own game, wired by the game
// that makes the table (the southern or the northern service).
struct TienLenIntents {
    std::function<void(std::span<const uint8_t> cardIds)> onPlayCards;
    std::function<void(int8_t roomId, int8_t boardId)> onSkip;
};
