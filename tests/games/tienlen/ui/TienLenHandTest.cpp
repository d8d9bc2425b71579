#include "TienLenTableTest.h"

#include "games/common/ui/CardView.h"
#include "games/tienlen/network/TienLenService.h"
#include "games/tienlen/ui/TienLenTableGeometry.h"
#include "platform/ui/Device.h"
#include "platform/ui/Point.h"

namespace {

using Ids = std::vector<uint8_t>;
using Geometry = TienLenTableGeometry;

TEST(TienLenTableGeometryTest, HandRows)
{
    struct Case {
        int32_t count, cardWidth, available, firstLeft, step;
    };
    const Case cases[] = {
        { 13, 60, 480, 0, 35 },  // squeezed on a phone
        { 13, 120, 1024, 0, 75 }, // squeezed on a tablet, the last card ending at the edge
        { 7, 60, 480, 30, 58 },  // centred when they fit
        { 8, 60, 480, 0, 58 },   // exactly fitting
        { 1, 60, 480, 210, 58 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " cards of " << c.cardWidth);
        const auto row = Geometry::handRow(c.count, c.cardWidth, c.available);
        EXPECT_EQ(row.firstLeft, c.firstLeft);
        EXPECT_EQ(row.step, c.step);
    }
}

TEST(TienLenTableGeometryTest, TouchLinesByDevice)
{
    const auto phone = Geometry::touchLines(false);
    EXPECT_EQ(phone.lift, 275);
    EXPECT_EQ(phone.follow, 195);
    EXPECT_EQ(phone.play, 160);
    const auto tablet = Geometry::touchLines(true);
    EXPECT_EQ(tablet.lift, 670);
    EXPECT_EQ(tablet.follow, 560);
    EXPECT_EQ(tablet.play, 450);
}

TEST(TienLenTableGeometryTest, PlayedCardsLie40PointsApartAroundTheMiddle)
{
    // A play lies 10 points above the table's middle (288 / 2 - 10 = 134), where the
    // table places it; the system's notice moves off it, the play stays.
    EXPECT_EQ(Geometry::playedCardCentre(0, 3, 480, 288), (platform::Point { 200, 134 }));
    EXPECT_EQ(Geometry::playedCardCentre(2, 3, 480, 288), (platform::Point { 280, 134 }));
    EXPECT_EQ(Geometry::playedCardCentre(0, 4, 480, 288), (platform::Point { 160, 134 }));
    EXPECT_EQ(Geometry::playedCardCentre(3, 4, 480, 288), (platform::Point { 280, 134 }));
    EXPECT_EQ(Geometry::playedCardCentre(0, 1, 480, 288, true), (platform::Point { 240, 154 }));
}

// Single cards from the 3 to the 2 with a pair of 9s and no king.
const Ids kTouchHand { 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 };

class TienLenHandTest : public TienLenTableTest {
protected:
    void deal(int32_t first)
    {
        joinTable(kSouthern);
        deliver(startReply(kTouchHand, first), [&] { return table->isStartGame(); });
        waitForDeal();
    }
    double handTop() const { return handCard(0)->frame().origin.y; }
};

TEST_F(TienLenHandTest, ACardLiftedBelowTheLiftLineMovesInsideTheHand)
{
    deal(kCuong);
    tapCard(0);
    ASSERT_TRUE(handCard(0)->isSelected());
    const double bottom = handCard(1)->frame().origin.y + handCard(1)->frame().size.height;
    driver.press(onScreen({ 10, bottom - 20 }));
    driver.moveTo(onScreen({ 10, bottom - 6 }));
    driver.moveTo(onScreen({ 135, bottom - 30 }));
    driver.release(onScreen({ 135, bottom - 30 }));
    driver.advance(0.3);
    EXPECT_EQ(handIds(), (Ids { 5, 10, 15, 0, 19, 23, 24, 25, 29, 33, 37, 45, 50 }));
    EXPECT_FALSE(handCard(3)->isSelected());
    // The fourth card of a hand 35 points apart from the window's edge.
    EXPECT_EQ(handCard(3)->frame().origin.x, 3 * 35);
}

TEST_F(TienLenHandTest, ASelectionDroppedBelowThePlayLineGoesBackRaised)
{
    deal(kMe);
    table->setForceMove3Bich(false);
    tapCard(6);
    tapCard(7);
    const double raisedY = handCard(7)->center().y;
    driver.press(onScreen({ handCard(7)->frame().origin.x + 10, raisedY }));
    driver.moveTo(onScreen({ 240, 180 }));
    EXPECT_EQ(handCard(6)->center(), (platform::Point { 240, 180 }));
    driver.release(onScreen({ 240, 170 }));
    driver.advance(0.3);
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_MOVE));
    EXPECT_TRUE(handCard(6)->isSelected());
    EXPECT_TRUE(handCard(7)->isSelected());
    EXPECT_EQ(handCard(7)->center().y, raisedY);
}

TEST_F(TienLenHandTest, OutsideTheUsersTurnAnUpwardDragDoesNotLiftTheSelection)
{
    deal(kCuong);
    const double y = handCard(2)->center().y;
    driver.press(onScreen({ handCard(2)->frame().origin.x + 10, y }));
    driver.moveTo(onScreen({ 120, 150 }));
    driver.release(onScreen({ 120, 150 }));
    driver.advance(0.3);
    EXPECT_EQ(handCard(2)->center().y, y);
    EXPECT_FALSE(handCard(2)->isSelected());
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_MOVE));
}

TEST_F(TienLenHandTest, AutomaticSelectionPicksTheSmallestSingleAboveTheTable)
{
    deal(kMe);
    deliver(moveReply(kMe, { 0 }, kAn), [&] { return handIds().size() == 12; });
    deliver(moveReply(kAn, { 20 }, kMe), [&] { return table->currentPlayer() == kMe; });
    // The smallest single above the 8♠ on the table.
    table->clickAutomaticSelectedCards();
    driver.advance(0.2);
    EXPECT_EQ(table->selectedCards(), (Ids { 23 }));
    EXPECT_EQ(mainTitle(), text("VURO_fire"));
}

// On the tablet the table is 728 high: the hand's top at 568, a play lands at
// y 354 and the user's flies from (512, 678).
// A finger sliding along the top of the unraised hand in the user's turn
// lies below the follow line (560): it selects the cards it crosses and plays
// nothing.
// The table, its window and the driver are made at the tablet's size.
struct TabletIdiom {
    TabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~TabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

class TienLenTabletHandTest : private TabletIdiom, public TienLenHandTest { };

TEST_F(TienLenTabletHandTest, ASlideAlongTheTopOfTheHandSelects)
{
    deal(kMe);
    table->setForceMove3Bich(false);
    EXPECT_EQ(table->screenHeight(), 728);
    EXPECT_EQ(table->endPoint(), (platform::Point { 512, 678 }));
    for (size_t i = 0; i < table->myHand().size(); ++i)
        EXPECT_EQ(handCard(i)->frame().minY(), 568);
    const double y = handTop() + 4;
    driver.press(onScreen({ handCard(2)->frame().minX() + 10, y }));
    for (size_t i = 2; i <= 5; ++i)
        driver.moveTo(onScreen({ handCard(i)->frame().minX() + 20, y }));
    driver.release(onScreen({ handCard(5)->frame().minX() + 20, y }));
    driver.advance(0.3);
    EXPECT_FALSE(server.sentBeforeBarrier(TienLenService::CS_MOVE));
    for (size_t i = 0; i < table->myHand().size(); ++i)
        EXPECT_EQ(handCard(i)->isSelected(), i >= 2 && i <= 5) << "card " << i;

    deliver(skipReply(kMe, kCuong, true), [&] { return table->currentPlayer() == kCuong; });
    deliver(moveReply(kCuong, { 2 }, kAn), [&] { return table->currentPlayer() == kAn; });
    driver.advance(0.3);
    ASSERT_EQ(table->currentCards().size(), 1u);
    EXPECT_EQ(table->currentCards()[0]->center(), (platform::Point { 512, 354 }));
}

} // namespace
