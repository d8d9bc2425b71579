#pragma once

namespace games::covua {

// A square of the chess board as the user sees it: row 0 at the top of the screen,
// column 0 at the left.
struct ChessSquare {
    int row = 0;
    int column = 0;

    friend bool operator==(const ChessSquare&, const ChessSquare&) = default;
};

} // namespace games::covua
