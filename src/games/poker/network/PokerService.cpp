#include "games/poker/network/PokerService.h"

#include "transport/Message.h"
#include "transport/MobileClient.h"

PokerService::PokerService() : _session(&transport::MobileClient::getInstance()) { }

PokerService& PokerService::getInstance()
{
    static PokerService instance;
    return instance;
}

transport::Message PokerService::request(int16_t command, int8_t roomId, int8_t boardId, int8_t sub)
{
    transport::Message message(command);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeByte(sub);
    return message;
}

void PokerService::send(transport::Message message) { _session->sendMessage(std::move(message)); }

void PokerService::doBet(int8_t roomId, int8_t boardId, int32_t money)
{
    auto message = request(CS_MOVE, roomId, boardId, CS_SUB_POKER_BET);
    message.writeInt(money);
    send(std::move(message));
}

void PokerService::doRaise(int8_t roomId, int8_t boardId, int32_t money)
{
    auto message = request(CS_MOVE, roomId, boardId, CS_SUB_POKER_RAISE);
    message.writeInt(money);
    send(std::move(message));
}

void PokerService::doCall(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_CALL)); }
void PokerService::doCheck(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_CHECK)); }
void PokerService::doFold(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_FOLD)); }
void PokerService::doAllIn(int8_t roomId, int8_t boardId) { send(request(CS_MOVE, roomId, boardId, CS_SUB_POKER_ALLIN)); }

void PokerService::doSendObserver(int8_t roomId, int8_t boardId, int8_t choice)
{
    auto message = request(CS_POKER_COMMAND, roomId, boardId, CS_SUB_POKER_OBSERVER);
    message.writeByte(choice);
    send(std::move(message));
}

void PokerService::doSit(int8_t roomId, int8_t boardId, int8_t seat)
{
    auto message = request(CS_POKER_COMMAND, roomId, boardId, CS_SUB_POKER_SIT);
    message.writeByte(seat);
    send(std::move(message));
}

void PokerService::doStandUp(int8_t roomId, int8_t boardId)
{
    send(request(CS_POKER_COMMAND, roomId, boardId, CS_SUB_POKER_STANDUP));
}
