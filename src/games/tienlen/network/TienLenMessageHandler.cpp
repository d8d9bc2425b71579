#include "games/tienlen/network/TienLenMessageHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/common/ui/TurnClock.h"
#include "games/tienlen/network/TienLenLogicHandler.h"
#include "lobby/LobbyCommand.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "lobby/IBoardGridScreen.h"
#include "transport/Message.h"
#include "transport/NamedException.h"

namespace {

constexpr int8_t kSouthernGame = 3;

std::shared_ptr<Player> makeTienLenSeat() { return std::make_shared<TienLenPlayer>(); }

// A count on the wire is one unsigned byte; the list it counts must follow whole.
std::vector<uint8_t> readCountedCards(transport::Message& message)
{
    const auto count = static_cast<uint8_t>(readByteField(message));
    return message.readDataWithLength(count);
}

} // namespace

TienLenMessageHandler::TienLenMessageHandler(TienLenLogicHandler& logic, int8_t gameId, bool southernLogs)
    : tienlenLogicHandler(logic), m_gameId(gameId), m_southernLogs(southernLogs)
{
}

std::shared_ptr<TienLenMessageHandler> TienLenMessageHandler::getInstance()
{
    static const std::shared_ptr<TienLenMessageHandler> instance(
        new TienLenMessageHandler(TienLenLogicHandler::getInstance(), kSouthernGame, true));
    return instance;
}

void TienLenMessageHandler::registerWithGameController()
{
    GameController::setMessageHandler(GameController::Game::TienLen, [] { return getInstance(); });
}

void TienLenMessageHandler::onPostSetupGameType()
{
    IBoardGridScreen::setType(IBoardGridScreen::kFourSeats);
    UIController::setGameTitle(Util::format("%@", { Resources::getInstance().textOrEmpty("VURO_tienLen") }));
}

void TienLenMessageHandler::onMessage(transport::Message& message)
{
    try {
        dispatch(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception %s", transport::NamedException::nameOf(e).c_str());
    }
}

void TienLenMessageHandler::dispatch(transport::Message& message)
{
    auto& logic = tienlenLogicHandler;
    switch (message.commandId()) {
    case LobbyCommand::SC_JOINBOARD_SUCCESS: onJoinBoardSuccess(message); break;
    case LobbyCommand::SC_CHAT_FROM_BOARD: {
        auto chat = SharedTableReader::readChatFromBoard(message);
        logic.onChatFromBoardWithRoomId(chat.table.roomId, chat.table.boardId, std::move(chat.text), chat.senderId);
        break;
    }
    case LobbyCommand::SC_KICK: {
        const auto kick = SharedTableReader::readTablePlayer(message);
        logic.onKickedWithRoomId(kick.table.roomId, kick.table.boardId, kick.userId);
        break;
    }
    case LobbyCommand::SC_SOMEONE_JOINBOARD: {
        auto join = SharedTableReader::readSomeoneJoin(message, makeTienLenSeat);
        logic.onSomeOneJoinBoardWithSeat(join.seat, std::move(join.player));
        break;
    }
    case LobbyCommand::SC_SOMEONE_LEAVEBOARD: {
        const auto leave = SharedTableReader::readSomeoneLeave(message);
        logic.onSomeOneLeaveBoardWithIdLeave(leave.leftId, leave.newOwnerId);
        break;
    }
    case LobbyCommand::SC_SOMEONE_READY: onReady(message); break;
    case LobbyCommand::SC_SET_MONEY: {
        const auto stake = SharedTableReader::readSetMoney(message);
        logic.onOwnerSetMoneyWithRoomeId(stake.table.roomId, stake.table.boardId, stake.money);
        break;
    }
    case SC_START: onStartGame(message); break;
    case SC_MOVE: onMove(message); break;
    case SC_SKIP: onSkip(message); break;
    case SC_STOP_GAME: onStopGame(message); break;
    case SC_FINISH: onFinish(message); break;
    case LobbyCommand::SC_BONUS_MONEY: onBonusMoney(message); break;
    case SC_FORCE_FINISH: onForceFinish(message); break;
    case LobbyCommand::SC_MOVE_ERROR: {
        auto error = SharedTableReader::readMoveError(message);
        logic.onMoveErrorWithRoomeId(error.table.roomId, error.table.boardId, std::move(error.text));
        break;
    }
    case LobbyCommand::SC_BUZZ: logic.onBuzzWithContent(SharedTableReader::readBuzz(message)); break;
    default: break;
    }
}

void TienLenMessageHandler::onJoinBoardSuccess(transport::Message& message)
{
    auto join = SharedTableReader::readJoinBoard(message, makeTienLenSeat);
    if (join.seatsMe) {
        auto me = UIController::myInfo();
        if (m_southernLogs && me)
            platform::Log::format("my id %d", me->IDDB());
        // Queued after the reader's own update of the signed-in player.
        platform::dispatchToMain([me] {
            if (me)
                me->setIsReady(false);
        });
    }
    tienlenLogicHandler.onJoinGameSuccessWithRoomId(
        join.table.roomId, join.table.boardId, join.ownerId, join.stake, std::move(join.seats));
}

void TienLenMessageHandler::onReady(transport::Message& message)
{
    if (m_southernLogs)
        platform::Log::print("SC_SOMEONE_READY");
    const auto ready = SharedTableReader::readSomeoneReady(message);
    platform::Log::format("readi id %d", ready.userId);
    tienlenLogicHandler.onSomeOneReadyWithId(ready.userId, ready.ready);
}

void TienLenMessageHandler::onStartGame(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t interval = TurnClock::intervalFromByte(static_cast<uint8_t>(readByteField(message)));
    // A deal that arrives short is refused whole: no card is made up for it.
    std::vector<uint8_t> cards = message.readDataWithLength(kHandSize);
    const int32_t whoMoveFirst = message.readInt();
    tienlenLogicHandler.onStartGameWithRoomId(table.roomId, table.boardId, std::move(cards), interval, whoMoveFirst);
}

void TienLenMessageHandler::onMove(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t whoMove = message.readInt();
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

void TienLenMessageHandler::onBonusMoney(transport::Message& message)
{
    auto bonus = SharedTableReader::readBonusMoney(message);
    if (m_southernLogs)
        platform::Log::format("%d %d %s", bonus.userId, bonus.money, bonus.text.c_str());
    tienlenLogicHandler.onBonusMoneyWithRommId(
        bonus.table.roomId, bonus.table.boardId, bonus.userId, bonus.money, std::move(bonus.text));
}

void TienLenMessageHandler::onForceFinish(transport::Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    CardInfo info;
    info.owner = message.readInt();
    info.cards = message.readDataWithLength(kHandSize);
    tienlenLogicHandler.onForceFinishWithRoomId(table.roomId, table.boardId, std::move(info));
}
