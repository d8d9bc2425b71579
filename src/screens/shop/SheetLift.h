#pragma once

#include "platform/ui/Point.h"

namespace platform {
class View;
}

// The shop's popups lift their sheet above the keyboard: to a height for the
// phone and another for the tablet, keeping its size and its place across, in
// the popups' named present animation, but never under the top bar. Returns
// where the sheet was.
class SheetLift {
public:
    static platform::Point raise(platform::View* sheet, double phoneY, double tabletY);

    static constexpr double kGapUnderBar = 6;
};
