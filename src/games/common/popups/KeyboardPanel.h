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
    // Moves the panel's top to `y`, keeping its size and its place across the
    // screen it covers (a panel as wide as the screen stands at x 0), as the
    // slide-in's animation does.
    static void moveTo(const std::shared_ptr<platform::View>& panel, double y);
};
