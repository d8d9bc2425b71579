#include "gallery/checks/ControlReachCheck.h"

#include "gallery/checks/ViewDescription.h"
#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <utility>

namespace gallery {

namespace {

// The child of the nearest common ancestor of `a` and `b` that holds `b`, and
// that ancestor.
std::pair<const platform::View*, const platform::View*> branchHolding(const platform::View& a, const platform::View& b)
{
    const platform::View* branch = &b;
    for (const platform::View* up = b.superview(); up; up = up->superview()) {
        if (a.isDescendantOf(*up))
            return {branch, up};
        branch = up;
    }
    return {nullptr, nullptr};
}

bool covers(const platform::View& layer, const platform::View& area)
{
    const platform::Rect over = layer.convertRectTo(layer.bounds(), nullptr);
    const platform::Rect under = area.convertRectTo(area.bounds(), nullptr);
    return over.minX() <= under.minX() && over.minY() <= under.minY() && over.maxX() >= under.maxX()
        && over.maxY() >= under.maxY();
}

bool showsTitle(const platform::Button& button)
{
    const platform::Label& title = button.titleLabel();
    return !title.isHidden() && !title.text().empty() && title.textColor().a > 0.02;
}

bool coversWindow(const platform::View& view, const platform::View& window)
{
    const platform::Rect area = view.convertRectTo(view.bounds(), nullptr);
    const platform::Rect whole = window.bounds();
    return area.minX() <= whole.minX() && area.minY() <= whole.minY() && area.maxX() >= whole.maxX()
        && area.maxY() >= whole.maxY();
}

// Whether a shown layer over the whole of the part of the screen that both lie
// in stands between `control` and `hit` (the shade under an open side menu):
// what lies under the layer is out of reach on purpose, even where a view in
// front of the layer takes the touch.
bool shadedBetween(const platform::View& control, const platform::View& hit)
{
    const auto [hitBranch, shared] = branchHolding(control, hit);
    if (!hitBranch || !shared)
        return false;
    const platform::View* controlBranch = &control;
    while (controlBranch->superview() && controlBranch->superview() != shared)
        controlBranch = controlBranch->superview();
    bool above = false;
    for (const auto& child : shared->subviews()) {
        if (child.get() == hitBranch)
            return false;
        if (above && ViewVisibility::isShown(*child) && child->isUserInteractionEnabled() && covers(*child, *shared))
            return true;
        if (child.get() == controlBranch)
            above = true;
    }
    return false;
}

} // namespace

std::optional<PageFailure> ControlReachCheck::check(const platform::Control& control, platform::View& window)
{
    if (!control.isEnabled() || !ViewVisibility::isShown(control) || control.bounds().isEmpty())
        return std::nullopt;
    // A backdrop over the whole window (a tap outside a popup closes it) lies
    // under the popup on purpose.
    if (coversWindow(control, window))
        return std::nullopt;
    // A button that draws nothing (a tap area behind a panel) is not seen, so nothing covers it.
    if (const auto* button = dynamic_cast<const platform::Button*>(&control);
        button && !ViewVisibility::drawsContent(*button) && !showsTitle(*button))
        return std::nullopt;
    for (const platform::View* v = &control; v; v = v->superview()) {
        if (!v->isUserInteractionEnabled())
            return std::nullopt;
    }
    const platform::Rect& b = control.bounds();
    const platform::Point centre = control.convertPointTo({b.midX(), b.midY()}, nullptr);
    if (!ViewVisibility::visibleArea(control).contains(centre))
        return std::nullopt;
    const platform::View* hit = window.hitTest(window.convertPointFrom(centre, nullptr));
    if (hit && (hit == &control || hit->isDescendantOf(control)))
        return std::nullopt;
    if (!hit)
        return PageFailure{kControlCovered, describeView(control), "nothing takes a touch at its centre"};
    if (control.isDescendantOf(*hit))
        return PageFailure{kControlCovered, describeView(control),
            "its centre lies outside a parent's bounds, so a touch there goes to " + describeView(*hit)};
    // A popup's layer over the whole part of the screen both lie in (the
    // window, or a table's stage) covers on purpose.
    if (const auto [layer, shared] = branchHolding(control, *hit); layer && covers(*layer, *shared))
        return std::nullopt;
    if (shadedBetween(control, *hit))
        return std::nullopt;
    // An open side menu slides in over the screen's own controls.
    for (const platform::View* v = hit; v; v = v->superview()) {
        if (v->outletName() == "viewMenu" && !control.isDescendantOf(*v))
            return std::nullopt;
    }
    return PageFailure{kControlCovered, describeView(control), "a touch at its centre goes to " + describeView(*hit)};
}

} // namespace gallery
