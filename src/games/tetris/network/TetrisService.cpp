/*
 * Writes a placement report field by field and sends it through the session, which is the shared
 * MobileClient until setSession puts another in its place.
 */
#include "games/tetris/network/TetrisService.h"

#include "games/tetris/network/TetrisCommand.h"
#include "platform/foundation/Log.h"
#include "transport/MobileClient.h"
#include "platform/foundation/NamedException.h"

using transport::Message;

TetrisService& TetrisService::getInstance()
{
    static TetrisService instance;
    return instance;
}

TetrisService::TetrisService() : m_session(&transport::MobileClient::getInstance()) { }

void TetrisService::sendBrickToServer(int8_t roomId, int8_t boardId, int8_t index, int8_t type, int8_t ro, int8_t posX,
    int8_t posY, int32_t idMessage)
{
    Message message(TetrisCommand::CS_MOVE);
    try {
        // The order of the fields is the wire format: seven single bytes, then idMessage as an
        // integer. Moving one shifts what the receiver reads after it.
        message.writeByte(roomId);
        message.writeByte(boardId);
        message.writeByte(index);
        message.writeByte(type);
        message.writeByte(ro);
        message.writeByte(posX);
        message.writeByte(posY);
        message.writeInt(idMessage);
    } catch (const std::exception& e) {
        platform::Log::format("Exception: %s", platform::NamedException::nameOf(e).c_str());
    }
    m_session->sendMessage(std::move(message));
}
