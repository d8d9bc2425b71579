#include "games/covua/network/CoVuaMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/GameController.h"
#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "transport/NamedException.h"
#include "transport/OutOfRangeException.h"

using platform::Log;
using transport::Message;
using C = CoVuaCommand;

const std::shared_ptr<CoVuaMessageHandler>& CoVuaMessageHandler::getInstance()
{
    static const std::shared_ptr<CoVuaMessageHandler> instance = std::make_shared<CoVuaMessageHandler>();
    return instance;
}

bool CoVuaMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::CoVua, [] { return getInstance(); });
    return true;
}

CoVuaMessageHandler::CoVuaMessageHandler() : gameLogicHandler(CoVuaLogicHandler::getInstance()) { }

bool CoVuaMessageHandler::isGameType(int8_t gameId) const { return gameId == C::kGameId; }

void CoVuaMessageHandler::onPostSetupGameType()
{
    GlobalMessageHandler::getInstance().setGameMessageHandler(getInstance());
    IBoardGridScreen::setType(IBoardGridScreen::kTwoPlayers);
    UIController::setGameTitle(Resources::getInstance().textOrEmpty("VURO_coVua"));
}

void CoVuaMessageHandler::onMessage(Message& message)
{
    try {
        if (gameLogicHandler.tableEvents().onSharedTableMessage(message))
            return;
        switch (message.commandId()) {
        case C::SC_START:
            readStart(message);
            break;
        case C::SC_MOVE:
            readMove(message);
            break;
        case C::SC_PLAYING:
            Log::print("SC_PLAYING");
            if (!message.available())
                throw transport::OutOfRangeException("a check notice without its king");
            gameLogicHandler.setFindKing(message.readByte());
            break;
        case C::SC_CHESS_COMMAND: {
            Log::print("CHESS_COMMAND");
            message.readByte();
            gameLogicHandler.fElevate(message.readInt());
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
    }
}

void CoVuaMessageHandler::readStart(Message& message)
{
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const int32_t interval = message.readInt();
    const int32_t whoFirst = message.readInt();
    const int32_t ownerQuota = message.readInt();
    const int32_t quota = message.readInt();
    gameLogicHandler.onStartGame(room, board, whoFirst, interval, ownerQuota, quota);
}

void CoVuaMessageHandler::readMove(Message& message)
{
    const int32_t who = message.readInt();
    const int8_t from = message.readByte();
    const int8_t to = message.readByte();
    const int32_t next = message.readInt();
    const int32_t quota = message.readInt();
    // A move without its type byte is cut short: readByte would make it a plain
    // move, and a castling's rook or a promotion would be lost.
    if (!message.available())
        throw transport::OutOfRangeException("a move without its type");
    const int8_t type = message.readByte();
    if (type == C::kCastleKingSide)
        gameLogicHandler.intoPalaceWithWhoMove(who, 1);
    else if (type == C::kCastleQueenSide)
        gameLogicHandler.intoPalaceWithWhoMove(who, 2);
    else if (type != C::kPlainMove)
        gameLogicHandler.setElevateIndex(type);
    gameLogicHandler.onMove(who, from, to, next, quota);
}
