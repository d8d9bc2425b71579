#pragma once

#include <cstdint>
#include <optional>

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
    // gets `roomId`, or without one the room of its own room record back.
    static void backToGrid(platform::NavigationController* navigation, std::optional<int8_t> roomId = std::nullopt);
    // Asks the user whether to leave the game that runs.
    static void askToLeave();
};
