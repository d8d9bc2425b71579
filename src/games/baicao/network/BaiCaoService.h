#pragma once

#include <cstdint>
#include <span>

namespace transport {
class IMobileClient;
}

// The requests of the Ba cây table that are the game's own.
class BaiCaoService {
public:
    static BaiCaoService& getInstance();

    transport::IMobileClient& session() const { return *_session; }

    // CS_MOVE: room, board, then the bytes as given, with no count: one per card
    // of the user's hand, the id of a card revealed, 255 for one kept down.
    void moveWithRoomId(int8_t roomId, int8_t boardId, std::span<const uint8_t> cards);
    void setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max);

    static constexpr int16_t CS_MOVE = 21;
    static constexpr int16_t CS_SET_MAX_PLAYER = 56;

private:
    BaiCaoService();

    transport::IMobileClient* _session;
};
