/*
 * Flattens a view tree into a list by a depth-first walk that adds a parent before its subviews,
 * so later items draw over earlier ones. Transform, opacity and clip are passed down as arguments,
 * each level combining its own with its parent's. Items point at the views without owning them, so
 * the list must not outlive the tree.
 */
#include "platform/ui/DisplayList.h"

#include "platform/ui/View.h"

#include <algorithm>

namespace platform {

namespace {

// No value means unclipped, so areas that do not overlap must give an empty rectangle instead.
// Spans 0 to 10 and 20 to 30 give x0 = 20, x1 = 10 and a width clamped to 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b)
{
    if (!a)
        return b;
    const double x0 = std::max(a->minX(), b.minX()), y0 = std::max(a->minY(), b.minY());
    const double x1 = std::min(a->maxX(), b.maxX()), y1 = std::min(a->maxY(), b.maxY());
    return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

void walk(const View& view, const Transform3D& parentToWindow, double parentAlpha, const std::optional<Rect>& clip,
    int depth, std::vector<DisplayItem>& out)
{
    if (view.isHidden())
        return;
    const Presentation shown = view.presentation();
    // Opacity multiplies down the tree, 0.5 inside 0.5 giving 0.25, so nothing below a fully
    // transparent view could show and the whole branch is skipped.
    const double alpha = parentAlpha * shown.alpha;
    if (alpha <= 0)
        return;
    // Own coordinates -> superview: about the bounds' middle, through the
    // transform, then onto the centre.
    const Rect& b = shown.bounds;
    // The leftmost step applies first. With bounds 100 x 50 at the origin, centre (200, 100) and
    // no transform, the point (0, 0) goes to (-50, -25) and then to (150, 75).
    const Transform3D local = Transform3D::translation(-(b.origin.x + b.size.width / 2), -(b.origin.y + b.size.height / 2), 0)
                                  .concatenating(shown.transform)
                                  .concatenating(Transform3D::translation(shown.center.x, shown.center.y, 0));
    DisplayItem item;
    item.view = &view;
    item.bounds = b;
    item.toWindow = local.concatenating(parentToWindow);
    item.corners = {item.toWindow.apply({b.minX(), b.minY()}), item.toWindow.apply({b.maxX(), b.minY()}),
        item.toWindow.apply({b.maxX(), b.maxY()}), item.toWindow.apply({b.minX(), b.maxY()})};
    item.alpha = alpha;
    item.depth = depth;
    std::optional<Rect> childClip = clip;
    if (view.clipsToBounds()) {
        childClip = intersect(clip, Rect::enclosing(item.corners));
        item.clip = childClip;
    } else {
        item.clip = clip;
    }
    // Copied out because the item is moved into the list before the subviews need the matrix.
    const Transform3D toWindow = item.toWindow;
    out.push_back(std::move(item));
    for (const auto& child : view.subviews())
        walk(*child, toWindow, alpha, childClip, depth + 1, out);
}

} // namespace

std::vector<DisplayItem> DisplayList::build(const View& root)
{
    std::vector<DisplayItem> out;
    walk(root, Transform3D::identity(), 1.0, std::nullopt, 0, out);
    return out;
}

} // namespace platform
