#pragma once

#include "games/common/ui/BubblePlacement.h"
#include "games/common/ui/TwoPlayerBubbleLook.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <functional>
#include <optional>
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

    // The frame for the result notice of `own`'s size inside `area` (the
    // board), `kNoticeClearance` points or more off every piece: centred across
    // the board at the height nearest `own`'s that keeps it so clear; where no
    // height does, at the spot so clear nearest `own`; failing that, where
    // `clearSpot` puts it.
    static constexpr double kNoticeClearance = 4;
    static platform::Rect noticeSpot(const platform::Rect& own, const platform::Rect& area, const platform::Rect& window,
        const BubblePlacement::Obstacles& obstacles);

    // Where a bubble of a two-player table looks for its place on the phone,
    // whose board fills the screen's height: a seat's bubble on the speaker's
    // half of `board` (the user's the lower) while its text can still be
    // wrapped over more lines, then anywhere on the board, as the notice; the
    // opponent's in the left column, left of `board`, under its seat. The tablet has room by the seats: no limit there.
    static std::optional<platform::Rect> phoneArea(
        int32_t bubble, const platform::Rect& board, int lines, bool onBoard = false);

    // `own` (the place `TwoPlayerBubbleLook::placeFor` gives bubble `bubble`
    // for `lines` lines `width` wide) moved clear as `placeClear` does, in the
    // phone's area for it beside `board`. The opponent's bubble, which on the
    // phone hangs in the left column under its seat, is clear there where it
    // covers no live button and is no wider than the column (its text is then
    // tried on more lines); a text that fits no such place stands over the
    // board's upper half, where it hides the fewest pieces.
    static TwoPlayerBubbleLook::Place placeSeatBubble(int32_t bubble, double width, int lines,
        const TwoPlayerBubbleLook::Place& own, const platform::View& table, const platform::View* bubbleView,
        const IsPiece& isPiece, const std::vector<platform::Rect>& reserved, const platform::Rect& board);

    // `own` moved where it covers nothing on `table`, for the bubble view
    // `bubble`: inside `area` when given (the board, on the phone), else
    // anywhere on the table; with `notice` and an area, as `noticeSpot` places
    // it. `reserved` holds the places of views still on their way there, and
    // what the board's picture itself shows (its writing).
    // The place says whether it is clear; a place not clear to begin with (its
    // text does not fit it) is moved but stays not clear.
    static TwoPlayerBubbleLook::Place placeClear(TwoPlayerBubbleLook::Place own, const platform::View& table,
        const platform::View* bubble, const IsPiece& isPiece, const std::vector<platform::Rect>& reserved = {},
        std::optional<platform::Rect> area = std::nullopt, bool notice = false);
};
