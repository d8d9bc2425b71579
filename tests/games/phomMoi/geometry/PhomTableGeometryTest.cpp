#include "games/phomMoi/ui/PhomTableGeometry.h"

#include <gtest/gtest.h>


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
    platform::Point moved;
    platform::Point laidDown;
};

// Rows are centred on the middle of their side, cards `space` apart (20 on a
// phone, 40 on a tablet) at the hand's size (60x80, 120x160): the user's
// discards at y 230 / 557 and sets s lower (250 / 597); the right seat's at
// x 430 / 924 and 460 / 984; the top seat's at y 20 / 80 (moved rows 20 / 40)
// and sets at -15; the left seat's at x 50 / 100 and 30 / 60.
TEST(PhomTableGeometryTest, EachSeatsRowsStandCentredOnTheMiddleOfItsSide)
{
    const auto phone = PhomTableGeometry::phone();
    const auto tablet = PhomTableGeometry::tablet();
    const RowCase cases[] = {
        { "one card at the bottom", phone, 0, 0, 1, { 240, 230 }, { 240, 230 }, { 240, 250 } },
        { "the first of four at the bottom", phone, 0, 0, 4, { 200, 230 }, { 200, 230 }, { 200, 250 } },
        { "the last of four at the bottom", phone, 0, 3, 4, { 260, 230 }, { 260, 230 }, { 260, 250 } },
        { "the first of four on the right", phone, 1, 0, 4, { 430, 120 }, { 430, 120 }, { 460, 120 } },
        { "the last of four on the right", phone, 1, 3, 4, { 430, 180 }, { 430, 180 }, { 460, 180 } },
        { "the first of four at the top", phone, 2, 0, 4, { 280, 20 }, { 280, 20 }, { 280, -15 } },
        { "the last of four at the top", phone, 2, 3, 4, { 220, 20 }, { 220, 20 }, { 220, -15 } },
        { "the first of four on the left", phone, 3, 0, 4, { 50, 120 }, { 50, 120 }, { 30, 120 } },
        { "the first of three on the left", phone, 3, 0, 3, { 50, 140 }, { 50, 140 }, { 30, 140 } },
        { "the first of four at the bottom, tablet", tablet, 0, 0, 4, { 432, 557 }, { 432, 557 }, { 432, 597 } },
        { "the last of four on the right, tablet", tablet, 1, 3, 4, { 924, 424 }, { 924, 424 }, { 984, 424 } },
        { "the first of four at the top, tablet", tablet, 2, 0, 4, { 592, 80 }, { 592, 40 }, { 592, -15 } },
        { "the first of four on the left, tablet", tablet, 3, 0, 4, { 100, 304 }, { 100, 304 }, { 60, 304 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomTableGeometry::discardPlace(c.metrics, c.seat, c.k, c.n), c.discard);
        EXPECT_EQ(PhomTableGeometry::discardPlace(c.metrics, c.seat, c.k, c.n, true), c.moved);
        EXPECT_EQ(PhomTableGeometry::laidDownPlace(c.metrics, c.seat, c.k, c.n), c.laidDown);
    }
}

// A row of n cards spans (n - 1) * space between its first and last centres:
// 60 points for four discards on a phone, 200 for eleven cards shown at the end.
TEST(PhomTableGeometryTest, ARowSpansItsStepsWhateverItsLength)
{
    const auto phone = PhomTableGeometry::phone();
    EXPECT_EQ(PhomTableGeometry::discardPlace(phone, 0, 3, 4).x - PhomTableGeometry::discardPlace(phone, 0, 0, 4).x, 60);
    EXPECT_EQ(PhomTableGeometry::discardPlace(phone, 1, 10, 11).y - PhomTableGeometry::discardPlace(phone, 1, 0, 11).y, 200);
    EXPECT_EQ(PhomTableGeometry::laidDownPlace(phone, 2, 0, 12).x - PhomTableGeometry::laidDownPlace(phone, 2, 11, 12).x, 220);
}

struct SlotCase {
    const char* name;
    Metrics metrics;
    int32_t seat;
    int32_t discards;
    platform::Point slot;
};

// The first slot of a discard row, where an eaten or moved card starts; the right
// seat's stands a fixed 30 in (420 / 934) where its row takes `space`.
TEST(PhomTableGeometryTest, TheFirstSlotOfADiscardRow)
{
    const auto phone = PhomTableGeometry::phone();
    const auto tablet = PhomTableGeometry::tablet();
    const SlotCase cases[] = {
        { "the bottom's of three", phone, 0, 3, { 220, 230 } },
        { "the right's of two", phone, 1, 2, { 420, 140 } },
        { "the top's of four", phone, 2, 4, { 280, 20 } },
        { "the left's of none", phone, 3, 0, { 50, 160 } },
        { "no seat", phone, 4, 2, { 240, 160 } },
        { "the bottom's of one, tablet", tablet, 0, 1, { 512, 557 } },
        { "the right's of two, tablet", tablet, 1, 2, { 934, 344 } },
        { "the top's of two, tablet", tablet, 2, 2, { 552, 40 } },
        { "the left's of two, tablet", tablet, 3, 2, { 100, 344 } },
        { "no seat, tablet", tablet, -1, 0, { 512, 384 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomTableGeometry::firstSlot(c.metrics, c.seat, c.discards), c.slot);
    }
}

// The newest discard of the right seat flies in from the right edge at mid
// height, the top seat's from the top edge, the left seat's from the left edge.
TEST(PhomTableGeometryTest, TheNewestDiscardFliesInFromItsSeatsEdge)
{
    const auto phone = PhomTableGeometry::phone();
    EXPECT_EQ(PhomTableGeometry::discardStart(phone, 1), (platform::Point { 480, 160 }));
    EXPECT_EQ(PhomTableGeometry::discardStart(phone, 2), (platform::Point { 240, 0 }));
    EXPECT_EQ(PhomTableGeometry::discardStart(phone, 3), (platform::Point { 0, 160 }));
}

} // namespace
