#pragma once

#include "games/tetris/engine/PlacementReport.h"

#include <cstdint>
#include <functional>

// What a user of the falling-block table asks for, wired by the game that
// makes the table.
struct TetrisIntents {
    std::function<void(int8_t speed)> onStart;
    // A piece landed, or the stack topped out.
    std::function<void(const games::tetris::PlacementReport& report)> onPlacement;
};
