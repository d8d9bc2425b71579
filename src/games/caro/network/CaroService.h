#pragma once

#include <cstdint>

namespace transport {
class IMobileClient;
class Message;
} // namespace transport

// Writes the requests of a Caro table: a move, a draw offer or the answer to
// one, and a resignation. The start and the other table requests are the lobby's.
class CaroService {
public:
    static CaroService& getInstance();

    void moveWithRoomId(int8_t roomId, int8_t boardId, int8_t x, int8_t y);
    void requestDrawWithRoomId(int8_t roomId, int8_t boardId);
    void answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept);
    void requestLoseWithRoomId(int8_t roomId, int8_t boardId);

private:
    CaroService();
    template <typename WriteFields>
    void send(int16_t command, WriteFields&& writeFields);

    transport::IMobileClient& session;
};
