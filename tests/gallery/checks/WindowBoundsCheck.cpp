#include "gallery/checks/WindowBoundsCheck.h"

#include "gallery/checks/TextBox.h"
#include "gallery/checks/ViewDescription.h"
#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gallery {

namespace {

// Anti-aliased edges may spill this far.
constexpr double kSlack = 1.0;

std::string points(double value) { return std::to_string(static_cast<long>(std::lround(value))); }

// What of the view shows content, in window coordinates: a label's text, a
// picture, a control. Panels and backgrounds are not content.
std::optional<platform::Rect> contentOf(const platform::View& view)
{
    if (const auto* label = dynamic_cast<const platform::Label*>(&view))
        return TextBox::inWindow(*label);
    if (const auto* image = dynamic_cast<const platform::ImageView*>(&view); image && !image->image())
        return std::nullopt;
    if (const auto* button = dynamic_cast<const platform::Button*>(&view);
        button && !button->currentImage() && !button->currentBackgroundImage() && !button->currentTitle())
        return std::nullopt;
    if (!dynamic_cast<const platform::ImageView*>(&view) && !dynamic_cast<const platform::Control*>(&view))
        return std::nullopt;
    return view.convertRectTo(view.bounds(), nullptr);
}

} // namespace

std::optional<PageFailure> WindowBoundsCheck::check(const platform::View& view)
{
    if (!ViewVisibility::isShown(view))
        return std::nullopt;
    auto content = contentOf(view);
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
    const double over = std::max({window.minX() - content->minX(), window.minY() - content->minY(),
        content->maxX() - window.maxX(), content->maxY() - window.maxY(), 0.0});
    if (over > kSlack)
        return PageFailure{kLeavesWindow, describeView(view), "reaches " + points(over) + " pt past the window's edge"};
    return std::nullopt;
}

} // namespace gallery
