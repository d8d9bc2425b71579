/*
 * Turns the user's Poker actions into messages and passes them to the session. Each public method
 * picks a command and a sub-command; request() writes the common head, the two value helpers
 * append one int or one byte, and send() moves the finished message to the session. Nothing here
 * waits for an answer or checks an amount, so callers must have settled both the move and its
 * value.
 */
#include "games/poker/network/PokerService.h"

#include "transport/Message.h"
#include "transport/MobileClient.h"

// The session starts as the shared MobileClient; setSession() can point it elsewhere, and the
// service does not own it.
PokerService::PokerService() : _session(&transport::MobileClient::getInstance()) { }

PokerService& PokerService::getInstance()
{
    // Built on the first call; the language makes that first construction happen once even when
    // threads race for it.
    static PokerService instance;
    return instance;
}

// The order of the three bytes is the wire format, and a value goes after them. doBet(2, 5, 300)
// becomes command 21 with bytes 2, 5, 1 and then the int 300.
transport::Message PokerService::request(int16_t command, int8_t roomId, int8_t boardId, int8_t sub)
{
    transport::Message message(command);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeByte(sub);
    return message;
}

void PokerService::send(transport::Message message) { _session->sendMessage(std::move(message)); }

void PokerService::sendWithInt(int16_t command, int8_t roomId, int8_t boardId, int8_t sub, int32_t value)
{
    auto message = request(command, roomId, boardId, sub);
    message.writeInt(value);
    send(std::move(message));
}

// Kept apart from sendWithInt because the width written is part of the format: a seat or a choice
// takes one byte, an amount a whole int.
void PokerService::sendWithByte(int16_t command, int8_t roomId, int8_t boardId, int8_t sub, int8_t value)
{
    auto message = request(command, roomId, boardId, sub);
    message.writeByte(value);
    send(std::move(message));
}

void PokerService::doBet(int8_t roomId, int8_t boardId, int32_t money)
{
    sendWithInt(CS_MOVE, roomId, boardId, CS_SUB_POKER_BET, money);
}

void PokerService::doRaise(int8_t roomId, int8_t boardId, int32_t money)
{
    sendWithInt(CS_MOVE, roomId, boardId, CS_SUB_POKER_RAISE, money);
}

void PokerService::doCall(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_CALL)); }
void PokerService::doCheck(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_CHECK)); }
void PokerService::doFold(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_FOLD)); }
void PokerService::doAllIn(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_ALLIN)); }

void PokerService::doSendObserver(int8_t roomId, int8_t boardId, int8_t choice)
{
    sendWithByte(CS_POKER_COMMAND, roomId, boardId, CS_SUB_POKER_OBSERVER, choice);
}

void PokerService::doSit(int8_t roomId, int8_t boardId, int8_t seat)
{
    sendWithByte(CS_POKER_COMMAND, roomId, boardId, CS_SUB_POKER_SIT, seat);
}

void PokerService::doStandUp(int8_t roomId, int8_t boardId)
{
    send(request(CS_POKER_COMMAND, roomId, boardId, CS_SUB_POKER_STANDUP));
}
