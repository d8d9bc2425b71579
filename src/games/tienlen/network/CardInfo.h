#pragma once

#include <cstdint>
#include <vector>

// An instant win as the server announces it: the winner and the 13 cards of
// the winning hand.
struct CardInfo {
    int32_t owner = 0;
    std::vector<uint8_t> cards;
};
