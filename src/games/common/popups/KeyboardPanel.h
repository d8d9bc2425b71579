#pragma once

#include <memory>

namespace platform {
class View;
}

// Where the popups that take typing lift their panel so that the keyboard does
// not cover it.
struct KeyboardPanel {
    // The lift when the popup opens: y 180 on the falling-block table (its
    // popups are upright), else y 200 on a tablet and, on a phone, just under
    // the table's top bar, whose buttons it leaves whole.
    static double openingY();
    // The lift when editing begins: the tablet and phone heights whatever the game.
    static double editingY();
    static constexpr double kPhoneEditingY = 42;
    // Moves the panel to `y`, keeping its size and centred across the screen
    // it covers (a panel as wide as the screen stands at x 0), as the slide-in's
    // animation does.
    static void moveTo(const std::shared_ptr<platform::View>& panel, double y);
};
