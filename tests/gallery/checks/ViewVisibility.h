#pragma once

#include "platform/ui/Rect.h"

#include <optional>
#include <vector>

namespace platform {
class View;
}

namespace gallery {

// What of a view a person can see in its window: the questions every check asks
// before it judges a view.
class ViewVisibility {
public:
    // In a window, not hidden, and not faded out, down the whole chain.
    static bool isShown(const platform::View& view);
    // The view's alpha multiplied down the chain.
    static double effectiveAlpha(const platform::View& view);
    // The part of the window (in window coordinates) inside which the view can
    // be seen: the window's bounds cut by every clipping ancestor.
    static platform::Rect visibleArea(const platform::View& view);
    // The area the view's clipping ancestors let it be seen in (window
    // coordinates); nothing when none clips.
    static std::optional<platform::Rect> clipArea(const platform::View& view);
    // The part of `rect` (window coordinates) inside `area`; nothing when they
    // do not overlap.
    static std::optional<platform::Rect> intersection(const platform::Rect& rect, const platform::Rect& area);
    // The front-most shown view drawing something (a background, a picture, a
    // text) at `point` of the window: what a person sees there.
    static const platform::View* frontDrawnViewAt(const platform::View& window, platform::Point point);
    // Whether the view draws anything of its own (background, picture, text).
    static bool drawsContent(const platform::View& view);
    // The window areas of the shown views drawn after `view` (neither holding
    // it nor inside it) that draw something over `area` (window coordinates):
    // what of `area` a person sees of those views rather than of `view`.
    static std::vector<platform::Rect> coversInFront(const platform::View& view, const platform::Rect& area);
};

} // namespace gallery
