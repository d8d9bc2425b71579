/*
 * Takes the box of what a view draws, cuts it by the clipping ancestors and reports a failure when
 * the rest sticks out of the window by more than one point. Views that are not shown, draw
 * nothing, are clipped away or miss the window altogether drop out first, so the measuring at the
 * end deals only with a box that is partly inside.
 */
#include "gallery/checks/WindowBoundsCheck.h"

#include "gallery/checks/ContentBox.h"
#include "gallery/checks/ViewDescription.h"
#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gallery {

namespace {

// Anti-aliased edges may spill this far.
constexpr double kSlack = 1.0;

std::string points(double value) { return std::to_string(static_cast<long>(std::lround(value))); }

} // namespace

std::optional<PageFailure> WindowBoundsCheck::check(const platform::View& view)
{
    if (!ViewVisibility::isShown(view))
        return std::nullopt;
    auto content = ContentBox::inWindow(view);
    if (!content || content->isEmpty())
        return std::nullopt;
    if (const auto clip = ViewVisibility::clipArea(view)) {
        content = ViewVisibility::intersection(*content, *clip);
        if (!content)
            return std::nullopt;
    }
    const platform::View* top = &view;
    while (top->superview())
        top = top->superview();
    const platform::Rect window = top->bounds();
    if (!ViewVisibility::intersection(*content, window))
        return std::nullopt; // parked outside, not shown
    // A term is positive only for an edge the box passes, and 0.0 covers a box wholly inside.
    const double over = std::max({window.minX() - content->minX(), window.minY() - content->minY(),
        content->maxX() - window.maxX(), content->maxY() - window.maxY(), 0.0});
    if (over > kSlack)
        return PageFailure{kLeavesWindow, describeView(view), "reaches " + points(over) + " pt past the window's edge"};
    return std::nullopt;
}

} // namespace gallery
