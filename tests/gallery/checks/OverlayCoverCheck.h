#pragma once

#include "gallery/checks/PageFailure.h"

#include <vector>

namespace platform {
class View;
}

namespace gallery {

// A bubble, pill or notice drawn over what a player must see: a seat's name or
// money, the coins on a table's stake, a card, a board piece, or an enabled
// control. Overlays are the views drawn with a speech-bubble picture or named
// as a bubble, pill or notice; what they cover lies behind them in drawing
// order.
class OverlayCoverCheck {
public:
    static std::vector<PageFailure> check(const platform::View& window);
    static bool isOverlay(const platform::View& view);
};

} // namespace gallery
