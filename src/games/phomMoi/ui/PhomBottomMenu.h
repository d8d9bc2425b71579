#pragma once

#include "games/common/ui/CardTableReadiness.h"
#include "games/common/ui/StartButton.h"

#include <cstdint>
#include <optional>
#include <string>

class PhomNewView;

// The buttons of the Phỏm table beside the hand: the main button, whose kind
// is the command the game offers (start, ready, discard, lay down, eat, send,
// continue) and whose title names it, the second button (draw or the settings)
// and, while no game runs, the top-up and lottery buttons above; the menu kinds
// the turn flow asks for. A tap acts on what a button offers, not on its words.
class PhomBottomMenu {
public:
    explicit PhomBottomMenu(PhomNewView& table) : m_table(table) {}

    // The main button's kinds, by the number the table's setKindOfStart takes:
    // start, ready and unready as at every card table, then Phỏm's own.
    enum Kind : int32_t {
        kStart = CardTableReadiness::kStart,
        kReady = CardTableReadiness::kReady,
        kUnready = CardTableReadiness::kUnready,
        kDiscard = 3,
        kLayDown = 5,
        kEat = 6,
        kDraw = 7,
        kContinue = 8,
        kSend = 9,
    };
    // What the second button offers.
    enum class Config { Settings, Draw };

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
    void showConfig(Config kind);
    void showAboveButtons(bool shown);

private:
    void pressOwn(int32_t kind);

    PhomNewView& m_table;
    Config m_config = Config::Settings;
};
