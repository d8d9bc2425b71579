#pragma once

#include <cstdint>

// What the chess logic handler asks of the chess table beyond the two-player
// table's operations: the rook of a castling, the promotion and the check
// notice. Main thread.
class ChessTableOperations {
public:
    virtual ~ChessTableOperations() = default;

    // The rook's part of a castling; type 1 the king's side, 2 the queen's side.
    virtual void intoPalaceWithWhoMove(int32_t moverId, int32_t type) = 0;
    // The piece (2 knight .. 5 queen) the pawn of the next move becomes.
    virtual void setElevateIndex(int32_t piece) = 0;
    // The server's check notice: 0 the white king, 1 the black one.
    virtual void setFindKing(int32_t king) = 0;
    // A promotion is under way; the named player chooses the piece.
    virtual void fElevate(int32_t playerId) = 0;
};
