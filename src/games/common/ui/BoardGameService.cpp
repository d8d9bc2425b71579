/*
 * Turns each request of a two-player board game into one message and hands it to the session. The
 * public methods differ only in the command and the fields they write; send does the rest. Fields
 * carry no names, so their order is part of the protocol.
 */
#include "games/common/ui/BoardGameService.h"

#include "platform/foundation/Log.h"
#include "transport/MobileClient.h"
#include "platform/foundation/NamedException.h"

using transport::Message;

// Being private and used only in this file, the template can be defined here and not in the
// header.
template <typename WriteFields>
void BoardGameService::send(int16_t command, WriteFields&& writeFields)
{
    Message message(command);
    try {
        writeFields(message);
    } catch (const std::exception& e) {
        platform::Log::format("Exception: %s", platform::NamedException::nameOf(e).c_str());
    }
    session.sendMessage(std::move(message));
}

void BoardGameService::moveWithRoomId(int8_t roomId, int8_t boardId, int8_t first, int8_t second)
{
    send(CS_MOVE, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeByte(first);
        m.writeByte(second);
    });
}

// An offer and an acceptance are the same message, with the flag set to 1.
void BoardGameService::requestDrawWithRoomId(int8_t roomId, int8_t boardId) { answerDrawWithRoomId(roomId, boardId, true); }

void BoardGameService::answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept)
{
    send(CS_WANT_DRAW, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
        m.writeBool(isAccept ? 1 : 0);
    });
}

void BoardGameService::requestLoseWithRoomId(int8_t roomId, int8_t boardId)
{
    send(CS_WANT_LOSE, [&](Message& m) {
        m.writeByte(roomId);
        m.writeByte(boardId);
    });
}
