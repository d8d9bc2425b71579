#pragma once

#include <cstdint>

namespace transport {
class Message;
}

// The start and the move as both chess games (Cờ tướng, chess) lay them out: a
// start names the time each side has, a move the time its mover has left. Room
// and board are read as plain bytes, 0 past the end; every other field throws
// when the message is cut short.
class ChessCommandReader {
public:
    struct Start {
        int8_t roomId = 0;
        int8_t boardId = 0;
        int32_t interval = 0;
        int32_t whoMovesFirst = 0;
        int32_t ownerQuota = 0;
        int32_t clientQuota = 0;
    };
    struct Move {
        int32_t who = 0;
        int8_t from = 0;
        int8_t to = 0;
        int32_t next = 0;
        int32_t quota = 0;
    };

    static Start readStart(transport::Message& message);
    // The move's fields after any room and board; from and to are plain bytes.
    static Move readMove(transport::Message& message);
};
