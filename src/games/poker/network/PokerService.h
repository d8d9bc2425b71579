#pragma once

#include <cstdint>

namespace transport {
class IMobileClient;
class Message;
} // namespace transport

// The requests of the Poker table. Each carries the open table's room and board
// first, then the sub-command byte; callable from any thread, the connection's
// send queue keeps them in order.
class PokerService {
public:
    static PokerService& getInstance();
    virtual ~PokerService() = default;

    void setSession(transport::IMobileClient& session) { _session = &session; }

    void doBet(int8_t roomId, int8_t boardId, int32_t money);
    void doRaise(int8_t roomId, int8_t boardId, int32_t money);
    void doCall(int8_t roomId, int8_t boardId);
    void doCheck(int8_t roomId, int8_t boardId);
    void doFold(int8_t roomId, int8_t boardId);
    void doAllIn(int8_t roomId, int8_t boardId);
    void doSendObserver(int8_t roomId, int8_t boardId, int8_t choice);
    void doSit(int8_t roomId, int8_t boardId, int8_t seat);
    void doStandUp(int8_t roomId, int8_t boardId);

    static constexpr int16_t CS_MOVE = 21;
    static constexpr int16_t CS_POKER_COMMAND = 82;
    // Sub-commands of 21: the action codes.
    static constexpr int8_t CS_SUB_POKER_BET = 1;
    static constexpr int8_t CS_SUB_POKER_RAISE = 2;
    static constexpr int8_t CS_SUB_POKER_CALL = 3;
    static constexpr int8_t CS_SUB_POKER_CHECK = 4;
    static constexpr int8_t CS_SUB_POKER_FOLD = 5;
    static constexpr int8_t CS_SUB_POKER_ALLIN = 6;
    // Sub-commands of 82.
    static constexpr int8_t CS_SUB_POKER_OBSERVER = 12;
    static constexpr int8_t CS_SUB_POKER_SIT = 19;
    static constexpr int8_t CS_SUB_POKER_STANDUP = 30;

protected:
    PokerService();

private:
    transport::Message request(int16_t command, int8_t roomId, int8_t boardId, int8_t sub);
    void sendWithInt(int16_t command, int8_t roomId, int8_t boardId, int8_t sub, int32_t value);
    void sendWithByte(int16_t command, int8_t roomId, int8_t boardId, int8_t sub, int8_t value);
    void send(transport::Message message);

    transport::IMobileClient* _session;
};
