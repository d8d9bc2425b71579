#pragma once

#include "app/model/MatchResultInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ChessPlayer;
class TwoPlayerTableOperations;
class TetrisTable;

// Carries each falling-block event from the reading thread to the table screen.
// On the reading thread it only drops the events that name another table than
// the open one and packs the values; every record it reads or changes (the
// signed-in player, experience, money, readiness) is read or changed on the main
// thread, together with the screen. The steps reach the main thread in the order
// the events arrived.
class TetrisLogicHandler {
public:
    static TetrisLogicHandler& getInstance();

    // Reading thread.
    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
        std::vector<std::shared_ptr<ChessPlayer>> players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId);
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId);
    void onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player);
    void onSomeOneLeaveBoardWithLeave(int32_t leaveId, int32_t newOwnerId);
    void onSomeOneReadyWithWhoId(int32_t userId, bool isReady);
    void onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money);
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<int8_t> bricks);
    void onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose);
    void onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId);
    void onMatchResult(std::vector<MatchResultInfo> results);
    // Garbage the server relays: the count and the rows apply only when they are
    // addressed to the user.
    void setRowsOfOpponentWithnDel(int32_t userId, int8_t rowsCleared);
    void readRowAddWithUserId(int32_t userId, std::vector<int8_t> holeColumns);
    void getHeightFromServerWithHeight(int8_t height);
    void ReadLevelFromServerWithSpeed(int8_t level);
    void onBuzzWithContent(const std::string& text);

    // The level share of a result's experience change; 0 for a player without a
    // level yet.
    static int32_t expPercent(int32_t dExp, int32_t expRequire);

private:
    TetrisLogicHandler() = default;
    static bool isOpenTable(int8_t roomId, int8_t boardId);
    static std::shared_ptr<TwoPlayerTableOperations> table();
    static std::shared_ptr<TetrisTable> tetrisTable();
};
