#pragma once

#include "gallery/checks/PageFailure.h"

#include <optional>

namespace platform {
class View;
}

namespace gallery {

// A full screen on the tablet laid out as on the phone: what it shows (texts,
// pictures, controls; not its backdrops and panels, nor the top bar) spans
// less than 60% of the window's width or height. A page with a popup open is
// judged by its popup's panel instead (PopupPanelCheck).
class TabletSpanCheck {
public:
    static constexpr double kLeastShare = 0.6;
    static std::optional<PageFailure> check(const platform::View& window);
};

} // namespace gallery
