#pragma once

#include "games/common/ui/TwoPlayerCommand.h"

#include <cstdint>

// The command ids of a Caro table beyond the two-player tables' shared ones: its
// winning move.
struct CaroCommand : TwoPlayerCommand {
    static constexpr int16_t SC_MOVE_AND_WIN = 22;

    static constexpr int8_t kGameId = 1;
    // Cells per side of the board; a cell's column and row are 0..kBoardCells - 1.
    static constexpr int32_t kBoardCells = 20;
};
