#pragma once

#include <memory>
#include <optional>

namespace platform {
class View;
}

// Where the popups that take typing lift their panel so that the keyboard does
// not cover it.
struct KeyboardPanel {
    // What the panel opens over: on the phone a card table keeps a seat under
    // its top bar, which the panel must leave whole; a board table's framed
    // popups stand in the middle of the table, clear of its sides.
    enum class Over { CardTable, Board, Other };
    // A card table or a board when the current game's table is one (the
    // lottery screen over it asks for Other itself).
    static Over currentTable();

    // The lift when the popup opens: the middle over a board; y 180 on the
    // falling-block table otherwise (its popups are upright), else y 200 on a
    // tablet and, on a phone, just under the table's top bar, whose buttons it
    // leaves whole, or over a card table between the top seat and the bottom
    // row, where the table's other menus of the same height stand. No value
    // stands for the middle of the screen.
    static std::optional<double> openingY(Over over);
    // The lift when editing begins: the middle over a board, else the tablet and
    // phone heights whatever the game.
    static std::optional<double> editingY(Over over);
    static constexpr double kPhoneEditingY = 42;
    static constexpr double kPhoneCardTableY = 82;
    // Moves the panel to `y` (without one, to the middle of the screen it
    // covers), keeping its size and centred across that screen (a panel as wide
    // as the screen stands at x 0), as the slide-in's animation does.
    static void moveTo(const std::shared_ptr<platform::View>& panel, std::optional<double> y);
};
