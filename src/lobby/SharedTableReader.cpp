/*
 * Decodes table replies into plain structs, one read call per field. The order of the calls is the
 * wire layout, so swapping two of them misreads everything that follows. Every struct with a table
 * member is filled starting with readTableHead, and lists carry no count but run until the message
 * is used up. The results go back to the caller by value; only readJoinBoard also acts on the
 * client, posting the signed-in player's new figures to the main thread after its last read.
 */
#include "lobby/SharedTableReader.h"

#include "app/UIController.h"
#include "lobby/ReadByteField.h"
#include "platform/foundation/RunLoop.h"
#include "transport/Message.h"

using transport::Message;

namespace {

SharedTableReader::Table readTableHead(Message& message)
{
    SharedTableReader::Table table;
    table.roomId = readByteField(message);
    table.boardId = readByteField(message);
    return table;
}

// A text that readUTF gives as absent becomes an empty one, so callers need not tell the two
// apart.
std::string readText(Message& message) { return message.readUTF().value_or(""); }

} // namespace

SharedTableReader::JoinBoard SharedTableReader::readJoinBoard(Message& message, const SeatFactory& makeSeat)
{
    JoinBoard join;
    join.table = readTableHead(message);
    join.ownerId = message.readInt();
    join.stake = message.readInt();

    std::shared_ptr<Player> mySeat;
    // Fetched once, so the id compared with the seats and the player updated at the end belong
    // together.
    const auto me = UIController::myInfo();
    const int32_t myId = me->IDDB();
    while (message.available()) {
        auto seat = makeSeat();
        seat->setIDDB(message.readInt());
        // An empty seat consists of its id alone. Reading a name after -1 would eat into the next
        // seat: ids 5, -1, 9 must give three seats, the middle one with nothing but its id set.
        if (seat->IDDB() != -1) {
            seat->setName(readText(message));
            seat->setMoney(message.readLong());
            seat->setAvatar(message.readShort());
            seat->setExp(message.readInt());
            seat->setIsReady(message.readBool() != 0 ? 1 : 0);
            if (seat->IDDB() == myId)
                mySeat = seat;
        }
        // Empty seats are added too, so an index in the list stays the position in the reply.
        // mySeat holds its own reference and outlives this move.
        join.seats.push_back(std::move(seat));
    }

    // Null when no seat has the user's id; then nothing is posted and seatsMe stays false.
    // Experience and money are captured as values, so later changes to the seat record do not
    // reach the update.
    if (mySeat) {
        // The screens read the signed-in player on the main thread, so it changes
        // there, ahead of what the game then shows of the join.
        platform::dispatchToMain([me, exp = mySeat->exp(), money = mySeat->money()] {
            me->setExp(exp);
            me->setMoney(money);
        });
        join.seatsMe = true;
    }
    return join;
}

SharedTableReader::SomeoneJoin SharedTableReader::readSomeoneJoin(Message& message, const SeatFactory& makeSeat, bool marksUnfinished)
{
    SomeoneJoin join;
    join.seat = readByteField(message);
    join.player = makeSeat();
    join.player->setIDDB(message.readInt());
    join.player->setName(readText(message));
    join.player->setMoney(message.readLong());
    join.player->setAvatar(message.readShort());
    join.player->setExp(message.readInt());
    join.player->setIsReady(0);
    if (marksUnfinished)
        join.player->setFinishPosition(-1);
    return join;
}

SharedTableReader::ChatFromBoard SharedTableReader::readChatFromBoard(Message& message)
{
    ChatFromBoard chat;
    chat.table = readTableHead(message);
    chat.senderId = message.readInt();
    chat.text = readText(message);
    return chat;
}

SharedTableReader::TablePlayer SharedTableReader::readTablePlayer(Message& message)
{
    TablePlayer event;
    event.table = readTableHead(message);
    event.userId = message.readInt();
    return event;
}

SharedTableReader::SomeoneLeave SharedTableReader::readSomeoneLeave(Message& message)
{
    SomeoneLeave leave;
    leave.leftId = message.readInt();
    leave.newOwnerId = message.readInt();
    return leave;
}

SharedTableReader::SomeoneReady SharedTableReader::readSomeoneReady(Message& message)
{
    SomeoneReady ready;
    ready.userId = message.readInt();
    ready.ready = message.readBool() != 0;
    return ready;
}

// userId keeps its 0, since this reply names no player.
SharedTableReader::Stake SharedTableReader::readSetMoney(Message& message)
{
    Stake stake;
    stake.table = readTableHead(message);
    stake.money = message.readInt();
    return stake;
}

// Differs from readStakeUserFirst only in the order of two integers. Calling the wrong one does
// not throw, as both layouts are equally long; it silently swaps player and money.
SharedTableReader::Stake SharedTableReader::readStakeMoneyFirst(Message& message)
{
    Stake stake;
    stake.table = readTableHead(message);
    stake.money = message.readInt();
    stake.userId = message.readInt();
    return stake;
}

SharedTableReader::Stake SharedTableReader::readStakeUserFirst(Message& message)
{
    Stake stake;
    stake.table = readTableHead(message);
    stake.userId = message.readInt();
    stake.money = message.readInt();
    return stake;
}

SharedTableReader::Table SharedTableReader::readTable(Message& message) { return readTableHead(message); }

std::vector<MatchResultInfo> SharedTableReader::readGameResult(Message& message)
{
    std::vector<MatchResultInfo> results;
    // An empty message gives an empty list. An entry that is begun but cut short throws, and the
    // entries already read are lost with it.
    while (message.available()) {
        MatchResultInfo result;
        result.setResult(readByteField(message));
        result.setID(message.readInt());
        result.setD_exp(message.readInt());
        result.setD_money(message.readInt());
        results.push_back(std::move(result));
    }
    return results;
}

SharedTableReader::BonusMoney SharedTableReader::readBonusMoney(Message& message)
{
    BonusMoney bonus;
    bonus.table = readTableHead(message);
    bonus.userId = message.readInt();
    bonus.money = message.readInt();
    bonus.text = readText(message);
    return bonus;
}

SharedTableReader::TableText SharedTableReader::readMoveError(Message& message)
{
    TableText error;
    error.table = readTableHead(message);
    error.text = readText(message);
    return error;
}

SharedTableReader::Score SharedTableReader::readScore(Message& message)
{
    Score score;
    score.userId = message.readInt();
    score.text = readText(message);
    return score;
}

std::string SharedTableReader::readBuzz(Message& message)
{
    // Two separate statements fix the reading order; inside a single + expression the compiler
    // could call readText for the second operand first and swap the texts.
    const std::string first = readText(message);
    const std::string second = readText(message);
    return first + ": " + second;
}
