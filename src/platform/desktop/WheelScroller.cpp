/*
 * Turns wheel notches into a new content offset, walking from the view under the pointer up its
 * superviews until one scroll view can move.
 */
#include "platform/desktop/WheelScroller.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

ScrollView* WheelScroller::scroll(Point at, Point notches)
{
    m_window.layoutIfNeeded();
    for (View* view = m_window.hitTest(at); view; view = view->superview()) {
        auto* scrollView = dynamic_cast<ScrollView*>(view);
        if (!scrollView || !scrollView->isScrollEnabled() || scrollView->isTracking())
            continue;
        const Point offset = scrollView->contentOffset();
        const Point low = scrollView->minimumContentOffset(), high = scrollView->maximumContentOffset();
        // y is subtracted: at offset 100, one notch away from the user asks for 60.
        const Point wanted{offset.x + notches.x * pointsPerNotch, offset.y - notches.y * pointsPerNotch};
        // std::max guards std::clamp, whose behaviour is undefined when the upper bound is below
        // the lower.
        const Point next{std::clamp(wanted.x, low.x, std::max(low.x, high.x)), std::clamp(wanted.y, low.y, std::max(low.y, high.y))};
        if (next == offset)
            continue; // at its edge that way: an outer scroll view may move
        scrollView->setContentOffset(next);
        return scrollView;
    }
    return nullptr;
}

} // namespace platform
