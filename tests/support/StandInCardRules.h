#pragma once

#include "app/UIController.h"

namespace testing_support {

// The rules a card table takes from its own game, as the tables of the games
// built today answer them, for a stand-in table that plays whichever game is
// current (the tests join it as one game or another).
struct StandInCardRules {
    static constexpr int kXiDach = 2, kSouthern = 3, kBaCay = 11, kNorthern = 12;
    static int game() { return UIController::gameType(); }
    static bool showsStake() { return game() == kSouthern || game() == kNorthern; }
    static bool skipsWhenTimeRunsOut() { return game() == kSouthern; }
    static bool sendsLeaveAfterGame()
    {
        return game() == kSouthern || game() == kNorthern || game() == kBaCay || game() == kXiDach;
    }
};

} // namespace testing_support
