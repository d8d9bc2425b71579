#include "games/caro/network/CaroService.h"

#include "games/caro/network/CaroCommand.h"
#include "platform/foundation/Log.h"
#include "transport/MobileClient.h"
#include "transport/NamedException.h"

using transport::Message;

CaroService& CaroService::getInstance()
{
    static CaroService instance;
    return instance;
}

CaroService::CaroService() : session(transport::MobileClient::getInstance()) { }

template <typename WriteFields>
void CaroService::send(int16_t command, WriteFields&& writeFields)
{
    Message message(command);
    try {
        writeFields(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception: %s", transport::NamedException::nameOf(e).c_str());
    }
    session.sendMessage(std::move(message));
}

void CaroService::moveWithRoomId(int8_t roomId, int8_t boardId, int8_t x, int8_t y)
{
    send(CaroCommand::CS_MOVE, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeByte(x);
        m.writeByte(y);
    });
}

void CaroService::requestDrawWithRoomId(int8_t roomId, int8_t boardId) { answerDrawWithRoomId(roomId, boardId, true); }

void CaroService::answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept)
{
    send(CaroCommand::CS_WANT_DRAW, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeBool(isAccept ? 1 : 0);
    });
}

void CaroService::requestLoseWithRoomId(int8_t roomId, int8_t boardId)
{
    send(CaroCommand::CS_WANT_LOSE, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
    });
}
