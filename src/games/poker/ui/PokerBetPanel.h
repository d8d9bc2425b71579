#pragma once

#include "platform/foundation/DelayedCalls.h"

#include <cstdint>
#include <vector>

class PokerView;
namespace platform {
class Button;
} // namespace platform

// The user's betting controls on the Poker table: the six action buttons and
// the slider panel that picks the amount of a bet or a raise. Main thread only.
class PokerBetPanel {
public:
    explicit PokerBetPanel(PokerView& table) : m_table(table) { }

    // Shows the buttons of the action codes the user may take now, each at
    // its own place; a bet or a raise among them decides what an amount is
    // sent as.
    void showActions(const std::vector<int32_t>& actions);
    void hideAllMenu();

    // The bet or raise button: a first tap opens the slider, a second sends
    // the amount it shows.
    void doBet();
    void showSlider(int32_t max);
    void hideSlider();
    // The slider moves in the table's steps; letting go sends the amount when
    // the slider was opened by the bet or raise button.
    void sliderChange();
    void sliderChangeFinished();

    // Sends the amount as the bet or the raise the buttons offered, or all in
    // when it is the user's whole stack; nothing for 0 or without a seat.
    void sendBetRaise(int32_t amount);

private:
    PokerView& m_table;
    bool m_isShowBet = false;
    bool m_isShowRaise = false;
    // Counts the times the slider was placed, so an older fade-out leaves it be.
    uint64_t m_sliderShown = 0;
    platform::DelayedCalls m_calls;
};
