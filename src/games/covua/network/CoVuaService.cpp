/*
 * Builds each chess request as a message, field by field, and hands it to the shared client
 * session. Requests begin with the room and the board, in that order, followed by what is
 * particular to the command.
 */
#include "games/covua/network/CoVuaService.h"

#include "games/common/ui/GameController.h"
#include "games/covua/network/CoVuaCommand.h"
#include "platform/foundation/Log.h"
#include "transport/MobileClient.h"

using transport::Message;

CoVuaService& CoVuaService::getInstance()
{
    static CoVuaService instance;
    return instance;
}

CoVuaService::CoVuaService() : session(transport::MobileClient::getInstance()) { }

void CoVuaService::send(Message message) { session.sendMessage(std::move(message)); }

void CoVuaService::sendMove(int8_t roomId, int8_t boardId, int8_t from, int8_t to)
{
    Message message(CoVuaCommand::CS_MOVE);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeByte(from);
    message.writeByte(to);
    send(std::move(message));
}

void CoVuaService::sendIdElevate(int8_t piece)
{
    // The caller names no table, so room and board are taken from the open one; without it the
    // request is logged and not sent.
    auto table = GameController::twoPlayerScreenOfGameId(CoVuaCommand::kGameId);
    if (!table) {
        platform::Log::print("promotion without a chess table not sent");
        return;
    }
    Message message(CoVuaCommand::CS_CHESS_COMMAND);
    message.writeByte(table->roomID());
    message.writeByte(table->boardID());
    // The sub-command stands between the board and the piece and marks this chess command as the
    // promotion choice.
    message.writeByte(CoVuaCommand::CS_SUB_CHESS_ELEVATE);
    message.writeByte(piece);
    send(std::move(message));
}

// An offer and a consent are the same message: the draw command with a true flag. Only a refusal
// carries false.
void CoVuaService::requestDrawWithRoomId(int8_t roomId, int8_t boardId) { answerDrawWithRoomId(roomId, boardId, true); }

void CoVuaService::answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept)
{
    Message message(CoVuaCommand::CS_WANT_DRAW);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeBool(isAccept ? 1 : 0);
    send(std::move(message));
}

void CoVuaService::requestLoseWithRoomId(int8_t roomId, int8_t boardId)
{
    Message message(CoVuaCommand::CS_WANT_LOSE);
    message.writeByte(roomId);
    message.writeByte(boardId);
    send(std::move(message));
}
