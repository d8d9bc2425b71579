/*
 * Decodes the commands that the bet tables have in common and calls the matching event for each.
 * Every case finishes reading its message before it raises the event, so a read that throws leaves
 * no half-applied event behind. The result tells the caller whether the command was taken; a false
 * one leaves the message unread for the game's own reader.
 */
#include "games/baicao/network/BetTableReader.h"

#include "games/baicao/network/BetTableEvents.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "lobby/LobbyCommand.h"
#include "lobby/ReadByteField.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

namespace {

// The shared readers call this to create players, so that the seats hold BaiCaoPlayer objects
// behind the general Player type.
std::shared_ptr<Player> makeSeat() { return std::make_shared<BaiCaoPlayer>(); }

} // namespace

bool BetTableReader::readSharedCommand(transport::Message& message, BetTableEvents& events)
{
    switch (message.commandId()) {
    case LobbyCommand::SC_JOINBOARD_SUCCESS: {
        // Not const, so that the seat list can be moved into the event rather than copied; the
        // chat, bonus and score cases do the same with their text.
        auto join = SharedTableReader::readJoinBoard(message, makeSeat);
        events.onJoinGameSuccessWithRoomId(join.table.roomId, join.table.boardId, join.ownerId, join.stake,
            std::move(join.seats));
        return true;
    }
    case LobbyCommand::SC_CHAT_FROM_BOARD: {
        auto chat = SharedTableReader::readChatFromBoard(message);
        events.onChatFromBoardWithRoomId(chat.table.roomId, chat.table.boardId, std::move(chat.text), chat.senderId);
        return true;
    }
    case LobbyCommand::SC_KICK: {
        const auto kick = SharedTableReader::readTablePlayer(message);
        events.onKickedWithRoomId(kick.table.roomId, kick.table.boardId, kick.userId);
        return true;
    }
    case LobbyCommand::SC_SOMEONE_JOINBOARD: {
        auto join = SharedTableReader::readSomeoneJoin(message, makeSeat);
        // Set before the player is handed over, because from then on the main thread may be using
        // it.
        join.player->setFinishPosition(-1);
        events.onSomeOneJoinBoardWithSeat(join.seat, std::move(join.player));
        return true;
    }
    case LobbyCommand::SC_SOMEONE_LEAVEBOARD: {
        const auto leave = SharedTableReader::readSomeoneLeave(message);
        events.onSomeOneLeaveBoardWithIdLeave(leave.leftId, leave.newOwnerId);
        return true;
    }
    case LobbyCommand::SC_SOMEONE_READY: {
        const auto ready = SharedTableReader::readSomeoneReady(message);
        events.onSomeOneReadyWithId(ready.userId, ready.ready);
        return true;
    }
    // Both stake commands end in the same event with table, amount and user; they differ only in
    // the function that decodes them.
    case SC_STAKE_MONEY_FIRST: {
        const auto stake = SharedTableReader::readStakeMoneyFirst(message);
        platform::Log::format("SC_OPPONENT_WANT_DRAW %d", stake.money);
        events.onOwnerSetMoneyWithRoomeId(stake.table.roomId, stake.table.boardId, stake.money, stake.userId);
        return true;
    }
    case SC_STAKE_USER_FIRST: {
        const auto stake = SharedTableReader::readStakeUserFirst(message);
        platform::Log::format("SC_TETRIS_COMMAND %d", stake.money);
        events.onOwnerSetMoneyWithRoomeId(stake.table.roomId, stake.table.boardId, stake.money, stake.userId);
        return true;
    }
    case LobbyCommand::SC_BONUS_MONEY: {
        auto bonus = SharedTableReader::readBonusMoney(message);
        events.onBonusMoneyWithRommId(bonus.table.roomId, bonus.table.boardId, bonus.userId, bonus.money,
            std::move(bonus.text));
        return true;
    }
    case LobbyCommand::SC_SCORE: {
        auto score = SharedTableReader::readScore(message);
        events.onDiemSoWithWho(score.userId, std::move(score.text));
        return true;
    }
    case LobbyCommand::SC_BUZZ: events.onBuzzWithContent(SharedTableReader::readBuzz(message)); return true;
    // Nothing has been read from the message at this point, so the next reader starts at its first
    // field.
    default: return false;
    }
}
