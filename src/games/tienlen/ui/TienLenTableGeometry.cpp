#include "games/tienlen/ui/TienLenTableGeometry.h"

#include <algorithm>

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
    bool below)
{
    const auto spacing = static_cast<int32_t>(kPlayedSpacing);
    const int32_t x = static_cast<int32_t>(width) / 2 - (count / 2 - index) * spacing;
    const int32_t y = static_cast<int32_t>(height) / 2 + (below ? kShownBelow : -kPlayedAbove);
    return { static_cast<double>(x), static_cast<double>(y) };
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
