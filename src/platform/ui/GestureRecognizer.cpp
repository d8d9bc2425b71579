/*
 * Keeps the list of touches a recogniser is following and moves it between its states. Touches
 * join the list when they begin and leave it through forget() when they end or are cancelled, so
 * the centroid is taken over those still listed. State changes go through setState(), which may
 * call the action, except in reset().
 */
#include "platform/ui/GestureRecognizer.h"

#include "platform/ui/View.h"

#include <algorithm>

namespace platform {

void GestureRecognizer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled && m_state != State::Possible)
        setState(State::Cancelled);
}

Point GestureRecognizer::locationInView(const View* view) const
{
    if (m_touches.empty())
        return view ? view->convertPointFrom(m_lastLocation, nullptr) : m_lastLocation;
    Point sum;
    for (const auto& touch : m_touches)
        sum = sum + touch->locationInView(view);
    return sum * (1.0 / static_cast<double>(m_touches.size()));
}

void GestureRecognizer::touchesBegan(const Touches& touches, const Event&)
{
    for (const auto& touch : touches)
        m_touches.push_back(touch);
}

void GestureRecognizer::touchesMoved(const Touches&, const Event&) {}

void GestureRecognizer::touchesEnded(const Touches& touches, const Event&)
{
    forget(touches);
}

void GestureRecognizer::touchesCancelled(const Touches& touches, const Event&)
{
    forget(touches);
    if (m_state == State::Began || m_state == State::Changed)
        setState(State::Cancelled);
    else if (m_state == State::Possible)
        setState(State::Failed);
}

void GestureRecognizer::forget(const Touches& touches)
{
    for (const auto& touch : touches) {
        // The place of the last touch is saved in window coordinates before it goes, so
        // locationInView() still has an answer once the list is empty.
        if (m_touches.size() == 1)
            m_lastLocation = m_touches.front()->locationInView(nullptr);
        std::erase(m_touches, touch);
    }
}

void GestureRecognizer::reset()
{
    m_state = State::Possible;
    m_touches.clear();
}

void GestureRecognizer::setState(State state)
{
    m_state = state;
    if ((state == State::Recognized || state == State::Began || state == State::Changed) && m_action)
        m_action(*this);
}

} // namespace platform
