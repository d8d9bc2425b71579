/*
 * Writes the Ba cây table's own requests to the shared client session, which it points to but does
 * not own.
 */
#include "games/baicao/network/BaiCaoService.h"

#include "lobby/GlobalService.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

BaiCaoService::BaiCaoService() : _session(&transport::MobileClient::getInstance()) { }

BaiCaoService& BaiCaoService::getInstance()
{
    static BaiCaoService instance;
    return instance;
}

void BaiCaoService::moveWithRoomId(int8_t roomId, int8_t boardId, std::span<const uint8_t> cards)
{
    transport::Message message(CS_MOVE);
    message.writeByte(roomId);
    message.writeByte(boardId);
    // No count is written, so the caller must pass one byte per card; 255 goes out as -1, the same
    // eight bits.
    for (uint8_t card : cards)
        message.writeByte(static_cast<int8_t>(card));
    _session->sendMessage(std::move(message));
}

// The same request as the lobby's, which the players popup sends.
void BaiCaoService::setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max)
{
    GlobalService::getInstance().setMaxPlayerWithRoomId(roomId, boardId, max);
}
