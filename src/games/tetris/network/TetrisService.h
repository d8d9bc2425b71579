#pragma once

#include <cstdint>

namespace transport {
class IMobileClient;
} // namespace transport

// Writes the one request of a falling-block table: the placement report of each
// landed piece (and of a top-out). The other table requests are the lobby's.
class TetrisService {
public:
    static TetrisService& getInstance();

    void sendBrickToServer(int8_t roomId, int8_t boardId, int8_t index, int8_t type, int8_t ro, int8_t posX, int8_t posY,
        int32_t idMessage);

    transport::IMobileClient& session() const { return *m_session; }
    void setSession(transport::IMobileClient& session) { m_session = &session; }

private:
    TetrisService();

    transport::IMobileClient* m_session;
};
