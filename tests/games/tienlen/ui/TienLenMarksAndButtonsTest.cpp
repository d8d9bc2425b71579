#include "TienLenTableTest.h"

#include "app/ScreenRegistry.h"
#include "games/common/ui/CardView.h"
#include "games/tienlen/network/TienLenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<uint8_t> kMarksTestHand { 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 };

class TienLenMarksAndButtonsTest : public TienLenTableTest {
protected:
    static bool anyLabelSays(const platform::View& root, const std::string& line)
    {
        for (const auto& subview : root.subviews()) {
            auto label = std::dynamic_pointer_cast<platform::Label>(subview);
            if ((label && label->text() == line) || anyLabelSays(*subview, line))
                return true;
        }
        return false;
    }
};

// On the phone a place shows in the seat's mark at the mark's own frame.
TEST_F(TienLenMarksAndButtonsTest, APlaceShowsInTheMarkAtItsOwnFrame)
{
    joinTable(kSouthern);
    const platform::Rect layout = table->okMark(2)->frame();
    deliver(finishReply(kCuong, 0, 10), [&] {
        const auto image = table->okMark(2)->image();
        return image && image->name() == "p0.png";
    });
    EXPECT_FALSE(table->okMark(2)->isHidden());
    EXPECT_EQ(table->okMark(2)->frame(), layout);
}

// Money won at the end fills the seat again: the place goes with the refill, and
// a player who is neither the owner nor ready shows no mark.
TEST_F(TienLenMarksAndButtonsTest, MoneyAtTheEndFillsTheSeatAgainWithoutItsPlace)
{
    joinTable(kSouthern);
    deliver(startReply(kMarksTestHand, kCuong), [&] { return table->isStartGame(); });
    deliver(finishReply(kCuong, 0, 10), [&] {
        const auto image = table->okMark(2)->image();
        return image && image->name() == "p0.png";
    });
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    deliver(bonusReply(kCuong, 500, "+500"), [&] {
        for (const auto& p : table->players())
            if (p && p->IDDB() == kCuong)
                return p->money() == 7500;
        return false;
    });
    EXPECT_TRUE(table->okMark(2)->isHidden());
}

// The ready report about the user titles the main button by the report, the
// owner's too: "VURO_noReady" when ready.
TEST_F(TienLenMarksAndButtonsTest, TheUsersReadyReportTitlesTheMainButtonAlsoForTheOwner)
{
    joinTable(kSouthern, kMe);
    ASSERT_EQ(mainTitle(), text("VURO_start"));
    deliver(readyReply(kMe, true), [&] { return mainTitle() != text("VURO_start"); });
    EXPECT_EQ(mainTitle(), text("VURO_noReady"));
}

// Every title set on the main button starts its blink again, the same title
// too: the button goes back to "button_chuc_nang.png".
TEST_F(TienLenMarksAndButtonsTest, AnUnchangedTitleStartsTheBlinkAgain)
{
    joinTable(kSouthern);
    deliver(startReply(kMarksTestHand, kMe), [&] { return table->isStartGame(); });
    waitForDeal();
    tapCard(0);
    ASSERT_EQ(mainTitle(), text("VURO_fire"));
    table->btnStart()->setBackgroundImage(platform::Image::namedOrStandIn("button_chuc_nang2.png"));
    table->setKindOfStart(TienLenView::kPlay);
    ASSERT_TRUE(table->btnStart()->currentBackgroundImage());
    EXPECT_EQ(table->btnStart()->currentBackgroundImage()->name(), "button_chuc_nang.png");
}

TEST_F(TienLenMarksAndButtonsTest, TheStakeButtonHasNoCaption)
{
    joinTable(kSouthern);
    EXPECT_FALSE(anyLabelSays(table->view(), text("VURO_stake")));
}

TEST_F(TienLenMarksAndButtonsTest, TheNorthernTableIsMadeFromTheSouthernInterfaceFile)
{
    auto northern = ScreenRegistry::make("TienLenMBView");
    ASSERT_TRUE(northern);
    EXPECT_EQ(northern->interfaceName(), "TienLenView");
}

// The user's own play coming back while the deal runs ends the deal: every
// card left in the hand shows.
TEST_F(TienLenMarksAndButtonsTest, APlayThatComesBackDuringTheDealLeavesNoCardHidden)
{
    joinTable(kSouthern);
    deliver(startReply(kMarksTestHand, kMe), [&] { return table->isStartGame(); });
    driver.advance(0.35);
    tapCard(0);
    tapMainButton();
    EXPECT_EQ(requestPayload(TienLenService::CS_MOVE), (Ids { 2, 5, 1, 0 }));
    deliver(moveReply(kMe, { 0 }, kCuong), [&] { return handIds().size() == 12; });
    waitForDeal();
    for (size_t i = 0; i < table->myHand().size(); ++i)
        EXPECT_FALSE(handCard(i)->isHidden()) << "card " << i;
}

// A play lies 40 points apart around the middle however long it is: twelve
// cards on the phone from x 0 to 440, at y 134.
TEST_F(TienLenMarksAndButtonsTest, ALongPlayKeepsItsFortyPointSpacing)
{
    joinTable(kSouthern);
    deliver(startReply(kMarksTestHand, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    const Ids run { 2, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47 };
    deliver(moveReply(kCuong, run, kAn), [&] { return table->currentCards().size() == run.size(); });
    driver.advance(0.3);
    for (size_t i = 0; i < run.size(); ++i) {
        EXPECT_EQ(table->currentCards()[i]->center(), (platform::Point { 40.0 * static_cast<double>(i), 134 }))
            << "card " << i;
    }
}

// The cards shown at the end lie as a play does, at full size, 10 points below
// the middle: three of Cuong's at x 200, 240 and 280, y 154.
TEST_F(TienLenMarksAndButtonsTest, ShownCardsLieAsAPlayUnderTheMiddle)
{
    joinTable(kSouthern);
    deliver(startReply(kMarksTestHand, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(stopReplyShowing(kCuong, { 3, 8, 12 }), [&] { return table->cardShows().size() == 3; });
    driver.advance(0.3);
    const double xs[] = { 200, 240, 280 };
    for (size_t i = 0; i < 3; ++i) {
        const auto& card = table->cardShows()[i];
        EXPECT_EQ(card->center(), (platform::Point { xs[i], 154 })) << "card " << i;
        EXPECT_EQ(card->frame().size, CardView::cardSize()) << "card " << i;
    }
}

} // namespace
