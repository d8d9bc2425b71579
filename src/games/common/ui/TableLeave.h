#pragma once

#include <cstdint>

namespace platform {
class NavigationController;
}

// Leaving a table: straight back to the board grid between games, else after
// the user confirms (the dialog handler sends the leave on OK).
class TableLeave {
public:
    // The top bar's title shows again unless a notice runs over it. Where the
    // notice label is missing, `withoutNoticeLabel` says whether it shows.
    static void showWindowTitle(bool withoutNoticeLabel);
    // Back to the screen beneath; the board grid, if that is what shows now,
    // gets the table's room.
    static void backToGrid(platform::NavigationController* navigation, int8_t roomId);
    // The same, but the grid gets the room of its own room record back.
    static void backToGridOfItsRoom(platform::NavigationController* navigation);
    // Asks the user whether to leave the game that runs.
    static void askToLeave();
};
