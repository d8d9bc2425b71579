/*
 * Places, styles and titles a table's stake button, asking a callback for the frame and font of
 * each state. The button is a reference to the table's own pointer, so the methods that touch it
 * test it at each call and do nothing until it is filled.
 */
#include "games/common/ui/TwoPlayerStakeButton.h"

#include "app/Util.h"
#include "games/common/ui/MoneyLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

TwoPlayerStakeButton::Look TwoPlayerStakeButton::tableLook(State state)
{
    const bool pad = Util::isPad();
    if (state == State::Playing)
        return { pad ? platform::Rect { 0, 310, 120, 60 } : platform::Rect { 0, 118, 80, 45 }, platform::Font::systemFont(10) };
    return { pad ? platform::Rect { 440, 340, 160, 70 } : platform::Rect { 180, 132, 130, 52 },
        platform::Font::boldSystemFont(pad ? 15 : 13) };
}

std::string TwoPlayerStakeButton::startTitle(int32_t stake)
{
    // Goes by the length of the plain number: 999999 has 6 characters and gets the unit, 1000000
    // has 7 and stands alone.
    return std::to_string(stake).size() < 7 ? Util::format("%@ zel", { Util::formatNumber(stake) })
                                            : Util::formatNumber(stake);
}

void TwoPlayerStakeButton::placeOnAppear() const
{
    if (!m_button)
        return;
    const Look look = m_look(State::Appearing);
    m_button->setFrame(look.frame);
    m_button->titleLabel().setFont(look.font);
}

void TwoPlayerStakeButton::showStake(int32_t stake) const
{
    if (m_button)
        m_button->setTitle(MoneyLabel::text(stake));
}

void TwoPlayerStakeButton::moveFor(bool playing) const
{
    if (!m_button)
        return;
    const Look look = m_look(playing ? State::Playing : State::Idle);
    platform::AnimationOptions options;
    options.curve = platform::AnimationCurve::EaseIn;
    // The block holds its own copies of the pointer and the frame, so it needs neither this object
    // nor `look` when it runs.
    platform::View::animateWithDuration(0.6, options, [button = m_button, frame = look.frame] { button->setFrame(frame); });
    m_button->titleLabel().setFont(look.font);
}
