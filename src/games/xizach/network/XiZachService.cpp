/*
 * Requests that are sent from here start with the room and board bytes, followed by any argument,
 * and go out through the client session. The player limit builds no message and is left to the
 * lobby's service.
 */
#include "games/xizach/network/XiZachService.h"

#include "lobby/GlobalService.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

// The session is borrowed from the client's singleton: it is never released here, and session()
// can dereference it unchecked because it is set once, from a reference.
XiZachService::XiZachService() : _session(&transport::MobileClient::getInstance()) { }

XiZachService& XiZachService::getInstance()
{
    static XiZachService instance;
    return instance;
}

void XiZachService::moveWithRoomId(int8_t roomId, int8_t boardId, int8_t kindOf)
{
    transport::Message message(CS_MOVE);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeByte(kindOf);
    _session->sendMessage(std::move(message));
}

void XiZachService::xetBaiWithRoomId(int8_t roomId, int8_t boardId, int32_t playerId)
{
    transport::Message message(CS_ADD_CARD);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeInt(playerId);
    _session->sendMessage(std::move(message));
}

// The same request as the lobby's, which the players popup sends.
void XiZachService::setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max)
{
    GlobalService::getInstance().setMaxPlayerWithRoomId(roomId, boardId, max);
}

void XiZachService::forceFinishWithRoomId(int8_t roomId, int8_t boardId)
{
    transport::Message message(CS_FORCE_FINISH);
    message.writeByte(roomId);
    message.writeByte(boardId);
    _session->sendMessage(std::move(message));
}
