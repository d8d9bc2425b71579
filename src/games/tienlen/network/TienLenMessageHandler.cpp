/*
 * Decodes six game commands, each into a single call on the logic handler. The fields are taken
 * from the message one after another, so the order of the reads is the wire format, and moving one
 * shifts the meaning of those after it. Each read is a statement of its own, because C++ does not
 * fix the order in which function arguments are evaluated. The call comes after the last read, so
 * a message found short on the way has not touched the table.
 */
#include "games/tienlen/network/TienLenMessageHandler.h"

#include "games/common/ui/GameController.h"
#include "games/tienlen/network/TienLenLogicHandler.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "transport/Message.h"

#include <cstdint>

namespace {

// A count on the wire is one unsigned byte; the list it counts must follow whole.
std::vector<uint8_t> readCountedCards(transport::Message& message)
{
    // The cast keeps large counts positive: a byte of 0xC8 counts 200 cards, where a signed byte
    // would give -56.
    const auto count = static_cast<uint8_t>(readByteField(message));
    return message.readDataWithLength(count);
}

} // namespace

// The same logic object goes to the base class and into this class's own reference, whose type
// offers the game's calls. It is not owned and must outlive the handler.
TienLenMessageHandler::TienLenMessageHandler(TienLenLogicHandler& logic, int8_t gameId)
    : CardTableMessageHandler(gameId, IBoardGridScreen::kFourSeats, logic), tienlenLogicHandler(logic)
{
}

std::shared_ptr<TienLenMessageHandler> TienLenMessageHandler::getInstance()
{
    // Created with new because the constructor is protected, which std::make_shared cannot reach.
    static const std::shared_ptr<TienLenMessageHandler> instance(
        new TienLenMessageHandler(TienLenLogicHandler::getInstance(), kGameId));
    return instance;
}

void TienLenMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(kGameId, [] { return getInstance(); });
}

void TienLenMessageHandler::onGameMessage(transport::Message& message)
{
    switch (message.commandId()) {
    case SC_START: onStartGame(message); break;
    case SC_MOVE: onMove(message); break;
    case SC_SKIP: onSkip(message); break;
    case SC_STOP_GAME: onStopGame(message); break;
    case SC_FINISH: onFinish(message); break;
    case SC_FORCE_FINISH: onForceFinish(message); break;
    // Other command ids are ignored without reading any of the message.
    default: break;
    }
}

void TienLenMessageHandler::onStartGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t interval = readByteField(message);
    // A deal that arrives short is refused whole: no card is made up for it.
    std::vector<uint8_t> cards = message.readDataWithLength(kHandSize);
    const int32_t whoMoveFirst = message.readInt();
    tienlenLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, std::move(cards), interval, whoMoveFirst);
}

void TienLenMessageHandler::onMove(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t whoMove = message.readInt();
    // The count decides where nextMove begins: with a count of 2, the next two bytes are cards and
    // the id follows them.
    std::vector<uint8_t> cards = readCountedCards(message);
    const int32_t nextMove = message.readInt();
    tienlenLogicHandler.onMoveWithRoomId(table.roomId, table.boardId, whoMove, std::move(cards), nextMove);
}

void TienLenMessageHandler::onSkip(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t whoSkip = message.readInt();
    const int32_t nextMove = message.readInt();
    const bool clear = message.readBool() != 0;
    tienlenLogicHandler.onSkipWithRoomId(table.roomId, table.boardId, whoSkip, nextMove, clear);
}

void TienLenMessageHandler::onStopGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    int32_t whoShow = -1;
    std::vector<uint8_t> cards;
    // The message may end after the room and board. The id then stays -1 with no cards, which
    // onStopGameWithRoomId takes as no hand to show. If anything follows, it must be an id and a
    // counted list.
    if (message.available()) {
        whoShow = message.readInt();
        cards = readCountedCards(message);
    }
    tienlenLogicHandler.onStopGameWithRoomId(table.roomId, table.boardId, whoShow, std::move(cards));
}

void TienLenMessageHandler::onFinish(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t userId = message.readInt();
    const int8_t position = readByteField(message);
    const int32_t money = message.readInt();
    const int32_t exp = message.readInt();
    tienlenLogicHandler.onSomeOneFinishWithRoomId(table.roomId, table.boardId, userId, position, money, exp);
}

void TienLenMessageHandler::onForceFinish(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    CardInfo info;
    info.owner = message.readInt();
    // No count precedes this hand, unlike the cards of a move: exactly kHandSize bytes, 13, are
    // asked for.
    info.cards = message.readDataWithLength(kHandSize);
    tienlenLogicHandler.onForceFinishWithRoomId(table.roomId, table.boardId, std::move(info));
}
