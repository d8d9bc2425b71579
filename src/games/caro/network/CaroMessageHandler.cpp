#include "games/caro/network/CaroMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroLogicHandler.h"
#include "games/common/ui/GameController.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "transport/NamedException.h"

using platform::Log;
using transport::Message;
using C = CaroCommand;

const std::shared_ptr<CaroMessageHandler>& CaroMessageHandler::getInstance()
{
    static const std::shared_ptr<CaroMessageHandler> instance = std::make_shared<CaroMessageHandler>();
    return instance;
}

bool CaroMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::Caro, [] { return getInstance(); });
    return true;
}

CaroMessageHandler::CaroMessageHandler() : gameLogicHandler(CaroLogicHandler::getInstance()) { }

bool CaroMessageHandler::isGameType(int8_t gameId) const { return gameId == C::kGameId; }

void CaroMessageHandler::onPostSetupGameType()
{
    GlobalMessageHandler::getInstance().setGameMessageHandler(getInstance());
    UIController::setGameTitle(Util::format("%@", { Resources::getInstance().textOrEmpty("VURO_caro") }));
    IBoardGridScreen::setType(IBoardGridScreen::kTwoPlayers);
}

void CaroMessageHandler::onMessage(Message& message)
{
    try {
        switch (message.commandId()) {
        case C::SC_START:
            Log::print("SC_START");
            readStart(message);
            break;
        case C::SC_MOVE:
            Log::print("SC_MOVE");
            readMove(message);
            break;
        case C::SC_MOVE_AND_WIN:
            Log::print("SC_MOVE_AND_WIN");
            readMoveAndWin(message);
            break;
        default:
            // The table commands every two-player game shares; any other id is
            // consumed without effect.
            gameLogicHandler.onSharedTableMessage(message);
            break;
        }
    } catch (const std::exception& e) {
        Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
    }
}

void CaroMessageHandler::readStart(Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t interval = message.readInt();
    const int32_t whoMoveFirst = message.readInt();
    const bool firstGame = message.readBool() != 0;
    gameLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, whoMoveFirst, interval, firstGame);
}

void CaroMessageHandler::readMove(Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t who = message.readInt();
    const int8_t x = readByteField(message);
    const int8_t y = readByteField(message);
    const int32_t next = message.readInt();
    gameLogicHandler.onMoveCaroWithRoomId(table.roomId, table.boardId, who, x, y, next);
}

void CaroMessageHandler::readMoveAndWin(Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t who = message.readInt();
    int8_t fields[6] = {};
    for (auto& field : fields)
        field = readByteField(message);
    gameLogicHandler.onMoveAndWinWithRoomId(table.roomId, table.boardId, who, fields[0], fields[1], fields[2],
        fields[3], fields[4], fields[5]);
}
