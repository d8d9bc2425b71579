#include "platform/ui/TapGestureRecognizer.h"

#include <algorithm>

namespace platform {

void TapGestureRecognizer::touchesBegan(const Touches& touches, const Event& event)
{
    if (state() != State::Possible)
        return;
    m_waiting.cancelAll();
    GestureRecognizer::touchesBegan(touches, event);
    for (const auto& touch : touches) {
        const Point at = touch->locationInView(nullptr);
        // A later tap of a double tap lands where the first did: a quick tap
        // elsewhere (the next cell of a board) is a tap of its own.
        if (m_taps > 0 && at.distanceTo(m_firstTap) > kNextTapDistance) {
            fail();
            return;
        }
        if (m_taps == 0 && m_starts.empty())
            m_firstTap = at;
        m_starts[touch.get()] = at;
    }
    m_mostTouches = std::max(m_mostTouches, numberOfTouches());
    if (m_mostTouches > static_cast<std::size_t>(m_touchesRequired))
        fail();
}

void TapGestureRecognizer::touchesMoved(const Touches& touches, const Event&)
{
    if (state() != State::Possible)
        return;
    for (const auto& touch : touches) {
        auto start = m_starts.find(touch.get());
        if (start != m_starts.end() && touch->locationInView(nullptr).distanceTo(start->second) > kAllowedMovement) {
            fail();
            return;
        }
    }
}

void TapGestureRecognizer::touchesEnded(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesEnded(touches, event);
    if (state() != State::Possible || numberOfTouches() != 0)
        return;
    m_starts.clear();
    if (m_mostTouches != static_cast<std::size_t>(m_touchesRequired)) {
        fail();
        return;
    }
    m_mostTouches = 0;
    if (++m_taps == m_tapsRequired) {
        setState(State::Recognized);
        return;
    }
    // Wait for the next tap; without one in time the gesture fails.
    m_waiting.perform("nextTap", kNextTapInterval, [this] {
        fail();
        reset();
    });
}

void TapGestureRecognizer::fail()
{
    m_waiting.cancelAll();
    setState(State::Failed);
}

void TapGestureRecognizer::reset()
{
    GestureRecognizer::reset();
    m_waiting.cancelAll();
    m_taps = 0;
    m_mostTouches = 0;
    m_starts.clear();
}

} // namespace platform
