#include "games/tienlen/network/TienLenLogicHandler.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/tienlen/network/TienLenScreen.h"
#include "games/tienlen/network/TienLenService.h"
#include "games/tienlen/rules/CardUtils.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <algorithm>

namespace {

int32_t signedInId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

std::string tableText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

TienLenLogicHandler::TienLenLogicHandler(GameController::Game game) : m_game(game) { }

TienLenLogicHandler& TienLenLogicHandler::getInstance()
{
    static TienLenLogicHandler instance(GameController::Game::TienLen);
    return instance;
}

bool TienLenLogicHandler::checkForceFinish(std::span<const uint8_t> dealt, bool newGame) const
{
    return games::CardUtils::checkForceFinishWithCards(dealt, newGame);
}

TienLenService& TienLenLogicHandler::service() const { return TienLenService::getInstance(); }

TienLenLogicHandler::Screens TienLenLogicHandler::screens() const
{
    auto table = GameController::cardScreen(m_game);
    return { table, dynamic_cast<TienLenScreen*>(table.get()) };
}

template <class Step>
void TienLenLogicHandler::onMain(Step step)
{
    platform::dispatchToMain([this, step = std::move(step)]() mutable {
        const Screens found = screens();
        if (!found) {
            platform::Log::format("no table screen of game %d for a table event", GameController::gameId(m_game));
            return;
        }
        step(*found.table, *found.tienLen);
    });
}

// --- joining and the other players ---

void TienLenLogicHandler::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    PlayerList players)
{
    m_openTable.joined(roomId, boardId);
    platform::dispatchToMain([this, roomId, boardId, ownerId, money, players = std::move(players)]() mutable {
        joinGameSuccess(roomId, boardId, ownerId, money, std::move(players));
    });
}

void TienLenLogicHandler::joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    PlayerList players)
{
    GameController::showScreen(m_game, roomId, boardId, ownerId, money, players);
    const Screens found = screens();
    if (!found)
        return;
    found.tienLen->setIsFirstMatch(true);
    found.table->setDisableReady(false);
    auto me = UIController::myInfo();
    for (const auto& record : found.table->players()) {
        if (!record)
            continue;
        if (record->IDDB() == ownerId)
            record->setIsReady(true);
        if (me && record->IDDB() == me->IDDB())
            me->setMoney(record->money());
    }
    found.tienLen->setModeWithHas(false);
    found.table->resetSeat();
}

void TienLenLogicHandler::onSomeOneJoinBoardWithSeat(int8_t seat, std::shared_ptr<Player> player)
{
    onMain([this, seat, player = std::move(player)](CardTableScreen& table, TienLenScreen& tienLen) {
        PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
        if (firstMatchFollowsTheTable())
            tienLen.setIsFirstMatch(true);
        player->setIsReady(false);
        table.setAtSeat(seat, player);
        table.resetSeat();
    });
}

void TienLenLogicHandler::onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId)
{
    // The next command is read only once the seat is empty on the screen.
    const bool done = platform::dispatchToMainAndWait(
        [this, leaveId, newOwnerId] {
            const Screens found = screens();
            if (!found)
                return;
            if (firstMatchFollowsTheTable())
                found.tienLen->setIsFirstMatch(true);
            found.table->playerLeaveWithId(leaveId);
            found.table->resetReady();
            found.table->setOwnerWithNewOwner(newOwnerId);
            found.table->resetSeat();
        },
        kLeaveHandOffSeconds);
    if (!done)
        platform::Log::format("leave of user %d: the main thread did not answer in time", leaveId);
}

void TienLenLogicHandler::onSomeOneReadyWithId(int32_t userId, bool ready)
{
    onMain([userId, ready](CardTableScreen& table, TienLenScreen&) {
        table.setReadyWithPlayerId(userId, ready);
        table.resetSeat();
    });
}

void TienLenLogicHandler::onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([money](CardTableScreen&, TienLenScreen& tienLen) { tienLen.setMoneyOnBoard(money); });
}

void TienLenLogicHandler::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([text = std::move(text), from](CardTableScreen& table, TienLenScreen&) {
        table.onChatFromWithId(from, {}, text);
    });
}

void TienLenLogicHandler::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    platform::dispatchToMain([this, kickedId] { callKick(kickedId); });
}

void TienLenLogicHandler::callKick(int32_t kickedId)
{
    const Screens found = screens();
    if (!found)
        return;
    found.table->playerLeaveWithId(kickedId);
    if (kickedId != signedInId()) {
        found.table->resetSeat();
        return;
    }
    auto screen = std::dynamic_pointer_cast<platform::ViewController>(GameController::screen(m_game));
    auto* navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) {
        const auto& stack = navigation->viewControllers();
        if (!stack.empty() && stack.back() == screen) {
            navigation->popViewController(true);
        } else {
            // A popup screen lies above the table: go back to the one beneath the table.
            const auto it = std::find(stack.rbegin(), stack.rend(), screen);
            if (it != stack.rend() && std::next(it) != stack.rend())
                navigation->popToViewController(**std::next(it), true);
        }
    }
    UIController::setKinkOfDialog(DLG_KICKED);
    UIController::startOKDlg(tableText("VURO_youAreKicked"));
}

// --- the game ---

void TienLenLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards,
    int32_t interval, int32_t whoMoveFirst)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    platform::dispatchToMain([this, cards = std::move(cards), interval, whoMoveFirst, roomId, boardId]() mutable {
        startGame(std::move(cards), interval, whoMoveFirst, roomId, boardId);
    });
}

void TienLenLogicHandler::startGame(std::vector<uint8_t> cards, int32_t interval, int32_t whoMoveFirst, int8_t roomId,
    int8_t boardId)
{
    const Screens found = screens();
    if (!found)
        return;
    // Read before the screen starts the game: the northern screen clears it then.
    // The flag belongs to the screen, so it is read here on the main thread, after
    // every earlier join and leave has reached it.
    const bool firstMatch = found.tienLen->isFirstMatch();
    for (const auto& record : found.table->players()) {
        if (record)
            record->setIsReady(false);
    }
    found.tienLen->startWithWhoMoveFirst(whoMoveFirst, interval, cards);

    int claims = checkForceFinish(cards, firstMatch) ? 1 : 0;
    claims += extraClaims(cards, firstMatch, whoMoveFirst);
    for (int i = 0; i < claims; ++i)
        service().forceFinishWithRoomId(roomId, boardId);
}

void TienLenLogicHandler::onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<uint8_t> cards,
    int32_t nextMove)
{
    onMain([roomId, boardId, whoMove, cards = std::move(cards), nextMove](CardTableScreen& table, TienLenScreen& tienLen) {
        // A move anywhere tells the table that a game is under way.
        table.setDisableReady(true);
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        tienLen.moveWithPlayerId(whoMove, cards, nextMove);
    });
}

void TienLenLogicHandler::onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t whoSkip, int32_t nextMove,
    bool clearCurrentCards)
{
    onMain([roomId, boardId, whoSkip, nextMove, clearCurrentCards](CardTableScreen& table, TienLenScreen& tienLen) {
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        tienLen.skipWithWho(whoSkip, nextMove, clearCurrentCards);
    });
}

void TienLenLogicHandler::onStopGameWithRoomId(int8_t, int8_t, int32_t whoShowCard, std::vector<uint8_t> cardsShow)
{
    // The end of a game reaches the open table whatever room and board it names.
    onMain([this, whoShowCard, cardsShow = std::move(cardsShow)](CardTableScreen& table, TienLenScreen& tienLen) {
        table.setDisableReady(false);
        if (firstMatchFollowsTheTable())
            tienLen.setIsFirstMatch(false);
        table.stopGame();
        if (whoShowCard != -1)
            tienLen.showCardsWithWho(whoShowCard, cardsShow);
    });
}

void TienLenLogicHandler::onSomeOneFinishWithRoomId(int8_t roomId, int8_t boardId, int32_t whoFinish, int8_t position,
    int32_t money, int32_t exp)
{
    onMain([=](CardTableScreen& table, TienLenScreen& tienLen) {
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        tienLen.finishWithWho(whoFinish, position, money, exp);
    });
}

void TienLenLogicHandler::onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money,
    std::string des)
{
    if (money == 0)
        return;
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    if (whoBonus == signedInId()) {
        if (auto me = UIController::myInfo())
            me->addMoney(money);
    }
    onMain([whoBonus, money, des = std::move(des)](CardTableScreen& table, TienLenScreen&) {
        bool seated = false;
        for (const auto& record : table.players())
            seated = seated || (record && record->IDDB() == whoBonus);
        if (!seated)
            return;
        table.onChatFromWithId(whoBonus, {}, des);
        table.showFlyTextWirhFromId(whoBonus, money);
        table.updateMoneyForPlayer(whoBonus, money);
    });
}

void TienLenLogicHandler::onForceFinishWithRoomId(int8_t roomId, int8_t boardId, CardInfo forceFinishCards)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([info = std::move(forceFinishCards)](CardTableScreen& table, TienLenScreen& tienLen) {
        table.stopGame();
        tienLen.showCardsWithWho(info.owner, info.cards);
        table.onChatFromWithId(info.owner, {}, Util::format("%@", { tableText("VURO_forceFinish") }));
        for (const auto& record : table.players()) {
            if (record)
                record->setFinishPosition(record->IDDB() == info.owner ? 4 : 3);
        }
    });
}

void TienLenLogicHandler::onMoveErrorWithRoomeId(int8_t roomId, int8_t boardId, std::string info)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([info = std::move(info)](CardTableScreen&, TienLenScreen& tienLen) { tienLen.moveErrorWithInfo(info); });
}

void TienLenLogicHandler::onBuzzWithContent(std::string text)
{
    onMain([text = std::move(text)](CardTableScreen& table, TienLenScreen&) { table.onBuzzWithContent(text); });
}
