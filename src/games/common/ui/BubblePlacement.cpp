/*
 * Finds a place for a bubble by measuring how much each candidate frame covers. besideBlock
 * proposes spots, and choose moves each into the window and weighs it against the obstacles.
 * Nothing is stored between calls.
 */
#include "games/common/ui/BubblePlacement.h"

#include <algorithm>
#include <limits>

namespace {

double overlapArea(const platform::Rect& a, const platform::Rect& b)
{
    const double w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const double h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    // Both sides must be positive: rects apart in both directions give two negative numbers whose
    // product would look like an overlap. Rects that only touch count as 0.
    return w > 0 && h > 0 ? w * h : 0;
}

double overlapWith(const platform::Rect& frame, const std::vector<platform::Rect>& rects)
{
    double area = 0;
    // Areas are added up, so where two obstacles overlap each other the shared part counts twice.
    for (const auto& rect : rects)
        area += overlapArea(frame, rect);
    return area;
}

} // namespace

bool BubblePlacement::coversAny(const platform::Rect& frame, const Obstacles& obstacles)
{
    // Asked of thousands of spots on a crowded table: the first thing covered answers.
    const auto covers = [&](const platform::Rect& rect) { return overlapArea(frame, rect) > 0; };
    return std::any_of(obstacles.cards.begin(), obstacles.cards.end(), covers)
        || std::any_of(obstacles.others.begin(), obstacles.others.end(), covers);
}

platform::Rect BubblePlacement::insideWindow(platform::Point origin, platform::Size size, const platform::Rect& window)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. In a window 480 wide, a bubble 100 wide asked for at x 430 moves to 380; one 500
    // wide starts at 0 and sticks out on the right.
    const double x = std::clamp(origin.x, window.minX(), std::max(window.minX(), window.maxX() - size.width));
    const double y = std::clamp(origin.y, window.minY(), std::max(window.minY(), window.maxY() - size.height));
    return { x, y, size.width, size.height };
}

platform::Rect BubblePlacement::choose(const std::vector<platform::Point>& origins, platform::Size size,
    const platform::Rect& window, const Obstacles& obstacles)
{
    platform::Rect best;
    // Starting at the largest value lets the first spot become the best so far. With no origins at
    // all, the default rect is returned.
    double bestCards = std::numeric_limits<double>::max();
    double bestOthers = std::numeric_limits<double>::max();
    for (const auto& origin : origins) {
        const platform::Rect frame = insideWindow(origin, size, window);
        const double cards = overlapWith(frame, obstacles.cards);
        // A spot over more card than the best so far can be neither free nor better.
        if (cards > bestCards)
            continue;
        const double others = overlapWith(frame, obstacles.others);
        if (cards == 0 && others == 0)
            return frame;
        // Strict comparisons leave ties to the earlier spot, so the order of the origins is a
        // ranking. Covering 10 of card and 300 of other things beats covering 40 of card and
        // nothing else.
        if (cards < bestCards || (cards == bestCards && others < bestOthers)) {
            best = frame;
            bestCards = cards;
            bestOthers = others;
        }
    }
    return best;
}

std::vector<platform::Point> BubblePlacement::besideBlock(const platform::Rect& block, platform::Size size, double gap)
{
    // For a block with x 100 to 160 and y 50 to 130, a bubble of 80 by 30 and a gap of 4, right is
    // 164, left 16, below 134 and above 16. Spots may lie outside the window here; choose moves
    // them in.
    const double right = block.maxX() + gap;
    const double left = block.minX() - gap - size.width;
    const double below = block.maxY() + gap;
    const double above = block.minY() - gap - size.height;
    const double top = block.minY();
    const double bottom = block.maxY() - size.height;
    const double centreX = block.midX() - size.width / 2;
    return {
        { centreX, below }, { block.minX(), below }, { block.maxX() - size.width, below },
        { right, top }, { left, top }, { right, bottom }, { left, bottom },
        { centreX, above }, { block.minX(), above }, { block.maxX() - size.width, above },
    };
}
