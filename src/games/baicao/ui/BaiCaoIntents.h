#pragma once

#include <cstdint>
#include <functional>
#include <span>

// What a user of the Ba cây table asks for of its own game, wired by the game
// that makes the table.
struct BaiCaoIntents {
    // The cards turned face up: one, or the whole hand.
    std::function<void(std::span<const uint8_t> cardIds)> onReveal;
};
