#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a user of the Poker table asks for, wired by the game that makes the
// table: the table's screen calls these and knows nothing of the wire.
struct PokerIntents {
    std::function<void()> onReady;
    std::function<void(const std::string& text)> onChat;
    std::function<void()> onLeave;
    std::function<void(int32_t userId)> onKick;
    std::function<void(int32_t userId)> onPlayerInfo;

    // Seats and watching: a display seat to sit at, standing up, and the
    // watcher's answer when the table is full.
    std::function<void(int8_t displaySeat)> onSit;
    std::function<void()> onStandUp;
    std::function<void(int8_t choice)> onWatch;

    // The betting actions.
    std::function<void()> onCheck;
    std::function<void()> onFold;
    std::function<void()> onCall;
    std::function<void()> onAllIn;
    std::function<void(int32_t amount)> onBet;
    std::function<void(int32_t amount)> onRaise;
};
