#pragma once

#include "games/covua/rules/ChessSquare.h"

#include <cstdint>

namespace games::covua {

// What a move the server reported did to the board, for the screen to show.
struct PlayedMove {
    ChessSquare from;
    ChessSquare to;
    // The code of the piece that stood on the target (0: none).
    int8_t captured = 0;
    // The target's code was replaced by the promotion piece.
    bool promoted = false;
};

} // namespace games::covua
