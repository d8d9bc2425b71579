/*
 * Turns the moves of the Phỏm table into messages for the connection. Except for the player limit,
 * which goes through the lobby's service, a request starts with the room and board bytes, adds its
 * own bytes and passes through send to the session held in m_session. The lay-down and the
 * grouping report share one writer and differ only in the command number. The order of the writes
 * is the message format, as the bytes carry no field names.
 */
#include "games/phomMoi/network/PhomNewService.h"

#include "games/phomMoi/rules/PhomSetList.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

PhomNewService::PhomNewService() : m_session(&transport::MobileClient::getInstance()) { }

PhomNewService& PhomNewService::getInstance()
{
    static PhomNewService instance;
    return instance;
}

// Reads m_session at each call, so a session put in with set_session serves the next request.
void PhomNewService::send(transport::Message message) { m_session->sendMessage(std::move(message)); }

// The same request as the lobby's, which the players popup sends.
void PhomNewService::setMaxPlayer(int8_t roomId, int8_t boardId, int8_t max)
{
    GlobalService::getInstance().setMaxPlayerWithRoomId(roomId, boardId, max);
}

void PhomNewService::fire(int8_t roomId, int8_t boardId, int8_t card)
{
    transport::Message message(CS_MOVE);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeByte(card);
    send(std::move(message));
}

void PhomNewService::getCard(int8_t roomId, int8_t boardId)
{
    transport::Message message(CS_GET_CARD);
    message.writeByte(roomId);
    message.writeByte(boardId);
    send(std::move(message));
}

void PhomNewService::eatCard(int8_t roomId, int8_t boardId, std::span<const uint8_t> cards, int8_t idx)
{
    // The two reads below need two cards: a shorter span is logged and dropped, and in a longer
    // one the cards after the second are ignored.
    if (cards.size() < 2) {
        platform::Log::format("an eat with %zu cards of the hand is not sent", cards.size());
        return;
    }
    transport::Message message(CS_EAT_CARD);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeByte(idx);
    message.writeByte(static_cast<int8_t>(cards[0]));
    message.writeByte(static_cast<int8_t>(cards[1]));
    send(std::move(message));
}

void PhomNewService::sendSetList(int16_t command, int8_t roomId, int8_t boardId, const Cards& hand)
{
    transport::Message message(command);
    message.writeByte(roomId);
    message.writeByte(boardId);
    // These bytes already start with the set count, so a hand without sets still sends a single 0
    // after room and board.
    for (uint8_t byte : games::PhomSetList::write(hand))
        message.writeByte(static_cast<int8_t>(byte));
    send(std::move(message));
}

void PhomNewService::haPhom(int8_t roomId, int8_t boardId, const Cards& hand)
{
    sendSetList(CS_HA_PHOM, roomId, boardId, hand);
}

void PhomNewService::doResetPhom(int8_t roomId, int8_t boardId, const Cards& hand)
{
    sendSetList(CS_RESET_PHOM, roomId, boardId, hand);
}

void PhomNewService::addCard(int8_t roomId, int8_t boardID, std::span<const uint8_t> cards)
{
    transport::Message message(CS_ADD_CARD);
    message.writeByte(roomId);
    message.writeByte(boardID);
    // An empty span sends room and board alone.
    for (uint8_t id : cards)
        message.writeByte(static_cast<int8_t>(id));
    send(std::move(message));
}

void PhomNewService::skipWithRoomId(int8_t roomId, int8_t boardId)
{
    transport::Message message(CS_SKIP);
    message.writeByte(roomId);
    message.writeByte(boardId);
    send(std::move(message));
}
