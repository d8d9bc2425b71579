#include "platform/ui/ScrollPanRecognizer.h"

#include "platform/ui/ScrollView.h"

namespace platform {

ScrollPanRecognizer::ScrollPanRecognizer(ScrollView& scrollView) : GestureRecognizer({}), m_scrollView(scrollView) {}

void ScrollPanRecognizer::touchesBegan(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesBegan(touches, event);
    m_scrollView.trackingBegan(touches);
}

void ScrollPanRecognizer::touchesMoved(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesMoved(touches, event);
    bool wasDragging = m_scrollView.isDragging();
    m_scrollView.trackingMoved(touches);
    if (!wasDragging && m_scrollView.isDragging())
        setState(State::Began);
    else if (m_scrollView.isDragging())
        setState(State::Changed);
}

void ScrollPanRecognizer::touchesEnded(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesEnded(touches, event);
    bool dragged = m_scrollView.isDragging();
    m_scrollView.trackingEnded(touches);
    if (dragged)
        setState(State::Recognized);
}

void ScrollPanRecognizer::touchesCancelled(const Touches& touches, const Event& event)
{
    m_scrollView.trackingCancelled(touches);
    GestureRecognizer::touchesCancelled(touches, event);
}

} // namespace platform
