/*
 * Runs the user's bet controls from the offered actions to the intent that is sent. showActions()
 * records whether a bet or a raise is on offer, doBet() opens the slider and later sends its
 * amount, and sendBetRaise() decides between all in, raise and bet. Two things steer this: the
 * offer flags, of which showActions() leaves at most one set, and the raise button's tag, 0 while
 * the slider is closed and 1 once doBet() has opened it.
 */
#include "games/poker/ui/PokerBetPanel.h"

#include "games/common/ui/TableIntent.h"
#include "games/poker/ui/PokerAmounts.h"
#include "games/poker/ui/PokerHand.h"
#include "games/poker/ui/PokerView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/View.h"

#include <algorithm>

// This only reveals buttons; those of an earlier turn stay visible until hideAllMenu() runs. A
// code without a button is skipped, and if both 1 and 2 are listed, the later one decides the
// offer.
void PokerBetPanel::showActions(const std::vector<int32_t>& actions)
{
    for (int32_t code : actions) {
        auto button = m_table.actionButton(code);
        if (!button)
            continue;
        button->setHidden(false);
        if (code == 1) {
            m_isShowBet = true;
            m_isShowRaise = false;
        } else if (code == 2) {
            m_isShowRaise = true;
            m_isShowBet = false;
        }
    }
}

void PokerBetPanel::hideAllMenu()
{
    for (int32_t code = 1; code <= 6; ++code) {
        if (auto button = m_table.actionButton(code))
            button->setHidden(true);
    }
    // What was offered on the last turn offers nothing now: an amount from
    // anywhere else goes as no bet.
    m_isShowBet = false;
    m_isShowRaise = false;
}

void PokerBetPanel::doBet()
{
    // The tag of the raise button (code 2) marks the slider as open for a bet as well as a raise,
    // so this button is needed in both cases.
    const auto raise = m_table.actionButton(2);
    const auto& slider = m_table.sldBet();
    if (!raise || !slider)
        return;
    if (raise->tag() != 0) {
        sendBetRaise(static_cast<int32_t>(slider->value()));
        raise->setTag(0);
        return;
    }
    // The user's stack is the upper end of the slider; without a seat it is 0.
    auto mine = m_table.seats().playing(m_table.myId());
    showSlider(mine ? mine->playerStack() : 0);
    raise->setTag(1);
}

void PokerBetPanel::showSlider(int32_t max)
{
    const auto& slider = m_table.sldBet();
    const auto& panel = m_table.viewSlider();
    if (!slider || !panel)
        return;
    // The panel is placed again: a fade-out still running must not hide it.
    ++m_sliderShown;
    // The slider starts at the least raise, never at the bare amount to call,
    // which is a call; a stack below that leaves all in as the only amount.
    auto mine = m_table.seats().playing(m_table.myId());
    // Capped by the stack so that the minimum does not pass the maximum: with a stack of 500 and a
    // least raise of 800, both ends are 500 and sendBetRaise() makes that an all in.
    const int32_t least = std::min(max, m_table.hand().leastBetOrRaise(mine ? mine->playerMoney() : 0));
    slider->setMinimumValue(static_cast<float>(least));
    slider->setValue(static_cast<float>(least));
    slider->setMaximumValue(static_cast<float>(max));
    if (const auto& amount = m_table.lblSliderMoney())
        amount->setText(PokerAmounts::sliderText(static_cast<int32_t>(slider->value())));
    m_table.view().bringSubviewToFront(*panel);
    panel->setHidden(false);
    platform::View::animateWithDuration(0.5, [&panel] { panel->setAlpha(1.0); });
}

void PokerBetPanel::hideSlider()
{
    const auto& panel = m_table.viewSlider();
    if (!panel)
        return;
    // Remembers which showing this fade belongs to. If showSlider() runs before the fade ends, the
    // counter differs and the completion leaves the reopened panel alone.
    const uint64_t shown = m_sliderShown;
    platform::View::animateWithDuration(
        0.3, [&panel] { panel->setAlpha(0); },
        [this, shown, alive = m_calls.alive()](bool) {
            // The expiry test must come first, because the members read after it belong to a panel
            // that may be gone by then.
            if (alive.expired() || shown != m_sliderShown)
                return;
            m_table.viewSlider()->setHidden(true);
            // With the tags back at 0, the next tap opens the slider again instead of sending an
            // amount.
            if (auto raise = m_table.actionButton(2))
                raise->setTag(0);
            if (auto bet = m_table.actionButton(1))
                bet->setTag(0);
        });
}

void PokerBetPanel::sliderChange()
{
    const auto& slider = m_table.sldBet();
    if (!slider)
        return;
    const int32_t v = PokerAmounts::sliderAmount(static_cast<int32_t>(slider->value()));
    // The rounded value is written back because the amount is later read from the slider itself: a
    // finger at 1234 leaves 1300 in both slider and label.
    slider->setValue(static_cast<float>(v));
    if (const auto& amount = m_table.lblSliderMoney())
        amount->setText(PokerAmounts::sliderText(v));
}

// A tag of 0 means doBet() did not open the slider or the amount has already gone, so letting go
// then sends nothing.
void PokerBetPanel::sliderChangeFinished()
{
    const auto raise = m_table.actionButton(2);
    const auto& slider = m_table.sldBet();
    if (!raise || !slider || raise->tag() == 0)
        return;
    sendBetRaise(static_cast<int32_t>(slider->value()));
    raise->setTag(0);
}

void PokerBetPanel::sendBetRaise(int32_t amount)
{
    if (amount == 0)
        return;
    auto mine = m_table.seats().playing(m_table.myId());
    if (!mine)
        return;
    if (!m_isShowBet && !m_isShowRaise) {
        platform::Log::format("amount %d not sent: no bet or raise is offered now", amount);
        return;
    }
    const auto& intents = m_table.intents();
    const int32_t least = m_table.hand().leastBetOrRaise(mine->playerMoney());
    // Tested before the least amount, so a short stack can still go in: with a stack of 500 and a
    // least of 800, 500 is sent as all in while 400 is refused.
    if (amount >= mine->playerStack()) {
        performIntent("all in", intents.onAllIn);
    } else if (amount < least) {
        platform::Log::format("amount %d not sent: a bet or raise adds at least %d", amount, least);
    } else if (m_isShowRaise) {
        performIntent("raise", intents.onRaise, amount);
        // The offer is used up by sending. A second tap or release in the same turn finds no offer
        // and is logged instead of raising twice.
        m_isShowRaise = false;
    } else if (m_isShowBet) {
        performIntent("bet", intents.onBet, amount);
        m_isShowBet = false;
    }
}
