#include "games/phomMoi/ui/PhomTableGeometry.h"

namespace {

platform::Point at(int32_t x, int32_t y) { return { static_cast<double>(x), static_cast<double>(y) }; }

} // namespace

PhomTableGeometry::HandRow PhomTableGeometry::handRow(const Metrics& m, int32_t n)
{
    const int32_t available = m.width - kOffsetLeft - kOffsetRight;
    const int32_t excess = m.cardWidth * n - available;
    if (excess < 0)
        return { kOffsetLeft + (-excess) / 2, m.cardWidth };
    const int32_t overlap = n > 0 ? excess / n : 0;
    return { kOffsetLeft, m.cardWidth - overlap };
}

platform::Point PhomTableGeometry::handCentre(const Metrics& m, const HandRow& row, int32_t k)
{
    const int32_t y = m.height - m.cardHeight / 2 - (m.pad ? 40 : 0);
    return at(row.firstLeft + k * row.step + m.cardWidth / 2, y);
}

platform::Point PhomTableGeometry::discardPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n, bool moved)
{
    const int32_t shift = (n / 2 - k) * m.space;
    switch (seat) {
    case 0: return at(m.width / 2 - shift, m.limitYAtSeat0 + m.cardHeight / 2);
    case 1: return at(m.width - m.cardWidth / 2 - m.space, m.height / 2 - shift);
    case 2: return at(m.width / 2 + shift, m.cardHeight / 2 - (m.pad && !moved ? 0 : m.space));
    case 3: return at(m.space + m.cardWidth / 2, m.height / 2 - shift);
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
    const int32_t shift = (n / 2 - k) * m.space;
    switch (seat) {
    case 0: return at(m.width / 2 - shift, m.limitYAtSeat0 + m.cardHeight / 2 + m.space);
    case 1: return at(m.width - m.cardWidth / 3, m.height / 2 - shift);
    case 2: return at(m.width / 2 + shift, -15);
    case 3: return at(m.cardWidth / 2, m.height / 2 - shift);
    default: return at(m.width / 2, m.height / 2);
    }
}

platform::Point PhomTableGeometry::firstSlot(const Metrics& m, int32_t seat, int32_t n)
{
    const int32_t shift = (n / 2) * m.space;
    switch (seat) {
    case 0: return at(m.width / 2 - shift, m.limitYAtSeat0 + m.cardHeight / 2);
    // The right seat's first slot sits a fixed 30 points in, where its row uses the step.
    case 1: return at(m.width - m.cardWidth / 2 - 30, m.height / 2 - shift);
    case 2: return at(m.width / 2 + shift, m.cardHeight / 2 - m.space);
    case 3: return at(m.cardWidth / 2 + m.space, m.height / 2 - shift);
    default: return at(m.width / 2, m.height / 2);
    }
}
