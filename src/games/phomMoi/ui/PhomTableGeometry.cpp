#include "games/phomMoi/ui/PhomTableGeometry.h"

#include <array>
#include <cstddef>

namespace {

platform::Point at(int32_t x, int32_t y) { return { static_cast<double>(x), static_cast<double>(y) }; }

// How a row lies in its band: from a left edge to the right, ending at a right
// edge, or centred on an x.
enum class Anchor { Left, Right, Centre };

struct Band {
    Anchor anchor;
    // The left edge, the right edge or the centre, by anchor; on the phone.
    int32_t x;
    // The centre line of the band; on the phone.
    int32_t y;
    // The same on the tablet.
    int32_t padX;
    int32_t padY;
};

// Discards (and a seat's leftover cards at the end) by display seat. The user's
// row keeps its place just above the hand, centred under the draw pile.
constexpr std::array<Band, 4> kDiscardBands { {
    { Anchor::Centre, 240, 230, 512, 520 },
    { Anchor::Right, 476, 128, 1016, 307 },
    { Anchor::Left, 150, 58, 320, 139 },
    { Anchor::Left, 4, 128, 9, 307 },
} };

// Laid-down sets and eaten cards by display seat.
constexpr std::array<Band, 4> kSetBands { {
    { Anchor::Left, 276, 216, 600, 520 },
    { Anchor::Left, 276, 170, 589, 420 },
    { Anchor::Right, 340, 58, 725, 139 },
    { Anchor::Left, 4, 170, 9, 420 },
} };

int32_t rowCardWidth(const PhomTableGeometry::Metrics& m)
{
    return static_cast<int32_t>(m.cardWidth * PhomTableGeometry::kRowScale);
}

platform::Point placeInBand(const PhomTableGeometry::Metrics& m, const Band& band, int32_t k, int32_t n)
{
    const int32_t step = PhomTableGeometry::rowStep(m);
    const int32_t w = rowCardWidth(m);
    const int32_t x0 = m.pad ? band.padX : band.x;
    const int32_t y = m.pad ? band.padY : band.y;
    switch (band.anchor) {
    case Anchor::Left: return at(x0 + w / 2 + k * step, y);
    case Anchor::Right: return at(x0 - w / 2 - (n - 1 - k) * step, y);
    case Anchor::Centre: break;
    }
    return at(x0 - (n / 2 - k) * step, y);
}

} // namespace

int32_t PhomTableGeometry::rowStep(const Metrics& m) { return m.pad ? 20 : 10; }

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

platform::Point PhomTableGeometry::discardPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n, bool)
{
    if (seat < 0 || seat > 3)
        return at(m.width / 2, m.height / 2);
    return placeInBand(m, kDiscardBands[static_cast<size_t>(seat)], k, n);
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
    if (seat < 0 || seat > 3)
        return at(m.width / 2, m.height / 2);
    return placeInBand(m, kSetBands[static_cast<size_t>(seat)], k, n);
}

platform::Point PhomTableGeometry::firstSlot(const Metrics& m, int32_t seat, int32_t n)
{
    if (seat < 0 || seat > 3)
        return at(m.width / 2, m.height / 2);
    return placeInBand(m, kDiscardBands[static_cast<size_t>(seat)], 0, n > 0 ? n : 1);
}
