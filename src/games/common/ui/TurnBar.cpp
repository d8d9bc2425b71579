/*
 * Runs a progress view down from full with a repeating timer that takes the same share off at each
 * step. The view must be created first: without it, run stops the old timer and does nothing more.
 * Starting a run ends the one before, so two timers do not drain the same bar.
 */
#include "games/common/ui/TurnBar.h"

#include "app/Util.h"
#include "games/common/ui/TurnClock.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Color.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

namespace {

platform::Color barColour(int band)
{
    switch (band) {
    case 0: return platform::Color::rgb(27, 175, 57);
    case 1: return platform::Color::orange();
    default: return platform::Color::rgb(255, 0, 0);
    }
}

} // namespace

TurnBar::TurnBar() = default;

// The timer's callback holds a bare pointer to this object, so the timer has to end with it.
TurnBar::~TurnBar() { stop(); }

void TurnBar::create(platform::View& host)
{
    const platform::Rect frame = Util::isPad() ? platform::Rect { 200, 142, 100, 12 } : platform::Rect { 200, 142, 80, 6 };
    m_bar = std::make_shared<platform::ProgressView>(frame);
    m_bar->setHidden(true);
    host.addSubview(m_bar);
}

bool TurnBar::isShown() const { return m_bar && !m_bar->isHidden(); }

void TurnBar::stop()
{
    if (m_timer)
        m_timer->invalidate();
    m_timer.reset();
}

void TurnBar::hide()
{
    stop();
    if (m_bar)
        m_bar->setHidden(true);
}

void TurnBar::moveTo(platform::Point centre)
{
    if (m_bar)
        m_bar->setCenter(centre);
}

void TurnBar::resize(platform::Size size)
{
    if (!m_bar)
        return;
    const platform::Rect frame = m_bar->frame();
    // A bar of 80 by 6 at (200, 142) has its centre at (240, 145); resized to 100 by 12 it starts
    // at (190, 139).
    m_bar->setFrame({ frame.midX() - size.width / 2, frame.midY() - size.height / 2, size.width, size.height });
}

void TurnBar::run(platform::Point centre, int32_t seconds)
{
    stop();
    if (!m_bar)
        return;
    m_progress = 1.0f;
    m_bar->setProgressTintColor(barColour(0));
    m_bar->setProgress(1.0);
    m_bar->setCenter(centre);
    m_bar->setHidden(false);
    // A turn of 20 seconds loses 0.1 / 20 = 0.005 a step, about 200 steps in all.
    m_step = TurnClock::barStep(seconds);
    m_timer = platform::Timer::scheduled(TurnClock::kBarStepSeconds, true, [this] {
        m_progress -= m_step;
        m_bar->setProgressTintColor(barColour(TurnClock::band(m_progress)));
        m_bar->setProgress(m_progress);
        // Only the timer ends here; the emptied bar stays in view until it is hidden.
        if (m_progress <= 0)
            stop();
    });
}
