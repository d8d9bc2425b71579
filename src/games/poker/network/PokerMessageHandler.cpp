/*
 * Turns Poker messages into calls on PokerLogicHandler. onGameMessage picks a reader by command
 * id; a move or a Poker command is then split again by its sub-command. Each reader takes the
 * fields in the order they lie in the message, since reading moves the message forward, and calls
 * the logic handler only when all its fields are read. A list without a count runs to the end of
 * the message, so it has to be read last.
 */
#include "games/poker/network/PokerMessageHandler.h"

#include "games/common/ui/GameController.h"
#include "games/poker/network/PokerLogicHandler.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

namespace {

using Ids = PokerScreen::Ids;
using Cards = PokerScreen::Cards;

// A card is -1 (hidden) or one of the 52 ids. Any other byte names no card
// (its picture number would be another card's): it is taken as a card not
// shown, and the rest of the command stands.
int8_t readCard(transport::Message& message)
{
    // The byte is held as signed, which is how hidden can be -1: a byte of 255 becomes -1, while
    // 200 becomes -56 and fails the range test below. The highest valid id is 51, so 52 is turned
    // into -1 too.
    const int8_t card = readByteField(message);
    if (card >= -1 && card <= 51)
        return card;
    platform::Log::format("card id %d outside the deck: shown as a back", card);
    return -1;
}

// Takes whatever is left as cards, one byte each, so it must follow all other fields. An id
// outside the deck still adds a -1 entry, so the list keeps its length and later cards keep their
// positions.
Cards readCardsToEnd(transport::Message& message)
{
    Cards cards;
    while (message.available())
        cards.push_back(readCard(message));
    return cards;
}

// Gives an empty list when nothing is left, so a message that ends after its fixed fields is still
// accepted.
Ids readIntsToEnd(transport::Message& message)
{
    Ids values;
    while (message.available())
        values.push_back(message.readInt());
    return values;
}

// Pairs while bytes remain; a pair cut in half drops the command.
void readPairsToEnd(transport::Message& message, Ids& first, Ids& second)
{
    // With five Ints left, two pairs are stored, then the fifth goes into first and the read for
    // second fails. The lists differ in length at that moment, but the caller has not yet passed
    // them on.
    while (message.available()) {
        first.push_back(message.readInt());
        second.push_back(message.readInt());
    }
}

// An Int count, then that many Ints; a count below 1 reads none.
Ids readCountedInts(transport::Message& message, int32_t& count)
{
    // The count goes back to the caller exactly as sent, even when negative, so it can differ from
    // the size of the returned list.
    count = message.readInt();
    Ids values;
    for (int32_t i = 0; i < count; ++i)
        values.push_back(message.readInt());
    return values;
}

// Commands 21 and 82 begin with the sub-command, then the room and board.
struct SubCommand {
    // The order of these fields matters: onMove and onPokerCommand unpack the struct by position
    // into sub, room and board. Swapping room and board here would swap them there with no compile
    // error, as the types are equal.
    int8_t sub = 0;
    int8_t room = 0;
    int8_t board = 0;
};

SubCommand readSubCommand(transport::Message& message)
{
    SubCommand head;
    // The sub-command lies before the room and board, so it must be read before readTable. The
    // other commands handled here start with the table directly and do not use this function.
    head.sub = readByteField(message);
    const auto table = SharedTableReader::readTable(message);
    head.room = table.roomId;
    head.board = table.boardId;
    return head;
}

} // namespace

// The Poker tables' title is Phỏm's text, as the server's lobby has it.
PokerMessageHandler::PokerMessageHandler(PokerLogicHandler& logic)
    : CardTableMessageHandler(kPokerGame, IBoardGridScreen::kPoker, logic), pokerLogicHandler(logic)
{
}

std::shared_ptr<PokerMessageHandler> PokerMessageHandler::getInstance()
{
    // PokerLogicHandler::getInstance() runs while this object is being built, so the logic handler
    // is finished first. Static objects are destroyed in reverse order, so the reference kept by
    // the message handler stays valid for its whole life.
    static const std::shared_ptr<PokerMessageHandler> instance(
        new PokerMessageHandler(PokerLogicHandler::getInstance()));
    return instance;
}

void PokerMessageHandler::registerWithGameController()
{
    // A function is registered, not the handler: forming this argument builds nothing, and the
    // single instance is made when getInstance first runs.
    GameController::setMessageHandler(kPokerGame, [] { return getInstance(); });
}

void PokerMessageHandler::onGameMessage(transport::Message& message)
{
    switch (message.commandId()) {
    // Both commands carry only a table here and have the same effect; just the log line tells them
    // apart.
    case SC_LEAVE_BOARD:
    case SC_STOP_GAME: {
        platform::Log::print(message.commandId() == SC_STOP_GAME ? "SC_STOP_GAME" : "SC_LEAVE_BOARD");
        const auto table = SharedTableReader::readTable(message);
        pokerLogicHandler.onStopGameWithRoomID(table.roomId, table.boardId);
        break;
    }
    case SC_START: onStartGame(message); break;
    case SC_MOVE: onMove(message); break;
    case SC_POKER_COMMAND: onPokerCommand(message); break;
    // Any other command id is ignored without a log line, unlike an unknown sub-command, which is
    // logged.
    default: break;
    }
}

void PokerMessageHandler::onStartGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    PokerScreen::Start start;
    start.interval = readByteField(message);
    // The player's own two cards come as two single bytes with no count. Each is read in its own
    // statement, and one outside the deck becomes -1, so myCards has two entries whatever the
    // bytes are.
    start.myCards.push_back(readCard(message));
    start.myCards.push_back(readCard(message));
    start.dealerID = message.readInt();
    start.smallID = message.readInt();
    start.bigID = message.readInt();
    start.money = message.readInt();
    start.firstUserID = message.readInt();
    // The players and their stacks fill the rest of the message. A field added after them would be
    // taken as part of a pair.
    readPairsToEnd(message, start.userID, start.userStack);
    pokerLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, std::move(start));
}

void PokerMessageHandler::onMove(transport::Message& message)
{
    const auto [sub, room, board] = readSubCommand(message);
    auto& logic = pokerLogicHandler;
    switch (sub) {
    case SC_SUB_POKER_BET:
    case SC_SUB_POKER_RAISE:
    case SC_SUB_POKER_CALL:
    case SC_SUB_POKER_ALLIN: {
        // The table is indexed by the sub-command itself: 1, 2 and 3 for bet, raise and call, and
        // 6 for all in. The empty texts fill places 4 and 5, and the case labels above keep any
        // other index out. A new label here needs its own place in the table.
        static constexpr const char* kNames[] = { "", "SC_SUB_POKER_BET", "SC_SUB_POKER_RAISE", "SC_SUB_POKER_CALL",
            "", "", "SC_SUB_POKER_ALLIN" };
        platform::Log::print(kNames[sub]);
        // Each value is read into a local first because C++ does not fix the order in which call
        // arguments are evaluated. Only one argument in the call below reads the message, so it is
        // sure to come after these four.
        const int32_t cur = message.readInt();
        const int32_t money = message.readInt();
        const int32_t stack = message.readInt();
        const int32_t next = message.readInt();
        logic.onChipsActionWithRoomId(room, board, sub, cur, money, stack, next, readIntsToEnd(message));
        break;
    }
    case SC_SUB_POKER_CHECK: {
        platform::Log::print("SC_SUB_POKER_CHECK");
        const int32_t cur = message.readInt();
        const int32_t next = message.readInt();
        logic.onCheckWithRoomId(room, board, cur, next, readIntsToEnd(message));
        break;
    }
    case SC_SUB_POKER_FOLD: {
        platform::Log::print("SC_SUB_POKER_FOLD");
        const int32_t cur = message.readInt();
        const int32_t stack = message.readInt();
        // A fold gives the stack between the acting and the next player, which a check does not,
        // so the two cannot share one reader.
        const int32_t next = message.readInt();
        logic.onFoldWithRoomId(room, board, cur, stack, next, readIntsToEnd(message));
        break;
    }
    case SC_SUB_POKER_FLOP: {
        platform::Log::print("SC_SUB_POKER_FLOP");
        const int32_t cur = message.readInt();
        Cards flop;
        // The flop is three card bytes with no count, followed by the counted pots. Reading any
        // other number of cards would shift the pot count and everything after it.
        for (int i = 0; i < 3; ++i)
            flop.push_back(readCard(message));
        int32_t length = 0;
        Ids pots = readCountedInts(message, length);
        logic.onFlopWithRoomId(room, board, cur, std::move(flop), length, std::move(pots));
        break;
    }
    case SC_SUB_POKER_TURN:
    case SC_SUB_POKER_RIVER: {
        platform::Log::print(sub == SC_SUB_POKER_TURN ? "SC_SUB_POKER_TURN" : "SC_SUB_POKER_RIVER");
        const int32_t cur = message.readInt();
        const int8_t card = readCard(message);
        int32_t length = 0;
        Ids pots = readCountedInts(message, length);
        // The turn and the river differ only in the flag made here from the sub-command.
        logic.onStreetCardWithRoomId(room, board, sub == SC_SUB_POKER_RIVER, cur, card, length, std::move(pots));
        break;
    }
    case SC_SUB_POKER_STACK: {
        platform::Log::print("SC_SUB_POKER_STACK");
        const int32_t user = message.readInt();
        const int32_t stack = message.readInt();
        logic.onStackWithRoomId(room, board, user, stack);
        break;
    }
    case SC_SUB_POKER_PLAYING: {
        platform::Log::print("SC_SUB_POKER_PLAYING");
        const int32_t user = message.readInt();
        // The count is one signed byte. At 0 or below no community card is read, and the list
        // stays empty while the count is passed on as it came.
        const int8_t count = readByteField(message);
        Cards community;
        for (int i = 0; i < count; ++i)
            community.push_back(readCard(message));
        Ids users, stacks, odds;
        // Each round reads one player's three Ints, so nine Ints give three players and index i
        // matches across the lists.
        while (message.available()) {
            users.push_back(message.readInt());
            stacks.push_back(message.readInt());
            odds.push_back(message.readInt());
        }
        logic.onPlayingWithRoomId(room, board, user, count, std::move(community), std::move(users), std::move(stacks),
            std::move(odds));
        break;
    }
    case SC_SUB_POKER_SHOWDOWN: {
        platform::Log::print("SC_SUB_POKER_SHOWDOWN");
        const int32_t exp = message.readInt();
        // readUTF may return no text; an empty string then takes its place and the remaining
        // fields are still read.
        std::string decs = message.readUTF().value_or("");
        const int32_t winner = message.readInt();
        const int32_t winMoney = message.readInt();
        const int32_t stack = message.readInt();
        logic.onShowdownWithRoomId(room, board, exp, std::move(decs), winner, winMoney, stack, readCardsToEnd(message));
        break;
    }
    case SC_SUB_POKER_JOIN_BOARD: {
        platform::Log::print("SC_SUB_POKER_JOIN_BOARD");
        Ids users, stacks;
        readPairsToEnd(message, users, stacks);
        logic.onJoinBoardtWithRoomId(room, board, std::move(users), std::move(stacks));
        break;
    }
    case SC_SUB_POKER_SELF_RESULT: {
        platform::Log::print("SC_SUB_POKER_SELF_RESULT");
        std::string hand = message.readUTF().value_or("");
        // The hand's name must be logged before the call below, which moves the string away.
        platform::Log::format("POKER HAND GET: %s", hand.c_str());
        logic.onSelfResultWithRoomId(room, board, std::move(hand), readCardsToEnd(message));
        break;
    }
    case SC_SUB_POKER_LASTPOT:
        platform::Log::print("SC_SUB_POKER_LASTPOT");
        // The pots here have no count before them, unlike those of the flop, turn and river, so
        // they run to the end of the message.
        logic.onLastPotWithRoomId(room, board, readIntsToEnd(message));
        break;
    default: platform::Log::print("============= UNDEFINE SUB COMMAND  ==============="); break;
    }
}

void PokerMessageHandler::onPokerCommand(transport::Message& message)
{
    const auto [sub, room, board] = readSubCommand(message);
    auto& logic = pokerLogicHandler;
    switch (sub) {
    case SC_SUB_POKER_OBSERVER:
        platform::Log::print("SC_SUB_POKER_OBSERVER");
        // The user id is read inside the call, which is fine for a single field because no other
        // argument reads the message.
        logic.onObserverWithRoomId(room, board, message.readInt());
        break;
    case SC_SUB_POKER_FULLBOARD:
        platform::Log::print("SC_SUB_POKER_FULLBOARD");
        logic.onFullBoardWithRoomId(room, board);
        break;
    case SC_SUB_POKER_SIT: {
        platform::Log::print("SC_SUB_POKER_SIT");
        const int32_t user = message.readInt();
        const int8_t seat = readByteField(message);
        logic.onSitWithRoomId(room, board, user, seat);
        break;
    }
    case SC_SUB_POKER_STANDUP: {
        platform::Log::print("SC_SUB_POKER_STANDUP");
        const int32_t user = message.readInt();
        const int32_t next = message.readInt();
        const int8_t seat = readByteField(message);
        // The seat byte lies between the next player's id and the list, so the list starts only
        // after it.
        logic.onStandUpWithRoomId(room, board, user, next, seat, readIntsToEnd(message));
        break;
    }
    case SC_SUB_POKER_OVERMONEY:
        platform::Log::print("SC_SUB_POKER_OVERMONEY");
        logic.onOverMoneyWithRoomId(room, board, message.readInt());
        break;
    case SC_SUB_POKER_RESULT: {
        platform::Log::print("SC_SUB_POKER_RESULT");
        Ids users, stacks;
        // The same layout as SC_SUB_POKER_JOIN_BOARD in onMove: user and stack pairs to the end,
        // with no pairs giving two empty lists.
        readPairsToEnd(message, users, stacks);
        logic.onResultWithRoomId(room, board, std::move(users), std::move(stacks));
        break;
    }
    default: platform::Log::format("============= UNDEFINE SUB COMMAND  ===============: %d", sub); break;
    }
}
