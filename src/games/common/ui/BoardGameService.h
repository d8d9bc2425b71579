#pragma once

#include "games/common/ui/TwoPlayerCommand.h"

#include <cstdint>

namespace transport {
class IMobileClient;
class Message;
} // namespace transport

// Writes the requests the two-player board games (Cờ tướng, Caro) send alike: a
// move of two one-byte fields, a draw offer or the answer to one, and a
// resignation. Each game's service is one of these; the other table requests
// are the lobby's.
class BoardGameService {
public:
    static constexpr int16_t CS_MOVE = TwoPlayerCommand::CS_MOVE;
    static constexpr int16_t CS_WANT_DRAW = TwoPlayerCommand::CS_WANT_DRAW;
    static constexpr int16_t CS_WANT_LOSE = TwoPlayerCommand::CS_WANT_LOSE;

    // The move's two fields as the game numbers them (squares, or a cell's column and row).
    void moveWithRoomId(int8_t roomId, int8_t boardId, int8_t first, int8_t second);
    void requestDrawWithRoomId(int8_t roomId, int8_t boardId);
    void answerDrawWithRoomId(int8_t roomId, int8_t boardId, bool isAccept);
    void requestLoseWithRoomId(int8_t roomId, int8_t boardId);

protected:
    explicit BoardGameService(transport::IMobileClient& session) : session(session) { }
    ~BoardGameService() = default;

private:
    template <typename WriteFields>
    void send(int16_t command, WriteFields&& writeFields);

    transport::IMobileClient& session;
};
