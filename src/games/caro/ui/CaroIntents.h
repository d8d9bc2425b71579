#pragma once

#include <cstdint>
#include <functional>

// What a user of the Caro table asks for, wired by the game that makes the
// table. The draw answer and the resignation name the table they are for.
struct CaroIntents {
    std::function<void(int8_t turnSeconds)> onStart;
    std::function<void(int8_t column, int8_t row)> onMove;
    std::function<void()> onOfferDraw;
    std::function<void(int8_t roomId, int8_t boardId, bool accept)> onAnswerDraw;
    std::function<void(int8_t roomId, int8_t boardId)> onResign;
};
