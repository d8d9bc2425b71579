/*
 * Turns the touches of one gesture into a single stroke direction, or into failure. The first
 * finger down fixes a start point and time, each move is measured from them, and the outcome is
 * set once, after which further touches are ignored until reset().
 */
#include "platform/ui/SwipeGestureRecognizer.h"

#include "platform/ui/Event.h"

#include <cmath>

namespace platform {

void SwipeGestureRecognizer::touchesBegan(const Touches& touches, const Event& event)
{
    if (state() != State::Possible)
        return;
    // Asked before the base class runs, since its call is expected to change the count.
    const bool first = numberOfTouches() == 0;
    GestureRecognizer::touchesBegan(touches, event);
    if (numberOfTouches() > static_cast<std::size_t>(m_touchesRequired)) {
        setState(State::Failed);
        return;
    }
    if (first) {
        m_start = locationInView(nullptr);
        m_startTime = event.timestamp();
    }
}

void SwipeGestureRecognizer::touchesMoved(const Touches&, const Event& event)
{
    if (state() != State::Possible || numberOfTouches() != static_cast<std::size_t>(m_touchesRequired))
        return;
    if (event.timestamp() - m_startTime > kMaximumDuration) {
        setState(State::Failed);
        return;
    }
    // With a minimum of 50, a move of (60, 20) is a stroke to the right; (60, 40) is too slanted,
    // so the gesture stays possible and waits for more.
    const Point d = locationInView(nullptr) - m_start;
    const double ax = std::fabs(d.x), ay = std::fabs(d.y);
    Direction stroke;
    // Mostly along one axis: the other may drift by half as much.
    if (ax >= kMinimumDistance && ay <= ax / 2)
        stroke = d.x > 0 ? Right : Left;
    else if (ay >= kMinimumDistance && ax <= ay / 2)
        stroke = d.y > 0 ? Down : Up;
    else
        return;
    if ((m_direction & stroke) == 0) {
        setState(State::Failed);
        return;
    }
    m_recognized = stroke;
    setState(State::Recognized);
}

void SwipeGestureRecognizer::touchesEnded(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesEnded(touches, event);
    if (state() == State::Possible && numberOfTouches() == 0)
        setState(State::Failed);
}

void SwipeGestureRecognizer::reset()
{
    // The recognised direction is left as it was, so it can still be read after a reset.
    GestureRecognizer::reset();
    m_start = {};
    m_startTime = 0;
}

} // namespace platform
