#pragma once

#include "games/common/ui/TwoPlayerCommand.h"

#include <cstdint>

// The command ids of a falling-block table beyond the two-player tables' shared
// ones: command 80 with its sub-commands (garbage rows, the opponent's height,
// the level). Its start carries the piece sequence; it has no draw answer and no
// resignation.
struct TetrisCommand : TwoPlayerCommand {
    static constexpr int16_t SC_TETRIS_COMMAND = 80;

    static constexpr int8_t SC_TETRIS_ADD_ROWS = 0;
    static constexpr int8_t SC_TETRIS_HEIGHT = 1;

    static constexpr int8_t kGameId = 8;
    // Shapes of the piece sequence: 0 (O) to 6 (S).
    static constexpr int8_t kShapes = 7;
};
