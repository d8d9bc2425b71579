#pragma once

class CustomUIActionSheetViewController;

// Where a table popup rests over a four-seat card table on the phone: between
// the top seat and the bottom one, so the panel hides no player's avatar, name
// or money. Elsewhere (the tablet, other tables, the lobby) the popup is centred.
struct SeatedPopupPlacement {
    // The first row clear of the top seat's money line and avatar frame; a
    // panel from here ends above the bottom seat (at 286) when it is at most
    // this tall.
    static constexpr double kPhoneTop = 88;
    static constexpr double kPhoneMostHeight = 192;

    static void place(CustomUIActionSheetViewController& popup);
};
