#pragma once

#include <cstdint>
#include <span>

namespace transport {
class IMobileClient;
class Message;
}

// The requests of the southern Tiến lên table. Callable from any thread: the
// connection's send queue takes them in order.
class TienLenService {
public:
    static TienLenService& getInstance();
    virtual ~TienLenService() = default;

    transport::IMobileClient& session() const { return *_session; }
    void setSession(transport::IMobileClient& session) { _session = &session; }

    // CS_MOVE: room, board, the count, the ids in the order given.
    void moveWithRoomId(int8_t roomId, int8_t boardId, std::span<const uint8_t> cards);
    void skipWithRoomId(int8_t roomId, int8_t boardId);
    void forceFinishWithRoomId(int8_t roomId, int8_t boardId);
    void setMaxPlayerWithRoomId(int8_t roomId, int8_t boardId, int8_t max);

    static constexpr int16_t CS_MOVE = 21;
    static constexpr int16_t CS_SKIP = 49;
    static constexpr int16_t CS_FORCE_FINISH = 53;
    static constexpr int16_t CS_SET_MAX_PLAYER = 56;

protected:
    TienLenService();

private:
    void send(transport::Message message);

    transport::IMobileClient* _session;
};
