/*
 * Feeds a scroll view's finger tracking from its touches and turns the resulting drag into gesture
 * states. The scroll view decides when a drag begins; the recogniser compares its dragging flag
 * before and after each move to report Began once and Changed after that. The view is looked up
 * again after calls that can reach the delegate.
 */
#include "platform/ui/ScrollPanRecognizer.h"

#include "platform/ui/ScrollView.h"

namespace platform {

ScrollPanRecognizer::ScrollPanRecognizer() : GestureRecognizer({}) {}

ScrollView* ScrollPanRecognizer::scrollView() const
{
    // No view once the scroll view is gone while a finger still holds the touch.
    return static_cast<ScrollView*>(view());
}

void ScrollPanRecognizer::touchesBegan(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesBegan(touches, event);
    if (ScrollView* scroll = scrollView())
        scroll->trackingBegan(touches);
}

void ScrollPanRecognizer::touchesMoved(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesMoved(touches, event);
    ScrollView* scroll = scrollView();
    if (!scroll)
        return;
    // Read before the move, so the move that starts the drag can be told from later ones.
    bool wasDragging = scroll->isDragging();
    scroll->trackingMoved(touches);
    // The scroll view may have gone in its delegate's hands.
    scroll = scrollView();
    if (!scroll)
        return;
    if (!wasDragging && scroll->isDragging())
        setState(State::Began);
    else if (scroll->isDragging())
        setState(State::Changed);
}

void ScrollPanRecognizer::touchesEnded(const Touches& touches, const Event& event)
{
    GestureRecognizer::touchesEnded(touches, event);
    ScrollView* scroll = scrollView();
    if (!scroll)
        return;
    // Must be read before trackingEnded, which clears the dragging flag; a touch that never
    // dragged is not reported as recognised.
    bool dragged = scroll->isDragging();
    scroll->trackingEnded(touches);
    if (dragged)
        setState(State::Recognized);
}

void ScrollPanRecognizer::touchesCancelled(const Touches& touches, const Event& event)
{
    if (ScrollView* scroll = scrollView())
        scroll->trackingCancelled(touches);
    GestureRecognizer::touchesCancelled(touches, event);
}

} // namespace platform
