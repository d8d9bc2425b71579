#pragma once

#include <cstdint>

namespace games::tetris {

// What the server learns of each landed piece, and of a top-out. The table screen
// sends it with its room and board.
struct PlacementReport {
    int8_t index = 0; // the piece's place in the sequence
    int8_t type = 0;  // its shape
    int8_t ro = 0;    // its rotation, counted in anticlockwise quarter turns
    int8_t posX = 0;  // the left column of its 4 x 4 grid
    int8_t posY = 0;  // the top row of its grid, plus 2
    int32_t idMessage = 0; // the number of pieces locked before it in this game

    friend bool operator==(const PlacementReport&, const PlacementReport&) = default;
};

} // namespace games::tetris
