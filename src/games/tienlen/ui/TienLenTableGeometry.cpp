#include "games/tienlen/ui/TienLenTableGeometry.h"

#include <algorithm>
#include <optional>

TienLenTableGeometry::HandRow TienLenTableGeometry::handRow(int32_t count, int32_t cardWidth, int32_t availableWidth,
    int32_t offsetLeft)
{
    HandRow row { offsetLeft, cardWidth - static_cast<int32_t>(kCardGap) };
    if (count <= 0)
        return row;
    const int32_t overflow = cardWidth * count - availableWidth;
    if (overflow < 0) {
        row.firstLeft += -overflow / 2;
        return row;
    }
    row.step -= overflow / count;
    // The squeeze above leaves the last card past the right edge when the gap
    // between cards outweighs it (13 cards on a tablet end 20 points out): the
    // last card's right edge stays at the edge of the available width.
    if (count > 1)
        row.step = std::min(row.step, (availableWidth - cardWidth) / (count - 1));
    return row;
}

platform::Point TienLenTableGeometry::playedCardCentre(int32_t index, int32_t count, double width, double height,
    bool below, int32_t cardWidth, int32_t sideMargin)
{
    // A long row closes up so that it stays between the side seats' names.
    int32_t spacing = static_cast<int32_t>(kPlayedSpacing);
    const int32_t room = static_cast<int32_t>(width) - 2 * sideMargin - cardWidth;
    if (count > 0 && cardWidth > 0 && count * spacing > room)
        spacing = std::max(0, room / count);
    const int32_t x = static_cast<int32_t>(width) / 2 - (count / 2 - index) * spacing;
    const int32_t y = static_cast<int32_t>(height) / 2 + (below ? kShownBelow : -kPlayedAbove);
    return { static_cast<double>(x), static_cast<double>(y) };
}

namespace {

// The gap between the fan and what it lies beside.
constexpr double kShownGap = 4;
// How much of each card the fan shows at the most, as a share of its width.
constexpr double kShownOpening = 0.45;

} // namespace

TienLenTableGeometry::ShownRow TienLenTableGeometry::shownRow(const ShownRowInput& in)
{
    ShownRow row;
    row.scale = kShownScale;
    const double w = in.card.width * kShownScale;
    const double h = in.card.height * kShownScale;
    const platform::Rect& block = in.seatBlock;
    const platform::Rect& window = in.window;

    if (in.seat == 0) {
        // The user's own: above his seat, in the middle, where his hand lay.
        const int32_t gaps = std::max(0, in.count - 1);
        const double width = std::min(w + gaps * w * kShownOpening, window.width() - 2 * w);
        row.step = gaps > 0 ? std::min(w * kShownOpening, (width - w) / gaps) : 0;
        const double rowWidth = w + gaps * row.step;
        row.first = { window.midX() - rowWidth / 2, block.minY() - kShownGap - h, w, h };
        return row;
    }

    // A side seat's fan lies under its name and money, from the avatar's outer
    // edge toward the middle; the top seat's lies level with its avatar, left of
    // its mark. Where something is in the way, the fan closes up before it.
    const bool rightwards = in.seat == 3;
    double start = 0;
    double top = 0;
    if (in.seat == 2) {
        start = block.minX() - kShownGap;
        top = block.midY() - h / 2;
    } else if (in.felt) {
        start = rightwards ? std::max(in.felt->minX(), block.maxX()) + kShownGap
                           : std::min(in.felt->maxX(), block.minX()) - kShownGap;
        top = std::clamp(block.midY() - h / 2, in.felt->minY() + kShownGap,
            std::max(in.felt->minY() + kShownGap, in.felt->maxY() - kShownGap - h));
    } else {
        start = rightwards ? block.minX() : block.maxX();
        top = in.under + kShownGap;
    }
    top = std::clamp(top, in.topLimit, std::max(in.topLimit, window.maxY() - h));
    double room = rightwards ? window.maxX() - start : start - window.minX();
    if (in.felt && in.seat != 2)
        room = rightwards ? in.felt->maxX() - start : start - in.felt->minX();
    // The lowest a fan's foot may reach: the felt's, where it lies on the felt.
    const double floor = in.felt && in.seat != 2 ? in.felt->maxY() - kShownGap : window.maxY();
    const double rowStep = h * kShownRowStep;
    // One row where each card reads in it, else the fewest rows that let them.
    std::optional<ShownRow> best;
    for (int32_t rows = 1; rows <= std::min(kShownMostRows, std::max(1, in.count)); ++rows) {
        const double bottom = top + h + (rows - 1) * rowStep;
        if (rows > 1 && bottom > floor)
            break;
        double free = room;
        for (const auto& obstacle : in.obstacles) {
            if (obstacle.maxY() <= top || obstacle.minY() >= bottom)
                continue;
            if (rightwards && obstacle.maxX() > start)
                free = std::min(free, std::max(0.0, obstacle.minX() - kShownGap - start));
            if (!rightwards && obstacle.minX() < start)
                free = std::min(free, std::max(0.0, start - obstacle.maxX() - kShownGap));
        }
        const int32_t perRow = (in.count + rows - 1) / rows;
        const int32_t gaps = std::max(0, perRow - 1);
        const double width = std::max(w, std::min(w + gaps * w * kShownOpening, free));
        ShownRow fan = row;
        fan.step = gaps > 0 ? std::min(w * kShownOpening, (width - w) / gaps) : 0;
        fan.perRow = rows > 1 ? perRow : 0;
        fan.rowStep = rows > 1 ? rowStep : 0;
        const double rowWidth = w + gaps * fan.step;
        fan.first = { rightwards ? start : start - rowWidth, top, w, h };
        if (!best || fan.step > best->step)
            best = fan;
        if (gaps == 0 || fan.step >= w * kShownReadable)
            return fan;
    }
    return *best;
}

platform::Point TienLenTableGeometry::seatStart(int32_t seat, double width, double height)
{
    switch (seat) {
    case 1: return { width - 50, height / 2 };
    case 2: return { width / 2, 50 };
    case 3: return { 50, height / 2 };
    default: return { width / 2, height - 50 };
    }
}

TienLenTableGeometry::TouchLines TienLenTableGeometry::touchLines(bool pad)
{
    return pad ? TouchLines { 670, 560, 450 } : TouchLines { 275, 195, 160 };
}
