#pragma once

#include <cstdint>
#include <functional>

// What a user of the chess table asks for of its own game, wired by the game
// that makes the table. The draw answer and the resignation name the table
// they are for.
struct CoVuaIntents {
    std::function<void(int8_t fromSquare, int8_t toSquare)> onMove;
    // The piece a pawn that reached the last rank becomes.
    std::function<void(int8_t piece)> onPromote;
    std::function<void()> onOfferDraw;
    std::function<void(int8_t roomId, int8_t boardId, bool accept)> onAnswerDraw;
    std::function<void(int8_t roomId, int8_t boardId)> onResign;
};
