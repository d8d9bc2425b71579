/*
 * Decodes the Phỏm commands and passes their values to the logic handler. onGameMessage() picks a
 * reader by command id; each reader takes the room and board first, then its fields in wire order,
 * and calls the logic handler only after the last read, so a failed read leaves the table
 * untouched. Lists come in two forms: some run to the end of the message, read by readRest(),
 * others carry a count byte in front. Card bytes are turned into signed values, so 255 becomes -1.
 */
#include "games/phomMoi/network/PhomNewMessageHandler.h"

#include "games/common/ui/GameController.h"
#include "games/common/ui/TurnClock.h"
#include "games/phomMoi/network/PhomNewLogicHandler.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

#include <algorithm>

namespace {

size_t remaining(const transport::Message& message)
{
    // A negative index counts as 0, and an index at or past the end gives 0 instead of wrapping
    // the unsigned subtraction: 20 bytes with 12 read leave 8.
    const auto read = static_cast<size_t>(std::max(0, message.idx()));
    return read < message.data().size() ? message.data().size() - read : 0;
}

// Every byte left in the message, of which the first `slots` are kept; the rest
// is logged and left out.
std::vector<uint8_t> readRest(transport::Message& message, size_t slots, const char* what)
{
    const size_t count = remaining(message);
    // The smaller value is taken before narrowing to int16_t, so a long message cannot turn into a
    // negative length. With 14 bytes left and 10 slots, 10 are read and 4 are reported.
    std::vector<uint8_t> bytes = message.readDataWithLength(static_cast<int16_t>(std::min(count, slots)));
    if (count > slots)
        platform::Log::format("%s: %zu card bytes beyond its %zu slots left out", what, count - slots, slots);
    return bytes;
}

// The twelve slots of a lay-down or a full hand, empty (255) where nothing came.
PhomNewScreen::LaidDown toSlots(const std::vector<uint8_t>& bytes)
{
    PhomNewScreen::LaidDown slots;
    // -1 is byte 255 as a signed value, so an unfilled slot and a 255 sent by the server look the
    // same.
    slots.fill(-1);
    // Bounded on both sides: a short list leaves the tail at -1, a long one stops at the last
    // slot.
    for (size_t k = 0; k < bytes.size() && k < slots.size(); ++k)
        slots[k] = static_cast<int8_t>(bytes[k]);
    return slots;
}

// A counted row: the count is unsigned, the row must follow whole, and only the
// first `slots` cards are kept.
template <size_t N>
void readCountedRow(transport::Message& message, std::array<int8_t, N>& row, const char* what)
{
    // Without the cast, a count of 200 would be read as -56.
    const auto count = static_cast<uint8_t>(readByteField(message));
    // All counted bytes are consumed, even those that will not fit, so the next field starts in
    // the right place. With N slots and N + 3 cards, the last 3 are read but not stored.
    const std::vector<uint8_t> bytes = message.readDataWithLength(count);
    if (bytes.size() > N)
        platform::Log::format("%s: %zu cards beyond its %zu slots left out", what, bytes.size() - N, N);
    // Slots beyond the cards that came keep the value the caller's row already had.
    for (size_t k = 0; k < bytes.size() && k < N; ++k)
        row[k] = static_cast<int8_t>(bytes[k]);
}

} // namespace

// The base class gets the same object, and the typed reference is kept for the calls only this
// game has.
PhomNewMessageHandler::PhomNewMessageHandler(PhomNewLogicHandler& logic)
    : CardTableMessageHandler(kGameId, IBoardGridScreen::kFourSeats, logic), phomNewLogicHandler(logic)
{
}

std::shared_ptr<PhomNewMessageHandler> PhomNewMessageHandler::getInstance()
{
    // Plain new, as make_shared cannot reach the private constructor. The logic handler's static
    // is complete before this one, so it is destroyed after it and the stored reference stays
    // valid.
    static const std::shared_ptr<PhomNewMessageHandler> instance(
        new PhomNewMessageHandler(PhomNewLogicHandler::getInstance()));
    return instance;
}

void PhomNewMessageHandler::registerWithGameController()
{
    // Passes a function rather than the instance, so the caller decides when getInstance() runs.
    GameController::setMessageHandler(kGameId, [] { return getInstance(); });
}

void PhomNewMessageHandler::onGameMessage(transport::Message& message)
{
    // A command id with no case here is ignored without a log line.
    switch (message.commandId()) {
    case SC_START: onStartGame(message); break;
    case SC_MOVE: onMove(message); break;
    case SC_SKIP: onSkip(message); break;
    case SC_FINISH: onFinish(message); break;
    case SC_PLAYING: onPlaying(message); break;
    case SC_GET_CARD: onGetCard(message); break;
    case SC_EAT_CARD: onEatCard(message); break;
    case SC_HA_PHOM: onHaPhom(message); break;
    case SC_U: onU(message); break;
    case SC_ADD_CARD: onAddCard(message); break;
    case SC_DEN_BAI: onDenBai(message); break;
    case SC_ONCE_WIN: onOnceWin(message); break;
    default: break;
    }
}

void PhomNewMessageHandler::onStartGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    // The cast keeps byte values from 128 upwards positive before they are turned into an
    // interval.
    const int32_t interval = TurnClock::intervalFromByte(static_cast<uint8_t>(readByteField(message)));
    const int32_t whoMoveFirst = message.readInt();
    const int32_t firstHa = message.readInt();
    // The deal has no count: whatever follows the fixed fields is the hand, so this read must come
    // last.
    std::vector<uint8_t> cards = readRest(message, kHandSize, "deal");
    phomNewLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, std::move(cards), interval, whoMoveFirst,
        firstHa);
}

void PhomNewMessageHandler::onMove(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    // Each field has its own statement because the order of evaluation of function arguments is
    // unspecified in C++, and these reads must follow the wire.
    const int32_t discarder = message.readInt();
    const int32_t next = message.readInt();
    const int8_t card = readByteField(message);
    const int8_t index = readByteField(message);
    phomNewLogicHandler.onMoveWithRoomId(table.roomId, table.boardId, discarder, next, card, index);
}

void PhomNewMessageHandler::onSkip(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t currentPlayer = message.readInt();
    const int32_t firstHa = message.readInt();
    phomNewLogicHandler.onSkipWithRoomId(table.roomId, table.boardId, currentPlayer, firstHa);
}

void PhomNewMessageHandler::onFinish(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t userId = message.readInt();
    const int32_t score = message.readInt();
    // Skips an integer that is not used; without this read, the count below would be taken from
    // its first byte.
    message.readInt();
    // The count is unsigned; a count that names more cards than follow makes the
    // read fail, and the whole finish is dropped.
    const auto count = static_cast<uint8_t>(readByteField(message));
    std::vector<uint8_t> bytes = message.readDataWithLength(count);
    std::vector<int32_t> cards(bytes.begin(), bytes.end());
    // The bytes were widened as unsigned, so each is narrowed to int8_t to restore the sign: 255
    // becomes -1, while 12 stays 12.
    for (auto& card : cards)
        card = static_cast<int8_t>(card);
    phomNewLogicHandler.onFinish(table.roomId, table.boardId, userId, score, std::move(cards));
}

void PhomNewMessageHandler::onPlaying(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t interval = TurnClock::intervalFromByte(static_cast<uint8_t>(readByteField(message)));
    const int32_t currentPlayer = message.readInt();
    const int32_t firstPlayer = message.readInt();
    PhomPlayingState state;
    size_t slot = 0;
    // No player count is sent, so entries are read until the message ends. Each is a user id, a
    // counted row of discards and a counted row of eaten cards.
    while (message.available()) {
        // Tested before anything is stored, so a further entry is logged and never written past
        // the arrays.
        if (slot == PhomPlayingState::kPlayers) {
            platform::Log::format("running game: %zu bytes of entries beyond four players left out", remaining(message));
            break;
        }
        state.userIds[slot] = message.readInt();
        readCountedRow(message, state.cardShow[slot], "running game discards");
        readCountedRow(message, state.cardEat[slot], "running game eaten cards");
        ++slot;
    }
    // With fewer entries than seats, the remaining ones keep the defaults of PhomPlayingState.
    phomNewLogicHandler.onPlaying(table.roomId, table.boardId, interval, currentPlayer, firstPlayer, state);
}

void PhomNewMessageHandler::onGetCard(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t userId = message.readInt();
    const int8_t card = readByteField(message);
    phomNewLogicHandler.onGetCard(table.roomId, table.boardId, userId, card);
}

void PhomNewMessageHandler::onEatCard(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t firstHa = message.readInt();
    // Only firstHa comes from the message; the eaten flag, the number 2 and the card 0 are fixed
    // here.
    phomNewLogicHandler.onEatCard(table.roomId, table.boardId, true, 2, firstHa, 0);
}

void PhomNewMessageHandler::onHaPhom(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const auto slots = toSlots(readRest(message, PhomNewScreen::kLaidDownSlots, "lay-down"));
    // The message holds just the cards. Of the fixed values after them, the logic handler passes
    // on only isU, which is false here.
    phomNewLogicHandler.onHaPhom(table.roomId, table.boardId, true, slots, false, { -1, -1, -1, -1 }, 0);
}

void PhomNewMessageHandler::onU(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t userId = message.readInt();
    const int8_t kind = readByteField(message);
    const std::vector<uint8_t> bytes = readRest(message, PhomNewScreen::kLaidDownSlots, "full hand");
    // The length is the number of bytes kept, so it never exceeds the slots: 10 cards give 10 and
    // two slots at -1, while 15 give 12.
    phomNewLogicHandler.onUWithRoomId(
        table.roomId, table.boardId, userId, kind, toSlots(bytes), static_cast<int32_t>(bytes.size()));
}

void PhomNewMessageHandler::onAddCard(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t userId = message.readInt();
    const int8_t cardId = readByteField(message);
    const std::vector<uint8_t> bytes = readRest(message, PhomNewScreen::kLaidDownSlots, "sent card");
    std::vector<int32_t> cards;
    // Cast through int8_t so that 255 arrives as -1, as in the slot arrays; push_back of the raw
    // byte would give 255.
    for (uint8_t byte : bytes)
        cards.push_back(static_cast<int8_t>(byte));
    phomNewLogicHandler.onAddCard(table.roomId, table.boardId, userId, cardId, std::move(cards));
}

void PhomNewMessageHandler::onDenBai(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    // The winner comes before the amount on the wire; both are four-byte integers, so swapping the
    // reads would go unnoticed.
    const int32_t winnerId = message.readInt();
    const int32_t orderMoney = message.readInt();
    phomNewLogicHandler.onDenBai(table.roomId, table.boardId, winnerId, orderMoney);
}

void PhomNewMessageHandler::onOnceWin(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    // The amount is the only field after the room and board.
    const int32_t money = message.readInt();
    phomNewLogicHandler.onOnceWin(table.roomId, table.boardId, money);
}
