#include "games/phomMoi/ui/PhomTableGeometry.h"
#include "platform/ui/Rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using Metrics = PhomTableGeometry::Metrics;

// Each card's set in a row of n cards: one set.
std::vector<int32_t> oneSet(int32_t n) { return std::vector<int32_t>(static_cast<size_t>(n), 0); }

struct HandCase {
    const char* name;
    Metrics metrics;
    int32_t cards;
    int32_t firstCentreX;
    int32_t step;
    int32_t centreY;
};

// The hand takes the window's width less 90 (30 on the left, 60 on the right);
// its centre line is the card's half height above the bottom edge, 40 higher on
// a tablet.
TEST(PhomTableGeometryTest, TheHandRowIsCentredAfterTheLeftMarginWhenItFitsAndOverlapsByTheExcessWhenItDoesNot)
{
    const HandCase cases[] = {
        // Excess 600 - 390 = 210, overlap 21: centres 60, 99, ..., 411.
        { "ten cards on a phone", PhomTableGeometry::phone(), 10, 60, 39, 280 },
        // Excess 1200 - 934 = 266, overlap 26: centres 90, 184, ..., 936.
        { "ten cards on a tablet", PhomTableGeometry::tablet(), 10, 90, 94, 648 },
        // Excess 150, overlap 150 / 9 = 16 (the remainder dropped).
        { "nine cards on a phone", PhomTableGeometry::phone(), 9, 60, 44, 280 },
        // Rows that fit start half the room they leave after the left margin.
        { "six cards on a phone", PhomTableGeometry::phone(), 6, 75, 60, 280 },
        { "five cards on a phone", PhomTableGeometry::phone(), 5, 105, 60, 280 },
        { "seven cards on a tablet", PhomTableGeometry::tablet(), 7, 137, 120, 648 },
        { "one card on a phone", PhomTableGeometry::phone(), 1, 225, 60, 280 },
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
// and lie 12 (22) points apart, each seat's rows in bands beside its seat.
TEST(PhomTableGeometryTest, EachSeatsRowsLieInBandsBesideTheSeat)
{
    const auto phone = PhomTableGeometry::phone();
    const auto tablet = PhomTableGeometry::tablet();
    const RowCase cases[] = {
        // The user's discards run right from beside his name, above a raised card of
        // the hand; his sets start right of room for four discards.
        { "the user's one discard", phone, 0, 0, 1, { 176, 201 }, { 252, 201 } },
        { "the user's first of four", phone, 0, 0, 4, { 176, 201 }, { 252, 201 } },
        { "the user's last of four", phone, 0, 3, 4, { 212, 201 }, { 288, 201 } },
        // The side seats' sets lie level with the draw pile, from beside the
        // avatar (the right one's left of its name); their discards a band
        // lower, just above the user's rows.
        { "the right seat's newest", phone, 1, 3, 4, { 375, 157 }, { 374, 107 } },
        { "the right seat's first", phone, 1, 0, 4, { 339, 157 }, { 338, 107 } },
        // The top seat's discards start right of its name, its sets end left of its avatar.
        { "the top seat's first", phone, 2, 0, 4, { 294, 62 }, { 115, 62 } },
        { "the top seat's last", phone, 2, 3, 4, { 330, 62 }, { 151, 62 } },
        { "the left seat", phone, 3, 3, 4, { 148, 157 }, { 108, 107 } },
        { "the user's row on a tablet", tablet, 0, 0, 1, { 329, 500 }, { 493, 500 } },
        { "the top seat on a tablet", tablet, 2, 0, 1, { 633, 144 }, { 345, 144 } },
        { "the right seat on a tablet", tablet, 1, 0, 1, { 787, 250 }, { 793, 410 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomTableGeometry::discardPlace(c.metrics, c.seat, c.k, c.n), c.discard);
        EXPECT_EQ(PhomTableGeometry::laidDownPlace(c.metrics, c.seat, c.k, oneSet(c.n)), c.laidDown);
    }
    // Two sets of three laid down by the user lie 26 points further apart, clear of each other than
    // the cards within a set.
    const std::vector<int32_t> twoSets { 0, 0, 0, 1, 1, 1 };
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 0, twoSets), (platform::Point { 252, 201 }));
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 2, twoSets), (platform::Point { 276, 201 }));
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 3, twoSets), (platform::Point { 314, 201 }));
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 0, 5, twoSets), (platform::Point { 338, 201 }));
    // At the end another seat's sets and leftovers lie as one row beside its
    // score badge, the leftovers a gap after the sets, closing up rather than
    // reach the draw pile or the next seat (on the phone in two rows, the
    // second half a card lower). A set and six leftovers:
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
        // Right of the left seat's name and money (which end at x 92), short of
        // the playing layout's top name (from x 209).
        { "the left seat", phone, 3, 92, 206, 107 },
        // A gap right of the draw pile (to x 258), left of the right seat's name (from x 386).
        { "the right seat", phone, 1, 264, 386, 107 },
        // Right of the top seat's money, a gap short of the right seat's result mark (from x 392).
        { "the top seat", phone, 2, 270, 386, 62 },
        // Right of the left seat's avatar, short of the playing layout's bottom name (from x 420).
        { "the left seat on a tablet", tablet, 3, 104, 416, 410 },
        // Right of that name (to x 600), left of the buttons (from x 834).
        { "the right seat on a tablet", tablet, 1, 604, 830, 410 },
        { "the top seat on a tablet", tablet, 2, 564, 840, 144 },
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(c.name);
        const double half = PhomTableGeometry::rowCardWidth(c.metrics) / 2.0;
        const std::vector<int32_t> groups { 0, 0, 0, 1, 1, 1, 1, 1, 1 };
        const auto place = [&](int32_t k) { return PhomTableGeometry::leftoverPlace(c.metrics, c.seat, k, groups); };
        for (int32_t k = 0; k < 9; ++k) {
            EXPECT_GE(place(k).x - half, c.minLeft);
            EXPECT_LE(place(k).x + half, c.maxRight);
        }
        EXPECT_EQ(place(0).y, c.centreY);
        // The leftovers begin a gap further on than the cards within a group, or a row lower.
        if (place(3).y == place(2).y)
            EXPECT_GT(place(3).x - place(2).x, place(2).x - place(1).x);
        else
            EXPECT_GT(place(3).y, place(2).y);
    }
    // A row moved by an eat lies where the seat's discards lie.
    EXPECT_EQ(PhomTableGeometry::discardPlace(tablet, 2, 0, 1, true), PhomTableGeometry::discardPlace(tablet, 2, 0, 1));
    // An eaten card flies from the first slot of its row.
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 1, 0), (platform::Point { 375, 157 }));
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 3, 2), (platform::Point { 112, 157 }));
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
        const auto span = [&](int32_t seat) {
            return std::pair { PhomTableGeometry::discardPlace(m, seat, 0, 3).x - half,
                PhomTableGeometry::discardPlace(m, seat, 2, 3).x + half };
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
        { "the right seat on a phone", PhomTableGeometry::phone(), 1, 258, 6 },
        { "the left seat on a phone", PhomTableGeometry::phone(), 3, 222, 6 },
        { "the right seat on a tablet", PhomTableGeometry::tablet(), 1, 548, 12 },
        { "the left seat on a tablet", PhomTableGeometry::tablet(), 3, 472, 12 },
    };
    const int32_t groups[] = { 0, 0, 0, 1, 1, 1, 2, 2, 2, 2 };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int32_t> sets(std::begin(groups), std::end(groups));
        const double half = PhomTableGeometry::rowCardWidth(c.metrics) / 2.0
            * PhomTableGeometry::laidDownScale(c.metrics, c.seat, sets) / c.metrics.rowScale;
        std::vector<double> xs;
        for (int32_t k = 0; k < 10; ++k)
            xs.push_back(PhomTableGeometry::laidDownPlace(c.metrics, c.seat, k, sets).x);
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
                [](auto... a) { return PhomTableGeometry::discardPlace(a...); }, seat, 4));
            boxes.push_back(rowBox(
                [](const Metrics& mm, int32_t s, int32_t k, int32_t n) {
                    return PhomTableGeometry::laidDownPlace(mm, s, k, oneSet(n));
                },
                seat, 10));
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

// Every card a phone's table shows (discards, laid-down sets, the end rows of
// the other seats) shows at least 13 points of a 36-point card, its rank and
// suit whole (laid-down sets drawn smaller where their band is short), and covers no avatar, name, money, score badge, the draw pile, a
// button or the hand.
TEST(PhomTableGeometryTest, EveryTableCardReadsOnThePhone)
{
    const Metrics m = PhomTableGeometry::phone();
    const platform::Rect window { 0, 0, 480, 320 };
    const platform::Rect obstacles[] = {
        { 0, 0, 480, 36 }, // the toolbar
        { 12, 92, 40, 40 }, { 12, 134, 60, 25 }, { 8, 76, 40, 16 }, // the left seat
        { 170, 42, 38, 40 }, { 212, 42, 60, 26 }, { 212, 68, 40, 16 }, // the top seat
        { 428, 72, 40, 40 }, { 408, 112, 60, 25 }, { 428, 54, 40, 16 }, // the right seat
        { 12, 180, 40, 40 }, { 56, 182, 70, 42 }, // the user
        { 222, 110, 36, 48 }, // the draw pile
        { 209, 88, 62, 14 }, { 196, 163, 88, 14 }, // the top and the user's names of the playing layout
        { 392, 195, 78, 30 }, // the main button
        { 0, 235, 480, 85 }, // the hand
    };
    // While cards are sent, before the game's end; and the right seat's result mark at the end.
    const platform::Rect stopSending { 392, 138, 78, 26 };
    const platform::Rect resultMark { 392, 74, 36, 36 };
    const double readable = 13.0 / 36.0;
    // The frames of a row's cards, each with its centre and width.
    const auto check = [&](const std::vector<platform::Point>& centres, double width, bool atTheEnd) {
        const double height = width * m.cardHeight / m.cardWidth;
        for (size_t k = 0; k < centres.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "card " << k);
            const platform::Rect frame { centres[k].x - width / 2, centres[k].y - height / 2, width, height };
            EXPECT_EQ(window.unionWith(frame), window) << frame.minX() << "," << frame.minY();
            EXPECT_FALSE(frame.intersects(atTheEnd ? resultMark : stopSending)) << frame.minX() << "," << frame.minY();
            for (const auto& obstacle : obstacles)
                EXPECT_FALSE(frame.intersects(obstacle))
                    << "card at " << frame.minX() << "," << frame.minY() << " covers " << obstacle.minX() << ","
                    << obstacle.minY();
            // The next card in the same line leaves this one's rank and suit in view.
            if (k + 1 < centres.size() && centres[k + 1].y == centres[k].y) {
                EXPECT_GE(centres[k + 1].x - centres[k].x, width * readable - 0.01);
            }
        }
    };
    const double width = PhomTableGeometry::rowCardWidth(m);
    for (int32_t seat = 0; seat < 4; ++seat) {
        for (int32_t n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << "seat " << seat << ", " << n << " discards");
            std::vector<platform::Point> centres;
            for (int32_t k = 0; k < n; ++k)
                centres.push_back(PhomTableGeometry::discardPlace(m, seat, k, n));
            check(centres, width, false);
        }
        // Sets of three, the last taking what is left over.
        for (int32_t n = 3; n <= 12; ++n) {
            SCOPED_TRACE(testing::Message() << "seat " << seat << ", " << n << " cards laid down");
            std::vector<int32_t> groups;
            for (int32_t k = 0; k < n; ++k)
                groups.push_back(std::min(k / 3, n / 3 - 1));
            std::vector<platform::Point> centres;
            for (int32_t k = 0; k < n; ++k)
                centres.push_back(PhomTableGeometry::laidDownPlace(m, seat, k, groups));
            const double scaled = width * PhomTableGeometry::laidDownScale(m, seat, groups) / m.rowScale;
            check(centres, scaled, false);
            // Three sets and a card sent: drawn smaller, if at all, no less than 0.7 of the table's size.
            if (n <= 10) {
                EXPECT_GE(scaled, 0.7 * width);
            }
        }
        if (seat == 0)
            continue;
        // At the end: up to three sets, then the leftovers, up to twelve cards.
        for (int32_t sets = 0; sets <= 3; ++sets) {
            for (int32_t leftovers = sets == 0 ? 1 : 0; 3 * sets + leftovers <= 12; ++leftovers) {
                SCOPED_TRACE(testing::Message() << "seat " << seat << ", " << sets << " sets and " << leftovers
                                                << " leftovers");
                std::vector<int32_t> groups;
                for (int32_t k = 0; k < 3 * sets + leftovers; ++k)
                    groups.push_back(std::min(k / 3, sets));
                std::vector<platform::Point> centres;
                for (int32_t k = 0; k < static_cast<int32_t>(groups.size()); ++k)
                    centres.push_back(PhomTableGeometry::leftoverPlace(m, seat, k, groups));
                check(centres, width, true);
            }
        }
    }
}

} // namespace
