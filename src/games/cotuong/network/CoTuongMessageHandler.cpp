#include "games/cotuong/network/CoTuongMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "platform/foundation/Log.h"
#include "platform/ui/TextCase.h"
#include "lobby/IBoardGridScreen.h"
#include "transport/Message.h"
#include "transport/NamedException.h"


using platform::Log;
using transport::Message;
using C = CoTuongCommand;

namespace {

std::string readText(Message& message) { return message.readUTF().value_or(""); }

[[maybe_unused]] const bool registeredCoTuongHandler = CoTuongMessageHandler::registerWithGameController();

} // namespace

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
        case C::SC_JOINBOARD_SUCCESS:
            Log::print("SC_JOINBOARD_SUCCESS");
            readJoinBoard(message);
            break;
        case C::SC_CHAT_FROM_BOARD: {
            Log::print("SC_CHAT_FROM_BOARD");
            const int8_t room = message.readByte();
            const int8_t board = message.readByte();
            const int32_t from = message.readInt();
            const std::string text = readText(message);
            gameLogicHandler.onChatFromBoardWithRoomId(room, board, text, from);
            break;
        }
        case C::SC_KICK: {
            Log::print("SC_KICK");
            const int8_t room = message.readByte();
            const int8_t board = message.readByte();
            gameLogicHandler.onKickedWithRoomId(room, board, message.readInt());
            break;
        }
        case C::SC_SOMEONE_JOINBOARD:
            Log::print("SC_SOMEONE_JOINBOARD");
            readSomeoneJoinBoard(message);
            break;
        case C::SC_SOMEONE_LEAVEBOARD: {
            Log::print("SC_SOMEONE_LEAVEBOARD");
            const int32_t leaver = message.readInt();
            gameLogicHandler.onSomeOneLeaveBoardWithLeave(leaver, message.readInt());
            break;
        }
        case C::SC_SOMEONE_READY: {
            Log::print("SC_SOMEONE_READY");
            const int32_t who = message.readInt();
            gameLogicHandler.onSomeOneReadyWithWhoId(who, message.readBool() != 0);
            break;
        }
        case C::SC_SET_MONEY: {
            Log::print("SC_SET_MONEY");
            const int8_t room = message.readByte();
            const int8_t board = message.readByte();
            gameLogicHandler.onOwnerSetMoneyWithRoomId(room, board, message.readInt());
            break;
        }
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
        case C::SC_FORCE_LOSE: {
            Log::print("SC_FORCE_LOSE");
            const int8_t room = message.readByte();
            const int8_t board = message.readByte();
            gameLogicHandler.onForceLoseWithRoomId(room, board, message.readInt());
            break;
        }
        case C::SC_OPPONENT_WANT_DRAW: {
            Log::print("SC_OPPONENT_WANT_DRAW");
            const int8_t room = message.readByte();
            gameLogicHandler.onOpponentWantDrawWithRoomId(room, message.readByte());
            break;
        }
        case C::SC_DRAW: {
            Log::print("SC_DRAW");
            const int8_t room = message.readByte();
            gameLogicHandler.onGameDrawWithRoomId(room, message.readByte());
            break;
        }
        case C::SC_DENY_DRAW: {
            Log::print("SC_DENY_DRAW");
            const int8_t room = message.readByte();
            gameLogicHandler.onDenyDrawWithRoomId(room, message.readByte());
            break;
        }
        case C::SC_WANT_LOSE: {
            Log::print("SC_WANT_LOSE");
            const int8_t room = message.readByte();
            const int8_t board = message.readByte();
            gameLogicHandler.onWantLoseWithRoomId(room, board, message.readInt());
            break;
        }
        case C::SC_GAME_RESULT:
            Log::print("SC_GAME_RESULT");
            readGameResult(message);
            break;
        case C::SC_BUZZ: {
            const std::string a = readText(message);
            const std::string b = readText(message);
            gameLogicHandler.onBuzzWithContent(Util::format("%@: %@", { a, b }));
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
    }
}

void CoTuongMessageHandler::readJoinBoard(Message& message)
{
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const int32_t owner = message.readInt();
    const int32_t money = message.readInt();
    std::vector<std::shared_ptr<ChessPlayer>> players;
    while (message.available()) {
        auto player = std::make_shared<ChessPlayer>();
        player->setIDDB(message.readInt());
        if (player->IDDB() != -1) {
            player->setName(platform::TextCase::lowercase(readText(message)));
            player->setMoney(message.readLong());
            player->setAvatar(message.readShort());
            player->setExp(message.readInt());
            player->setIsReady(message.readBool() != 0);
        }
        players.push_back(std::move(player));
    }
    gameLogicHandler.onJoinGameSuccessWithRoomId(room, board, owner, money, std::move(players));
}

void CoTuongMessageHandler::readSomeoneJoinBoard(Message& message)
{
    const int8_t seat = message.readByte();
    auto player = std::make_shared<ChessPlayer>();
    player->setIDDB(message.readInt());
    player->setName(readText(message));
    player->setMoney(message.readLong());
    player->setAvatar(message.readShort());
    player->setExp(message.readInt());
    player->setIsReady(false);
    gameLogicHandler.onSomeOneJoinBoardWithSeat(seat, std::move(player));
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

void CoTuongMessageHandler::readGameResult(Message& message)
{
    std::vector<MatchResultInfo> results;
    while (message.available()) {
        MatchResultInfo result;
        result.setResult(message.readByte());
        result.setID(message.readInt());
        result.setD_exp(message.readInt());
        result.setD_money(message.readInt());
        results.push_back(std::move(result));
    }
    gameLogicHandler.onMatchResult(std::move(results));
}
