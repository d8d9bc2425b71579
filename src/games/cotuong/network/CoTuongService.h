#pragma once

#include <cstdint>

namespace transport {
class IMobileClient;
class Message;
} // namespace transport

// Writes the requests of a Cờ tướng table: a move, a draw offer or the answer to
// one, and a resignation. The other table requests are the lobby's.
class CoTuongService {
public:
    static CoTuongService& getInstance();

    // Squares are the one-byte codes in the first mover's frame.
    void moveWithRoomId(int8_t roomId, int8_t boardId, int8_t from, int8_t to);
    void requestDrawWithRoomId(int8_t roomId, int8_t boardId);
    void answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept);
    void requestLoseWithRoomId(int8_t roomId, int8_t boardId);

private:
    CoTuongService();
    template <typename WriteFields>
    void send(int16_t command, WriteFields&& writeFields);

    transport::IMobileClient& session;
};
