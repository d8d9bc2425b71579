#pragma once

#include "platform/ui/Point.h"

namespace platform {
class View;
}

// The shop's popups lift their sheet above the keyboard: to a height for the
// phone and another for the tablet, keeping its size and its place across, in
// the popups' named present animation. The top bar lies under a shown popup, so
// a sheet raised over it hides nothing of its own. Returns where the sheet was.
class SheetLift {
public:
    static platform::Point raise(platform::View* sheet, double phoneY, double tabletY);
};
