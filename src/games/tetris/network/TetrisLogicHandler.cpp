#include "games/tetris/network/TetrisLogicHandler.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisTable.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

#include <algorithm>

namespace {

constexpr int32_t kNobody = -1;

std::string tetrisText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

int32_t myUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

void addExperience(Player& player, int32_t dExp)
{
    const int64_t sum = static_cast<int64_t>(player.exp()) + dExp;
    player.setExp(sum < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
}

} // namespace

TetrisLogicHandler& TetrisLogicHandler::getInstance()
{
    static TetrisLogicHandler instance;
    return instance;
}

bool TetrisLogicHandler::isOpenTable(int8_t roomId, int8_t boardId)
{
    const auto open = GameController::openTable(TetrisCommand::kGameId);
    return open && open->roomId == roomId && open->boardId == boardId;
}

std::shared_ptr<TwoPlayerTableOperations> TetrisLogicHandler::table()
{
    return GameController::twoPlayerScreen(GameController::Game::Tetris);
}

std::shared_ptr<TetrisTable> TetrisLogicHandler::tetrisTable() { return std::dynamic_pointer_cast<TetrisTable>(table()); }

int32_t TetrisLogicHandler::expPercent(int32_t dExp, int32_t expRequire)
{
    if (expRequire <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(dExp) * 100 / expRequire);
}

void TetrisLogicHandler::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    std::vector<std::shared_ptr<ChessPlayer>> players)
{
    platform::dispatchToMain([roomId, boardId, ownerId, money, players = std::move(players)] {
        GameController::PlayerList list(players.begin(), players.end());
        GameController::showTetrisScreenWithRoom(roomId, boardId, ownerId, money, std::move(list));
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

void TetrisLogicHandler::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([text, fromId] {
        if (auto screen = table())
            screen->onChatFromWithId(fromId, {}, text);
    });
}

void TetrisLogicHandler::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([kickedId] {
        if (auto screen = table())
            screen->playerLeaveWithId(kickedId);
        if (kickedId != myUserId())
            return;
        GameController::popTableScreen(GameController::Game::Tetris);
        UIController::setOkValue(DLG_KICKED);
        UIController::startOKDlg(tetrisText("VURO_youAreKicked"));
    });
}

void TetrisLogicHandler::onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player)
{
    platform::dispatchToMain([seat, player = std::move(player)] {
        PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
        if (auto screen = table())
            screen->setAtSeat(seat, player);
    });
}

void TetrisLogicHandler::onSomeOneLeaveBoardWithLeave(int32_t leaveId, int32_t newOwnerId)
{
    // Every later event's step is queued behind this one, so the seat is cleared
    // before any of them acts without the reading thread waiting for it.
    platform::dispatchToMain([leaveId, newOwnerId] {
        auto screen = table();
        if (!screen)
            return;
        screen->setOwnerWithNewOwner(newOwnerId);
        if (screen->isInBoard())
            screen->closeBoardWithInfo(tetrisText("VURO_opponentQuit"));
        else
            screen->setKindOfStart(0);
        screen->playerLeaveWithId(leaveId);
    });
}

void TetrisLogicHandler::onSomeOneReadyWithWhoId(int32_t userId, bool isReady)
{
    platform::dispatchToMain([userId, isReady] {
        if (auto screen = table())
            screen->setReadyWithId(userId, isReady);
    });
}

void TetrisLogicHandler::onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([money] {
        if (auto screen = table()) {
            screen->resetReady();
            screen->setMoney(money);
        }
    });
}

void TetrisLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<int8_t> bricks)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([bricks = std::move(bricks)]() mutable {
        if (auto screen = tetrisTable())
            screen->startWithBricks(std::move(bricks));
    });
}

void TetrisLogicHandler::onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([whoLose] {
        const std::string text = tetrisText(whoLose == myUserId() ? "VURO_youLoseTimeOut" : "VURO_youWinTimeOut");
        if (text == tetrisText("VURO_youWinTimeOut"))
            PlaySound::playSoundWin();
        if (auto screen = table())
            screen->closeBoardWithInfo(text);
    });
}

void TetrisLogicHandler::onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([] {
        UIController::setOkValue(DLG_DRAW_OFFER);
        UIController::startCancelOkDlg(tetrisText("VURO_oppWantDraw"), tetrisText("VURO_no"), tetrisText("VURO_OK"));
    });
}

void TetrisLogicHandler::onMatchResult(std::vector<MatchResultInfo> results)
{
    platform::dispatchToMain([results = std::move(results)]() mutable {
        const int32_t me = myUserId();
        auto myInfo = UIController::myInfo();
        auto screen = table();
        const MatchResultInfo* mine = nullptr;
        for (auto& result : results) {
            if (myInfo && result.ID() == me) {
                myInfo->addMoney(result.d_money());
                addExperience(*myInfo, result.d_exp());
                mine = &result;
            }
            if (!screen)
                continue;
            for (const auto& player : screen->players()) {
                if (!player || player->IDDB() != result.ID())
                    continue;
                result.setName(player->name());
                result.setAvatar(static_cast<int16_t>(player->avatar()));
                result.setD_exp_percent(expPercent(result.d_exp(), player->level().expRequire()));
                addExperience(*player, result.d_exp());
                player->addMoney(result.d_money());
            }
        }
        if (!mine)
            return;
        if (screen)
            screen->closeBoardWithInfo("");
        UIController::startReportDlg(*mine);
    });
}

// The signed-in player is the main thread's: whom the rows are for is asked there.
void TetrisLogicHandler::setRowsOfOpponentWithnDel(int32_t userId, int8_t rowsCleared)
{
    platform::dispatchToMain([userId, rowsCleared] {
        if (userId != myUserId())
            return;
        if (auto screen = tetrisTable())
            screen->setRowsOfOpponent(rowsCleared);
    });
}

void TetrisLogicHandler::readRowAddWithUserId(int32_t userId, std::vector<int8_t> holeColumns)
{
    if (holeColumns.empty())
        return;
    platform::dispatchToMain([userId, holeColumns = std::move(holeColumns)] {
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

void TetrisLogicHandler::getHeightFromServerWithHeight(int8_t height)
{
    platform::dispatchToMain([height] {
        if (auto screen = tetrisTable())
            screen->getHeightFromServerWithHeight(height);
    });
}

void TetrisLogicHandler::ReadLevelFromServerWithSpeed(int8_t level)
{
    platform::dispatchToMain([level] {
        if (auto screen = tetrisTable())
            screen->setSpeedWithSpeed(level);
    });
}

void TetrisLogicHandler::onBuzzWithContent(const std::string& text)
{
    platform::dispatchToMain([text] {
        if (auto screen = table())
            screen->onBuzzWithContent(text);
    });
}
