#pragma once

#include "games/common/ui/TwoPlayerCommand.h"

#include <cstdint>

// The command ids of a chess table beyond the two-player tables' shared ones: its
// check notice and promotion, and the promotion request it writes.
struct CoVuaCommand : TwoPlayerCommand {
    static constexpr int16_t SC_PLAYING = 62;
    static constexpr int16_t SC_CHESS_COMMAND = 91;

    static constexpr int16_t CS_CHESS_COMMAND = 91;
    static constexpr int8_t CS_SUB_CHESS_ELEVATE = 8;

    // The last byte of a move: the mover castles on the king's or the queen's
    // side; any other non-zero value is the piece a promoted pawn becomes.
    static constexpr int8_t kPlainMove = 0;
    static constexpr int8_t kCastleKingSide = 8;
    static constexpr int8_t kCastleQueenSide = 9;

    static constexpr int8_t kGameId = 9;
};
