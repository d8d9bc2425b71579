#include "PokerTableTest.h"

#include "app/DialogKind.h"
#include "app/UIController.h"
#include "games/common/popups/menuPlayer.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/network/PokerService.h"
#include "games/poker/ui/PokerAmounts.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/Slider.h"

#include <cmath>

namespace {

using Handler = PokerMessageHandler;

class PokerGameFlowTest : public PokerTableTest {
protected:
    // The seated table with its stacks, a hand started by the user's small
    // blind and Cuong's big blind, and the deal finished.
    void startSeatedHand()
    {
        joinTable(seatedTable());
        sendStacks({ { kAn, 1000 }, { kDung, 500 }, { kMe, 1000 }, { kCuong, 2000 } });
        deliver(startReply(kAn, kMe, kCuong, 10, kDung), [&] { return table->isStartGame(); });
        driver.advance(3.0);
    }

    static Bytes withAmount(Bytes head, int32_t amount)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            head.push_back(static_cast<uint8_t>(uint32_t(amount) >> shift));
        return head;
    }

    static bool outlined(const platform::View& card) { return card.borderWidth() > 0; }
};

TEST_F(PokerGameFlowTest, AWatcherSitsDownAndPlaysAHandWithCallRaiseFoldAndTheCommunityCards)
{
    Places places(9);
    places[2] = { kAn, "an" };
    places[4] = { kCuong, "cuong" };
    places.push_back({ kMe, "binh" });
    places.push_back({});
    joinTable(places);

    // Watching: the slots are drawn as they come, the free ones offer a seat, and
    // the players appear once their stacks are known.
    EXPECT_TRUE(table->isWatching());
    for (int32_t seat : { 0, 1, 3, 5 })
        EXPECT_EQ(seatTitle(seat), text("VURO_sitdown")) << seat;
    EXPECT_EQ(seatTitle(2), "");
    EXPECT_EQ(nameAt(2), "");
    sendStacks({ { kAn, 1000 }, { kCuong, 2000 } });
    EXPECT_EQ(nameAt(2), "an");
    EXPECT_EQ(stackAt(2), "$1000");
    EXPECT_EQ(nameAt(4), "cuong");
    EXPECT_EQ(stackAt(4), "$2000");

    // The full-table question: "YES" (the cancel button) asks to watch.
    deliver(pokerCommand(Handler::SC_SUB_POKER_FULLBOARD), [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_EQ(driver.alertButtonTitles(), (std::vector<std::string> { "YES", "NO" }));
    driver.tapAlertButton("YES");
    EXPECT_EQ(requestPayload(PokerService::CS_POKER_COMMAND), (Bytes { 2, 5, 12, 0 }));

    // Sitting down on the free seat 0.
    tapSeat(0);
    EXPECT_EQ(requestPayload(PokerService::CS_POKER_COMMAND), (Bytes { 2, 5, 19, 0 }));
    auto sit = pokerCommand(Handler::SC_SUB_POKER_SIT);
    sit.int32(kMe).byte(0);
    deliver(sit, [&] { return !table->isWatching(); });
    EXPECT_EQ(table->seats().playingPlayers()[0]->IDDB(), kMe);
    EXPECT_EQ(seatTitle(1), text("VURO_invite"));
    // A free seat is its title alone, with no picture behind it.
    EXPECT_FALSE(table->seatWidgets(1).btnSeat->backgroundImageForState(platform::ControlStates::Normal));
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    EXPECT_EQ(nameAt(0), "binh");

    // The hand: An deals, the user posts the small blind, Cuong the big one and
    // acts first.
    deliver(startReply(kAn, kMe, kCuong, 10, kCuong), [&] { return table->isStartGame(); });
    EXPECT_EQ(chipsAt(0), "$10");
    EXPECT_EQ(stackAt(0), "$990");
    EXPECT_EQ(chipsAt(4), "$20");
    EXPECT_EQ(stackAt(4), "$1980");
    EXPECT_EQ(table->pokerMoney(), 10);
    EXPECT_TRUE(shownActions().empty());
    // During the hand the free seat offers nothing and leaves no empty tile.
    EXPECT_EQ(seatTitle(1), "");
    EXPECT_EQ(table->seatWidgets(1).btnSeat->backgroundColor().a, 0.0);

    // Six deal steps 0.3 s apart, first cards first; the user's face up.
    const auto& mine = table->seats().playing(kMe)->playerCards();
    EXPECT_TRUE(mine[0]->isHidden());
    driver.advance(0.31);
    EXPECT_FALSE(mine[0]->isHidden());
    EXPECT_TRUE(mine[1]->isHidden());
    driver.advance(2.0);
    EXPECT_FALSE(mine[1]->isHidden());
    EXPECT_EQ(mine[0]->cardID(), 4);
    EXPECT_EQ(mine[1]->cardID(), 9);
    // Face up at the table's card size, half a standard card; the second leaning.
    EXPECT_EQ(mine[0]->bounds().size, (platform::Size { 30, 40 }));
    EXPECT_EQ(mine[0]->transform(), platform::AffineTransform::identity());
    EXPECT_NEAR(mine[1]->transform().decompose().scaleX, 1.0, 1e-9);
    EXPECT_NEAR(mine[1]->transform().decompose().rotation, std::numbers::pi / 6, 1e-9);
    const auto& ans = table->seats().playing(kAn)->playerCards();
    EXPECT_EQ(ans[0]->cardID(), -1);
    EXPECT_NEAR(ans[0]->transform().decompose().scaleX, 0.6, 1e-9);

    // Cuong calls; the user's turn: the offered buttons, the amount to call.
    deliver(moveReply(Handler::SC_SUB_POKER_CALL, { kCuong, 20, 1980, kMe, 5, 3, 2, 6 }),
        [&] { return table->nowPlaying() == kMe; });
    // The action takes the place of the name; the player on turn shows his name.
    EXPECT_EQ(nameAt(4), text("VURO_call"));
    EXPECT_EQ(nameAt(0), "binh");
    EXPECT_EQ(shownActions(), (Ints { 2, 3, 5, 6 }));
    EXPECT_EQ(table->pokerMoney(), 10);
    EXPECT_EQ(table->actionButton(3)->currentTitle(), text("VURO_call")) << "the button names the action, not the amount";
    tapAction(3);
    EXPECT_EQ(requestPayload(PokerService::CS_MOVE), (Bytes { 2, 5, 3 }));
    deliver(moveReply(Handler::SC_SUB_POKER_CALL, { kMe, 20, 980, kAn, 5, 4, 2, 6 }),
        [&] { return table->nowPlaying() == kAn; });
    EXPECT_TRUE(shownActions().empty());
    EXPECT_EQ(chipsAt(0), "$20");

    // An raises to 60; the user raises by the slider, which starts at the 40 to
    // call and a raise as large as An's.
    deliver(moveReply(Handler::SC_SUB_POKER_RAISE, { kAn, 60, 940, kMe, 5, 3, 2, 6 }),
        [&] { return table->nowPlaying() == kMe; });
    EXPECT_EQ(table->pokerMoney(), 40);
    tapAction(2);
    ASSERT_FALSE(table->viewSlider()->isHidden());
    EXPECT_EQ(table->sldBet()->minimumValue(), 80.0f);
    EXPECT_EQ(table->sldBet()->maximumValue(), 980.0f);
    EXPECT_EQ(table->lblSliderMoney()->text(), "80");
    driver.advance(0.5);
    driver.moveSlider(*table->sldBet(), 437);
    const auto chosen = static_cast<int32_t>(table->sldBet()->value());
    EXPECT_EQ(table->lblSliderMoney()->text(), std::to_string(chosen));
    EXPECT_EQ(chosen % 10, 0) << "three digits move in steps of ten";
    EXPECT_NEAR(chosen, 440, 20);
    EXPECT_EQ(requestPayload(PokerService::CS_MOVE), withAmount({ 2, 5, 2 }, chosen));
    deliver(moveReply(Handler::SC_SUB_POKER_RAISE, { kMe, chosen, 1000 - chosen, kCuong, 5, 3, 2, 6 }),
        [&] { return table->nowPlaying() == kCuong; });
    driver.advance(0.35);
    EXPECT_TRUE(table->viewSlider()->isHidden());

    // Cuong folds: his cards leave the table.
    const auto cuongs = table->seats().playing(kCuong)->playerCards();
    deliver(moveReply(Handler::SC_SUB_POKER_FOLD, { kCuong, 1980, kAn, 5, 3, 6 }),
        [&] { return table->nowPlaying() == kAn; });
    EXPECT_EQ(nameAt(4), text("VURO_fold"));
    EXPECT_EQ(nameAt(0), text("VURO_raise"));
    driver.advance(1.05);
    EXPECT_EQ(cuongs[0]->superview(), nullptr);
    EXPECT_EQ(cuongs[1]->superview(), nullptr);
    deliver(moveReply(Handler::SC_SUB_POKER_CALL, { kAn, chosen, 1000 - chosen, kMe, 5, 4, 6 }),
        [&] { return table->nowPlaying() == kMe; });

    // The flop: three cards side by side over the table's centre, the pot above.
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 0, 13, 26 }, { 2 * chosen + 20, 15 }),
        [&] { return table->showCards().size() == 3; });
    const platform::Point centre = table->imgBoard()->center();
    const double step = CardView::cardWidth();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table->showCards()[i]->center(),
            (platform::Point { std::trunc(centre.x + (double(i) - 2) * step), std::trunc(centre.y) }));
        EXPECT_NE(table->showCards()[i]->superview(), nullptr);
    }
    EXPECT_FALSE(table->vieBot()->isHidden());
    EXPECT_EQ(table->lblBot()->text(), PokerAmounts::chipsText(2 * chosen + 20));
    EXPECT_EQ(chipsAt(0), "");
    // A new street: the names come back.
    EXPECT_EQ(nameAt(0), "binh");
    EXPECT_EQ(nameAt(4), "cuong");
    EXPECT_EQ(table->pokerMoney(), 0);
    EXPECT_EQ(shownActions(), (Ints { 1, 4, 5, 6 }));

    // The turn shows a second later; the river at once.
    deliver(streetReply(Handler::SC_SUB_POKER_TURN, kAn, { 39 }, { 12000 }), [&] { return table->showCards().size() == 4; });
    EXPECT_EQ(table->showCards()[3]->superview(), nullptr);
    EXPECT_EQ(table->lblBot()->text(), "$12k");
    driver.advance(1.0);
    EXPECT_NE(table->showCards()[3]->superview(), nullptr);
    EXPECT_EQ(table->showCards()[3]->center().x, std::trunc(centre.x + step));
    deliver(streetReply(Handler::SC_SUB_POKER_RIVER, kAn, { 51 }, {}), [&] { return table->showCards().size() == 5; });
    EXPECT_NE(table->showCards()[4]->superview(), nullptr);
    EXPECT_EQ(table->lblBot()->text(), "$0");

    // The end of the hand clears the table for the next.
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    driver.advance(2.1);
    EXPECT_TRUE(table->showCards().empty());
    EXPECT_FALSE(table->isZoom());
    EXPECT_TRUE(table->imgDealer()->isHidden());
}

TEST_F(PokerGameFlowTest, ARiverWithinTheTurnsSecondShowsTheTurnCardToo)
{
    // All in before the turn: the server sends the turn and the river at once.
    startSeatedHand();
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 0, 13, 26 }, { 100 }), [&] { return table->showCards().size() == 3; });
    deliver(streetReply(Handler::SC_SUB_POKER_TURN, kMe, { 39 }, { 100 }), [&] { return table->showCards().size() == 4; });
    deliver(streetReply(Handler::SC_SUB_POKER_RIVER, kMe, { 51 }, { 100 }), [&] { return table->showCards().size() == 5; });
    EXPECT_NE(table->showCards()[3]->superview(), nullptr);
    EXPECT_NE(table->showCards()[4]->superview(), nullptr);
    // The turn's own reveal, a second on, takes neither away.
    driver.advance(1.1);
    EXPECT_NE(table->showCards()[3]->superview(), nullptr);
    EXPECT_NE(table->showCards()[4]->superview(), nullptr);
}

TEST_F(PokerGameFlowTest, BlindsAndAntesTakeWhatTheStartSays)
{
    joinTable(seatedTable());
    struct Case {
        const char* what;
        int32_t smallStack, bigStack;
        std::vector<std::pair<int32_t, int32_t>> antes;
        std::string smallChips, smallStackText, bigChips, bigStackText, anChips, anStack;
    };
    // The user posts the small blind, Cuong the big one; money 10. A seat that
    // put nothing in shows its chips as $0.
    const Case cases[] = {
        { "plain blinds", 1000, 1000, {}, "$10", "$990", "$20", "$980", "$0", "$1000" },
        { "a short small blind goes all in", 6, 1000, {}, "$6", "$0", "$20", "$980", "$0", "$1000" },
        { "a short big blind goes all in", 1000, 15, {}, "$10", "$990", "$15", "$0", "$0", "$1000" },
        { "a small blind short of its ante goes all in keeping its blind", 25, 1000, { { kMe, 0 } }, "$25", "$0",
            "$20", "$980", "$0", "$1000" },
        { "antes all round", 1000, 1000, { { kMe, 0 }, { kCuong, 0 }, { kAn, 0 } }, "$20", "$980", "$20", "$980",
            "$20", "$980" },
        { "a short ante goes all in", 1000, 1000, { { kAn, 0 } }, "$10", "$990", "$20", "$980", "$15", "$0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!table->isGameEnd())
            deliver(stopReply(), [&] { return table->isGameEnd(); });
        const int32_t anStack = std::string(c.what) == "a short ante goes all in" ? 15 : 1000;
        sendStacks({ { kAn, anStack }, { kMe, c.smallStack }, { kCuong, c.bigStack }, { kDung, 500 } });
        deliver(startReply(kAn, kMe, kCuong, 10, kDung, c.antes), [&] { return table->isStartGame(); });
        EXPECT_EQ(chipsAt(0), c.smallChips);
        EXPECT_EQ(stackAt(0), c.smallStackText);
        EXPECT_EQ(chipsAt(2), c.bigChips);
        EXPECT_EQ(stackAt(2), c.bigStackText);
        EXPECT_EQ(chipsAt(5), c.anChips);
        EXPECT_EQ(stackAt(5), c.anStack);
    }

    // The markers stand on the avatars: the dealer 10 left of the centre, the
    // small blind on it, the big blind 10 right, an ante 10 up; the user's
    // ante replaces the offered actions.
    driver.advance(1.5);
    const auto centre = [this](int32_t seat) { return table->seatWidgets(seat).ava->center(); };
    EXPECT_EQ(table->imgDealer()->center(), (platform::Point { centre(5).x - 10, centre(5).y }));
    EXPECT_EQ(table->imgSmallBind()->center(), centre(0));
    EXPECT_EQ(table->imgBigBind()->center(), (platform::Point { centre(2).x + 10, centre(2).y }));
    EXPECT_EQ(table->seatWidgets(5).imgAnte->center(), (platform::Point { centre(5).x, centre(5).y - 10 }));
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 1000 }, { kDung, 500 } });
    deliver(startReply(kAn, kCuong, kDung, 10, kMe, { { kMe, 0 } }), [&] { return table->isStartGame(); });
    EXPECT_EQ(table->actionList(), (Ints { 5, 4, 2, 6 }));
    EXPECT_EQ(shownActions(), (Ints { 2, 4, 5, 6 }));
}

TEST_F(PokerGameFlowTest, TheShowdownRevealsTwoWinnersTwoSecondsApartWithTheirOutlines)
{
    startSeatedHand();
    // The board: K 7 2 9 K.
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 48, 24, 4 }, { 100 }), [&] { return table->showCards().size() == 3; });
    deliver(streetReply(Handler::SC_SUB_POKER_TURN, kMe, { 32 }, { 100 }), [&] { return table->showCards().size() == 4; });
    deliver(streetReply(Handler::SC_SUB_POKER_RIVER, kMe, { 49 }, { 100 }), [&] { return table->showCards().size() == 5; });
    driver.advance(1.0);

    // An wins with 7 7 (a full house); Cuong a side pot with a straight holding 8 and 10.
    deliver(showdownReply("FULL HOUSE", kAn, 80, { 25, 26, 24, 48, 49, 25, 26 }),
        [&] { return table->winnerIDList().size() == 1; });
    deliver(showdownReply("STRAIGHT", kCuong, 20, { 24, 29, 32, 37, 40, 29, 37 }),
        [&] { return table->winnerIDList().size() == 2; });
    ReplyBytes result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kAn).int32(1080).int32(kCuong).int32(2010).int32(-1).int32(0);
    deliver(result, [&] { return table->winnerIDList().size() == 1; });
    EXPECT_TRUE(table->vieBot()->isHidden());

    // The first winner: his hole cards turn up and fly onto his avatar; the
    // cards, the chips and the outlines are all a reveal shows.
    const auto an = table->seats().playing(kAn);
    const auto& anCards = an->playerCards();
    EXPECT_EQ(anCards[0]->cardID(), 25);
    EXPECT_EQ(anCards[1]->cardID(), 26);
    const platform::Point landing = table->seatWidgets(an->playerNewSeat()).ava->center();
    EXPECT_EQ(anCards[0]->center(), (platform::Point { landing.x - 10, landing.y }));
    EXPECT_EQ(anCards[1]->center(), landing);
    EXPECT_TRUE(table->chat4()->isHidden());
    for (int32_t seat = 0; seat < 6; ++seat)
        EXPECT_EQ(table->seatWidgets(seat).btnSeat->borderWidth(), 0.0) << seat;
    EXPECT_EQ(stackAt(an->playerNewSeat()), "$1000");
    driver.advance(1.05);
    // At 1.0 s: the stack redrawn, and every seven and both kings outlined.
    EXPECT_EQ(stackAt(an->playerNewSeat()), "$1080");
    EXPECT_TRUE(outlined(*anCards[0]));
    EXPECT_TRUE(outlined(*anCards[1]));
    const std::vector<bool> fullHouse { true, true, false, false, true };
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(outlined(*table->showCards()[i]), fullHouse[i]) << "community card " << i;
    EXPECT_EQ(table->showCards()[0]->borderColor(), platform::Color::rgb(0, 255, 0));
    EXPECT_EQ(table->showCards()[0]->borderWidth(), 2.0);

    // The second winner 2.0 s after the first; his straight holds a hole card, so
    // every outline of his seat and of the board goes, An's stay.
    driver.advance(1.0);
    EXPECT_TRUE(table->winnerIDList().empty());
    const auto& cuongCards = table->seats().playing(kCuong)->playerCards();
    EXPECT_EQ(cuongCards[0]->cardID(), 29);
    driver.advance(1.05);
    EXPECT_EQ(stackAt(table->seats().playing(kCuong)->playerNewSeat()), "$2010");
    for (const auto& card : table->showCards())
        EXPECT_FALSE(outlined(*card));
    EXPECT_FALSE(outlined(*cuongCards[0]));
    EXPECT_FALSE(outlined(*cuongCards[1]));
    EXPECT_TRUE(outlined(*anCards[0]));

    // The end of the hand takes every card and outline away.
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    driver.advance(0.6);
    EXPECT_EQ(anCards[0]->superview(), nullptr);
    EXPECT_EQ(table->selfPokerHand(), "");
}

// Clearing the screen for another table leaves the last table's timed steps to
// run on: the deal's next card 0.3 s later, the next winner's reveal 2.0 s after
// the last, and the notice's 4.0 s timer, which finds nothing waiting and takes
// down a notice shown since.
TEST_F(PokerGameFlowTest, ClearingForAnotherTableLeavesTheTimedStepsRunning)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kDung, 500 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kMe, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(0.4);
    table->resetView();
    const auto flyingCards = [&] {
        int count = 0;
        for (const auto& view : table->view().subviews()) {
            const auto* card = dynamic_cast<const CardViewPhom*>(view.get());
            if (card && card->cardID() == -1 && card->transform().decompose().scaleX == 0.5)
                ++count;
        }
        return count;
    };
    EXPECT_EQ(flyingCards(), 0);
    driver.advance(0.3);
    EXPECT_EQ(flyingCards(), 1);
    driver.advance(2.0);

    // Two winners: the second is revealed 2.0 s after the first.
    deliver(showdownReply("FULL HOUSE", kAn, 80, { 25, 26, 24, 48, 49, 25, 26 }),
        [&] { return table->winnerIDList().size() == 1; });
    deliver(showdownReply("STRAIGHT", kCuong, 20, { 24, 29, 32, 37, 40, 29, 37 }),
        [&] { return table->winnerIDList().size() == 2; });
    ReplyBytes result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kAn).int32(1080).int32(kCuong).int32(2010);
    deliver(result, [&] { return table->winnerIDList().size() == 1; });
    driver.advance(1.0);
    table->resetView();
    driver.advance(1.05);
    EXPECT_TRUE(table->winnerIDList().empty());
    EXPECT_EQ(table->seats().playing(kCuong)->playerCards()[0]->cardID(), 29);

    // A notice at 0 s; the screen cleared at 1 s; another notice at 2 s shows
    // at once, and the first one's timer takes it down at 4 s.
    table->showChatWithSeat(4, "a");
    driver.advance(1.0);
    table->resetView();
    EXPECT_TRUE(table->chat4()->isHidden());
    driver.advance(1.0);
    table->showChatWithSeat(4, "b");
    EXPECT_EQ(noticeText(), "b");
    driver.advance(1.9);
    EXPECT_FALSE(table->chat4()->isHidden());
    driver.advance(0.2);
    EXPECT_TRUE(table->chat4()->isHidden());
}

TEST_F(PokerGameFlowTest, APlayerWithoutStackLeavesHisSeatAndTheUserBecomesAWatcherWithANotice)
{
    startSeatedHand();
    auto over = pokerCommand(Handler::SC_SUB_POKER_OVERMONEY);
    over.int32(kAn);
    deliver(over, [&] { return !table->seats().isSeated(kAn); });
    EXPECT_TRUE(table->seats().isWatching(kAn));
    EXPECT_EQ(nameAt(5), "");
    EXPECT_EQ(driver.visibleAlert(), nullptr);

    auto mine = pokerCommand(Handler::SC_SUB_POKER_OVERMONEY);
    mine.int32(kMe);
    deliver(mine, [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_TRUE(table->isWatching());
    EXPECT_TRUE(table->seats().isWatching(kMe));
    driver.tapAlertButton(text("VURO_OK"));
}

TEST_F(PokerGameFlowTest, TheUserStandsUpFromTheMenuOfHisOwnSeat)
{
    startSeatedHand();
    deliver(moveReply(Handler::SC_SUB_POKER_CALL, { kDung, 20, 480, kMe, 5, 3, 2, 6 }),
        [&] { return table->nowPlaying() == kMe; });
    tapSeat(0);
    driver.advance(0.5);
    ASSERT_TRUE(popupShown(table->optionView()));
    auto menu = std::dynamic_pointer_cast<menuPlayer>(table->optionView());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->btnKick()->titleForState(platform::ControlStates::Normal).value_or(""), text("VURO_standUp"));
    EXPECT_TRUE(driver.tap(*menu->btnKick()));
    EXPECT_EQ(requestPayload(PokerService::CS_POKER_COMMAND), (Bytes { 2, 5, 30 }));

    // The server stands the user up while it is his turn: the turn passes to Cuong.
    auto standUp = pokerCommand(Handler::SC_SUB_POKER_STANDUP);
    standUp.int32(kMe).int32(kCuong).byte(4).int32(5).int32(4);
    deliver(standUp, [&] { return table->isWatching(); });
    EXPECT_EQ(table->nowPlaying(), kCuong);
    EXPECT_TRUE(shownActions().empty());
    EXPECT_TRUE(table->seats().isWatching(kMe));
    // Watching again: no rotation, and the free seats offer a seat.
    EXPECT_EQ(table->seats().playingPlayers()[0]->IDDB(), kAn);
    EXPECT_EQ(seatTitle(4), text("VURO_sitdown"));
}

TEST_F(PokerGameFlowTest, AKickOfAnotherPlayerRedrawsTheSeatsAndAKickOfTheUserClosesTheTable)
{
    startSeatedHand();
    tapSeat(5);
    driver.advance(0.5);
    ASSERT_TRUE(popupShown(table->optionView()));
    auto menu = std::dynamic_pointer_cast<menuPlayer>(table->optionView());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->btnKick()->titleForState(platform::ControlStates::Normal).value_or(""), text("VURO_kick"));

    deliverAndSettle(ReplyBytes(LobbyCommand::SC_KICK).byte(kRoom).byte(kBoard).int32(kCuong));
    EXPECT_EQ(driver.topScreen(), table);

    deliver(ReplyBytes(LobbyCommand::SC_KICK).byte(kRoom).byte(kBoard).int32(kMe),
        [&] { return driver.visibleAlert() != nullptr; });
    driver.advance(0.6);
    EXPECT_NE(driver.topScreen(), table);
    EXPECT_EQ(UIController::kindOfDialog(), DLG_KICKED);
}

} // namespace
