#pragma once

#include "games/phomMoi/rules/PhomHand.h"

#include <cstdint>
#include <functional>
#include <span>

// What the Phỏm table asks of the game when the user acts. The game wires these
// where it makes the table; the table itself talks to no service. The table of
// the open board is implied: the wiring knows which room and board it serves.
struct PhomIntents {
    // The hand regrouped: its sets, for the server to keep.
    std::function<void(const games::PhomHand::Cards& hand)> onReportHand;
    // Draw from the pile.
    std::function<void()> onDraw;
    // Eat the newest discard `card` with the user's `chosen` cards.
    std::function<void(std::span<const uint8_t> chosen, int8_t card)> onEat;
    std::function<void(int8_t card)> onDiscard;
    // Lay down the sets of the hand.
    std::function<void(const games::PhomHand::Cards& hand)> onLayDown;
    // Send cards onto other players' laid-down sets.
    std::function<void(std::span<const uint8_t> cards)> onSendCards;
    std::function<void()> onStart;
    std::function<void(bool ready)> onReady;
    std::function<void()> onLeave;
    // The user's own details, from his seat.
    std::function<void()> onShowMyInfo;
};
