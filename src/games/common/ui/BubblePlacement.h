#pragma once

#include "platform/ui/Rect.h"

#include <vector>

// Where a chat or result bubble goes on a card table: the first of its places
// (its own first, then the free spots beside its seat) that stays inside the
// window and lies over no card and nothing else the table shows. When every
// place covers something, the one that covers the least card area, then the
// least of the rest, wins: a card hidden by a bubble is the worse fault.
class BubblePlacement {
public:
    struct Obstacles {
        std::vector<platform::Rect> cards;
        std::vector<platform::Rect> others;
    };
    static platform::Rect choose(const std::vector<platform::Point>& origins, platform::Size size,
        const platform::Rect& window, const Obstacles& obstacles);

    // Whether `frame` lies over any card or anything else of `obstacles`.
    static bool coversAny(const platform::Rect& frame, const Obstacles& obstacles);

    // The bubble's frame at `origin`, moved the least to lie inside the window.
    static platform::Rect insideWindow(platform::Point origin, platform::Size size, const platform::Rect& window);

    // The spots beside a seat's block (its avatar, name and money): below it,
    // right and left of it, and above it.
    static std::vector<platform::Point> besideBlock(const platform::Rect& block, platform::Size size, double gap);
};
