/*
 * Turns the bytes of a table's commands into calls on the logic handler. Fields carry no names, so
 * the order of the reads is the format: the table first, then what the command adds. The base
 * class is given the same hand reader that readShownHands uses, so both parse a hand alike. Start
 * and move read all their values into locals before they call logic().
 */
#include "games/xizach/network/XiZachMessageHandler.h"

#include "games/common/ui/GameController.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

#include <algorithm>
#include <utility>

namespace {

ShownHand readShownHand(transport::Message& message)
{
    ShownHand hand;
    hand.userId = message.readInt();
    const int8_t announced = readByteField(message);
    if (announced > static_cast<int8_t>(ShownHand::kMaxCards))
        platform::Log::format("the hand of user %d names %d cards; the first %zu are kept", hand.userId, announced,
            ShownHand::kMaxCards);
    // The count is signed: a byte of 200 reads as -56, is clamped to 0, and the loop below reads
    // no card. With 7 announced, count is 5 while the loop still takes 7 bytes.
    hand.count = std::clamp<int32_t>(announced, 0, static_cast<int32_t>(ShownHand::kMaxCards));
    for (int32_t k = 0; k < announced; ++k) {
        const int8_t card = readByteField(message);
        if (k < hand.count)
            hand.cards[static_cast<size_t>(k)] = card;
    }
    return hand;
}

} // namespace

std::shared_ptr<XiZachMessageHandler> XiZachMessageHandler::getInstance()
{
    // The constructor is private, so std::make_shared could not reach it. Fetching the logic
    // handler here also constructs it first, so it is destroyed after this static pointer.
    static const std::shared_ptr<XiZachMessageHandler> instance(
        new XiZachMessageHandler(XiZachLogicHandler::getInstance()));
    return instance;
}

void XiZachMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(kGameId, [] { return getInstance(); });
}

XiZachMessageHandler::XiZachMessageHandler(XiZachLogicHandler& logic)
    : BetGameMessageHandler(kGameId, logic, readShownHand)
{
}

std::vector<ShownHand> XiZachMessageHandler::readShownHands(transport::Message& message, int32_t count)
{
    return readHands(message, count, readShownHand);
}

void XiZachMessageHandler::onStartGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t whoMove = message.readInt();
    // The interval stands before the two cards in the message, though it is the last argument of
    // the call below; swapping these reads would take a card for the interval.
    const int8_t interval = readByteField(message);
    std::vector<int8_t> cards;
    for (int i = 0; i < 2; ++i)
        cards.push_back(readByteField(message));
    logic().onStartGameWithRoomId(table.roomId, table.boardId, whoMove, std::move(cards), interval);
}

void XiZachMessageHandler::onMove(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t type = readByteField(message);
    platform::Log::format("type = %d", type);
    // The user id has the same place in all three kinds of move, so it is read before the kind is
    // looked at.
    const int32_t who = message.readInt();
    switch (type) {
    case kCardDrawn: {
        const int8_t card = readByteField(message);
        logic().onGetCardWithRoomId(table.roomId, table.boardId, who, card);
        break;
    }
    case kTurnBegins: {
        const int8_t seconds = readByteField(message);
        logic().onGetRemainTimeWithRoomId(table.roomId, table.boardId, who, seconds);
        break;
    }
    case kCardsShown: {
        const int8_t count = readByteField(message);
        std::vector<uint8_t> cards;
        // A negative count runs no pass, and the empty list is still handed on. The cast makes a
        // byte read as -1 into 255, the value the screen takes for a card still down.
        for (int i = 0; i < count; ++i)
            cards.push_back(static_cast<uint8_t>(readByteField(message)));
        logic().onMoveWithRoomId(table.roomId, table.boardId, who, std::move(cards));
        break;
    }
    default: break;
    }
}
