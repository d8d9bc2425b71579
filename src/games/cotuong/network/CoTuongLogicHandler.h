#pragma once

#include "app/model/MatchResultInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ChessPlayer;
class TwoPlayerTableOperations;

// Carries each Cờ tướng event from the reading thread to the table screen. On
// the reading thread it only drops the events that name another table than the
// open one and packs the values; every record it changes (quotas, experience,
// money, readiness) is changed on the main thread, together with the screen, so
// the seat records are never written while the screen replaces them. The steps
// reach the main thread in the order the events arrived.
class CoTuongLogicHandler {
public:
    static CoTuongLogicHandler& getInstance();

    // Reading thread.
    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
        std::vector<std::shared_ptr<ChessPlayer>> players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId);
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId);
    void onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player);
    void onSomeOneLeaveBoardWithLeave(int32_t leaveId, int32_t newOwnerId);
    void onSomeOneReadyWithWhoId(int32_t userId, bool isReady);
    void onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money);
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval,
        int32_t ownerQuotaTime, int32_t clientQuotaTime);
    void onMoveCaroWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t from, int8_t to, int32_t nextMove,
        int32_t remainTime);
    void onMoveAndWinWithRoomId(int8_t roomId, int8_t boardId, int32_t whoWin, int8_t from, int8_t to);
    void onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose);
    void onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId);
    void onGameDrawWithRoomId(int8_t roomId, int8_t boardId);
    void onDenyDrawWithRoomId(int8_t roomId, int8_t boardId);
    void onWantLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose);
    void onMatchResult(std::vector<MatchResultInfo> results);
    void onBuzzWithContent(const std::string& text);

    // The level share of a result's experience change, by the level the player
    // had before it; 0 for a player without a level yet.
    static int32_t expPercent(int32_t dExp, int32_t expRequire);

private:
    CoTuongLogicHandler() = default;
    static bool isOpenTable(int8_t roomId, int8_t boardId);
    static std::shared_ptr<TwoPlayerTableOperations> table();
    void endGame(const std::string& text, bool winSound);
};
