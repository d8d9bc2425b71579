#pragma once

#include <cstdint>

// The command ids of a chess table that are the game's own: its start, move,
// check notice and promotion, and the requests it writes itself. The shared
// table commands are read by TwoPlayerTableEvents.
struct CoVuaCommand {
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_MOVE = 21;
    static constexpr int16_t SC_PLAYING = 62;
    static constexpr int16_t SC_CHESS_COMMAND = 91;

    static constexpr int16_t CS_MOVE = 21;
    static constexpr int16_t CS_WANT_DRAW = 24;
    static constexpr int16_t CS_WANT_LOSE = 27;
    static constexpr int16_t CS_CHESS_COMMAND = 91;
    static constexpr int8_t CS_SUB_CHESS_ELEVATE = 8;

    // The last byte of a move: the mover castles on the king's or the queen's
    // side; any other non-zero value is the piece a promoted pawn becomes.
    static constexpr int8_t kPlainMove = 0;
    static constexpr int8_t kCastleKingSide = 8;
    static constexpr int8_t kCastleQueenSide = 9;

    static constexpr int8_t kGameId = 9;
};
