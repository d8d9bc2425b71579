#include "games/phomMoi/network/PhomNewLogicHandler.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/GameController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

namespace {

int32_t signedInId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

} // namespace

PhomNewLogicHandler& PhomNewLogicHandler::getInstance()
{
    static PhomNewLogicHandler instance;
    return instance;
}

PhomNewLogicHandler::Screens PhomNewLogicHandler::screens()
{
    auto table = GameController::getPhomNewView();
    return { table, dynamic_cast<PhomNewScreen*>(table.get()) };
}

template <class Step>
void PhomNewLogicHandler::onMain(Step step)
{
    platform::dispatchToMain([step = std::move(step)]() mutable {
        const Screens found = screens();
        if (!found) {
            platform::Log::print("no Phỏm table screen for a table event");
            return;
        }
        step(*found.table, *found.phom);
    });
}

template <class Step>
void PhomNewLogicHandler::onMainForTable(int8_t roomId, int8_t boardId, Step step)
{
    onMain([roomId, boardId, step = std::move(step)](CardTableScreen& table, PhomNewScreen& phom) mutable {
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        step(table, phom);
    });
}

// --- joining and the other players ---

void PhomNewLogicHandler::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    PlayerList players)
{
    m_openTable.joined(roomId, boardId);
    platform::dispatchToMain([this, roomId, boardId, ownerId, money, players = std::move(players)]() mutable {
        joinGameSuccess(roomId, boardId, ownerId, money, std::move(players));
    });
}

void PhomNewLogicHandler::joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    PlayerList players)
{
    GameController::showPhomNewScreenWithRoom(roomId, boardId, ownerId, money, players);
    const Screens found = screens();
    if (!found)
        return;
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
    found.phom->setModeWithHas(false);
    found.table->resetSeat();
}

void PhomNewLogicHandler::onSomeOneJoinBoardWithSeat(int8_t seat, std::shared_ptr<Player> player)
{
    onMain([seat, player = std::move(player)](CardTableScreen& table, PhomNewScreen&) {
        player->setIsReady(false);
        table.setAtSeat(seat, player);
    });
}

void PhomNewLogicHandler::onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId)
{
    // The next command is read only once the seat is empty on the screen.
    const bool done = platform::dispatchToMainAndWait(
        [leaveId, newOwnerId] {
            const Screens found = screens();
            if (!found)
                return;
            found.table->playerLeaveWithId(leaveId);
            found.table->resetReady();
            found.table->setOwnerWithNewOwner(newOwnerId);
            found.table->resetSeat();
        },
        kLeaveHandOffSeconds);
    if (!done)
        platform::Log::format("leave of user %d: the main thread did not answer in time", leaveId);
}

void PhomNewLogicHandler::onSomeOneReadyWithId(int32_t userId, bool ready)
{
    onMain([userId, ready](CardTableScreen& table, PhomNewScreen&) {
        table.setReadyWithPlayerId(userId, ready);
        table.resetSeat();
    });
}

void PhomNewLogicHandler::onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([money](CardTableScreen&, PhomNewScreen& phom) { phom.setMoneyOnBoard(money); });
}

void PhomNewLogicHandler::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([text = std::move(text), from](CardTableScreen& table, PhomNewScreen&) {
        table.onChatFromWithId(from, {}, text);
    });
}

void PhomNewLogicHandler::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    platform::dispatchToMain([this, kickedId] { callKick(kickedId); });
}

void PhomNewLogicHandler::callKick(int32_t kickedId)
{
    const Screens found = screens();
    if (!found)
        return;
    found.table->playerLeaveWithId(kickedId);
    if (kickedId != signedInId()) {
        found.table->resetSeat();
        return;
    }
    // When the table is not on the navigation stack at all there is nothing to
    // leave: nothing is popped, so the screens the user is on stay, and the
    // dialog still tells him.
    GameController::popTableScreen(GameController::Game::PhomNew);
    UIController::setKinkOfDialog(DLG_KICKED);
    UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_youAreKicked"));
}

// --- the game ---

void PhomNewLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards,
    int32_t interval, int32_t whoMoveFirst, int32_t firstHa)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([cards = std::move(cards), interval, whoMoveFirst, firstHa](CardTableScreen& table, PhomNewScreen& phom) {
        for (const auto& record : table.players()) {
            if (record)
                record->setIsReady(false);
        }
        phom.start(interval, cards, whoMoveFirst, firstHa);
    });
}

void PhomNewLogicHandler::onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t currentP, int32_t firstP,
    int8_t cardFire, int8_t numCard)
{
    onMainForTable(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onFire(currentP, firstP, cardFire, numCard);
    });
}

void PhomNewLogicHandler::onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t curPlayer, int32_t firHa)
{
    onMainForTable(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) { phom.onSkipPlayer(curPlayer, firHa); });
}

void PhomNewLogicHandler::onFinish(int8_t roomId, int8_t boardId, int32_t userId, int32_t score,
    std::vector<int32_t> cardR)
{
    onMainForTable(roomId, boardId, [userId, score, cardR = std::move(cardR)](CardTableScreen&, PhomNewScreen& phom) {
        phom.onFinish(score, cardR, userId);
    });
}

void PhomNewLogicHandler::onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money,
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
    onMain([whoBonus, money, des = std::move(des)](CardTableScreen& table, PhomNewScreen&) {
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

void PhomNewLogicHandler::onMoveErrorWithRoomeId(int8_t roomId, int8_t boardId, std::string info)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onMain([info = std::move(info)](CardTableScreen&, PhomNewScreen& phom) { phom.moveErrorWithInfo(info); });
}

void PhomNewLogicHandler::onPlaying(int8_t roomId, int8_t boardId, int32_t interval, int32_t curPlayer,
    int32_t firPlayer, PhomPlayingState state)
{
    onMainForTable(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onPlaying(interval, curPlayer, firPlayer, state);
    });
}

void PhomNewLogicHandler::onGetCard(int8_t roomId, int8_t boardId, int32_t, int8_t cardGet)
{
    onMain([roomId, boardId, cardGet](CardTableScreen& table, PhomNewScreen& phom) {
        // A card drawn anywhere tells the table that a game is under way.
        table.setDisableReady(true);
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        phom.onGetCard(cardGet);
    });
}

void PhomNewLogicHandler::onEatCard(int8_t roomId, int8_t boardId, bool isEat, int32_t numEat, int32_t firHa,
    int8_t nCard)
{
    onMainForTable(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onEatCard(isEat, numEat, firHa, nCard);
    });
}

void PhomNewLogicHandler::onHaPhom(int8_t roomId, int8_t boardId, bool, PhomNewScreen::LaidDown mCard, bool isU,
    std::array<int32_t, 4>, int32_t)
{
    onMainForTable(roomId, boardId, [mCard, isU](CardTableScreen&, PhomNewScreen& phom) { phom.onHaPhom(mCard, isU); });
}

void PhomNewLogicHandler::onUWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int8_t u,
    PhomNewScreen::LaidDown cards, int32_t lenCard)
{
    onMainForTable(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onUWithUserID(userId, u, cards, lenCard);
    });
}

void PhomNewLogicHandler::onAddCard(int8_t roomId, int8_t boardId, int32_t userAdd, int8_t cardId,
    std::vector<int32_t> cardAdd)
{
    onMainForTable(roomId, boardId, [userAdd, cardId, cardAdd = std::move(cardAdd)](CardTableScreen&, PhomNewScreen& phom) {
        phom.onAddCard(userAdd, cardId, cardAdd);
    });
}

void PhomNewLogicHandler::onDenBai(int8_t roomId, int8_t boardId, int32_t winId, int32_t orderMoney)
{
    onMainForTable(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) { phom.onDenBai(winId, orderMoney); });
}

void PhomNewLogicHandler::onOnceWin(int8_t roomId, int8_t boardId, int32_t money)
{
    onMainForTable(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) { phom.onOnceWin(money); });
}

void PhomNewLogicHandler::onBuzzWithContent(std::string text)
{
    onMain([text = std::move(text)](CardTableScreen& table, PhomNewScreen&) { table.onBuzzWithContent(text); });
}
