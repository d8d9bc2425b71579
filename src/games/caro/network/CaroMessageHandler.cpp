#include "games/caro/network/CaroMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroLogicHandler.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameController.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "platform/ui/TextCase.h"
#include "transport/Message.h"
#include "transport/NamedException.h"

using platform::Log;
using transport::Message;
using C = CaroCommand;

namespace {

std::shared_ptr<Player> makeCaroSeat() { return std::make_shared<ChessPlayer>(); }

std::shared_ptr<ChessPlayer> asChessPlayer(const std::shared_ptr<Player>& seat)
{
    return std::static_pointer_cast<ChessPlayer>(seat);
}

[[maybe_unused]] const bool registeredCaroHandler = CaroMessageHandler::registerWithGameController();

} // namespace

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
    using R = SharedTableReader;
    try {
        switch (message.commandId()) {
        case C::SC_JOINBOARD_SUCCESS:
            Log::print("SC_JOINBOARD_SUCCESS");
            readJoinBoard(message);
            break;
        case C::SC_CHAT_FROM_BOARD: {
            Log::print("SC_CHAT_FROM_BOARD");
            const auto chat = R::readChatFromBoard(message);
            gameLogicHandler.onChatFromBoardWithRoomId(chat.table.roomId, chat.table.boardId, chat.text, chat.senderId);
            break;
        }
        case C::SC_KICK: {
            Log::print("SC_KICK");
            const auto kick = R::readTablePlayer(message);
            gameLogicHandler.onKickedWithRoomId(kick.table.roomId, kick.table.boardId, kick.userId);
            break;
        }
        case C::SC_SOMEONE_JOINBOARD: {
            Log::print("SC_SOMEONE_JOINBOARD");
            auto join = R::readSomeoneJoin(message, makeCaroSeat);
            gameLogicHandler.onSomeOneJoinBoardWithSeat(join.seat, asChessPlayer(join.player));
            break;
        }
        case C::SC_SOMEONE_LEAVEBOARD: {
            Log::print("SC_SOMEONE_LEAVEBOARD");
            const auto leave = R::readSomeoneLeave(message);
            gameLogicHandler.onSomeOneLeaveBoardWithLeave(leave.leftId, leave.newOwnerId);
            break;
        }
        case C::SC_SOMEONE_READY: {
            Log::print("SC_SOMEONE_READY");
            const auto ready = R::readSomeoneReady(message);
            gameLogicHandler.onSomeOneReadyWithWhoId(ready.userId, ready.ready);
            break;
        }
        case C::SC_SET_MONEY: {
            Log::print("SC_SET_MONEY");
            const auto stake = R::readSetMoney(message);
            gameLogicHandler.onOwnerSetMoneyWithRoomId(stake.table.roomId, stake.table.boardId, stake.money);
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
            const auto loss = R::readTablePlayer(message);
            gameLogicHandler.onForceLoseWithRoomId(loss.table.roomId, loss.table.boardId, loss.userId);
            break;
        }
        case C::SC_OPPONENT_WANT_DRAW: {
            Log::print("SC_OPPONENT_WANT_DRAW");
            const auto table = R::readTable(message);
            gameLogicHandler.onOpponentWantDrawWithRoomId(table.roomId, table.boardId);
            break;
        }
        case C::SC_DRAW: {
            Log::print("SC_DRAW");
            const auto table = R::readTable(message);
            gameLogicHandler.onGameDrawWithRoomId(table.roomId, table.boardId);
            break;
        }
        case C::SC_DENY_DRAW: {
            Log::print("SC_DENY_DRAW");
            const auto table = R::readTable(message);
            gameLogicHandler.onDenyDrawWithRoomId(table.roomId, table.boardId);
            break;
        }
        case C::SC_WANT_LOSE: {
            Log::print("SC_WANT_LOSE");
            const auto loss = R::readTablePlayer(message);
            gameLogicHandler.onWantLoseWithRoomId(loss.table.roomId, loss.table.boardId, loss.userId);
            break;
        }
        case C::SC_GAME_RESULT:
            Log::print("SC_GAME_RESULT");
            gameLogicHandler.onMatchResult(R::readGameResult(message));
            break;
        case C::SC_BUZZ:
            gameLogicHandler.onBuzzWithContent(R::readBuzz(message));
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
    }
}

void CaroMessageHandler::readJoinBoard(Message& message)
{
    auto join = SharedTableReader::readJoinBoard(message, makeCaroSeat);
    std::vector<std::shared_ptr<ChessPlayer>> players;
    players.reserve(join.seats.size());
    for (const auto& seat : join.seats) {
        if (seat->IDDB() != -1)
            seat->setName(platform::TextCase::lowercase(seat->name()));
        players.push_back(asChessPlayer(seat));
    }
    gameLogicHandler.onJoinGameSuccessWithRoomId(join.table.roomId, join.table.boardId, join.ownerId, join.stake,
        std::move(players));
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
