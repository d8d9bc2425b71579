#pragma once

#include "games/common/ui/StartButton.h"

#include <cstdint>
#include <optional>
#include <string>

class PhomNewView;

// The buttons of the Phỏm table beside the hand: the main button, whose title
// names the command the game offers (start, ready, discard, lay down, eat, send,
// continue), the second button (draw or the settings) and, while no game runs,
// the top-up and lottery buttons above; the menu kinds the turn flow asks for.
class PhomBottomMenu {
public:
    explicit PhomBottomMenu(PhomNewView& table) : m_table(table) {}

    // The main button's title for a kind of command; none for a kind without one.
    static std::optional<std::string> titleForKind(int32_t kind);
    // What a tap on the kind does as the table sees it: start, ready, unready
    // and continue are the table's, the others Phỏm's own.
    static StartButton::Kind roleOfKind(int32_t kind);
    // Shows the buttons of a menu kind: 1 the owner's start, 2 ready, 3 discard,
    // 4 continue, 6 eat or draw, 7 lay down, 8 send; any other hides the main button.
    void show(int32_t menuKind);
    void pressMain();
    void pressConfig();
    void showAboveButtons(bool shown);

private:
    PhomNewView& m_table;
};
