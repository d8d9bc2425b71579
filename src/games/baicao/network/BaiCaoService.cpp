#include "games/baicao/network/BaiCaoService.h"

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
    for (uint8_t card : cards)
        message.writeByte(static_cast<int8_t>(card));
    _session->sendMessage(std::move(message));
}

void BaiCaoService::setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max)
{
    transport::Message message(CS_SET_MAX_PLAYER);
    message.writeByte(roomId);
    message.writeByte(boardId);
    message.writeByte(max);
    _session->sendMessage(std::move(message));
}
