#pragma once

#include <cstdint>

namespace transport {
class IMobileClient;
class Message;
} // namespace transport

// Writes the requests of a chess table: a move, the promotion piece, a draw
// offer or the answer to one, and a resignation. The other table requests are
// the lobby's. Squares are the codes 10 x file + rank from white's side.
class CoVuaService {
public:
    static CoVuaService& getInstance();

    void sendMove(int8_t roomId, int8_t boardId, int8_t from, int8_t to);
    // For the open chess table.
    void sendIdElevate(int8_t piece);
    void requestDrawWithRoomId(int8_t roomId, int8_t boardId);
    void answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept);
    void requestLoseWithRoomId(int8_t roomId, int8_t boardId);

private:
    CoVuaService();
    void send(transport::Message message);

    transport::IMobileClient& session;
};
