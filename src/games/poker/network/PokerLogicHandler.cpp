/*
 * Passes each Poker event on to the open PokerScreen, in two groups. The overrides answer the
 * events that card tables share: the base class calls them with a table, which they cast to
 * PokerScreen. The on...WithRoomId methods are called by PokerMessageHandler with values already
 * read from a message; they pack these into a lambda and hand it to onGameForTable, which gets the
 * room and board as well. No hand state is kept here, so a method's work ends once its lambda is
 * handed over.
 */
#include "games/poker/network/PokerLogicHandler.h"

#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "lobby/LobbyCommand.h"

namespace {

// Builds the settings that make the shared events behave as Poker's. The constructor passes the
// result straight to the base class, so this must not depend on the handler itself, which does not
// exist yet at that point.
CardTableEvents::Options pokerOptions()
{
    CardTableEvents::Options options;
    options.reads = CardTableEvents::kMoveError;
    // The address of a template instance lets the shared code make seat records of type
    // TienLenPlayer without naming that type. Code that casts a Poker seat must expect this type.
    options.makeSeat = &CardTableEvents::seatRecord<TienLenPlayer>;
    // The seats' readiness is no part of a Poker table.
    options.takesSeatsAtJoin = false;
    options.joinSound = CardTableEvents::JoinSound::AfterSeating;
    options.leaveReadiness = CardTableEvents::LeaveReadiness::Kept;
    // Each entry pairs a command with the text logged for it. SC_MOVE_ERROR has a line here
    // because the move error is also asked for in reads above.
    options.logLines = { { LobbyCommand::SC_JOINBOARD_SUCCESS, "JOIN BOARD POKER" }, { LobbyCommand::SC_KICK, "KICK POKER" },
        { LobbyCommand::SC_SOMEONE_JOINBOARD, "SOMEONE JOIN BOARD POKER" },
        { LobbyCommand::SC_SOMEONE_LEAVEBOARD, "SOMEONE LEAVE BOARD POKER" },
        { LobbyCommand::SC_MOVE_ERROR, "MOVE ERROR POKER" } };
    return options;
}

} // namespace

// The game id given here is the same kPokerGame that PokerMessageHandler gives its own base class,
// so both halves speak for one game.
PokerLogicHandler::PokerLogicHandler() : CardTableEvents(PokerMessageHandler::kPokerGame, pokerOptions()) { }

// The static local is built on the first call, and the language makes that safe even when two
// threads arrive together. The returned reference stays valid until the program's static objects
// are destroyed.
PokerLogicHandler& PokerLogicHandler::getInstance()
{
    static PokerLogicHandler instance;
    return instance;
}

bool PokerLogicHandler::isGameScreen(CardTableScreen& table) const
{
    // The pointer form of the cast gives null for another kind of screen, so this answers false
    // without throwing. The overrides below use the reference form, which throws std::bad_cast, so
    // they need a table that passes this test.
    return dynamic_cast<PokerScreen*>(&table) != nullptr;
}

// --- the shared events' Poker parts ---

void PokerLogicHandler::someoneJoins(CardTableScreen& table) { dynamic_cast<PokerScreen&>(table).setIsFirstMatch(true); }

void PokerLogicHandler::removeLeaver(CardTableScreen& table, int32_t leaveId)
{
    dynamic_cast<PokerScreen&>(table).onLeaveBoard(leaveId);
}

void PokerLogicHandler::kickedOut(CardTableScreen& table) { dynamic_cast<PokerScreen&>(table).removeAllPlayerCard(); }

void PokerLogicHandler::moveRefused(CardTableScreen& table, const std::string& info)
{
    dynamic_cast<PokerScreen&>(table).moveErrorWithInfo(info);
}

// PokerMessageHandler calls this for both SC_STOP_GAME and SC_LEAVE_BOARD, so the screen's
// onStopGame cannot tell which of the two commands came.
void PokerLogicHandler::onStopGameWithRoomID(int8_t roomId, int8_t boardId)
{
    onGameForTable<PokerScreen>(roomId, boardId, [](CardTableScreen&, PokerScreen& poker) { poker.onStopGame(); });
}

// --- the hand ---

void PokerLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, PokerScreen::Start start)
{
    // This test runs at once on the calling thread, and a start for another table ends here. The
    // later lambda goes through onGame, which is given no room or board, so removing this line
    // would let any table's start through.
    if (!isOpenTable(roomId, boardId))
        return;
    // The start data is moved into the lambda because the parameter is gone when this method
    // returns, while the lambda may run later. Inside the lambda the captured copy is const, so
    // the screen cannot empty it by moving from it.
    onGame<PokerScreen>([start = std::move(start)](CardTableScreen&, PokerScreen& poker) { poker.start(start); });
}

void PokerLogicHandler::onChipsActionWithRoomId(int8_t roomId, int8_t boardId, int8_t action, int32_t cur,
    int32_t money, int32_t stack, int32_t next, Ids actions)
{
    // The numbers are captured by value and the list by move, so nothing refers to this call's
    // parameters afterwards. The methods below follow the same pattern; a capture by reference
    // would dangle.
    onGameForTable<PokerScreen>(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        switch (action) {
        case 1: poker.onBetWithCurUser(cur, money, stack, next, actions); break;
        case 2: poker.onRaiseWithCurUser(cur, money, stack, next, actions); break;
        case 3: poker.onCallWithCurUser(cur, money, stack, next, actions); break;
        // PokerMessageHandler sends only 1, 2, 3 or 6 here, so 6 is what reaches this branch.
        // Another caller's number, such as 4, would also be played as an all in.
        default: poker.onAllInWithCurUser(cur, money, stack, next, actions); break;
        }
    });
}

void PokerLogicHandler::onCheckWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, int32_t next, Ids actions)
{
    onGameForTable<PokerScreen>(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        poker.onCheckWithCurUser(cur, next, actions);
    });
}

void PokerLogicHandler::onFoldWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, int32_t stack, int32_t next,
    Ids actions)
{
    onGameForTable<PokerScreen>(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        poker.onFoldWithCurUser(cur, stack, next, actions);
    });
}

// lengthPot is the pot count as the message gave it, not pots.size(). A count of 2 comes with two
// pots, but a count of -1 comes as -1 with an empty list.
void PokerLogicHandler::onFlopWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, Cards flop, int32_t lengthPot,
    Ids pots)
{
    onGameForTable<PokerScreen>(roomId, boardId, [=, flop = std::move(flop), pots = std::move(pots)](CardTableScreen&, PokerScreen& poker) {
        poker.onFlopWithCurUser(cur, flop, lengthPot, pots);
    });
}

void PokerLogicHandler::onStreetCardWithRoomId(int8_t roomId, int8_t boardId, bool river, int32_t cur, int8_t card,
    int32_t lengthPot, Ids pots)
{
    onGameForTable<PokerScreen>(roomId, boardId, [=, pots = std::move(pots)](CardTableScreen&, PokerScreen& poker) {
        // The turn and the river carry the same fields and differ only in the screen method
        // called, so one flag chosen by the message handler is enough.
        if (river)
            poker.onRiverWithCurUser(cur, card, lengthPot, pots);
        else
            poker.onTurnWithCurUser(cur, card, lengthPot, pots);
    });
}

void PokerLogicHandler::onStackWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t stack)
{
    onGameForTable<PokerScreen>(roomId, boardId, [=](CardTableScreen&, PokerScreen& poker) { poker.onStackWithUserID(userId, stack); });
}

// users, stacks and odds are parallel lists: index i in each belongs to the same player.
// PokerMessageHandler fills them together, so they have equal length, and cardLength is the count
// it used to read community.
void PokerLogicHandler::onPlayingWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t cardLength,
    Cards community, Ids users, Ids stacks, Ids odds)
{
    onGameForTable<PokerScreen>(roomId, boardId,
        [=, community = std::move(community), users = std::move(users), stacks = std::move(stacks),
            odds = std::move(odds)](CardTableScreen&, PokerScreen& poker) {
            poker.onPlayingWithID(userId, cardLength, community, users, stacks, odds);
        });
}

void PokerLogicHandler::onShowdownWithRoomId(int8_t roomId, int8_t boardId, int32_t exp, std::string decs,
    int32_t winnerID, int32_t winMoney, int32_t stack, Cards cards)
{
    onGameForTable<PokerScreen>(roomId, boardId,
        [=, decs = std::move(decs), cards = std::move(cards)](CardTableScreen&, PokerScreen& poker) {
            poker.onShowdownWithExp(exp, decs, winnerID, winMoney, stack, cards);
        });
}

void PokerLogicHandler::onJoinBoardtWithRoomId(int8_t roomId, int8_t boardId, Ids users, Ids stacks)
{
    onGameForTable<PokerScreen>(roomId, boardId, [users = std::move(users), stacks = std::move(stacks)](CardTableScreen&, PokerScreen& poker) {
        poker.onJoinBoardtWithUserID(users, stacks);
    });
}

void PokerLogicHandler::onSelfResultWithRoomId(int8_t roomId, int8_t boardId, std::string pokerHand, Cards cards)
{
    onGameForTable<PokerScreen>(roomId, boardId,
        [hand = std::move(pokerHand), cards = std::move(cards)](CardTableScreen&, PokerScreen& poker) {
            poker.onSelfResultWithPokerHand(hand, cards);
        });
}

void PokerLogicHandler::onLastPotWithRoomId(int8_t roomId, int8_t boardId, Ids pots)
{
    onGameForTable<PokerScreen>(roomId, boardId, [pots = std::move(pots)](CardTableScreen&, PokerScreen& poker) { poker.onLastPot(pots); });
}

void PokerLogicHandler::onObserverWithRoomId(int8_t roomId, int8_t boardId, int32_t userId)
{
    onGameForTable<PokerScreen>(roomId, boardId, [userId](CardTableScreen&, PokerScreen& poker) { poker.onObserver(userId); });
}

void PokerLogicHandler::onFullBoardWithRoomId(int8_t roomId, int8_t boardId)
{
    onGameForTable<PokerScreen>(roomId, boardId, [](CardTableScreen&, PokerScreen& poker) { poker.onFullBoard(); });
}

void PokerLogicHandler::onSitWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int8_t seat)
{
    onGameForTable<PokerScreen>(roomId, boardId, [=](CardTableScreen&, PokerScreen& poker) { poker.onSit(userId, seat); });
}

// actions holds the Ints left at the end of the message and may be empty.
void PokerLogicHandler::onStandUpWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t nextId,
    int8_t seat, Ids actions)
{
    onGameForTable<PokerScreen>(roomId, boardId, [=, actions = std::move(actions)](CardTableScreen&, PokerScreen& poker) {
        poker.onStandUp(userId, nextId, seat, actions);
    });
}

void PokerLogicHandler::onOverMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t userId)
{
    onGameForTable<PokerScreen>(roomId, boardId, [userId](CardTableScreen&, PokerScreen& poker) { poker.onOverMoney(userId); });
}

void PokerLogicHandler::onResultWithRoomId(int8_t roomId, int8_t boardId, Ids users, Ids stacks)
{
    onGameForTable<PokerScreen>(roomId, boardId, [users = std::move(users), stacks = std::move(stacks)](CardTableScreen&, PokerScreen& poker) {
        poker.onResult(users, stacks);
    });
}
