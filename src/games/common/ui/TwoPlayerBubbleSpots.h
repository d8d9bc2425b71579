#pragma once

#include "games/common/ui/BubblePlacement.h"
#include "games/common/ui/TwoPlayerBubbleLook.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <vector>

namespace platform {
class View;
} // namespace platform

// Where a bubble of a two-player table stands: at its own place when that
// leaves every piece and everything else the table shows in sight (names,
// money, clocks, avatars, live buttons, the other bubbles), else at the free
// spot over the board nearest its own place, else where it hides the least of
// the pieces. On the phone the board fills the screen's height, so a bubble by
// its seat would lie over the top or bottom row of pieces.
class TwoPlayerBubbleSpots {
public:
    using IsPiece = std::function<bool(const platform::View&)>;

    // What lies on `table` in its own points, but for `bubble` itself: the views
    // `isPiece` names as pieces (stones, cards), and the rest. A scroll view's
    // contents count only where it shows them; large pictures (the board, the
    // background) and empty containers do not count.
    static BubblePlacement::Obstacles obstaclesOn(
        const platform::View& table, const platform::View* bubble, const IsPiece& isPiece);

    // The frame for a bubble of `own`'s size: `own` itself when free, else the
    // free spot of `area` nearest to it, inside `window`.
    static platform::Rect clearSpot(const platform::Rect& own, const platform::Rect& area, const platform::Rect& window,
        const BubblePlacement::Obstacles& obstacles);

    // `own` moved where it covers nothing on `table` (anywhere on it), for the
    // bubble view `bubble`; `reserved` holds the places of views still on their
    // way there.
    static TwoPlayerBubbleLook::Place placeClear(TwoPlayerBubbleLook::Place own, const platform::View& table,
        const platform::View* bubble, const IsPiece& isPiece, const std::vector<platform::Rect>& reserved = {});
};
