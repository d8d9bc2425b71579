/*
 * Decodes the start, move and winning-move commands and passes their values to the logic handler.
 * The constructor's table ties each command id to its reader. A reader takes fields off the
 * message one after another, so its order of reads is the wire format.
 */
#include "games/cotuong/network/CoTuongMessageHandler.h"

#include "games/common/ui/ChessCommandReader.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongLogicHandler.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"

using platform::Log;
using transport::Message;
using C = CoTuongCommand;

namespace {

void readStart(Message& message)
{
    const auto start = ChessCommandReader::readStart(message);
    Log::format("quota %d %d %d", start.clientQuota, start.ownerQuota, start.interval);
    // The owner's quota goes before the client's here, the reverse of the log line above; both
    // parameters are int32_t, so a swap would still compile.
    CoTuongLogicHandler::getInstance().onStartGameWithRoomId(start.roomId, start.boardId, start.whoMovesFirst,
        start.interval, start.ownerQuota, start.clientQuota);
}

void readMove(Message& message)
{
    // Room and board must come off the message before the shared reader takes the rest of the
    // move.
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const auto move = ChessCommandReader::readMove(message);
    CoTuongLogicHandler::getInstance().onMoveCaroWithRoomId(
        room, board, move.who, move.from, move.to, move.next, move.quota);
}

// Unlike a plain move, this command is read without a next player or a remaining quota.
void readMoveAndWin(Message& message)
{
    const int8_t room = message.readByte();
    const int8_t board = message.readByte();
    const int32_t who = message.readInt();
    const int8_t from = message.readByte();
    const int8_t to = message.readByte();
    CoTuongLogicHandler::getInstance().onMoveAndWinWithRoomId(room, board, who, from, to);
}

} // namespace

const std::shared_ptr<CoTuongMessageHandler>& CoTuongMessageHandler::getInstance()
{
    return instance<CoTuongMessageHandler>();
}

bool CoTuongMessageHandler::registerWithGameController() { return registerInstance<CoTuongMessageHandler>(C::kGameId); }

// A further command of this game needs its own row here: id, name for it, and reader.
CoTuongMessageHandler::CoTuongMessageHandler()
    : TwoPlayerMessageHandler(C::kGameId, CoTuongLogicHandler::getInstance(),
          { { C::SC_START, "SC_START", readStart }, { C::SC_MOVE, "SC_MOVE", readMove },
              { C::SC_MOVE_AND_WIN, "SC_MOVE_AND_WIN", readMoveAndWin } },
          IdLog::EveryCommand)
{
}
