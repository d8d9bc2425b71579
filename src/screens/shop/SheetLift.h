#pragma once

#include "platform/ui/Point.h"

namespace platform {
class View;
}

// The shop's popups lift their sheet above the keyboard: to the left edge at a
// height for the phone and another for the tablet, keeping its size, in the
// popups' named present animation. Returns where the sheet was.
class SheetLift {
public:
    static platform::Point raise(platform::View* sheet, double phoneY, double tabletY);
};
