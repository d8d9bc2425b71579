/*
 * Takes decoded server events and posts each to the main thread. The table is looked up when the
 * posted task runs, not when the event arrives, so a table closed in between is not called. Tests
 * on the event's own values run before posting; those on the signed-in user or on a running game
 * run inside the task.
 */
#include "games/tetris/network/TetrisLogicHandler.h"

#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisTable.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

TetrisLogicHandler& TetrisLogicHandler::getInstance()
{
    // The one instance lives until the program exits, which is why the posted tasks can capture
    // this without holding it.
    static TetrisLogicHandler instance;
    return instance;
}

TetrisLogicHandler::TetrisLogicHandler() : TwoPlayerTableEvents(TetrisCommand::kGameId, false)
{
}

std::shared_ptr<TetrisTable> TetrisLogicHandler::tetrisTable() const
{
    // The cast gives null for a table of another kind, as for no table, so callers test the
    // result.
    return std::dynamic_pointer_cast<TetrisTable>(table());
}

void TetrisLogicHandler::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    std::vector<std::shared_ptr<ChessPlayer>> players) const
{
    // Runs at once on the calling thread, ahead of the posted task that opens the screen.
    tableJoined(roomId, boardId);
    platform::dispatchToMain([this, roomId, boardId, ownerId, money, players = std::move(players)] {
        // A separate container, so moving it away leaves players whole for the loop below.
        GameController::PlayerList list(players.begin(), players.end());
        GameController::showScreen(TetrisCommand::kGameId, roomId, boardId, ownerId, money, std::move(list));
        const int32_t me = myUserId();
        for (const auto& player : players) {
            if (player->IDDB() == ownerId)
                player->setIsReady(true);
            if (auto myInfo = UIController::myInfo(); myInfo && player->IDDB() == me)
                myInfo->setMoney(player->money());
        }
        if (auto screen = table())
            screen->switchToMe();
    });
}

void TetrisLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<int8_t> bricks) const
{
    if (!isOpenTable(roomId, boardId))
        return;
    // Without mutable the captured list would be const, and the move to the screen would copy it.
    platform::dispatchToMain([this, bricks = std::move(bricks)]() mutable {
        if (auto screen = tetrisTable())
            screen->startWithBricks(std::move(bricks));
    });
}

// The game ends with the user's report; the others' results only book money and
// experience.
void TetrisLogicHandler::onMatchResult(std::vector<MatchResultInfo> results) const
{
    platform::dispatchToMain([this, results = std::move(results)]() mutable {
        auto screen = table();
        // The screen may be null here and is passed on all the same. When no result comes back,
        // the board is not closed and no report is shown.
        const MatchResultInfo* mine = applyMatchResults(results, screen);
        if (!mine)
            return;
        if (screen)
            screen->closeBoardWithInfo("");
        UIController::startReportDlg(*mine);
    });
}

// The signed-in player is the main thread's: whom the rows are for is asked there.
void TetrisLogicHandler::setRowsOfOpponentWithnDel(int32_t userId, int8_t rowsCleared) const
{
    platform::dispatchToMain([this, userId, rowsCleared] {
        if (userId != myUserId())
            return;
        if (auto screen = tetrisTable())
            screen->setRowsOfOpponent(rowsCleared);
    });
}

void TetrisLogicHandler::readRowAddWithUserId(int32_t userId, std::vector<int8_t> holeColumns) const
{
    // The reader passes an empty list for a count below 1. Returning here keeps the log line below
    // for rows that are really dropped.
    if (holeColumns.empty())
        return;
    platform::dispatchToMain([this, userId, holeColumns = std::move(holeColumns)] {
        if (userId != myUserId())
            return;
        auto screen = tetrisTable();
        // Between games there is no board to push them into; the next game
        // starts from an empty board anyway.
        if (!screen || !screen->isGameRunning()) {
            platform::Log::format("tetris garbage of %zu rows while no game runs dropped", holeColumns.size());
            return;
        }
        screen->addRandomWithRos(holeColumns);
    });
}

void TetrisLogicHandler::getHeightFromServerWithHeight(int8_t height) const
{
    // The height carries no user id, so it goes to whichever falling-block table is open when the
    // task runs.
    platform::dispatchToMain([this, height] {
        if (auto screen = tetrisTable())
            screen->getHeightFromServerWithHeight(height);
    });
}

void TetrisLogicHandler::ReadLevelFromServerWithSpeed(int8_t level) const
{
    platform::dispatchToMain([this, level] {
        if (auto screen = tetrisTable())
            screen->setSpeedWithSpeed(level);
    });
}
