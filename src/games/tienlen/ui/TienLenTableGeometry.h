#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <cstdint>

// The arithmetic of a Tiến lên table: where the hand's cards lie, where a
// played combination lands, and the three heights that decide what a finger
// on the hand does. Plain functions of the screen's sizes, so they are tested
// and measured without a window.
class TienLenTableGeometry {
public:
    struct HandRow {
        int32_t firstLeft = 0;
        // From one card's left edge to the next.
        int32_t step = 0;
    };
    // n cards of `cardWidth` in `availableWidth` from `offsetLeft`: side by side
    // (2 points overlapping) and centred when they fit, else squeezed evenly.
    static HandRow handRow(int32_t count, int32_t cardWidth, int32_t availableWidth, int32_t offsetLeft = 0);

    // Where card i of n played cards comes to rest, 40 points apart around
    // the middle; `below` for the cards shown at the end of a game, which lie
    // under the last combination.
    static platform::Point playedCardCentre(int32_t index, int32_t count, double width, double height, bool below = false);

    // The table picture on the phone: between the side seats' names and money,
    // so that its rim runs clear of them.
    static constexpr platform::Rect kPhoneTable { 78, 82, 324, 124 };
    // Where a seat's played cards start their flight (seat 0 gives the bottom
    // middle; the user's own combination starts where it was dropped instead).
    static platform::Point seatStart(int32_t seat, double width, double height);

    struct TouchLines {
        double lift;   // a finger below this lifts the touched card to move it
        double follow; // above this, in the user's turn, the selection follows
        double play;   // a selection dropped above this is played
    };
    static TouchLines touchLines(bool pad);

    // How far above the middle of the table (over the hand) a play lies; the
    // cards shown at the end of a game lie below the middle, over the last
    // play's lower half.
    static constexpr int32_t kPlayedAbove = 10;
    static constexpr int32_t kShownBelow = 10;
    static constexpr double kCardGap = 2;
    static constexpr double kPlayedSpacing = 40;
};
