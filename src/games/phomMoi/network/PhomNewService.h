#pragma once

#include "games/common/CardPhom.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace transport {
class IMobileClient;
class Message;
}

// The requests of the Phỏm table. Built on the main thread; the connection's
// send queue takes them in order and no answer is awaited.
class PhomNewService {
public:
    using Cards = std::vector<std::shared_ptr<games::CardPhom>>;

    static PhomNewService& getInstance();

    transport::IMobileClient& _session() const { return *m_session; }
    void set_session(transport::IMobileClient& session) { m_session = &session; }

    void setMaxPlayer(int8_t roomId, int8_t boardId, int8_t max);
    // CS_MOVE: the one card discarded.
    void fire(int8_t roomId, int8_t boardId, int8_t card);
    void getCard(int8_t roomId, int8_t boardId);
    // CS_EAT_CARD: the card eaten, then the two hand cards that make a set with it.
    void eatCard(int8_t roomId, int8_t boardId, std::span<const uint8_t> cards, int8_t idx);
    // CS_HA_PHOM and CS_RESET_PHOM: the sets of the hand, as three adjacent cards each.
    void haPhom(int8_t roomId, int8_t boardId, const Cards& hand);
    void doResetPhom(int8_t roomId, int8_t boardId, const Cards& hand);
    // CS_ADD_CARD: the ids of the cards, no count.
    void addCard(int8_t roomId, int8_t boardID, std::span<const uint8_t> cards);
    void skipWithRoomId(int8_t roomId, int8_t boardId);

    static constexpr int16_t CS_MOVE = 21;
    static constexpr int16_t CS_SKIP = 49;
    static constexpr int16_t CS_SET_MAX_PLAYER = 56;
    static constexpr int16_t CS_GET_CARD = 63;
    static constexpr int16_t CS_EAT_CARD = 64;
    static constexpr int16_t CS_HA_PHOM = 65;
    static constexpr int16_t CS_ADD_CARD = 67;
    static constexpr int16_t CS_RESET_PHOM = 68;

private:
    PhomNewService();
    void send(transport::Message message);
    void sendSetList(int16_t command, int8_t roomId, int8_t boardId, const Cards& hand);

    transport::IMobileClient* m_session;
};
