#include "games/cotuong/network/CoTuongMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/GameController.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "platform/foundation/Log.h"
#include "lobby/IBoardGridScreen.h"
#include "transport/Message.h"
#include "transport/NamedException.h"


using platform::Log;
using transport::Message;
using C = CoTuongCommand;

const std::shared_ptr<CoTuongMessageHandler>& CoTuongMessageHandler::getInstance()
{
    static const std::shared_ptr<CoTuongMessageHandler> instance = std::make_shared<CoTuongMessageHandler>();
    return instance;
}

bool CoTuongMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::CoTuong, [] { return getInstance(); });
    return true;
}

CoTuongMessageHandler::CoTuongMessageHandler() : gameLogicHandler(CoTuongLogicHandler::getInstance()) { }

bool CoTuongMessageHandler::isGameType(int8_t gameId) const { return gameId == C::kGameId; }

void CoTuongMessageHandler::onPostSetupGameType()
{
    GlobalMessageHandler::getInstance().setGameMessageHandler(getInstance());
    UIController::setGameTitle(Util::format("%@", { Resources::getInstance().textOrEmpty("VURO_coTuong") }));
    IBoardGridScreen::setType(IBoardGridScreen::kTwoPlayers);
}

void CoTuongMessageHandler::onMessage(Message& message)
{
    const int command = message.commandId();
    Log::format("message id: %d", command);
    try {
        switch (command) {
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

void CoTuongMessageHandler::readStart(Message& message)
{
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const int32_t interval = message.readInt();
    const int32_t whoMoveFirst = message.readInt();
    const int32_t ownerQuota = message.readInt();
    const int32_t clientQuota = message.readInt();
    Log::format("quota %d %d %d", clientQuota, ownerQuota, interval);
    gameLogicHandler.onStartGameWithRoomId(room, board, whoMoveFirst, interval, ownerQuota, clientQuota);
}

void CoTuongMessageHandler::readMove(Message& message)
{
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const int32_t who = message.readInt();
    const int8_t from = message.readByte();
    const int8_t to = message.readByte();
    const int32_t next = message.readInt();
    const int32_t remain = message.readInt();
    gameLogicHandler.onMoveCaroWithRoomId(room, board, who, from, to, next, remain);
}

void CoTuongMessageHandler::readMoveAndWin(Message& message)
{
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const int32_t who = message.readInt();
    const int8_t from = message.readByte();
    const int8_t to = message.readByte();
    gameLogicHandler.onMoveAndWinWithRoomId(room, board, who, from, to);
}
