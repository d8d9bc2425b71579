#pragma once

#include "app/GameRegistry.h"

#include <cstdint>
#include <string_view>

// What the application shell does around a full screen, as the screen's class
// declares it (ShellScreen::shellTraits): the top bar, the back and menu buttons,
// the background picture, the unread-mail badge and the side menu's lottery
// entry. The application delegate reads them at each screen change; a subclass
// keeps its base's traits unless it declares its own.
struct ShellTraits {
    // On a game table the top bar is put away, the back and menu buttons are
    // hidden and the background music stops. `tableGame` is its game's id.
    bool gameTable = false;
    int32_t tableGame = 0;
    bool backButton = true;
    bool menuButton = true;
    std::string_view background = "bgmain.png";
    // The badge of unseen mail is drawn over the screen when the mailbox holds any.
    bool mailBadge = true;
    // Decided on the screen's class itself (see ShellScreen::isExactly), so a
    // subclass of a screen without the entry gets it.
    bool lottoEntry = true;
    // The sign-in screen, shown before the delegate follows screen changes,
    // binds the top bar's menu button itself when it appears.
    bool bindsMenuButton = false;
    // The user's money at the right of the top bar, where money matters (the
    // main menu, the money and shop screens); with the user's name as well.
    bool balance = false;
    bool balanceWithName = false;

    bool isGameTable() const { return gameTable; }
    // A table that stands upright (GameInfo::upright).
    bool isUprightTable() const
    {
        const GameInfo* game = gameTable ? GameRegistry::findQuietly(tableGame) : nullptr;
        return game && game->upright;
    }
    // The tables over which a notice brings the top bar in: all but the upright ones.
    bool isNineTable() const { return isGameTable() && !isUprightTable(); }
};
