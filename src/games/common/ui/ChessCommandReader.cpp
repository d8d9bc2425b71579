/*
 * Decodes a game start and a move by taking fields one after another from the message's read
 * position.
 */
#include "games/common/ui/ChessCommandReader.h"

#include "transport/Message.h"

ChessCommandReader::Start ChessCommandReader::readStart(transport::Message& message)
{
    Start start;
    // Each read moves the message on, so these assignments must keep the order in which the fields
    // arrive.
    start.roomId = message.readByte();
    start.boardId = message.readByte();
    start.interval = message.readInt();
    start.whoMovesFirst = message.readInt();
    start.ownerQuota = message.readInt();
    start.clientQuota = message.readInt();
    return start;
}

ChessCommandReader::Move ChessCommandReader::readMove(transport::Message& message)
{
    Move move;
    move.who = message.readInt();
    move.from = message.readByte();
    move.to = message.readByte();
    move.next = message.readInt();
    move.quota = message.readInt();
    return move;
}
