#include "games/poker/network/PokerLogicHandler.h"

#include "app/DialogKind.h"
#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/GameController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

namespace {

constexpr auto kPoker = GameController::Game::Poker;

int32_t signedInId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

struct Screens {
    std::shared_ptr<CardTableScreen> table;
    PokerScreen* poker = nullptr;
    explicit operator bool() const { return table && poker; }
};

Screens pokerScreens()
{
    auto table = GameController::cardScreen(kPoker);
    return { table, dynamic_cast<PokerScreen*>(table.get()) };
}

} // namespace

PokerLogicHandler& PokerLogicHandler::getInstance()
{
    static PokerLogicHandler instance;
    return instance;
}

void PokerLogicHandler::onScreen(Step step)
{
    platform::dispatchToMain([step = std::move(step)] {
        const Screens found = pokerScreens();
        if (found)
            step(*found.table, *found.poker);
    });
}

void PokerLogicHandler::onTable(int8_t roomId, int8_t boardId, Step step)
{
    onScreen([roomId, boardId, step = std::move(step)](CardTableScreen& table, PokerScreen& poker) {
        if (table.boardId() != boardId || table.roomId() != roomId)
            return;
        step(table, poker);
    });
}

// --- joining, leaving and the table's shared events ---

void PokerLogicHandler::onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money,
    PlayerList players)
{
    m_openTable.joined(roomId, boardId);
    platform::dispatchToMain([roomId, boardId, ownerId, money, players = std::move(players)]() mutable {
        GameController::showPokerScreenWithRoom(roomId, boardId, ownerId, money, std::move(players));
        if (auto table = GameController::cardScreen(kPoker))
            table->resetSeat();
    });
}

void PokerLogicHandler::onSomeOneJoinBoardWithSeat(int8_t seat, std::shared_ptr<Player> player)
{
    onScreen([seat, player = std::move(player)](CardTableScreen& table, PokerScreen& poker) {
        poker.setIsFirstMatch(true);
        player->setIsReady(false);
        table.setAtSeat(seat, player);
        table.resetSeat();
        PlaySound::playSoundWithSource(Resources::getInstance().com_player_join_board);
    });
}

void PokerLogicHandler::onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId)
{
    // The next command is read only once the seat is empty on the screen.
    const bool done = platform::dispatchToMainAndWait(
        [leaveId, newOwnerId] {
            const Screens found = pokerScreens();
            if (!found)
                return;
            found.poker->onLeaveBoard(leaveId);
            found.table->setOwnerWithNewOwner(newOwnerId);
            found.table->resetSeat();
        },
        kLeaveHandOffSeconds);
    if (!done)
        platform::Log::format("leave of user %d: the main thread did not answer in time", leaveId);
}

void PokerLogicHandler::onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onScreen([text = std::move(text), from](CardTableScreen& table, PokerScreen&) {
        table.onChatFromWithId(from, {}, text);
    });
}

void PokerLogicHandler::onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    platform::dispatchToMain([this, kickedId] { callKick(kickedId); });
}

void PokerLogicHandler::callKick(int32_t kickedId)
{
    const Screens found = pokerScreens();
    if (!found)
        return;
    found.table->playerLeaveWithId(kickedId);
    if (kickedId != signedInId()) {
        found.table->resetSeat();
        return;
    }
    // Pops the table when it is on top, else back to the screen beneath it; when
    // the table is on no place of the stack nothing is popped.
    GameController::popTableScreen(kPoker);
    UIController::setKinkOfDialog(DLG_KICKED);
    UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_youAreKicked"));
    found.poker->removeAllPlayerCard();
}

void PokerLogicHandler::onStopGameWithRoomID(int8_t roomId, int8_t boardId)
{
    onTable(roomId, boardId, [](CardTableScreen&, PokerScreen& poker) { poker.onStopGame(); });
}

void PokerLogicHandler::onMoveErrorWithRoomeId(int8_t roomId, int8_t boardId, std::string info)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onScreen([info = std::move(info)](CardTableScreen&, PokerScreen& poker) { poker.moveErrorWithInfo(info); });
}

void PokerLogicHandler::onBuzzWithContent(std::string text)
{
    onScreen([text = std::move(text)](CardTableScreen& table, PokerScreen&) { table.onBuzzWithContent(text); });
}

// --- the hand ---

void PokerLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, PokerScreen::Start start)
{
    if (!m_openTable.isOpen(roomId, boardId))
        return;
    onScreen([start = std::move(start)](CardTableScreen&, PokerScreen& poker) { poker.start(start); });
}

void PokerLogicHandler::onChipsActionWithRoomId(int8_t roomId, int8_t boardId, int8_t action, int32_t cur,
    int32_t money, int32_t stack, int32_t next, Ids actions)
{
    onTable(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        switch (action) {
        case 1: poker.onBetWithCurUser(cur, money, stack, next, actions); break;
        case 2: poker.onRaiseWithCurUser(cur, money, stack, next, actions); break;
        case 3: poker.onCallWithCurUser(cur, money, stack, next, actions); break;
        default: poker.onAllInWithCurUser(cur, money, stack, next, actions); break;
        }
    });
}

void PokerLogicHandler::onCheckWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, int32_t next, Ids actions)
{
    onTable(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        poker.onCheckWithCurUser(cur, next, actions);
    });
}

void PokerLogicHandler::onFoldWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, int32_t stack, int32_t next,
    Ids actions)
{
    onTable(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        poker.onFoldWithCurUser(cur, stack, next, actions);
    });
}

void PokerLogicHandler::onFlopWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, Cards flop, int32_t lengthPot,
    Ids pots)
{
    onTable(roomId, boardId, [=, flop = std::move(flop), pots = std::move(pots)](CardTableScreen&, PokerScreen& poker) {
        poker.onFlopWithCurUser(cur, flop, lengthPot, pots);
    });
}

void PokerLogicHandler::onStreetCardWithRoomId(int8_t roomId, int8_t boardId, bool river, int32_t cur, int8_t card,
    int32_t lengthPot, Ids pots)
{
    onTable(roomId, boardId, [=, pots = std::move(pots)](CardTableScreen&, PokerScreen& poker) {
        if (river)
            poker.onRiverWithCurUser(cur, card, lengthPot, pots);
        else
            poker.onTurnWithCurUser(cur, card, lengthPot, pots);
    });
}

void PokerLogicHandler::onStackWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t stack)
{
    onTable(roomId, boardId, [=](CardTableScreen&, PokerScreen& poker) { poker.onStackWithUserID(userId, stack); });
}

void PokerLogicHandler::onPlayingWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t cardLength,
    Cards community, Ids users, Ids stacks, Ids odds)
{
    onTable(roomId, boardId,
        [=, community = std::move(community), users = std::move(users), stacks = std::move(stacks),
            odds = std::move(odds)](CardTableScreen&, PokerScreen& poker) {
            poker.onPlayingWithID(userId, cardLength, community, users, stacks, odds);
        });
}

void PokerLogicHandler::onShowdownWithRoomId(int8_t roomId, int8_t boardId, int32_t exp, std::string decs,
    int32_t winnerID, int32_t winMoney, int32_t stack, Cards cards)
{
    onTable(roomId, boardId,
        [=, decs = std::move(decs), cards = std::move(cards)](CardTableScreen&, PokerScreen& poker) {
            poker.onShowdownWithExp(exp, decs, winnerID, winMoney, stack, cards);
        });
}

void PokerLogicHandler::onJoinBoardtWithRoomId(int8_t roomId, int8_t boardId, Ids users, Ids stacks)
{
    onTable(roomId, boardId, [users = std::move(users), stacks = std::move(stacks)](CardTableScreen&, PokerScreen& poker) {
        poker.onJoinBoardtWithUserID(users, stacks);
    });
}

void PokerLogicHandler::onSelfResultWithRoomId(int8_t roomId, int8_t boardId, std::string pokerHand, Cards cards)
{
    onTable(roomId, boardId,
        [hand = std::move(pokerHand), cards = std::move(cards)](CardTableScreen&, PokerScreen& poker) {
            poker.onSelfResultWithPokerHand(hand, cards);
        });
}

void PokerLogicHandler::onLastPotWithRoomId(int8_t roomId, int8_t boardId, Ids pots)
{
    onTable(roomId, boardId, [pots = std::move(pots)](CardTableScreen&, PokerScreen& poker) { poker.onLastPot(pots); });
}

void PokerLogicHandler::onObserverWithRoomId(int8_t roomId, int8_t boardId, int32_t userId)
{
    onTable(roomId, boardId, [userId](CardTableScreen&, PokerScreen& poker) { poker.onObserver(userId); });
}

void PokerLogicHandler::onFullBoardWithRoomId(int8_t roomId, int8_t boardId)
{
    onTable(roomId, boardId, [](CardTableScreen&, PokerScreen& poker) { poker.onFullBoard(); });
}

void PokerLogicHandler::onSitWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int8_t seat)
{
    onTable(roomId, boardId, [=](CardTableScreen&, PokerScreen& poker) { poker.onSit(userId, seat); });
}

void PokerLogicHandler::onStandUpWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t nextId,
    int8_t seat, Ids actions)
{
    onTable(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        poker.onStandUp(userId, nextId, seat, actions);
    });
}

void PokerLogicHandler::onOverMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t userId)
{
    onTable(roomId, boardId, [userId](CardTableScreen&, PokerScreen& poker) { poker.onOverMoney(userId); });
}

void PokerLogicHandler::onResultWithRoomId(int8_t roomId, int8_t boardId, Ids users, Ids stacks)
{
    onTable(roomId, boardId, [users = std::move(users), stacks = std::move(stacks)](CardTableScreen&, PokerScreen& poker) {
        poker.onResult(users, stacks);
    });
}
