#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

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

    // Where card i of n played cards comes to rest; `below` for the cards shown
    // at the end of a game, which lie under the last combination. Given the card
    // width and the room the side seats take at each edge, a row too long for
    // the space between them closes up.
    static platform::Point playedCardCentre(int32_t index, int32_t count, double width, double height, bool below = false,
        int32_t cardWidth = 0, int32_t sideMargin = 0);
    // The cards a player shows at the end of a game: a small fan beside his
    // seat, so that they read as his and leave the last combination in the
    // middle in view. `seatBlock` is his avatar and place mark, `under` the
    // bottom of his name and money (a side seat's fan lies on the felt, when
    // given, level with the seat); the row stays below the window's top
    // `topLimit` points and closes up before `obstacles` (the other seats, the
    // cards on the table).
    struct ShownRowInput {
        int32_t seat = 0;
        int32_t count = 0;
        platform::Rect seatBlock;
        double under = 0;
        platform::Size card;
        platform::Rect window;
        double topLimit = 0;
        std::vector<platform::Rect> obstacles;
        // The table inside its rim: where given, a side seat's fan lies on it,
        // from the rim toward the middle, level with the seat.
        std::optional<platform::Rect> felt = std::nullopt;
    };
    // A fan too long to show each card's rank and suit in one row lies in two
    // or three, each row a little lower than the one before, over its foot.
    struct ShownRow {
        // The frame of the first (top left) card, scaled.
        platform::Rect first;
        double step = 0;
        double scale = 1;
        // Cards in a row (0: all in one), and how far each row lies below the one before.
        int32_t perRow = 0;
        double rowStep = 0;
        platform::Point centre(int32_t index) const
        {
            const int32_t column = perRow > 0 ? index % perRow : index;
            const int32_t row = perRow > 0 ? index / perRow : 0;
            return { first.midX() + step * column, first.midY() + rowStep * row };
        }
    };
    static ShownRow shownRow(const ShownRowInput& input);
    static constexpr double kShownScale = 0.6;
    // The least of each card a fan shows, as a share of its width: its rank
    // and suit whole; and how far a row lies below the one before, as a share
    // of the card's height: the rank and suit of the row above in view.
    static constexpr double kShownReadable = 0.36;
    static constexpr double kShownRowStep = 0.5;
    static constexpr int32_t kShownMostRows = 3;

    // A seat's mark while it shows the player's finishing place, on the phone:
    // larger than the ready mark, so that the place's word reads.
    static constexpr double kPlaceMarkPhone = 40;

    // The table picture on the phone: between the side seats' names and money,
    // so that its rim runs clear of them.
    static constexpr platform::Rect kPhoneTable { 78, 82, 324, 124 };
    // The room the side seats' avatars, names and money take at each edge.
    static int32_t sideSeatMargin(bool pad) { return pad ? kSideSeatMarginTablet : kSideSeatMarginPhone; }
    static constexpr int32_t kSideSeatMarginPhone = 90;
    static constexpr int32_t kSideSeatMarginTablet = 186;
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
