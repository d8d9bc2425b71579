#pragma once

#include "gallery/checks/PageFailure.h"

#include <optional>

namespace platform {
class View;
}

namespace gallery {

// A view showing content (a text, a picture, a control) that is partly outside
// the window, where a person cannot see all of it. What a clipping ancestor
// hides does not count, nor a view parked wholly outside (not shown at all);
// a label is judged by the box of its text, not its frame.
class WindowBoundsCheck {
public:
    static std::optional<PageFailure> check(const platform::View& view);
};

} // namespace gallery
