#pragma once

#include "gallery/checks/PageFailure.h"

#include <string>
#include <vector>

namespace platform {
class View;
}

namespace gallery {

// Each popup's panel (the view named "actionSheetView") against what it holds:
// every content lies inside the panel's art, and none runs from the art's
// header band into its body (the band holds the title and a close button
// only). On the tablet the panel is also in proportion to what it holds: at
// most 35% of it, its rim aside, is left empty around the contents.
class PopupPanelCheck {
public:
    static constexpr const char* kPanel = "actionSheetView";
    static constexpr double kMostEmpty = 0.35;
    static std::vector<PageFailure> check(const platform::View& window, bool tablet);
    // The bottom of a panel art's header band, as a share of its height (of its
    // top cap, for art stretched by its middle); 0 for art without one.
    static double headerBandBottom(const std::string& pictureName);
};

} // namespace gallery
