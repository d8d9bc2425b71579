#include "games/xizach/network/XiZachMessageHandler.h"

#include "games/xizach/network/XiZachLogicHandler.h"
#include "games/common/ui/GameController.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

#include <algorithm>

std::shared_ptr<XiZachMessageHandler> XiZachMessageHandler::getInstance()
{
    static const std::shared_ptr<XiZachMessageHandler> instance(
        new XiZachMessageHandler(XiZachLogicHandler::getInstance()));
    return instance;
}

void XiZachMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::XiZach, [] { return getInstance(); });
}


XiZachMessageHandler::XiZachMessageHandler(XiZachLogicHandler& logic)
    : BetTableMessageHandler(kGameId, "VURO_xiZach", logic), xiZachLogicHandler(logic)
{
}

void XiZachMessageHandler::onStartGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t whoMove = message.readInt();
    const int8_t interval = readByteField(message);
    std::vector<int8_t> cards;
    for (int i = 0; i < 2; ++i)
        cards.push_back(readByteField(message));
    xiZachLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, whoMove, std::move(cards), interval);
}

void XiZachMessageHandler::onMove(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t type = readByteField(message);
    platform::Log::format("type = %d", type);
    const int32_t who = message.readInt();
    switch (type) {
    case kCardDrawn: {
        const int8_t card = readByteField(message);
        xiZachLogicHandler.onGetCardWithRoomId(table.roomId, table.boardId, who, card);
        break;
    }
    case kTurnBegins: {
        const int8_t seconds = readByteField(message);
        xiZachLogicHandler.onGetRemainTimeWithRoomId(table.roomId, table.boardId, who, seconds);
        break;
    }
    case kCardsShown: {
        const int8_t count = readByteField(message);
        std::vector<uint8_t> cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(static_cast<uint8_t>(readByteField(message)));
        xiZachLogicHandler.onMoveWithRoomId(table.roomId, table.boardId, who, std::move(cards));
        break;
    }
    default: break;
    }
}

std::vector<ShownHand> XiZachMessageHandler::readShownHands(transport::Message& message, int32_t count)
{
    std::vector<ShownHand> hands;
    for (int32_t i = 0; i < count; ++i) {
        ShownHand hand;
        hand.userId = message.readInt();
        const int8_t announced = readByteField(message);
        if (announced > static_cast<int8_t>(ShownHand::kMaxCards))
            platform::Log::format("the hand of user %d names %d cards; the first %zu are kept", hand.userId, announced,
                ShownHand::kMaxCards);
        hand.count = std::clamp<int32_t>(announced, 0, static_cast<int32_t>(ShownHand::kMaxCards));
        for (int32_t k = 0; k < announced; ++k) {
            const int8_t card = readByteField(message);
            if (k < hand.count)
                hand.cards[static_cast<size_t>(k)] = card;
        }
        hands.push_back(hand);
    }
    return hands;
}

void XiZachMessageHandler::onStopGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t count = readByteField(message);
    auto hands = readShownHands(message, count);
    xiZachLogicHandler.onStopGameWithRoomId(table.roomId, table.boardId, count, std::move(hands));
}

void XiZachMessageHandler::onPlaying(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t interval = readByteField(message);
    const int8_t count = readByteField(message);
    auto hands = readShownHands(message, count);
    xiZachLogicHandler.onPlayingWithRoomId(table.roomId, table.boardId, interval, count, std::move(hands));
}
