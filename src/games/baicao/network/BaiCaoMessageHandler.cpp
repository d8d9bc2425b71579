#include "games/baicao/network/BaiCaoMessageHandler.h"

#include "games/baicao/network/BaiCaoLogicHandler.h"
#include "games/common/ui/GameController.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

namespace {

BaiCaoScreen::Hand readHand(transport::Message& message)
{
    BaiCaoScreen::Hand hand {};
    for (auto& card : hand)
        card = static_cast<uint8_t>(readByteField(message));
    return hand;
}

} // namespace

std::shared_ptr<BaiCaoMessageHandler> BaiCaoMessageHandler::getInstance()
{
    static const std::shared_ptr<BaiCaoMessageHandler> instance(
        new BaiCaoMessageHandler(BaiCaoLogicHandler::getInstance()));
    return instance;
}

void BaiCaoMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::BaiCao, [] { return getInstance(); });
}


BaiCaoMessageHandler::BaiCaoMessageHandler(BaiCaoLogicHandler& logic)
    : BetTableMessageHandler(kGameId, "VURO_baicao", logic), baiCaoLogicHandler(logic)
{
}

void BaiCaoMessageHandler::onStartGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t interval = readByteField(message);
    const auto cards = readHand(message);
    baiCaoLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, cards, interval);
}

void BaiCaoMessageHandler::onMove(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t who = message.readInt();
    const auto cards = readHand(message);
    baiCaoLogicHandler.onMoveWithRoomId(table.roomId, table.boardId, who, cards);
}

std::vector<PlayerCards> BaiCaoMessageHandler::readHands(transport::Message& message, int32_t count)
{
    std::vector<PlayerCards> hands;
    for (int32_t i = 0; i < count; ++i) {
        PlayerCards hand;
        hand.userId = message.readInt();
        for (auto& card : hand.cards)
            card = readByteField(message);
        hands.push_back(hand);
    }
    return hands;
}

void BaiCaoMessageHandler::onStopGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t count = readByteField(message);
    auto hands = readHands(message, count);
    baiCaoLogicHandler.onStopGameWithRoomId(table.roomId, table.boardId, count, std::move(hands));
}

void BaiCaoMessageHandler::onPlaying(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int8_t interval = readByteField(message);
    const int8_t count = readByteField(message);
    auto hands = readHands(message, count);
    baiCaoLogicHandler.onPlayingWithRoomId(table.roomId, table.boardId, interval, count, std::move(hands));
}
