/*
 * Decodes the two commands Ba cây reads in its own way, the start and the reveal, and passes the
 * values to the logic handler. The remaining bet table commands go through the base class, which
 * is given the function that reads one reported hand.
 */
#include "games/baicao/network/BaiCaoMessageHandler.h"

#include "games/common/ui/GameController.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "transport/Message.h"

namespace {

BaiCaoScreen::Hand readHand(transport::Message& message)
{
    // The cast keeps the bits but drops the sign: a byte read as -1 becomes 255 here, while a
    // reported hand keeps -1.
    BaiCaoScreen::Hand hand {};
    for (auto& card : hand)
        card = static_cast<uint8_t>(readByteField(message));
    return hand;
}

// A hand of a report: the user id, then the three cards sign-extended.
PlayerCards readPlayerCards(transport::Message& message)
{
    PlayerCards hand;
    hand.userId = message.readInt();
    for (auto& card : hand.cards)
        card = readByteField(message);
    return hand;
}

} // namespace

std::shared_ptr<BaiCaoMessageHandler> BaiCaoMessageHandler::getInstance()
{
    // Plain new is used because the constructor is private and std::make_shared could not reach
    // it.
    static const std::shared_ptr<BaiCaoMessageHandler> instance(
        new BaiCaoMessageHandler(BaiCaoLogicHandler::getInstance()));
    return instance;
}

void BaiCaoMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(kGameId, [] { return getInstance(); });
}

BaiCaoMessageHandler::BaiCaoMessageHandler(BaiCaoLogicHandler& logic)
    : BetGameMessageHandler(kGameId, logic, readPlayerCards)
{
}

void BaiCaoMessageHandler::onStartGame(transport::Message& message)
{
    // Fields are read into locals in message order, since C++ does not fix the order in which call
    // arguments are evaluated.
    const auto table = SharedTableReader::readTable(message);
    const int8_t interval = readByteField(message);
    const auto cards = readHand(message);
    logic().onStartGameWithRoomId(table.roomId, table.boardId, cards, interval);
}

void BaiCaoMessageHandler::onMove(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t who = message.readInt();
    const auto cards = readHand(message);
    logic().onMoveWithRoomId(table.roomId, table.boardId, who, cards);
}
