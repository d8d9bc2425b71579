#pragma once

#include "games/cotuong/rules/GridPoint.h"

#include <cstdint>

namespace games::cotuong {

// The one-byte square code that moves carry on the wire: (column + 3) in the low
// four bits and (row + 3) in the high four, rows counted from the top of the first
// mover's view. Codes of the board run from 51 (column 0, row 0) to 203 (column 8,
// row 9).
class CoTuongUtils {
public:
    static int32_t coordWithX(int32_t x, int32_t y) { return x + 16 * y; }
    // Half a turn of the board: (c, r) becomes (8 - c, 9 - r). Its own inverse.
    static int32_t square_flip(int32_t square) { return 254 - square; }
    static int32_t uncoordXWithSQ(int32_t square) { return square % 16; }
    static int32_t uncoordYWithSQ(int32_t square) { return square / 16; }

    // Decodes a code as the reader hands it on, a signed byte: codes from 128 up
    // arrive negative and are taken back to 0..255 first. Any value decodes; the
    // point may lie off the board.
    static GridPoint convertPointWithValue(int32_t value);

    // Whether a decoded point is one of the board's 90 points. Codes from the server
    // are checked with it before the board acts on them.
    static bool isOnBoard(GridPoint point);
};

} // namespace games::cotuong
