#include "games/cotuong/network/CoTuongService.h"

#include "games/cotuong/network/CoTuongCommand.h"
#include "platform/foundation/Log.h"
#include "transport/MobileClient.h"
#include "transport/NamedException.h"

using transport::Message;

CoTuongService& CoTuongService::getInstance()
{
    static CoTuongService instance;
    return instance;
}

CoTuongService::CoTuongService() : session(transport::MobileClient::getInstance()) { }

template <typename WriteFields>
void CoTuongService::send(int16_t command, WriteFields&& writeFields)
{
    Message message(command);
    try {
        writeFields(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception: %s", transport::NamedException::nameOf(e).c_str());
    }
    session.sendMessage(std::move(message));
}

void CoTuongService::moveWithRoomId(int8_t roomId, int8_t boardId, int8_t from, int8_t to)
{
    send(CoTuongCommand::CS_MOVE, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeByte(from);
        m.writeByte(to);
    });
}

void CoTuongService::requestDrawWithRoomId(int8_t roomId, int8_t boardId) { answerDrawWithRoomId(roomId, boardId, true); }

void CoTuongService::answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept)
{
    send(CoTuongCommand::CS_WANT_DRAW, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeBool(isAccept ? 1 : 0);
    });
}

void CoTuongService::requestLoseWithRoomId(int8_t roomId, int8_t boardId)
{
    send(CoTuongCommand::CS_WANT_LOSE, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
    });
}
