#include "PhomTableTest.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "games/phomMoi/network/PhomNewService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Point.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Transform3D.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <optional>

namespace {

using Ids = std::vector<uint8_t>;

constexpr uint8_t k9Suit0 = 32;
constexpr uint8_t k2Suit3 = 7;

bool contains(const Ids& ids, uint8_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class PhomGameFlowTest : public PhomTableTest {
protected:
    // Cuong and then An discard, which brings the turn back to the user.
    void othersDiscard(uint8_t cuongCard, uint8_t anCard, int8_t index)
    {
        deliver(moveReply(kCuong, kAn, cuongCard, index), [&] { return table->currentPlayer() == kAn; });
        deliver(moveReply(kAn, kMe, anCard, index), [&] { return table->currentPlayer() == kMe; });
    }

    // The user draws with the second button; the server hands over `card`.
    void draw(uint8_t card)
    {
        EXPECT_EQ(table->btnConfigButton()->titleForState(platform::ControlStates::Normal), text("VURO_get"));
        driver.tap(*table->btnConfigButton());
        driver.runUntilIdle();
        EXPECT_TRUE(requestArrives(PhomNewService::CS_RESET_PHOM));
        EXPECT_EQ(requestPayload(PhomNewService::CS_GET_CARD), (Ids { 2, 5 }));
        EXPECT_TRUE(requestArrives(PhomNewService::CS_RESET_PHOM));
        deliver(tableReply(PhomNewMessageHandler::SC_GET_CARD).int32(kMe).byte(static_cast<int8_t>(card)),
            [&] { return contains(handIds(), card); });
        EXPECT_TRUE(requestArrives(PhomNewService::CS_RESET_PHOM));
        driver.advance(1.0);
    }

    // The user discards `card` with a tap and the main button; the server confirms.
    void discardWithButton(uint8_t card, int8_t index)
    {
        tapCard(card);
        EXPECT_EQ(mainTitle(), text("VURO_discard"));
        tapMainButton();
        EXPECT_EQ(requestPayload(PhomNewService::CS_MOVE), (Ids { 2, 5, card }));
        deliver(moveReply(kMe, kCuong, card, index), [&] { return !contains(handIds(), card); });
        driver.advance(1.0);
    }
};

TEST_F(PhomGameFlowTest, PlaysAGameFromTheDealToTheScores)
{
    joinTable();
    const platform::Rect markAtRest = table->okMark(0)->frame();
    EXPECT_EQ(table->lblName(0)->text(), "binh");
    EXPECT_EQ(table->lblName(2)->text(), "cuong");
    EXPECT_EQ(table->lblName(3)->text(), "an");
    EXPECT_EQ(mainTitle(), text("VURO_ready"));

    // The deal: the hand is grouped into the run 6-7-8 and the three 5s, reported twice.
    startGame(kDeal);
    const Ids dealtReport { 2, 5, 2, 28, 24, 20, 0xFF, 18, 17, 16, 0xFF };
    EXPECT_EQ(requestPayload(PhomNewService::CS_RESET_PHOM), dealtReport);
    EXPECT_EQ(requestPayload(PhomNewService::CS_RESET_PHOM), dealtReport);
    EXPECT_EQ(handIds(), (Ids { 28, 24, 20, 18, 17, 16, 7, 46, 49 }));
    // Nine cards are wider than the 390 points of the row: each overlaps the next by 150 / 9 = 16.
    EXPECT_EQ(handCard(28)->center(), (platform::Point { 60, 280 }));
    EXPECT_EQ(handCard(49)->center(), (platform::Point { 60 + 8 * 44, 280 }));
    EXPECT_FALSE(mainButtonShown());

    // An discards the 9 of suit 0; the user may eat it or draw.
    deliver(moveReply(kAn, kMe, k9Suit0, 0), [&] { return table->isEatCard(); });
    EXPECT_EQ(mainTitle(), text("VURO_eat"));
    EXPECT_EQ(table->firedCards(3).size(), 1u);

    // Eat: select the 8 and 7 of suit 0, then touch An's newest discard.
    tapCard(28);
    tapCard(24);
    const platform::Point discard = table->firedCards(3).back()->center();
    driver.tapAt(onScreen(discard));
    driver.runUntilIdle();
    EXPECT_EQ(requestPayload(PhomNewService::CS_EAT_CARD), (Ids { 2, 5, k9Suit0, 28, 24 }));
    EXPECT_TRUE(requestArrives(PhomNewService::CS_RESET_PHOM));
    deliver(tableReply(PhomNewMessageHandler::SC_EAT_CARD).int32(kAn), [&] { return contains(handIds(), k9Suit0); });
    EXPECT_TRUE(table->firedCards(3).empty());
    EXPECT_EQ(table->showCardEat(0)[0], static_cast<int8_t>(k9Suit0));
    EXPECT_EQ(mainTitle(), text("VURO_discard"));
    {
        const auto& hand = table->hand().myCards();
        const auto eaten = std::find_if(hand.begin(), hand.end(), [](const auto& c) { return c->cardID() == k9Suit0; });
        ASSERT_NE(eaten, hand.end());
        EXPECT_TRUE((*eaten)->isFix());
        EXPECT_TRUE(table->hand().isPhomAn((*eaten)->phom()));
    }
    driver.advance(1.0);

    // Discard by dragging the 2 of suit 3 up out of the hand.
    forgetRequestsSoFar();
    dragCard(k2Suit3, { 240, 120 });
    EXPECT_EQ(requestPayload(PhomNewService::CS_MOVE), (Ids { 2, 5, k2Suit3 }));
    deliver(moveReply(kMe, kCuong, k2Suit3, 0), [&] { return !contains(handIds(), k2Suit3); });
    ASSERT_EQ(table->firedCards(0).size(), 1u);
    driver.advance(0.5);
    // A row of one lies at the middle of the screen, at the discard line 190 plus half a card.
    EXPECT_EQ(table->firedCards(0)[0]->center(), (platform::Point { 240, 230 }));

    // Round two: the others discard, the user draws the 6 of suit 1.
    othersDiscard(5, 12, 0);
    draw(21);
    forgetRequestsSoFar();

    // Regroup by dragging: the 5 of suit 0 leaves its set for the end of the
    // hand, which breaks the set; the report lists the eaten set alone.
    const Ids before = handIds();
    ASSERT_TRUE(contains(before, 16));
    dragCard(16, table->myHand().back()->center());
    EXPECT_EQ(handIds().back(), 16);
    const Ids regrouped = requestPayload(PhomNewService::CS_RESET_PHOM);
    ASSERT_GE(regrouped.size(), 3u);
    EXPECT_EQ(regrouped[2], 1);
    EXPECT_TRUE(contains(regrouped, k9Suit0));
    EXPECT_FALSE(contains(regrouped, 16));
    discardWithButton(21, 1);

    // Round three: An lays down three 10s after Cuong's discard.
    deliver(moveReply(kCuong, kAn, 13, 1), [&] { return table->currentPlayer() == kAn; });
    deliver(cardsReply(PhomNewMessageHandler::SC_HA_PHOM, { 36, 37, 38 }), [&] { return table->phomCards(3).size() == 3; });
    deliver(moveReply(kAn, kMe, 14, 1), [&] { return table->currentPlayer() == kMe; });
    draw(25);
    discardWithButton(25, 2);

    // Round four: with three discards, the drawn card leads to laying down.
    othersDiscard(9, 10, 2);
    draw(39);
    EXPECT_EQ(mainTitle(), text("VURO_haPhom"));
    tapMainButton();
    const Ids layDown = requestPayload(PhomNewService::CS_HA_PHOM);
    ASSERT_GE(layDown.size(), 3u);
    EXPECT_EQ(layDown[2], 2);
    EXPECT_TRUE(contains(layDown, k9Suit0));
    deliver(cardsReply(PhomNewMessageHandler::SC_HA_PHOM, { 32, 28, 24, 0xFF, 18, 17, 16 }),
        [&] { return table->phomCards(0).size() == 6; });
    EXPECT_EQ(handIds().size(), 4u);
    EXPECT_EQ(mainTitle(), text("VURO_guiPhom"));
    EXPECT_FALSE(table->btnSkip()->isHidden());

    // Send the 10 of suit 3 onto An's three 10s.
    driver.advance(1.0);
    tapCard(39);
    tapMainButton();
    EXPECT_EQ(requestPayload(PhomNewService::CS_ADD_CARD), (Ids { 2, 5, 39 }));
    deliver(tableReply(PhomNewMessageHandler::SC_ADD_CARD).int32(kAn).byte(39).byte(36).byte(37).byte(38).byte(39),
        [&] { return !contains(handIds(), 39); });
    EXPECT_EQ(table->phomCards(3).size(), 4u);
    EXPECT_EQ(table->showHaPhom(3)[3], 39);

    // Stop sending and discard the last loose card by dragging it up.
    driver.tap(*table->btnSkip());
    driver.runUntilIdle();
    EXPECT_EQ(mainTitle(), text("VURO_discard"));
    driver.advance(1.0);
    const uint8_t last = handIds().front();
    dragCard(last, { 240, 100 });
    EXPECT_EQ(requestPayload(PhomNewService::CS_MOVE), (Ids { 2, 5, last }));
    deliver(moveReply(kMe, kCuong, last, 3), [&] { return table->currentPlayer() == kCuong; });

    // Cuong shows a full hand ("U"); the user, who fed him last, pays for all.
    deliver(tableReply(PhomNewMessageHandler::SC_U).int32(kCuong).byte(1).byte(0).byte(1).byte(2).byte(3).byte(4)
                .byte(8).byte(12).byte(40).byte(41).byte(42),
        [&] { return table->phomCards(2).size() == 10; });
    // His ten cards lie as one row at the top, 20 apart from right to left,
    // centred on the middle and standing at y -15, partly above the screen.
    driver.advance(0.5);
    const auto& shown = table->phomCards(2);
    for (size_t k = 0; k < shown.size(); ++k)
        EXPECT_EQ(shown[k]->center(), (platform::Point { 240.0 + (5.0 - double(k)) * 20, -15 })) << "card " << k;
    // The game runs on until the server stops it; the pay-for-all names who pays.
    EXPECT_FALSE(table->isGameEnd());
    deliver(tableReply(PhomNewMessageHandler::SC_DEN_BAI).int32(kCuong).int32(500), [&] { return table->denBai() != -1; });
    EXPECT_EQ(table->denBai(), 0);
    deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kMe).int32(35).int32(0).byte(2).byte(44).byte(45),
        [&] { return table->btnPoint(0) && !table->btnPoint(0)->isHidden(); });
    deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kAn).int32(12).int32(0).byte(1).byte(47),
        [&] { return !table->btnPoint(3)->isHidden(); });
    EXPECT_EQ(table->btnPoint(0)->titleForState(platform::ControlStates::Normal), "35");
    EXPECT_EQ(table->btnPoint(3)->titleForState(platform::ControlStates::Normal), "12");
    EXPECT_EQ(table->cardRac(1)[0], 44);
    EXPECT_EQ(table->firedCards(0).size(), 2u);
    EXPECT_EQ(table->okMark(2)->image(), platform::Image::namedOrStandIn("p_phomtext_05.png"));
    EXPECT_EQ(table->okMark(0)->image(), platform::Image::namedOrStandIn("p_phomtext_06.png"));
    EXPECT_FALSE(table->okMark(2)->isHidden());
    // A result takes its mark's own frame; the owner's mark at the seat that
    // neither won nor pays stays as the end of the game left it.
    EXPECT_EQ(table->okMark(0)->frame(), markAtRest);
    EXPECT_FALSE(table->okMark(3)->isHidden());
    EXPECT_EQ(table->okMark(3)->image(), platform::Image::namedOrStandIn("boss.png"));
    EXPECT_EQ(mainTitle(), text("VURO_continuee"));

    // Continue clears the table and asks for ready again.
    tapMainButton();
    EXPECT_EQ(mainTitle(), text("VURO_ready"));
    EXPECT_TRUE(table->btnPoint(0)->isHidden());
    EXPECT_EQ(table->okMark(0)->frame(), markAtRest);
    EXPECT_TRUE(table->myHand().empty() || table->myHand().front()->superview() == nullptr);
}

// The card the user eats joins his hand as a new card view, which stands where
// every card view is made, at the table's middle (240, 145 on the phone); the
// hand's layout moves it in from there.
TEST_F(PhomGameFlowTest, AnEatenCardFliesIntoTheHandFromTheTablesMiddle)
{
    joinTable();
    startGame(kDeal);
    deliver(moveReply(kAn, kMe, k9Suit0, 0), [&] { return table->isEatCard(); });
    tapCard(28);
    tapCard(24);
    driver.tapAt(onScreen(table->firedCards(3).back()->center()));
    driver.runUntilIdle();
    ASSERT_EQ(requestPayload(PhomNewService::CS_EAT_CARD), (Ids { 2, 5, k9Suit0, 28, 24 }));
    // Where the view stands when the hand first holds it.
    std::optional<platform::Point> made;
    deliver(tableReply(PhomNewMessageHandler::SC_EAT_CARD).int32(kAn), [&] {
        if (contains(handIds(), k9Suit0) && !made)
            made = handCard(k9Suit0)->presentation().center;
        return made.has_value();
    });
    auto eaten = handCard(k9Suit0);
    ASSERT_TRUE(eaten && made);
    EXPECT_EQ(*made, (platform::Point { 240, 145 }));
    driver.advance(1.0);
    EXPECT_EQ(eaten->presentation().center, eaten->center());
    EXPECT_EQ(eaten->center().y, 280);
}

// A skip hands the turn on with its clock's first tick at once: a turn of no
// seconds is over before the skip's step returns.
TEST_F(PhomGameFlowTest, ASkipsTurnTicksAtOnce)
{
    joinTable();
    startGame(kDeal, kAn, 0);
    driver.advance(1.0);
    table->onSkipPlayer(kCuong, kAn);
    EXPECT_EQ(table->dieTime(), 0);
}

// A turn that names nobody (id -1) leaves the turn bar as it stands, running on
// or hidden, while the turn's clock starts as for anyone's turn.
TEST_F(PhomGameFlowTest, ATurnOfNobodyLeavesTheBarAsItStandsAndStartsTheClock)
{
    joinTable();
    startGame(kDeal, -1, 20);
    EXPECT_TRUE(table->progressTimer()->isHidden());
    EXPECT_GT(table->dieTime(), 0);

    deliver(moveReply(kCuong, kAn, k9Suit0, 0), [&] { return table->currentPlayer() == kAn; });
    EXPECT_FALSE(table->progressTimer()->isHidden());
    EXPECT_FLOAT_EQ(table->limitProgress(), 1.0f);
    const int64_t anDies = table->dieTime();
    driver.advance(5.0);
    const float leftOfAnsTurn = table->limitProgress();
    EXPECT_NEAR(leftOfAnsTurn, 0.75f, 0.01f);

    deliver(moveReply(kAn, -1, k2Suit3, 0), [&] { return table->currentPlayer() == -1; });
    EXPECT_FALSE(table->progressTimer()->isHidden());
    EXPECT_FLOAT_EQ(table->limitProgress(), leftOfAnsTurn);
    EXPECT_EQ(table->dieTime(), anDies + 5);
    driver.advance(1.0);
    EXPECT_NEAR(table->limitProgress(), 0.70f, 0.01f);
}

// When a turn's time is over the clock picture goes and the run-down bar stays
// shown until the game stops.
TEST_F(PhomGameFlowTest, ATurnsEndKeepsTheBarShown)
{
    joinTable();
    startGame(kDeal, kAn, 2);
    driver.advance(3.5);
    EXPECT_EQ(table->dieTime(), 0);
    EXPECT_FALSE(table->progressTimer()->isHidden());
    EXPECT_TRUE(table->outletNamed("imgTimer")->isHidden());
    table->stopGame();
    EXPECT_TRUE(table->progressTimer()->isHidden());
}

// A finger that begins off the hand and crosses a card marks that card's
// place: a later drag released where no card lies drops there.
TEST_F(PhomGameFlowTest, AFingerThatCrossesTheHandMarksWhereALaterDragDrops)
{
    joinTable();
    startGame(kLooseHand);
    driver.advance(2.0);
    const Ids before = handIds();
    ASSERT_EQ(before.size(), kLooseHand.size());
    // 30 points into a card only that card lies under the finger: its left
    // neighbour ends 16 in, its right one begins 44 in.
    const auto strip = [&](size_t position) {
        const platform::Rect frame = table->myHand()[position]->frame();
        return platform::Point { frame.origin.x + 30, frame.midY() };
    };
    // Between the discard line and the hand: no card lies there.
    const platform::Point offTheHand { 240, 205 };

    driver.press(onScreen(offTheHand));
    driver.moveTo(onScreen(strip(2)));
    driver.moveTo(onScreen(offTheHand));
    driver.release(onScreen(offTheHand));
    driver.advance(1.1);
    EXPECT_EQ(handIds(), before);

    driver.press(onScreen(strip(6)));
    driver.moveTo(onScreen(offTheHand));
    driver.release(onScreen(offTheHand));
    driver.advance(1.1);
    Ids moved = before;
    moved.erase(moved.begin() + 6);
    moved.insert(moved.begin() + 2, before[6]);
    EXPECT_EQ(handIds(), moved);
}

// The hand's re-layout only shows the cards and moves them: a card being
// dragged when a server reply repaints the hand stays lifted (1.2) and at half
// opacity under the finger.
TEST_F(PhomGameFlowTest, ARepaintDuringADragLeavesTheDraggedCardLifted)
{
    joinTable();
    startGame(kLooseHand);
    deliver(moveReply(kAn, kMe, 32, 0), [&] { return table->isEatCard(); });
    driver.advance(2.0);
    const auto card = table->myHand()[5];
    const platform::Rect frame = card->frame();
    driver.press(onScreen({ frame.origin.x + 30, frame.midY() }));
    driver.moveTo(onScreen({ 240, 205 }));
    driver.advance(0.2);
    ASSERT_NEAR(card->presentation().transform.m[0], 1.2, 1e-9);
    // The drawn card comes: the hand is painted again.
    table->onGetCard(40);
    ASSERT_TRUE(contains(handIds(), 40));
    driver.advance(0.5);
    EXPECT_NEAR(card->presentation().transform.m[0], 1.2, 1e-9);
    EXPECT_NEAR(card->presentation().alpha, 0.5, 1e-9);
    EXPECT_FALSE(card->isHidden());
    driver.release(onScreen({ 240, 205 }));
    driver.advance(1.1);
    EXPECT_EQ(card->presentation().transform, platform::Transform3D::identity());
    EXPECT_EQ(card->alpha(), 1);
}

} // namespace
