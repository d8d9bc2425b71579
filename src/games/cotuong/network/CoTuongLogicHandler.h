#pragma once

#include "games/common/ui/TwoPlayerTableEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ChessPlayer;
class TwoPlayerTableOperations;

// Carries each Cờ tướng event from the reading thread to the table screen: the
// shared table events through TwoPlayerTableEvents, the game's start, moves and
// winning move itself. On the reading thread it only drops the events that name
// another table than the open one; every record it changes (quotas) is changed
// on the main thread, together with the screen. The steps reach the main thread
// in the order the events arrived.
class CoTuongLogicHandler {
public:
    static CoTuongLogicHandler& getInstance();

    // The events every two-player board table shares.
    TwoPlayerTableEvents& tableEvents() { return m_tableEvents; }

    // Reading thread.
    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
        std::vector<std::shared_ptr<ChessPlayer>> players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId);
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval,
        int32_t ownerQuotaTime, int32_t clientQuotaTime);
    void onMoveCaroWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t from, int8_t to, int32_t nextMove,
        int32_t remainTime);
    void onMoveAndWinWithRoomId(int8_t roomId, int8_t boardId, int32_t whoWin, int8_t from, int8_t to);

private:
    CoTuongLogicHandler();
    static std::shared_ptr<TwoPlayerTableOperations> table();

    TwoPlayerTableEvents m_tableEvents;
};
