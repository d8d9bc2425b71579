#include "games/phomMoi/ui/PhomTableGeometry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

platform::Point at(int32_t x, int32_t y) { return { static_cast<double>(x), static_cast<double>(y) }; }

// How a row lies in its band: from a left edge to the right, or ending at a right edge.
enum class Anchor { Left, Right };

struct Band {
    Anchor anchor;
    // The left or the right edge, by anchor, and the centre line of the band; on the phone.
    int32_t x;
    int32_t y;
    // The same on the tablet.
    int32_t padX;
    int32_t padY;
};

// Discards by display seat: the user's beside his name, clear of a raised card
// of the hand; the side seats' towards the middle, on the phone below their
// sets and just above the user's rows, on the tablet beside their avatars; the
// top seat's right of its name, where they read as its own.
constexpr std::array<Band, 4> kDiscardBands { {
    { Anchor::Left, 160, 201, 296, 500 },
    { Anchor::Right, 392, 157, 820, 250 },
    { Anchor::Left, 278, 62, 600, 144 },
    { Anchor::Left, 96, 157, 196, 250 },
} };

// Laid-down sets and eaten cards by display seat: the user's right of his
// discards (room for four); the side seats', on the phone level with the draw
// pile and above the playing layout's side names, from beside the avatar (the
// right one's left of its name) towards the pile, on the tablet between those
// names and the user's rows; the top seat's left of its avatar, which leaves
// the room right of its name to its discards.
constexpr std::array<Band, 4> kSetBands { {
    { Anchor::Left, 236, 201, 460, 500 },
    { Anchor::Right, 391, 107, 826, 410 },
    { Anchor::Right, 168, 62, 378, 144 },
    { Anchor::Left, 56, 107, 124, 410 },
} };

// The edge each seat's sets may not pass, phone and tablet: the stop-sending
// button; on the phone the top name of the playing layout and the draw pile,
// on the tablet its bottom name; the left seat's avatar (the top seat's sets).
constexpr std::array<std::array<int32_t, 2>, 4> kSetLimits { {
    { 388, 830 },
    { 272, 604 },
    { 49, 110 },
    { 206, 416 },
} };

// The least room between two sets, and between sets and leftovers in the end rows.
constexpr int32_t kEndGapPhone = 10;
constexpr int32_t kEndGapTablet = 22;
// The least room between two sets of smaller cards.
constexpr int32_t kLeastSetGap = 6;

// `offset`: from the row's first card's left edge to this card's; `extent`: the
// whole row's width.
platform::Point placeInBand(const PhomTableGeometry::Metrics& m, const Band& band, int32_t offset, int32_t extent)
{
    const int32_t w = PhomTableGeometry::rowCardWidth(m);
    const int32_t x0 = m.pad ? band.padX : band.x;
    const int32_t y = m.pad ? band.padY : band.y;
    const int32_t left = band.anchor == Anchor::Left ? x0 : x0 - extent;
    return at(left + offset + w / 2, y);
}

int32_t rowExtent(const PhomTableGeometry::Metrics& m, int32_t n, int32_t groups)
{
    return PhomTableGeometry::rowCardWidth(m) + (n > 0 ? n - 1 : 0) * m.rowStep + (groups > 1 ? groups - 1 : 0) * m.groupGap;
}

// Where each seat's cards lie at the end of a game, one row per seat beside
// its score badge: the side seats' where their sets lay, the top seat's right
// of its money. `limit` is the edge the row may not pass (the names of the
// playing layout, the draw pile, the right seat's result mark). The user's
// leftovers lie where his hand lay.
// These rows are long, so their sets stand only a little apart; on the tablet
// their cards open wider where the room allows, their ranks easy to read.
constexpr int32_t kEndStepTablet = 30;
struct EndBand {
    Band band;
    int32_t limit;
    int32_t padLimit;
};
constexpr std::array<EndBand, 4> kEndBands { {
    { { Anchor::Right, 386, 201, 816, 500 }, 144, 296 },
    { { Anchor::Right, 386, 107, 826, 410 }, 272, 604 },
    { { Anchor::Left, 278, 62, 590, 144 }, 384, 836 },
    { { Anchor::Left, 96, 107, 124, 410 }, 206, 416 },
} };

// How a row of cards takes its room: the card's width, the step and the gap
// between two groups it would like, the least gap, and the room it may take.
struct RowShape {
    int32_t cardWidth;
    int32_t step;
    int32_t gap;
    int32_t leastGap;
    int32_t room;
};

// Where each card of a row lies: in which row (0 the first) and how far from
// that row's first card's left edge; each row's width; the step the cards got.
struct RowLayout {
    int32_t cardWidth = 0;
    int32_t step = 0;
    std::vector<int32_t> line;
    std::vector<int32_t> offset;
    std::vector<int32_t> extent;
};

// The step and gap that fit `cards` cards with `gaps` gaps into the room: the
// gaps close first, down to the least, then the cards.
std::pair<int32_t, int32_t> fit(const RowShape& shape, int32_t cards, int32_t gaps)
{
    int32_t gap = shape.gap;
    int32_t step = shape.step;
    const int32_t spread = shape.cardWidth + std::max(0, cards - 1) * shape.step;
    if (spread + gaps * gap > shape.room) {
        if (gaps > 0)
            gap = std::clamp((shape.room - spread) / gaps, shape.leastGap, shape.gap);
        if (cards > 1 && spread + gaps * gap > shape.room)
            step = std::max(1, (shape.room - shape.cardWidth - gaps * gap) / (cards - 1));
    }
    return { step, gap };
}

// The cards from `first` up to `last` (not included): their count and the gaps between their groups.
std::pair<int32_t, int32_t> span(const std::vector<int32_t>& groups, size_t first, size_t last)
{
    int32_t gaps = 0;
    for (size_t k = first + 1; k < last; ++k)
        gaps += groups[k] != groups[k - 1] ? 1 : 0;
    return { static_cast<int32_t>(last - first), gaps };
}

// The row in one line, or in two broken between two groups (where the row has
// none, or `withinGroups`, wherever), the lines as even as the breaks let them be.
RowLayout layOut(const std::vector<int32_t>& groups, const RowShape& shape, int32_t rows, bool withinGroups = false)
{
    const size_t n = groups.size();
    std::vector<size_t> starts { 0 };
    if (rows > 1 && n > 1) {
        const auto natural = [&](size_t first, size_t last) {
            const auto [cards, gaps] = span(groups, first, last);
            return shape.cardWidth + (cards - 1) * shape.step + gaps * shape.gap;
        };
        size_t best = (n + 1) / 2;
        bool boundary = false;
        for (size_t b = 1; b < n; ++b) {
            if (withinGroups || groups[b] != groups[b - 1]) {
                const int32_t widest = std::max(natural(0, b), natural(b, n));
                if (!boundary || widest <= std::max(natural(0, best), natural(best, n)))
                    best = b;
                boundary = true;
            }
        }
        starts.push_back(best);
    }
    starts.push_back(n);
    RowLayout row;
    row.cardWidth = shape.cardWidth;
    row.step = shape.step;
    int32_t gap = shape.gap;
    for (size_t r = 0; r + 1 < starts.size(); ++r) {
        const auto [cards, gaps] = span(groups, starts[r], starts[r + 1]);
        const auto [step, fitted] = fit(shape, cards, gaps);
        row.step = std::min(row.step, step);
        gap = std::min(gap, fitted);
    }
    for (size_t r = 0; r + 1 < starts.size(); ++r) {
        int32_t x = 0;
        for (size_t k = starts[r]; k < starts[r + 1]; ++k) {
            if (k > starts[r])
                x += row.step + (groups[k] != groups[k - 1] ? gap : 0);
            row.line.push_back(static_cast<int32_t>(r));
            row.offset.push_back(x);
        }
        row.extent.push_back(starts[r + 1] > starts[r] ? x + shape.cardWidth : 0);
    }
    return row;
}

// A seat's laid-down sets: sets well apart while they fit; a long row (a full
// hand laid down) closes the gaps down to the end rows' and then its cards,
// rather than reach the draw pile; where that would hide the cards' ranks, its
// cards are drawn smaller, each showing its rank and suit.
RowLayout laidDownLayout(const PhomTableGeometry::Metrics& m, int32_t seat, const std::vector<int32_t>& groups)
{
    const Band& band = kSetBands[static_cast<size_t>(seat)];
    const auto limits = kSetLimits[static_cast<size_t>(seat)];
    const int32_t x0 = m.pad ? band.padX : band.x;
    const int32_t limit = m.pad ? limits[1] : limits[0];
    const int32_t room = band.anchor == Anchor::Left ? limit - x0 : x0 - limit;
    const int32_t endGap = m.pad ? kEndGapTablet : kEndGapPhone;
    const int32_t width = PhomTableGeometry::rowCardWidth(m);
    RowLayout row = layOut(groups, { width, m.rowStep, m.groupGap, endGap, room }, 1);
    // Smaller cards, the step they read at and the gap between sets shrinking with them.
    int32_t readable = m.readableStep;
    for (int32_t smaller = width - 1; row.step < readable && smaller >= width / 2; --smaller) {
        readable = (m.readableStep * smaller + width - 1) / width;
        const int32_t gap = std::max(kLeastSetGap, endGap * smaller / width);
        row = layOut(groups, { smaller, readable, gap, gap, room }, 1);
    }
    return row;
}

} // namespace

int32_t PhomTableGeometry::rowStep(const Metrics& m) { return m.rowStep; }

int32_t PhomTableGeometry::rowCardWidth(const Metrics& m) { return static_cast<int32_t>(m.cardWidth * m.rowScale); }

int32_t PhomTableGeometry::rowCardHeight(const Metrics& m) { return static_cast<int32_t>(m.cardHeight * m.rowScale); }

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

platform::Point PhomTableGeometry::discardPlace(const Metrics& m, int32_t seat, int32_t k, int32_t n, bool)
{
    if (seat < 0 || seat > 3)
        return at(m.width / 2, m.height / 2);
    return placeInBand(m, kDiscardBands[static_cast<size_t>(seat)], k * m.rowStep, rowExtent(m, n, 1));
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

platform::Point PhomTableGeometry::laidDownPlace(const Metrics& m, int32_t seat, int32_t k,
    const std::vector<int32_t>& groups)
{
    if (seat < 0 || seat > 3 || k < 0 || k >= static_cast<int32_t>(groups.size()))
        return at(m.width / 2, m.height / 2);
    const Band& band = kSetBands[static_cast<size_t>(seat)];
    const RowLayout row = laidDownLayout(m, seat, groups);
    const int32_t x0 = m.pad ? band.padX : band.x;
    const int32_t left = band.anchor == Anchor::Left ? x0 : x0 - row.extent.front();
    return at(left + row.offset[static_cast<size_t>(k)] + row.cardWidth / 2, m.pad ? band.padY : band.y);
}

double PhomTableGeometry::laidDownScale(const Metrics& m, int32_t seat, const std::vector<int32_t>& groups)
{
    if (seat < 0 || seat > 3)
        return m.rowScale;
    return m.rowScale * laidDownLayout(m, seat, groups).cardWidth / rowCardWidth(m);
}

platform::Point PhomTableGeometry::leftoverPlace(const Metrics& m, int32_t seat, int32_t k,
    const std::vector<int32_t>& groups)
{
    if (seat < 0 || seat > 3 || k < 0 || k >= static_cast<int32_t>(groups.size()))
        return at(m.width / 2, m.height / 2);
    const EndBand& end = kEndBands[static_cast<size_t>(seat)];
    const int32_t x0 = m.pad ? end.band.padX : end.band.x;
    const int32_t limit = m.pad ? end.padLimit : end.limit;
    const int32_t room = end.band.anchor == Anchor::Left ? limit - x0 : x0 - limit;
    const int32_t endGap = m.pad ? kEndGapTablet : kEndGapPhone;
    const RowShape shape { rowCardWidth(m), m.pad ? kEndStepTablet : m.rowStep, endGap, endGap, room };
    // The other seats' end rows have room for a second row below the first; the
    // user's lie beside his hand.
    const int32_t mostRows = m.readableStep > 0 && seat != 0 ? 2 : 1;
    // Broken between two groups where that lets each card read, else wherever.
    RowLayout row = layOut(groups, shape, 1);
    for (int32_t rows = 2; rows <= mostRows && row.step < m.readableStep; ++rows) {
        for (const bool withinGroups : { false, true }) {
            RowLayout folded = layOut(groups, shape, rows, withinGroups);
            if (folded.step > row.step)
                row = std::move(folded);
            if (row.step >= m.readableStep)
                break;
        }
    }
    const auto card = static_cast<size_t>(k);
    const int32_t line = row.line[card];
    const int32_t extent = row.extent[static_cast<size_t>(line)];
    const int32_t left = end.band.anchor == Anchor::Left ? x0 : x0 - extent;
    const int32_t y = (m.pad ? end.band.padY : end.band.y) + line * rowCardHeight(m) / 2;
    return at(left + row.offset[card] + row.cardWidth / 2, y);
}

platform::Point PhomTableGeometry::firstSlot(const Metrics& m, int32_t seat, int32_t n)
{
    if (seat < 0 || seat > 3)
        return at(m.width / 2, m.height / 2);
    return placeInBand(m, kDiscardBands[static_cast<size_t>(seat)], 0, rowExtent(m, n > 0 ? n : 1, 1));
}
