#pragma once

#include "games/common/ui/TwoPlayerTableEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Carries each Cờ tướng event from the reading thread to the table screen: the
// events every two-player table shares, and the game's own start (with each
// side's time quota), move (with the mover's remaining quota) and winning move.
// Quotas change on the main thread together with the screen.
class CoTuongLogicHandler : public TwoPlayerTableEvents {
public:
    static CoTuongLogicHandler& getInstance();

    // Reading thread.
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval,
        int32_t ownerQuotaTime, int32_t clientQuotaTime);
    void onMoveCaroWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t from, int8_t to, int32_t nextMove,
        int32_t remainTime);
    void onMoveAndWinWithRoomId(int8_t roomId, int8_t boardId, int32_t whoWin, int8_t from, int8_t to);

private:
    CoTuongLogicHandler();
};
