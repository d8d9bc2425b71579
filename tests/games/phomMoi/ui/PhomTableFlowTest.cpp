#include "PhomTableTest.h"

#include "app/Util.h"
#include "app/model/Player.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PhomTableFlowTest : public PhomTableTest { };

TEST_F(PhomTableFlowTest, ConfirmingTheQuestionDuringAGameLeavesTheTable)
{
    joinTable();
    startGame(kLooseHand);
    leaveByTheExitButton(*table, true);
}

// A full hand is shown at once, but the server still runs the game until its
// results: leaving asks first and sends nothing until the answer.
TEST_F(PhomTableFlowTest, LeavingAfterAFullHandAsksUntilTheResultsCome)
{
    joinTable();
    startGame(kLooseHand);
    deliver(tableReply(PhomNewMessageHandler::SC_U).int32(kCuong).byte(1).byte(0).byte(1).byte(2).byte(3).byte(4)
                .byte(8).byte(12).byte(40).byte(41).byte(42),
        [&] { return table->phomCards(2).size() == 10; });
    EXPECT_FALSE(table->isGameEnd());
    // Only his cards show: his result mark comes with the results.
    EXPECT_NE(table->okMark(2)->image(), platform::Image::namedOrStandIn("p_phomtext_05.png"));
    forgetRequestsSoFar();

    ASSERT_NO_FATAL_FAILURE(tapExit(*table));
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_TRUE(server.nothingSentBeforeBarrier());
    EXPECT_EQ(driver.topScreen(), table);

    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Ids { 2, 5 }));
}

// Between games only an owner who is ready is asked before leaving; everybody
// else goes at once. The user's ready flag is his own record's, which comes with
// him from another table (a Tiến lên table he owned leaves it set at its end).
TEST_F(PhomTableFlowTest, BetweenGamesOnlyAReadyOwnerIsAskedBeforeLeaving)
{
    struct Case {
        const char* name;
        int32_t owner;
        bool ready;
        bool asked;
    };
    const Case cases[] = {
        { "the owner, ready", kMe, true, true },
        { "the owner, not ready", kMe, false, false },
        { "another player, ready", kAn, true, false },
        { "another player, not ready", kAn, false, false },
    };
    selectGame(kPhom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table = showTable<PhomNewView>(cardTableJoin(c.owner));
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->isGameEnd());
        me->setIsReady(c.ready);
        ASSERT_NO_FATAL_FAILURE(leaveByTheExitButton(*table, c.asked));
        driver.navigation()->popToRootViewController(false);
        driver.runUntilIdle();
    }
}

// The server's report of the user's own ready brings the main button back, so
// the user can take the ready back and give it again.
TEST_F(PhomTableFlowTest, TheUserTakesHisReadyBackAndReadiesAgain)
{
    joinTable();
    ASSERT_EQ(mainTitle(), text("VURO_ready"));
    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 1 }));
    EXPECT_FALSE(mainButtonShown());
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_READY).int32(kMe).boolean(true),
        [&] { return mainTitle() == text("VURO_noReady"); });
    ASSERT_TRUE(mainButtonShown());

    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 0 }));
    EXPECT_FALSE(mainButtonShown());
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_READY).int32(kMe).boolean(false),
        [&] { return mainTitle() == text("VURO_ready"); });
    ASSERT_TRUE(mainButtonShown());

    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 1 }));
}

// The owner's button starts the game; a report that the owner is ready leaves it so.
TEST_F(PhomTableFlowTest, AReadyReportAboutTheOwningUserKeepsTheStartButton)
{
    selectGame(kPhom);
    table = showTable<PhomNewView>(cardTableJoin(kMe));
    ASSERT_EQ(mainTitle(), text("VURO_start"));
    deliverAndSettle(ReplyBytes(LobbyCommand::SC_SOMEONE_READY).int32(kMe).boolean(true));
    EXPECT_EQ(mainTitle(), text("VURO_start"));
    EXPECT_TRUE(mainButtonShown());
}

TEST_F(PhomTableFlowTest, ATurnOfMoreThan127SecondsIsTimed)
{
    joinTable();
    startGame(kLooseHand, kAn, static_cast<int8_t>(200));
    EXPECT_EQ(table->interval(), 200);
    EXPECT_GT(table->dieTime(), 0);
    EXPECT_FALSE(table->progressTimer()->isHidden());
}

TEST_F(PhomTableFlowTest, SeatsShowAvatarsAndMoneyInZelAndHideTheEmptyChair)
{
    joinTable();
    const auto zel = [](int64_t money) { return Util::formatNumber(money) + " " + text("VURO_zel"); };
    // The user at the bottom, Cuong on top, An on the left; nobody on the right.
    const struct {
        int32_t seat;
        bool shown;
        std::string money;
    } seats[] = { { 0, true, zel(5000) }, { 1, false, "" }, { 2, true, zel(7000) }, { 3, true, zel(9000) } };
    for (const auto& s : seats) {
        SCOPED_TRACE(s.seat);
        EXPECT_EQ(!table->ava(s.seat)->isHidden(), s.shown);
        EXPECT_EQ(!table->lblMoney(s.seat)->isHidden(), s.shown);
        EXPECT_EQ(table->lblMoney(s.seat)->text(), s.money);
        if (s.shown) {
            EXPECT_NE(table->ava(s.seat)->image(), nullptr);
        }
    }
}

// The top seat's discards stand at y 20 on a phone, its laid-down sets at y -15,
// partly above the screen, both centred on the middle and 20 apart, every card
// at the hand's 60 x 80; laying down leaves the discards where they were.
TEST_F(PhomTableFlowTest, TheTopSeatsRowsStandAtTheTopEdgeAtTheHandsSize)
{
    joinTable();
    startGame(kLooseHand);
    deliver(moveReply(kAn, kMe, 32, 0), [&] { return table->currentPlayer() == kMe; });
    deliver(moveReply(kMe, kCuong, 0, 0), [&] { return table->currentPlayer() == kCuong; });
    deliver(moveReply(kCuong, kAn, 44, 0), [&] { return table->currentPlayer() == kAn; });
    deliver(moveReply(kAn, kMe, 33, 1), [&] { return table->currentPlayer() == kMe; });
    deliver(moveReply(kMe, kCuong, 5, 1), [&] { return table->currentPlayer() == kCuong; });
    driver.advance(1.0);
    ASSERT_EQ(table->firedCards(2).size(), 1U);
    const platform::Rect before = table->firedCards(2).front()->frame();
    EXPECT_EQ(before, (platform::Rect { 210, -20, 60, 80 }));
    deliver(cardsReply(PhomNewMessageHandler::SC_HA_PHOM, { 36, 37, 38, 0xFF, 40, 41, 42 }),
        [&] { return table->phomCards(2).size() == 6; });
    driver.advance(1.0);
    ASSERT_EQ(table->firedCards(2).size(), 1U);
    EXPECT_EQ(table->firedCards(2).front()->frame(), before);
    const auto& sets = table->phomCards(2);
    for (size_t k = 0; k < sets.size(); ++k) {
        EXPECT_EQ(sets[k]->center(), (platform::Point { 240.0 + (3.0 - double(k)) * 20, -15 })) << "card " << k;
        EXPECT_EQ(sets[k]->frame().size, (platform::Size { 60, 80 })) << "card " << k;
    }
}

// The Phỏm table passes a player's six values to its small player card as
// they come.
TEST_F(PhomTableFlowTest, TheSmallPlayerCardShowsTheValuesTheTableIsGiven)
{
    auto& screen = joinTable();
    auto card = std::make_shared<PlayerInfo>();
    card->view();
    screen.setPlayerInfoDialog(card);
    screen.showPlayerInfoWithName("an", 5000000000, 4, 21, 8, 2);
    const std::pair<const char*, std::string> rows[] = { { "lblName", text("VURO_nick") + ": an" },
        { "lblMoney", text("VURO_money") + ": 5000000000" }, { "lblLevel", text("VURO_level") + ": 4" },
        { "lblWin", text("VURO_vuro") + ": 21" }, { "lblLose", text("VURO_lose") + ": 8" },
        { "lblGiveup", text("VURO_giveup") + ": 2" } };
    for (const auto& [outlet, expected] : rows) {
        auto label = driver.outlet<platform::Label>(*card, outlet);
        ASSERT_TRUE(label) << outlet;
        EXPECT_EQ(label->text(), expected) << outlet;
    }
}

} // namespace

// The dealt hand with its two sets (the run 8-7-6, leftmost, and the three 5s)
// lies whole inside the window, centred. Each set's cards wear a border of the
// set's colour in the order the sets first appear from the left, yellow then red: 3 wide and
// square at the deal, 2 wide with rounded corners once the hand is laid out
// again (here after a draw); a free card has none.
TEST_F(PhomTableFlowTest, TheHandsSetsAreMarkedByColouredBorders)
{
    joinTable();
    startGame(kDeal);
    driver.advance(2.0);
    Ids hand = handIds();
    ASSERT_EQ(hand.size(), 9U);
    const platform::Rect first = handCard(hand.front())->frame();
    const platform::Rect last = handCard(hand.back())->frame();
    // Nine cards from the 30-point left margin, each overlapping the next by 16.
    EXPECT_EQ(first.minX(), 30);
    EXPECT_EQ(last.maxX(), 30 + 8 * 44 + 60);
    const auto expectMarks = [&](const Ids& cards, double width, double corner, const char* when) {
        for (const uint8_t id : cards) {
            const auto card = handCard(id);
            ASSERT_TRUE(card) << when << " " << int { id };
            const bool run = id == 20 || id == 24 || id == 28;
            const bool fives = id == 16 || id == 17 || id == 18;
            if (!run && !fives) {
                EXPECT_EQ(card->borderWidth(), 0) << when << " " << int { id };
                continue;
            }
            EXPECT_EQ(card->borderColor(), run ? platform::Color::yellow() : platform::Color::red())
                << when << " " << int { id };
            EXPECT_EQ(card->borderWidth(), width) << when << " " << int { id };
            EXPECT_EQ(card->cornerRadius(), corner) << when << " " << int { id };
        }
    };
    expectMarks(hand, 3.0, 0.0, "at the deal");
    // Nothing but the cards marks the sets.
    for (const auto& view : table->view().subviews()) {
        // The table picture's border is its see-through rail.
        if (!dynamic_cast<CardViewPhom*>(view.get()) && view != table->imgBoard()
            && view->frame().intersects(first.unionWith(last))) {
            EXPECT_EQ(view->borderWidth(), 0) << view->className();
        }
    }

    deliver(moveReply(kAn, kMe, 32, 0), [&] { return table->currentPlayer() == kMe; });
    driver.tap(*table->btnConfigButton());
    driver.runUntilIdle();
    deliver(tableReply(PhomNewMessageHandler::SC_GET_CARD).int32(kMe).byte(40), [&] { return table->isDoFire(); });
    driver.advance(1.0);
    hand = handIds();
    ASSERT_EQ(hand.size(), 10U);
    expectMarks(hand, 2.0, 6.0, "laid out again");
}
