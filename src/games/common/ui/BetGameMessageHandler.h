#pragma once

#include "games/common/ui/BetTableMessageHandler.h"
#include "lobby/ReadByteField.h"
#include "lobby/SharedTableReader.h"
#include "transport/Message.h"

#include <cstdint>
#include <utility>
#include <vector>

// The reader of one bet table game (Ba cây, Xì dách) whose game-over and
// running-game reports list the players' hands as `Hand`s: both reports are read
// here and handed to the game's `Logic`, each hand by the game's own reader; the
// start and the move stay the game's own.
template <class Logic, class Hand>
class BetGameMessageHandler : public BetTableMessageHandler {
public:
    // Reads one hand; throws when the message is cut short.
    using HandReader = Hand (*)(transport::Message& message);

    // `count` hands one after another; a count from 128 up, read as a negative
    // byte, is none.
    static std::vector<Hand> readHands(transport::Message& message, int32_t count, HandReader readHand)
    {
        std::vector<Hand> hands;
        for (int32_t i = 0; i < count; ++i)
            hands.push_back(readHand(message));
        return hands;
    }

protected:
    BetGameMessageHandler(int8_t gameId, Logic& logic, HandReader readHand)
        : BetTableMessageHandler(gameId, logic), m_logic(logic), m_readHand(readHand)
    {
    }

    Logic& logic() const { return m_logic; }

private:
    // The table, the number of hands, the hands.
    void onStopGame(transport::Message& message) final
    {
        const auto table = SharedTableReader::readTable(message);
        const int8_t count = readByteField(message);
        const auto hands = readHands(message, count, m_readHand);
        m_logic.onStopGameWithRoomId(table.roomId, table.boardId, count, hands);
    }

    // The table, the game time, the number of hands, the hands.
    void onPlaying(transport::Message& message) final
    {
        const auto table = SharedTableReader::readTable(message);
        const int8_t interval = readByteField(message);
        const int8_t count = readByteField(message);
        const auto hands = readHands(message, count, m_readHand);
        m_logic.onPlayingWithRoomId(table.roomId, table.boardId, interval, count, hands);
    }

    Logic& m_logic;
    HandReader m_readHand;
};
