/*
 * Checks how the Ba cây table copes with awkward input and timing: hands that throw when copied,
 * short or out-of-range seat data, starts and joins that interrupt a deal, a newcomer in mid-deal,
 * and kicks that arrive in different navigation states. Most tests seat the user through
 * joinBaiCao, feed server replies with deliver, which runs the main loop until a condition holds,
 * and then inspect the table. The deal runs on the manual clock, so a test stops inside it with a
 * short advance or finishes it with waitForDeal. The hand-copy and deal-cursor tests exercise
 * their classes directly, with no server reply.
 */
#include "BaiCaoTableTest.h"

#include "app/UIController.h"
#include "games/common/ui/BetGameEvents.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/ui/DealCursor.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/NavigationController.h"
#include "support/LogCapture.h"
#include "platform/foundation/NamedException.h"

#include <algorithm>
#include <vector>

namespace {

// A hand whose copy fails, as a copy that runs out of memory would.
struct UncopiableHand {
    // Declaring the copy constructor suppresses the implicit default one, which the vector of
    // hands below needs. It also leaves the type without a move constructor, so moving a hand
    // copies it and throws too.
    UncopiableHand() = default;
    UncopiableHand(const UncopiableHand&) { throw platform::NamedException("HandCopyException", "no copy"); }
};

class UncopiableHandScreen {
public:
    virtual ~UncopiableHandScreen() = default;
    virtual void showCardsWithPlayers(int32_t count, const std::vector<UncopiableHand>& hands) = 0;
    virtual void playingWithInterval(int8_t interval, int32_t count, const std::vector<UncopiableHand>& hands) = 0;
};

class UncopiableHandEvents : public BetGameEvents<UncopiableHandScreen, UncopiableHand> {
public:
    UncopiableHandEvents() : BetGameEvents(11) { }
};

TEST(BaiCaoGameOverCopyTest, AGameOverWhoseHandsCannotBeCopiedLogsExceptionColonAndTheName)
{
    testing_support::LogCapture log;
    UncopiableHandEvents events;
    // The sized constructor builds both hands in place, so nothing throws until the event code
    // copies them.
    const std::vector<UncopiableHand> hands(2);
    EXPECT_NO_THROW(events.onStopGameWithRoomId(1, 2, 2, hands));
    EXPECT_TRUE(log.contains("Exception: HandCopyException"));
}

class BaiCaoFaultsTest : public BaiCaoTableTest {
protected:
    ReplyBytes someoneJoins(int8_t seat, int32_t id, const std::string& name)
    {
        // The seat is the server's number, not the place on screen. With the user at server seat
        // 1, server seat 3 is drawn at place 2, because places count round from the user.
        return std::move(ReplyBytes(LobbyCommand::SC_SOMEONE_JOINBOARD).byte(seat).int32(id).utf(name).int64(800).int16(1).int32(5));
    }
    // Whether every card of every hand lies where the deal puts it.
    bool everyCardDealt() const
    {
        for (int32_t seat = 0; seat < 4; ++seat) {
            for (const auto& card : baiCao->cardsAtSeat(seat)) {
                // This rejects a card that has another parent or is still centred at (240, 129);
                // it does not compare exact places. A seat without cards passes.
                if (card->superview() != &baiCao->view() || card->center() == platform::Point { 240, 129 })
                    return false;
            }
        }
        return true;
    }
};

TEST_F(BaiCaoFaultsTest, AJoinReplyOfFewerThanFourSeatsIsPaddedAndASeatByteOutsideTheTableIsIgnored)
{
    // Only two seats are sent, so the table must fill the other two with records whose id is -1.
    joinBaiCao(kAn, { { kAn, "an", false }, { kMe, "binh", false } });
    ASSERT_EQ(baiCao->players().size(), 4u);
    EXPECT_EQ(baiCao->players()[2]->IDDB(), -1);
    EXPECT_EQ(baiCao->players()[3]->IDDB(), -1);
    // An sits at server seat 0 and the user at 1, so An appears at (0 - 1 + 4) % 4 = 3.
    EXPECT_EQ(baiCao->lblName(3)->text(), "an");

    struct Case {
        int8_t seat;
        bool seated;
    };
    // The cases cover both sides of the valid range 0 to 3. The valid seat comes last, so the
    // rejected joins are tried while the chair is still empty.
    for (const Case c : { Case { 7, false }, Case { -1, false }, Case { 4, false }, Case { 3, true } }) {
        // The cast makes the trace print a number; an int8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(c.seat));
        if (c.seated) {
            deliver(someoneJoins(c.seat, 30, "dung"), [&] { return baiCao->lblName(2)->text() == "dung"; });
        } else {
            deliverIgnored(someoneJoins(c.seat, 30, "dung"));
            EXPECT_TRUE(log.contains("a player joining at seat " + std::to_string(c.seat))) << logText();
        }
        EXPECT_EQ(baiCao->players().size(), 4u);
    }
}

TEST_F(BaiCaoFaultsTest, ANewStartRestartsTheDealAndAResetDropsTheDealUnderWay)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isDealing(); });
    // This is long enough for exactly three of the nine cards, which leaves the deal under way for
    // the second start.
    driver.advance(0.31);
    // A copy of the list, so it still names the first three cards after the restart adds more.
    const auto dealtBefore = baiCao->cardsOnTable();
    ASSERT_EQ(dealtBefore.size(), 3u);
    // A second start in the middle of the deal deals the new hands whole; the
    // cards dealt before stay where they lie until the table is cleared.
    deliver(startReply({ 1, 2, 3 }), [&] { return baiCao->cardsAtSeat(0)[0]->cardID() == 1; });
    waitForDeal();
    EXPECT_TRUE(everyCardDealt());
    // Three players with three cards each give 9, plus the 3 left from the interrupted deal, 12 in
    // all.
    EXPECT_EQ(baiCao->cardsOnTable().size(), 9u + dealtBefore.size());
    for (const auto& card : dealtBefore)
        EXPECT_EQ(card->superview(), &baiCao->view());

    // A join in the middle of a deal leaves no step behind.
    deliver(startReply({ 5, 6, 7 }), [&] { return baiCao->cardsAtSeat(0)[0]->cardID() == 5; });
    driver.advance(0.2);
    ASSERT_TRUE(baiCao->isDealing());
    server.send(joinReply(kAn, usualSeats()).received());
    ASSERT_TRUE(waitUntil([&] { return !baiCao->isStartGame() && baiCao->cardsOnTable().empty(); }));
    EXPECT_FALSE(baiCao->isDealing());
    // A deal step that survived the join would put a card on the table during these two seconds.
    driver.advance(2.0);
    EXPECT_TRUE(baiCao->cardsOnTable().empty());
}

// Each dealt card is put just below the system bubble chat4; the deal moves
// none of the table's other widgets (only the bubble of the seat dealt to is
// brought to the front).
TEST_F(BaiCaoFaultsTest, EachDealtCardLiesBelowTheSystemBubbleAndTheWidgetsKeepTheirOrder)
{
    joinBaiCao();
    // Lists the table's direct children in drawing order, without cards and chat bubbles, since
    // the deal adds the former and may reorder the latter.
    const auto widgets = [&] {
        std::vector<const platform::View*> order;
        for (const auto& view : baiCao->view().subviews()) {
            bool bubble = false;
            for (int32_t seat = 0; seat <= 4; ++seat)
                bubble = bubble || view == baiCao->chatBubble(seat);
            if (!bubble && !dynamic_cast<const BCCardView*>(view.get()))
                order.push_back(view.get());
        }
        return order;
    };
    const auto before = widgets();
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isDealing(); });
    waitForDeal();
    EXPECT_EQ(widgets(), before);
    const auto& views = baiCao->view().subviews();
    const auto indexOf = [&](const platform::View* view) {
        // The result is a position among the subviews, where a larger index is drawn further in
        // front.
        return std::find_if(views.begin(), views.end(), [&](const auto& each) { return each.get() == view; }) - views.begin();
    };
    const auto system = indexOf(baiCao->chatBubble(4).get());
    ASSERT_EQ(baiCao->cardsOnTable().size(), 9u);
    for (const auto& card : baiCao->cardsOnTable())
        EXPECT_LT(indexOf(card.get()), system);
    // Each card goes in directly beneath the system bubble and pushes earlier ones further from
    // it, so the last card dealt is its immediate neighbour.
    EXPECT_EQ(indexOf(baiCao->cardsOnTable().back().get()), system - 1);
}

TEST_F(BaiCaoFaultsTest, APlayerWhoSitsDownDuringTheDealHasNoCardsAndIsSkipped)
{
    joinBaiCao();
    deliver(startReply({ 17, 4, 30 }), [&] { return baiCao->isDealing(); });
    // Server seat 2 is the empty chair, shown at place 1. The hands were fixed at the start, so
    // the total stays at 9.
    deliver(someoneJoins(2, 30, "dung"), [&] { return baiCao->lblName(1)->text() == "dung"; });
    waitForDeal();
    EXPECT_TRUE(baiCao->cardsAtSeat(1).empty());
    EXPECT_TRUE(everyCardDealt());
    EXPECT_EQ(baiCao->cardsOnTable().size(), 9u);
    // At the end the newcomer shows nothing; the others show their hands.
    deliver(stopReply({ { 30, { 1, 2, 3 } }, { kAn, { 8, 9, 10 } } }), [&] { return baiCao->isGameEnd(); });
    EXPECT_TRUE(baiCao->cardsAtSeat(1).empty());
    EXPECT_TRUE(baiCao->cardsAtSeat(3)[2]->showsFace());
}

TEST_F(BaiCaoFaultsTest, TheDealCursorGoesRoundEverySeatOncePerPassAndStartsAgainAfterwards)
{
    // Passes run from 2 down to 0 over four seats, giving 12 stops. The fifth stop, index 4, is
    // seat 0 again on pass 1.
    DealCursor down(2, 0);
    std::vector<std::pair<int32_t, int32_t>> visited;
    // The starting position is itself a stop, so it is recorded before the first advance. The
    // advance that returns false also puts the cursor back at its start.
    do
        visited.emplace_back(down.seat(), down.pass());
    while (down.advance());
    ASSERT_EQ(visited.size(), 12u);
    EXPECT_EQ(visited.front(), (std::pair<int32_t, int32_t> { 0, 2 }));
    EXPECT_EQ(visited[4], (std::pair<int32_t, int32_t> { 0, 1 }));
    EXPECT_EQ(visited.back(), (std::pair<int32_t, int32_t> { 3, 0 }));
    EXPECT_EQ(down.seat(), 0);
    EXPECT_EQ(down.pass(), 2);

    DealCursor up(0, 1);
    // Counting starts at 1 for the starting position; two passes over four seats make 8.
    int steps = 1;
    while (up.advance())
        ++steps;
    EXPECT_EQ(steps, 8);
}

TEST_F(BaiCaoFaultsTest, AKickOfTheUserPopsTheTableOrWhatLiesAboveItAndNothingWhenTheTableIsGone)
{
    joinBaiCao();
    auto* navigation = driver.navigation();
    ASSERT_TRUE(navigation);
    // The table is on top here, so this counts the screens beneath it, the depth expected after
    // the kick.
    const auto below = navigation->viewControllers().size() - 1;

    // Another player's kick only empties his seat.
    deliver(kickReply(kCuong), [&] { return baiCao->lblName(2)->text().empty(); });
    EXPECT_EQ(driver.topScreen(), baiCao);

    // With the mailbox over the table the kick goes back beneath the table.
    baiCao->clickMailBox();
    driver.advance(1.0);
    deliver(kickReply(kMe), [&] { return driver.visibleAlert() != nullptr; });
    driver.advance(1.0);
    EXPECT_EQ(navigation->viewControllers().size(), below);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_youAreKicked"));
    // The alert must be dismissed first, or the next wait for a visible alert would be met by this
    // old one.
    driver.tapAlertButton(driver.alertButtonTitles().front());

    // The table is no longer on the stack: nothing is popped, the dialog still shows.
    const auto stackBefore = driver.navigationStack();
    deliver(kickReply(kMe), [&] { return driver.visibleAlert() != nullptr; });
    driver.advance(1.0);
    EXPECT_EQ(driver.navigationStack(), stackBefore);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_youAreKicked"));
}

} // namespace
