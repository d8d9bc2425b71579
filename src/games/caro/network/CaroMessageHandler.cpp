/*
 * Reads the three commands a Caro table has of its own and passes each to the single
 * CaroLogicHandler. The constructor gives the base class a list pairing each command id with a
 * name and a reader function. A reader takes its fields in the order they arrive, room and board
 * first, and makes its one call last, so a read that throws hands nothing on.
 */
#include "games/caro/network/CaroMessageHandler.h"

#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroLogicHandler.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "transport/Message.h"

using transport::Message;
using C = CaroCommand;

namespace {

void readStart(Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    // The interval arrives before the first mover, but the handler takes them the other way round;
    // both are int32_t, so a swap would compile unnoticed.
    const int32_t interval = message.readInt();
    const int32_t whoMoveFirst = message.readInt();
    const bool firstGame = message.readBool() != 0;
    CaroLogicHandler::getInstance().onStartGameWithRoomId(table.roomId, table.boardId, whoMoveFirst, interval, firstGame);
}

void readMove(Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t who = message.readInt();
    const int8_t x = readByteField(message);
    const int8_t y = readByteField(message);
    const int32_t next = message.readInt();
    CaroLogicHandler::getInstance().onMoveCaroWithRoomId(table.roomId, table.boardId, who, x, y, next);
}

void readMoveAndWin(Message& message)
{
    const auto table = SharedTableReader::readTable(message);
    const int32_t who = message.readInt();
    // In order: the stone's x and y, the far end's x and y, and winDx and winDy, which the logic
    // handler does not use.
    int8_t fields[6] = {};
    for (auto& field : fields)
        field = readByteField(message);
    CaroLogicHandler::getInstance().onMoveAndWinWithRoomId(table.roomId, table.boardId, who, fields[0], fields[1],
        fields[2], fields[3], fields[4], fields[5]);
}

} // namespace

const std::shared_ptr<CaroMessageHandler>& CaroMessageHandler::getInstance() { return instance<CaroMessageHandler>(); }

bool CaroMessageHandler::registerWithGameController() { return registerInstance<CaroMessageHandler>(C::kGameId); }

CaroMessageHandler::CaroMessageHandler()
    : TwoPlayerMessageHandler(C::kGameId, CaroLogicHandler::getInstance(),
          { { C::SC_START, "SC_START", readStart }, { C::SC_MOVE, "SC_MOVE", readMove },
              { C::SC_MOVE_AND_WIN, "SC_MOVE_AND_WIN", readMoveAndWin } })
{
}
