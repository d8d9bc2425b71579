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

TEST(PhomTableGeometryTest, TheHandRowIsCentredWhenItFitsAndSqueezedWhenItDoesNot)
{
    const HandCase cases[] = {
        { "ten cards on a phone", PhomTableGeometry::phone(), 10, 60, 39, 280 },
        { "ten cards on a tablet", PhomTableGeometry::tablet(), 10, 90, 94, 648 },
        // Rows that fit are centred between the margins of 30 and 60 points.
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

TEST(PhomTableGeometryTest, RowsRunFromTheMiddleOfEachSide)
{
    const auto phone = PhomTableGeometry::phone();
    const auto tablet = PhomTableGeometry::tablet();
    const RowCase cases[] = {
        { "the user's one discard", phone, 0, 0, 1, { 240, 230 }, { 240, 250 } },
        { "the user's first of four", phone, 0, 0, 4, { 200, 230 }, { 200, 250 } },
        { "the user's last of four", phone, 0, 3, 4, { 260, 230 }, { 260, 250 } },
        { "the right seat, top to bottom", phone, 1, 0, 4, { 430, 120 }, { 460, 120 } },
        { "the top seat, right to left", phone, 2, 0, 4, { 280, 20 }, { 280, -15 } },
        { "the left seat", phone, 3, 3, 4, { 50, 180 }, { 30, 180 } },
        { "the user's row on a tablet", tablet, 0, 0, 1, { 512, 557 }, { 512, 597 } },
        { "the top seat on a tablet", tablet, 2, 0, 1, { 512, 80 }, { 512, -15 } },
        { "the right seat on a tablet", tablet, 1, 0, 1, { 924, 384 }, { 984, 384 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomTableGeometry::discardPlace(c.metrics, c.seat, c.k, c.n), c.discard);
        EXPECT_EQ(PhomTableGeometry::laidDownPlace(c.metrics, c.seat, c.k, c.n), c.laidDown);
    }
    // A row moved by an eat lies at the phone's height on a tablet's top seat too.
    EXPECT_EQ(PhomTableGeometry::discardPlace(tablet, 2, 0, 1, true).y, 40);
    // The right seat's first slot keeps a fixed 30 points from its card's half.
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 1, 0), (platform::Point { 420, 160 }));
    EXPECT_EQ(PhomTableGeometry::firstSlot(tablet, 1, 0), (platform::Point { 934, 384 }));
    EXPECT_EQ(PhomTableGeometry::firstSlot(phone, 7, 0), (platform::Point { 240, 160 }));
}

} // namespace
