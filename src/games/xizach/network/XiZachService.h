#pragma once

#include <cstdint>

namespace transport {
class IMobileClient;
}

// The requests of the Xì dách table that are the game's own.
class XiZachService {
public:
    static XiZachService& getInstance();

    transport::IMobileClient& session() const { return *_session; }

    // CS_MOVE: room, board, 0 to draw a card, 1 to stand.
    void moveWithRoomId(int8_t roomId, int8_t boardId, int8_t kindOf);
    // CS_ADD_CARD: the dealer asks to check a player's hand.
    void xetBaiWithRoomId(int8_t roomId, int8_t boardId, int32_t playerId);
    void setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max);
    void forceFinishWithRoomId(int8_t roomId, int8_t boardId);

    static constexpr int16_t CS_MOVE = 21;
    static constexpr int16_t CS_FORCE_FINISH = 53;
    static constexpr int16_t CS_SET_MAX_PLAYER = 56;
    static constexpr int16_t CS_ADD_CARD = 67;
    static constexpr int8_t kDraw = 0;
    static constexpr int8_t kStand = 1;

private:
    XiZachService();

    transport::IMobileClient* _session;
};
