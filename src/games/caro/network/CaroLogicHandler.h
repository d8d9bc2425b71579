#pragma once

#include "games/common/ui/TwoPlayerTableEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CaroTableOperations;

// Carries each Caro event from the reading thread to the Caro table: the events
// every two-player table shares, and the game's own start, move and winning
// move. Every event that names a table is dropped unless it names the open one,
// the winning move included; a move to a cell off the board is dropped too.
class CaroLogicHandler : public TwoPlayerTableEvents {
public:
    static CaroLogicHandler& getInstance();

    // Reading thread.
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval, bool firstGame);
    void onMoveCaroWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t x, int8_t y, int32_t nextMove);
    void onMoveAndWinWithRoomId(int8_t roomId, int8_t boardId, int32_t whoWin, int8_t x, int8_t y, int8_t winX,
        int8_t winY, int8_t winDx, int8_t winDy);

    static bool isOnBoard(int32_t x, int32_t y);

private:
    CaroLogicHandler();
    std::shared_ptr<CaroTableOperations> caroTable() const;
};
