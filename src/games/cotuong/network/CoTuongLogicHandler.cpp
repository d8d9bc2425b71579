#include "games/cotuong/network/CoTuongLogicHandler.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

#include <algorithm>

namespace {

constexpr int32_t kNobody = -1;

std::string coTuongText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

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

CoTuongLogicHandler& CoTuongLogicHandler::getInstance()
{
    static CoTuongLogicHandler instance;
    return instance;
}

bool CoTuongLogicHandler::isOpenTable(int8_t roomId, int8_t boardId)
{
    const auto open = GameController::openTable(CoTuongCommand::kGameId);
    return open && open->roomId == roomId && open->boardId == boardId;
}

std::shared_ptr<TwoPlayerTableOperations> CoTuongLogicHandler::table()
{
    return GameController::twoPlayerScreen(GameController::Game::CoTuong);
}

int32_t CoTuongLogicHandler::expPercent(int32_t dExp, int32_t expRequire)
{
    // A record whose experience was never set has no level; dividing by its
    // need of 0 would end the program.
    if (expRequire <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<int64_t>(dExp) * 100 / expRequire);
}

void CoTuongLogicHandler::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    std::vector<std::shared_ptr<ChessPlayer>> players)
{
    platform::dispatchToMain([roomId, boardId, ownerId, money, players = std::move(players)] {
        const int32_t me = myUserId();
        auto myInfo = UIController::myInfo();
        for (const auto& player : players) {
            if (myInfo && player->IDDB() == me) {
                myInfo->setExp(player->exp());
                myInfo->setMoney(player->money());
            }
        }
        GameController::PlayerList list(players.begin(), players.end());
        GameController::showCoTuongScreenWithRoom(roomId, boardId, ownerId, money, std::move(list));
        for (const auto& player : players) {
            if (player->IDDB() == ownerId)
                player->setIsReady(true);
            if (myInfo && player->IDDB() == me)
                myInfo->setMoney(player->money());
        }
        if (auto screen = table())
            screen->switchToMe();
    });
}

void CoTuongLogicHandler::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, const std::string& text, int32_t fromId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([text, fromId] {
        if (auto screen = table())
            screen->onChatFromWithId(fromId, {}, text);
    });
}

void CoTuongLogicHandler::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([kickedId] {
        if (auto screen = table())
            screen->playerLeaveWithId(kickedId);
        if (kickedId != myUserId())
            return;
        // The server has already taken the user off the table: nothing is sent.
        GameController::popTableScreen(GameController::Game::CoTuong);
        UIController::setOkValue(DLG_KICKED);
        UIController::startOKDlg(coTuongText("VURO_youAreKicked"));
    });
}

void CoTuongLogicHandler::onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<ChessPlayer> player)
{
    platform::dispatchToMain([seat, player = std::move(player)] {
        PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
        if (auto screen = table())
            screen->setAtSeat(seat, player);
    });
}

void CoTuongLogicHandler::onSomeOneLeaveBoardWithLeave(int32_t leaveId, int32_t newOwnerId)
{
    // Every later event's step is queued behind this one, so the seat is cleared
    // before any of them acts without the reading thread waiting for it.
    platform::dispatchToMain([leaveId, newOwnerId] {
        auto screen = table();
        if (!screen)
            return;
        screen->setOwnerWithNewOwner(newOwnerId);
        if (screen->isInBoard())
            screen->closeBoardWithInfo(coTuongText("VURO_opponentQuit"));
        else
            screen->setKindOfStart(0);
        screen->playerLeaveWithId(leaveId);
    });
}

void CoTuongLogicHandler::onSomeOneReadyWithWhoId(int32_t userId, bool isReady)
{
    platform::dispatchToMain([userId, isReady] {
        if (auto screen = table())
            screen->setReadyWithId(userId, isReady);
    });
}

void CoTuongLogicHandler::onOwnerSetMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t money)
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

void CoTuongLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMoveFirst, int32_t interval,
    int32_t ownerQuotaTime, int32_t clientQuotaTime)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([whoMoveFirst, interval, ownerQuotaTime, clientQuotaTime] {
        auto screen = table();
        if (!screen)
            return;
        for (const auto& entry : screen->players()) {
            if (auto player = std::dynamic_pointer_cast<ChessPlayer>(entry))
                player->setQuotaTime(player->IDDB() == screen->ownerID() ? ownerQuotaTime : clientQuotaTime);
        }
        screen->startWithMoveFirst(whoMoveFirst, interval);
    });
}

void CoTuongLogicHandler::onMoveCaroWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, int8_t from, int8_t to,
    int32_t nextMove, int32_t remainTime)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([whoMove, from, to, nextMove, remainTime] {
        auto screen = table();
        if (!screen)
            return;
        if (auto mover = screen->getPlayerWithID(whoMove))
            mover->setQuotaTime(remainTime);
        screen->moveWithWho(whoMove, from, to, nextMove);
    });
}

void CoTuongLogicHandler::onMoveAndWinWithRoomId(int8_t, int8_t, int32_t whoWin, int8_t from, int8_t to)
{
    // The winning move ends the open table whatever table it names.
    platform::dispatchToMain([whoWin, from, to] {
        auto screen = table();
        if (!screen)
            return;
        screen->moveWithWho(whoWin, from, to, kNobody);
        if (whoWin == myUserId())
            PlaySound::playSoundWin();
        screen->closeBoardWithInfo(Util::format(coTuongText("VURO_whoWin"), { screen->findNameWithId(whoWin) }));
    });
}

void CoTuongLogicHandler::endGame(const std::string& text, bool winSound)
{
    if (winSound)
        PlaySound::playSoundWin();
    if (auto screen = table())
        screen->closeBoardWithInfo(text);
}

void CoTuongLogicHandler::onForceLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoLose] {
        const bool iLost = whoLose == myUserId();
        endGame(coTuongText(iLost ? "VURO_youLoseTimeOut" : "VURO_youWinTimeOut"), !iLost);
    });
}

void CoTuongLogicHandler::onOpponentWantDrawWithRoomId(int8_t roomId, int8_t boardId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([] {
        UIController::setOkValue(DLG_DRAW_OFFER);
        UIController::startCancelOkDlg(coTuongText("VURO_oppWantDraw"), coTuongText("VURO_no"), coTuongText("VURO_OK"));
    });
}

void CoTuongLogicHandler::onGameDrawWithRoomId(int8_t roomId, int8_t boardId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([] {
        auto screen = table();
        if (!screen)
            return;
        screen->closeBoardWithInfo(coTuongText("VURO_gameDraw"));
        screen->setDrawButtonTitle(coTuongText("VURO_pleaseDraw"));
    });
}

void CoTuongLogicHandler::onDenyDrawWithRoomId(int8_t roomId, int8_t boardId)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([] {
        if (auto screen = table()) {
            screen->setIsDrawing(false);
            screen->setDrawButtonTitle(coTuongText("VURO_pleaseDraw"));
        }
        UIController::startOKDlg(coTuongText("VURO_oppNotAgree"));
    });
}

void CoTuongLogicHandler::onWantLoseWithRoomId(int8_t roomId, int8_t boardId, int32_t whoLose)
{
    if (!isOpenTable(roomId, boardId))
        return;
    platform::dispatchToMain([this, whoLose] {
        const bool iLost = whoLose == myUserId();
        if (!iLost)
            PlaySound::playSoundWin();
        if (auto screen = table())
            screen->setResignButtonTitle(coTuongText("VURO_pleaseLose"));
        endGame(coTuongText(iLost ? "VURO_youLose" : "VURO_youWin"), false);
    });
}

void CoTuongLogicHandler::onMatchResult(std::vector<MatchResultInfo> results)
{
    platform::dispatchToMain([results = std::move(results)]() mutable {
        const int32_t me = myUserId();
        auto myInfo = UIController::myInfo();
        auto screen = table();
        for (auto& result : results) {
            if (myInfo && result.ID() == me) {
                myInfo->addMoney(result.d_money());
                addExperience(*myInfo, result.d_exp());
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
        for (const auto& result : results) {
            if (result.ID() == me)
                UIController::startReportDlg(result);
        }
        if (screen)
            screen->resetReady();
    });
}

void CoTuongLogicHandler::onBuzzWithContent(const std::string& text)
{
    platform::dispatchToMain([text] {
        if (auto screen = table())
            screen->onBuzzWithContent(text);
    });
}
