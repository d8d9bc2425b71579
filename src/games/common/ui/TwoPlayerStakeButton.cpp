#include "games/common/ui/TwoPlayerStakeButton.h"

#include "app/Util.h"
#include "games/common/ui/MoneyLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

platform::Rect TwoPlayerStakeButton::idleFrame()
{
    // With the coin over it. On the board the button hid pieces and the river's
    // words of the Cờ tướng board, and the result notice lay over it. On the
    // phone it leaves the room under the top seat to the opponent's bubble of
    // two lines and the coin above it, and is flatter than the tablet's so
    // that the lottery button under it still clears the user's seat.
    return Util::isPad() ? platform::Rect { 14, 242, 164, 64 } : platform::Rect { 2, 162, 76, 30 };
}

platform::Rect TwoPlayerStakeButton::playingFrame()
{
    return Util::isPad() ? platform::Rect { 0, 310, 120, 60 } : platform::Rect { 0, 118, 80, 45 };
}

platform::Font TwoPlayerStakeButton::font(const std::string& title, double width, bool idle)
{
    const bool pad = Util::isPad();
    // Read at a glance on the tablet's large button as on the phone's.
    double size = idle ? (pad ? 22 : 14) : (pad ? 20 : 13);
    const auto font = [](double points) { return platform::Font::boldSystemFont(points); };
    // The plaque's rim and rounded ends keep clear of the figures.
    while (size > 8 && font(size).widthOf(title) > width - (pad ? 24 : 16))
        size -= 0.5;
    return font(size);
}

std::string TwoPlayerStakeButton::startTitle(int32_t stake)
{
    return std::to_string(stake).size() < 7 ? Util::format("%@ zel", { Util::formatNumber(stake) })
                                            : Util::formatNumber(stake);
}

void TwoPlayerStakeButton::placeIdle() const
{
    if (!m_button)
        return;
    m_button->setFrame(m_frame(false));
    m_button->titleLabel().setFont(font(m_button->currentTitle().value_or(""), m_frame(false).size.width, true));
}

void TwoPlayerStakeButton::showStake(int32_t stake, bool playing) const
{
    if (!m_button)
        return;
    m_button->setTitle(MoneyLabel::text(stake));
    m_button->titleLabel().setFont(font(m_button->currentTitle().value_or(""), m_frame(playing).size.width, !playing));
}

void TwoPlayerStakeButton::moveFor(bool playing) const
{
    if (!m_button)
        return;
    const platform::Rect frame = m_frame(playing);
    const platform::Font titleFont = font(m_button->currentTitle().value_or(""), frame.size.width, !playing);
    platform::AnimationOptions options;
    options.curve = platform::AnimationCurve::EaseIn;
    platform::View::animateWithDuration(0.6, options, [button = m_button, frame] { button->setFrame(frame); });
    m_button->titleLabel().setFont(titleFont);
}
