#include "games/phomMoi/ui/PhomTableGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Metrics = PhomTableGeometry::Metrics;

struct HandCase {
    const char* name;
    Metrics metrics;
    int32_t cards;
    int32_t firstCentreX;
    int32_t step;
    int32_t centreY;
};

TEST(PhomTableGeometryTest, TheHandRowIsCentredWhenItFitsAndSqueezedWhenItDoesNot)
{
    const HandCase cases[] = {
        { "ten cards on a phone", PhomTableGeometry::phone(), 10, 60, 40, 275 },
        { "ten cards on a tablet", PhomTableGeometry::tablet(), 10, 93, 93, 674 },
        // Rows that fit are centred in the window.
        { "six cards on a phone", PhomTableGeometry::phone(), 6, 90, 60, 275 },
        { "five cards on a phone", PhomTableGeometry::phone(), 5, 120, 60, 275 },
        { "seven cards on a tablet", PhomTableGeometry::tablet(), 7, 152, 120, 674 },
        { "one card on a phone", PhomTableGeometry::phone(), 1, 240, 60, 275 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = PhomTableGeometry::handRow(c.metrics, c.cards);
        EXPECT_EQ(row.step, c.step);
        EXPECT_EQ(PhomTableGeometry::handCentre(c.metrics, row, 0), (platform::Point { double(c.firstCentreX), double(c.centreY) }));
        EXPECT_EQ(PhomTableGeometry::handCentre(c.metrics, row, c.cards - 1).x, c.firstCentreX + (c.cards - 1) * c.step);
    }
}

struct RowCase {
    const char* name;
    Metrics metrics;
    int32_t seat;
    int32_t k;
    int32_t n;
    platform::Point discard;
    platform::Point laidDown;
};

// Table cards are 0.55 of the hand's size (33x44 on a phone, 66x88 on a tablet)
// and lie 11 (22) points apart, each seat's rows in bands beside its seat.
TEST(PhomTableGeometryTest, EachSeatsRowsLieInBandsBesideTheSeat)
{
    const auto phone = PhomTableGeometry::phone();
    const auto tablet = PhomTableGeometry::tablet();
    const RowCase cases[] = {
        // The user's discards run right from beside his name, above a raised card of
        // the hand; his sets start right of room for four discards.
        { "the user's one discard", phone, 0, 0, 1, { 176, 201 }, { 252, 201 } },
        { "the user's first of four", phone, 0, 0, 4, { 176, 201 }, { 252, 201 } },
        { "the user's last of four", phone, 0, 3, 4, { 209, 201 }, { 285, 201 } },
        // The right seat's discards end left of its name, its sets a band lower.
        { "the right seat's newest", phone, 1, 3, 4, { 372, 107 }, { 371, 155 } },
        { "the right seat's first", phone, 1, 0, 4, { 339, 107 }, { 338, 155 } },
        // The top seat's discards and its sets start right of its name (its
        // discards move when it has sets, below).
        { "the top seat's first", phone, 2, 0, 4, { 294, 62 }, { 294, 62 } },
        { "the top seat's last", phone, 2, 3, 4, { 327, 62 }, { 327, 62 } },
        { "the left seat", phone, 3, 3, 4, { 141, 107 }, { 109, 155 } },
        { "the user's row on a tablet", tablet, 0, 0, 1, { 329, 500 }, { 493, 500 } },
        { "the top seat on a tablet", tablet, 2, 0, 1, { 633, 144 }, { 649, 144 } },
        { "the right seat on a tablet", tablet, 1, 0, 1, { 787, 250 }, { 789, 366 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomTableGeometry::discardPlace(c.metrics, c.seat, c.k, c.n), c.discard);
        EXPECT_EQ(PhomTableGeometry::laidDownPlace(c.metrics, c.seat, c.k, c.n), c.laidDown);
    }
    // Two sets of three laid down by the user lie 26 points further apart, clear of each other than
    // the cards within a set.
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 0, 6, 0, 2), (platform::Point { 252, 201 }));
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 2, 6, 0, 2), (platform::Point { 274, 201 }));
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 3, 6, 1, 2), (platform::Point { 311, 201 }));
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 5, 6, 1, 2), (platform::Point { 333, 201 }));
    // At the end another seat's sets and leftovers lie as one row beside its
    // score badge, the leftovers a gap after the sets, closing up rather than
    // reach the draw pile or the next seat. Three sets and six leftovers:
    struct EndCase {
        const char* name;
        Metrics metrics;
        int32_t seat;
        // The row's outer edges may not pass these.
        double minLeft;
        double maxRight;
        double centreY;
    };
    const EndCase ends[] = {
        // Right of the left seat's badge (which ends at x 52), a little short of the pile (from x 190).
        { "the left seat", phone, 3, 52, 186, 134 },
        // Left of the right seat's badge (from x 428), a little past the pile (to x 226).
        { "the right seat", phone, 1, 230, 428, 134 },
        // Right of the top seat's money, a gap short of the right seat's result mark (from x 392).
        { "the top seat", phone, 2, 270, 386, 62 },
        { "the left seat on a tablet", tablet, 3, 104, 436, 288 },
        { "the right seat on a tablet", tablet, 1, 520, 920, 288 },
        { "the top seat on a tablet", tablet, 2, 564, 840, 144 },
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(c.name);
        const double half = PhomTableGeometry::rowCardWidth(c.metrics) / 2.0;
        const auto place = [&](int32_t k) {
            return PhomTableGeometry::leftoverPlace(c.metrics, c.seat, k, 9, k < 3 ? 0 : 1, 2);
        };
        EXPECT_GE(place(0).x - half, c.minLeft);
        EXPECT_LE(place(8).x + half, c.maxRight);
        EXPECT_EQ(place(4).y, c.centreY);
        // The leftovers begin a gap further on than the cards within a group.
        EXPECT_GT(place(3).x - place(2).x, place(2).x - place(1).x);
    }
    // Once the top seat has cards laid down, its discards hang under its name
    // right of the draw pile, leaving the room beside its name to its sets; the
    // other seats' stay where they were.
    EXPECT_EQ(PhomTableGeometry::discardPlace(phone, 2, 0, 4, false, true), (platform::Point { 252, 107 }));
    EXPECT_EQ(PhomTableGeometry::discardPlace(tablet, 2, 0, 1, false, true), (platform::Point { 563, 250 }));
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 2, 3, true), (platform::Point { 252, 107 }));
    for (const int32_t seat : { 0, 1, 3 })
        EXPECT_EQ(PhomTableGeometry::discardPlace(phone, seat, 1, 4, false, true), PhomTableGeometry::discardPlace(phone, seat, 1, 4));
    // A row moved by an eat lies where the seat's discards lie.
    EXPECT_EQ(PhomTableGeometry::discardPlace(tablet, 2, 0, 1, true), PhomTableGeometry::discardPlace(tablet, 2, 0, 1));
    // An eaten card flies from the first slot of its row.
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 1, 0), (platform::Point { 372, 107 }));
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 3, 2), (platform::Point { 108, 107 }));
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 7, 0), (platform::Point { 240, 160 }));
}

// Three discards each, as the last round has: the top seat's row shares no
// column with a side seat's row, so that no two seats' discards stack up and
// read as one seat's piles.
TEST(PhomTableGeometryTest, TheTopSeatsDiscardsShareNoColumnWithASideSeats)
{
    for (const auto& m : { PhomTableGeometry::phone(), PhomTableGeometry::tablet() }) {
        SCOPED_TRACE(m.pad ? "tablet" : "phone");
        const double half = PhomTableGeometry::rowCardWidth(m) / 2.0;
        // Before and after the seats lay sets down.
        for (const bool setsShown : { false, true }) {
            const auto span = [&](int32_t seat) {
                return std::pair { PhomTableGeometry::discardPlace(m, seat, 0, 3, false, setsShown).x - half,
                    PhomTableGeometry::discardPlace(m, seat, 2, 3, false, setsShown).x + half };
            };
            const auto top = span(2);
            for (const int32_t side : { 1, 3 }) {
                SCOPED_TRACE(side);
                const auto row = span(side);
                EXPECT_TRUE(top.second <= row.first || row.second <= top.first)
                    << "top " << top.first << "-" << top.second << ", side " << row.first << "-" << row.second;
            }
        }
    }
}

// A full hand shown by a side seat (ten cards in three sets) is the longest
// laid-down row: it closes its gaps and then its cards rather than reach the
// draw pile, yet every card stays further on than the one before and the sets
// stay further apart than the cards within a set.
TEST(PhomTableGeometryTest, AFullHandBesideTheDrawPileClosesUpAndKeepsClearOfIt)
{
    struct Case {
        const char* name;
        Metrics metrics;
        int32_t seat;
        // The draw pile's edge the row faces, and the least room it keeps from it.
        double pileEdge;
        double room;
    };
    const Case cases[] = {
        { "the right seat on a phone", PhomTableGeometry::phone(), 1, 226, 6 },
        { "the left seat on a phone", PhomTableGeometry::phone(), 3, 190, 6 },
        { "the right seat on a tablet", PhomTableGeometry::tablet(), 1, 512, 12 },
        { "the left seat on a tablet", PhomTableGeometry::tablet(), 3, 436, 12 },
    };
    const int32_t groups[] = { 0, 0, 0, 1, 1, 1, 2, 2, 2, 2 };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double half = PhomTableGeometry::rowCardWidth(c.metrics) / 2.0;
        std::vector<double> xs;
        for (int32_t k = 0; k < 10; ++k)
            xs.push_back(PhomTableGeometry::laidDownPlace(c.metrics, c.seat, k, 10, groups[k], 3).x);
        if (c.seat == 1)
            EXPECT_GE(xs.front() - half, c.pileEdge + c.room);
        else
            EXPECT_LE(xs.back() + half, c.pileEdge - c.room);
        EXPECT_GE(xs.front() - half, 0);
        EXPECT_LE(xs.back() + half, c.metrics.width);
        for (size_t k = 1; k < xs.size(); ++k)
            EXPECT_GT(xs[k], xs[k - 1]) << "card " << k;
        EXPECT_GT(xs[3] - xs[2], xs[2] - xs[1]);
        EXPECT_GT(xs[6] - xs[5], xs[5] - xs[4]);
    }
}

// The fullest rows a game leaves: a winner's ten cards, a seat's leftovers beside
// its sets; on both sizes every card lies inside the window and no two seats' bands meet.
TEST(PhomTableGeometryTest, FullRowsStayInsideTheWindowAndApart)
{
    for (const auto& m : { PhomTableGeometry::phone(), PhomTableGeometry::tablet() }) {
        SCOPED_TRACE(m.pad ? "tablet" : "phone");
        const double halfW = PhomTableGeometry::rowCardWidth(m) / 2.0;
        const double halfH = PhomTableGeometry::rowCardHeight(m) / 2.0;
        struct Box {
            double left, top, right, bottom;
        };
        auto rowBox = [&](auto place, int32_t seat, int32_t n) {
            const platform::Point first = place(m, seat, 0, n);
            const platform::Point last = place(m, seat, n - 1, n);
            return Box { std::min(first.x, last.x) - halfW, first.y - halfH, std::max(first.x, last.x) + halfW,
                first.y + halfH };
        };
        std::vector<Box> boxes;
        for (int32_t seat = 0; seat < 4; ++seat) {
            // Leftovers and sets share a seat's ten cards; the sets grow by cards sent onto them.
            boxes.push_back(rowBox(
                [](auto... a) { return PhomTableGeometry::discardPlace(a..., false, true); }, seat, 4));
            boxes.push_back(rowBox([](auto... a) { return PhomTableGeometry::laidDownPlace(a...); }, seat, 10));
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(boxes[i].left, 0);
            EXPECT_GE(boxes[i].top, 0);
            EXPECT_LE(boxes[i].right, m.width);
            EXPECT_LE(boxes[i].bottom, m.height);
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const bool apart = boxes[i].right <= boxes[j].left || boxes[j].right <= boxes[i].left
                    || boxes[i].bottom <= boxes[j].top || boxes[j].bottom <= boxes[i].top;
                EXPECT_TRUE(apart) << "rows " << i << " and " << j;
            }
        }
    }
}

} // namespace
