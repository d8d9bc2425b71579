#pragma once

#include <memory>

namespace platform {
class View;
}

// Where the popups that take typing lift their panel so that the keyboard does
// not cover it.
struct KeyboardPanel {
    static constexpr double kUprightY = 180;
    static constexpr double kTabletY = 200;
    static constexpr double kPhoneY = 30;

    // The lift when the popup opens: y 180 on the falling-block table (its
    // popups are upright), else the editing lift.
    static double openingY();
    // The lift when editing begins, whatever the game: y 200 on a tablet, y 30
    // on a phone.
    static double editingY();
    // Moves the panel's corner to (0, `y`), keeping its size; the panels are as
    // wide as the screen, their plate in the middle.
    static void moveTo(const std::shared_ptr<platform::View>& panel, double y);
};
