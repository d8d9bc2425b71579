#pragma once

#include "app/model/MatchResultInfo.h"
#include "games/common/ui/TwoPlayerTableEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ChessPlayer;
class TwoPlayerTableOperations;
class TetrisTable;

// Carries each falling-block event from the reading thread to the table screen.
// The table events it shares with the other two-player tables are theirs; the
// join (which opens the upright table), the result, the start and the garbage
// the server relays are its own. Whom garbage is for is decided on the main
// thread, where the signed-in player is changed.
class TetrisLogicHandler : public TwoPlayerTableEvents {
public:
    static TetrisLogicHandler& getInstance();

    // Reading thread.
    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
        std::vector<std::shared_ptr<ChessPlayer>> players) const override;
    void onMatchResult(std::vector<MatchResultInfo> results) const override;
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<int8_t> bricks) const;
    // Garbage the server relays: the count and the rows apply only when they are
    // addressed to the user.
    void setRowsOfOpponentWithnDel(int32_t userId, int8_t rowsCleared) const;
    void readRowAddWithUserId(int32_t userId, std::vector<int8_t> holeColumns) const;
    void getHeightFromServerWithHeight(int8_t height) const;
    void ReadLevelFromServerWithSpeed(int8_t level) const;

private:
    TetrisLogicHandler();
    std::shared_ptr<TetrisTable> tetrisTable() const;
};
