/*
 * Turns the table's actions into messages and hands them to the session. A move, a skip and a
 * forced finish each build a message from their command code, write the room byte and then the
 * board byte, and leave through send. The player limit goes another way, through GlobalService.
 */
#include "games/tienlen/network/TienLenService.h"

#include "lobby/GlobalService.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

TienLenService::TienLenService() : _session(&transport::MobileClient::getInstance()) { }

TienLenService& TienLenService::getInstance()
{
    static TienLenService instance;
    return instance;
}

void TienLenService::send(transport::Message message) { _session->sendMessage(std::move(message)); }

void TienLenService::moveWithRoomId(int8_t roomId, int8_t boardId, std::span<const uint8_t> cards)
{
    transport::Message message(CS_MOVE);
    message.writeByte(roomId);
    message.writeByte(boardId);
    // The count comes ahead of the ids, so the message says how many id bytes follow: three cards
    // give a 3 and then three bytes.
    message.writeByte(static_cast<int8_t>(cards.size()));
    for (uint8_t id : cards)
        message.writeByte(static_cast<int8_t>(id));
    send(std::move(message));
}

void TienLenService::skipWithRoomId(int8_t roomId, int8_t boardId)
{
    transport::Message message(CS_SKIP);
    message.writeByte(roomId);
    message.writeByte(boardId);
    send(std::move(message));
}

void TienLenService::forceFinishWithRoomId(int8_t roomId, int8_t boardId)
{
    transport::Message message(CS_FORCE_FINISH);
    message.writeByte(roomId);
    message.writeByte(boardId);
    send(std::move(message));
}

// The same request as the lobby's, which the players popup sends.
void TienLenService::setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max)
{
    GlobalService::getInstance().setMaxPlayerWithRoomId(roomId, boardId, max);
}
