#pragma once

#include <cstdint>

// What the Caro logic handler asks of the Caro table beyond the two-player
// table's operations. Main thread.
class CaroTableOperations {
public:
    virtual ~CaroTableOperations() = default;

    // A game starts: the turn interval in milliseconds; `firstGame` is not used.
    virtual void startWithMoveFirst(int32_t firstMoverId, int32_t intervalMs, bool firstGame) = 0;
    // The winning stone and the far end of the winning row; the table closes the
    // game afterwards through closeBoardWithInfo.
    virtual void moveAndWinWithWhoWin(int32_t whoWin, int8_t x, int8_t y, int8_t winX, int8_t winY, int8_t winDx,
        int8_t winDy) = 0;
};
