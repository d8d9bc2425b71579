/*
 * Answers what can be seen of a view: whether it shows, how opaque it is, which area its ancestors
 * leave it, and what is drawn over it. The answers come from walking up the superviews or down the
 * subviews, with rectangles compared in window coordinates. Nothing is stored between calls, so
 * each one reflects the tree as it stands.
 */
#include "gallery/checks/ViewVisibility.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <vector>

namespace gallery {

namespace {

// Views fainter than this are not seen (the platform takes no touches below it either).
constexpr double kSeenAlpha = 0.02;

// Walks the tree from `root` in drawing order; once past `view` and what it
// holds, collects every shown view drawing something over `area`.
void collectCovers(const platform::View& root, const platform::View& view, const platform::Rect& area, bool& passed,
    std::vector<platform::Rect>& out)
{
    // A hidden view hides its whole branch. If the view looked for is in there, `passed` stays
    // false and no covers are collected.
    if (root.isHidden() || root.alpha() < kSeenAlpha)
        return;
    // Returning here keeps the view's own subviews from counting as covers. Its ancestors were
    // visited before `passed` was set, so they do not count either.
    if (&root == &view) {
        passed = true;
        return;
    }
    if (passed && ViewVisibility::drawsContent(root)) {
        platform::Rect drawn = root.convertRectTo(root.bounds(), nullptr);
        // A view clipped away entirely becomes an empty rectangle, which the next intersection
        // rejects.
        if (const auto clip = ViewVisibility::clipArea(root))
            drawn = ViewVisibility::intersection(drawn, *clip).value_or(platform::Rect{});
        if (const auto over = ViewVisibility::intersection(drawn, area))
            out.push_back(*over);
    }
    for (const auto& child : root.subviews())
        collectCovers(*child, view, area, passed, out);
}

} // namespace

bool ViewVisibility::isShown(const platform::View& view)
{
    // A view outside any window is not shown, whatever its own state.
    if (!view.window())
        return false;
    for (const platform::View* v = &view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() < kSeenAlpha)
            return false;
    }
    // Faint ancestors add up: two views at alpha 0.1 each pass the loop, but together give 0.01,
    // below the limit.
    return effectiveAlpha(view) >= kSeenAlpha;
}

double ViewVisibility::effectiveAlpha(const platform::View& view)
{
    double alpha = 1;
    for (const platform::View* v = &view; v; v = v->superview())
        alpha *= v->alpha();
    return alpha;
}

// The area left by the root's bounds and each clipping ancestor. The view's own frame plays no
// part, so a caller has to intersect it. An empty rectangle means that the ancestors leave
// nothing.
platform::Rect ViewVisibility::visibleArea(const platform::View& view)
{
    const platform::View* top = &view;
    while (top->superview())
        top = top->superview();
    platform::Rect area = top->convertRectTo(top->bounds(), nullptr);
    for (const platform::View* v = view.superview(); v; v = v->superview()) {
        if (!v->clipsToBounds())
            continue;
        auto cut = intersection(area, v->convertRectTo(v->bounds(), nullptr));
        if (!cut)
            return {};
        area = *cut;
    }
    return area;
}

// Unlike visibleArea, this leaves out the topmost view. No value means that nothing clips the
// view, while an empty rectangle means it is clipped away entirely; callers must not confuse the
// two.
std::optional<platform::Rect> ViewVisibility::clipArea(const platform::View& view)
{
    std::optional<platform::Rect> area;
    for (const platform::View* v = view.superview(); v && v->superview(); v = v->superview()) {
        if (!v->clipsToBounds())
            continue;
        const platform::Rect bounds = v->convertRectTo(v->bounds(), nullptr);
        // Once empty, the area stays empty through the remaining ancestors.
        area = area ? intersection(*area, bounds).value_or(platform::Rect{}) : bounds;
    }
    return area;
}

// For {0, 0, 100, 50} and {80, 40, 60, 60} this gives {80, 40, 20, 10}. Rectangles that only touch
// along an edge have no intersection.
std::optional<platform::Rect> ViewVisibility::intersection(const platform::Rect& rect, const platform::Rect& area)
{
    const double left = std::max(rect.minX(), area.minX());
    const double top = std::max(rect.minY(), area.minY());
    const double right = std::min(rect.maxX(), area.maxX());
    const double bottom = std::min(rect.maxY(), area.maxY());
    if (right <= left || bottom <= top)
        return std::nullopt;
    return platform::Rect{left, top, right - left, bottom - top};
}

bool ViewVisibility::drawsContent(const platform::View& view)
{
    // A background counts for every class, so it is tested before the class is.
    if (view.backgroundColor().a > kSeenAlpha || view.backgroundImage())
        return true;
    if (const auto* label = dynamic_cast<const platform::Label*>(&view))
        return !label->text().empty();
    if (const auto* image = dynamic_cast<const platform::ImageView*>(&view))
        return image->image() != nullptr;
    // The title is not considered here: it is a label inside the button and is judged as a view of
    // its own.
    if (const auto* button = dynamic_cast<const platform::Button*>(&view))
        return button->currentImage() || button->currentBackgroundImage();
    return false;
}

// Returns the frontmost view that draws something at a point in window coordinates, or null. A
// view that draws nothing lets the search go on behind it.
const platform::View* ViewVisibility::frontDrawnViewAt(const platform::View& root, platform::Point point)
{
    if (root.isHidden() || root.alpha() < kSeenAlpha)
        return nullptr;
    const platform::Point local = root.convertPointFrom(point, nullptr);
    const bool inside = root.bounds().contains(local);
    // Without clipping, subviews may draw outside their parent, so they are searched even when the
    // point is not inside it.
    if (root.clipsToBounds() && !inside)
        return nullptr;
    const auto& children = root.subviews();
    // Later subviews are drawn over earlier ones, so the search runs from the last to the first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (const platform::View* hit = frontDrawnViewAt(**it, point))
            return hit;
    }
    return inside && drawsContent(root) ? &root : nullptr;
}

// Starts from the root, because a cover may hang in another branch. The rectangles are cut to
// `area` and may overlap, so their sizes cannot simply be added up.
std::vector<platform::Rect> ViewVisibility::coversInFront(const platform::View& view, const platform::Rect& area)
{
    const platform::View* top = &view;
    while (top->superview())
        top = top->superview();
    std::vector<platform::Rect> covers;
    bool passed = false;
    collectCovers(*top, view, area, passed, covers);
    return covers;
}

} // namespace gallery
