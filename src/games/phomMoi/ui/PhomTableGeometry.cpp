#include "games/phomMoi/ui/PhomTableGeometry.h"

#include <cstdint>

namespace {

platform::Point at(int32_t x, int32_t y) { return { static_cast<double>(x), static_cast<double>(y) }; }

// The offset of card k from the middle of a row of n cards: the row is centred
// on its side's middle, half of it (rounded down) before the middle card.
int32_t fromMiddle(const PhomTableGeometry::Metrics& m, int32_t k, int32_t n) { return (n / 2 - k) * m.space; }

bool isSeat(int32_t seat) { return seat >= 0 && seat <= 3; }

} // namespace

PhomTableGeometry::HandRow PhomTableGeometry::handRow(const Metrics& m, int32_t n)
{
    const int32_t available = m.width - kOffsetLeft - kOffsetRight;
    const int32_t excess = m.cardWidth * n - available;
    if (excess < 0)
        return { kOffsetLeft + (-excess) / 2, m.cardWidth };
    const int32_t overlap = n > 0 ? static_cast<int32_t>(static_cast<uint32_t>(excess) / static_cast<uint32_t>(n)) : 0;
    return { kOffsetLeft, m.cardWidth - overlap };
}

platform::Point PhomTableGeometry::handCentre(const Metrics& m, const HandRow& row, int32_t k)
{
    const int32_t y = m.height - m.cardHeight / 2 - (m.pad ? kTabletHandLift : 0);
    return at(row.firstLeft + k * row.step + m.cardWidth / 2, y);
}

platform::Point PhomTableGeometry::discardPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n, bool moved)
{
    const int32_t d = fromMiddle(m, k, n);
    switch (seat) {
    case 0: return at(m.width / 2 - d, m.limitYAtSeat0 + m.cardHeight / 2);
    case 1: return at(m.width - m.cardWidth / 2 - m.space, m.height / 2 - d);
    case 2: return at(m.width / 2 + d, m.cardHeight / 2 - (m.pad && !moved ? 0 : m.space));
    case 3: return at(m.space + m.cardWidth / 2, m.height / 2 - d);
    default: return at(m.width / 2, m.height / 2);
    }
}

platform::Point PhomTableGeometry::discardStart(const Metrics& m, int32_t seat)
{
    switch (seat) {
    case 1: return at(m.width, m.height / 2);
    case 2: return at(m.width / 2, 0);
    case 3: return at(0, m.height / 2);
    default: return at(m.width / 2, m.height / 2);
    }
}

platform::Point PhomTableGeometry::laidDownPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n)
{
    // The top seat's sets stand partly above the screen, the side seats' partly beyond its edges.
    constexpr int32_t kTopSetsY = -15;
    const int32_t d = fromMiddle(m, k, n);
    switch (seat) {
    case 0: return at(m.width / 2 - d, m.limitYAtSeat0 + m.cardHeight / 2 + m.space);
    case 1: return at(m.width - m.cardWidth / 3, m.height / 2 - d);
    case 2: return at(m.width / 2 + d, kTopSetsY);
    case 3: return at(m.cardWidth / 2, m.height / 2 - d);
    default: return at(m.width / 2, m.height / 2);
    }
}

platform::Point PhomTableGeometry::firstSlot(const Metrics& m, int32_t seat, int32_t n)
{
    // The right seat's slot is a fixed 30 points in, where its discard row takes `space`.
    constexpr int32_t kRightSlotInset = 30;
    if (!isSeat(seat))
        return at(m.width / 2, m.height / 2);
    const int32_t half = (n / 2) * m.space;
    switch (seat) {
    case 0: return at(m.width / 2 - half, m.limitYAtSeat0 + m.cardHeight / 2);
    case 1: return at(m.width - m.cardWidth / 2 - kRightSlotInset, m.height / 2 - half);
    case 2: return at(m.width / 2 + half, m.cardHeight / 2 - m.space);
    default: return at(m.cardWidth / 2 + m.space, m.height / 2 - half);
    }
}
