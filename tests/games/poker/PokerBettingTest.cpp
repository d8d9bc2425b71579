#include "PokerTableTest.h"

#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/network/PokerService.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/View.h"

#include <string>
#include <vector>

namespace {

using Handler = PokerMessageHandler;

class PokerBettingTest : public PokerTableTest {
protected:
    // The seated table (the user at the bottom, An, Cuong; Dung not drawn) with
    // a small blind of 10, the user holding `myStack`.
    void startHand(int32_t small, int32_t big, int32_t first, int32_t myStack = 1000)
    {
        if (!table)
            joinTable(seatedTable());
        sendStacks({ { kAn, 1000 }, { kDung, 500 }, { kMe, myStack }, { kCuong, 2000 } });
        deliver(startReply(kAn, small, big, 10, first), [&] { return table->isStartGame(); });
        driver.advance(3.0);
    }

    // The user's turn comes with this reply.
    void toMe(const ReplyBytes& reply)
    {
        deliver(reply, [&] { return table->nowPlaying() == kMe && !shownActions().empty(); });
    }

    static Bytes withAmount(Bytes head, int32_t amount)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            head.push_back(static_cast<uint8_t>(uint32_t(amount) >> shift));
        return head;
    }
};

// The first tap on the bet or raise button opens the slider at the least the
// server takes as a raise: the amount to call and the minimum raise (the big
// blind, or the last raise of the round when larger); the second tap sends it.
TEST_F(PokerBettingTest, TheSlidersLeastAmountIsTheCallPlusTheMinimumRaise)
{
    struct Case {
        const char* name;
        int32_t small, big, first, myStack;
        std::vector<ReplyBytes> toMyTurn;
        int32_t code;
        int32_t least;
        Bytes sent;
    };
    const std::vector<Case> cases {
        { "the small blind after a call", kMe, kCuong, kCuong, 1000,
            { moveReply(Handler::SC_SUB_POKER_CALL, { kCuong, 20, 1980, kMe, 5, 3, 2, 6 }) }, 2, 30,
            withAmount({ 2, 5, 2 }, 30) },
        { "after a raise of 40 the raise is 40 more than the call", kMe, kCuong, kCuong, 1000,
            { moveReply(Handler::SC_SUB_POKER_RAISE, { kCuong, 60, 1940, kMe, 5, 3, 2, 6 }) }, 2, 90,
            withAmount({ 2, 5, 2 }, 90) },
        { "a bet on the flop is at least the big blind", kMe, kCuong, kCuong, 1000,
            { moveReply(Handler::SC_SUB_POKER_CALL, { kCuong, 20, 1980, kMe, 5, 3, 2, 6 }),
                moveReply(Handler::SC_SUB_POKER_CALL, { kMe, 20, 980, kAn, 5, 3, 2, 6 }),
                streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 0, 13, 26 }, { 40 }) },
            1, 20, withAmount({ 2, 5, 1 }, 20) },
        { "a stack below the least leaves all in", kMe, kCuong, kCuong, 25,
            { moveReply(Handler::SC_SUB_POKER_RAISE, { kCuong, 60, 1940, kMe, 5, 3, 2, 6 }) }, 2, 15,
            Bytes { 2, 5, 6 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startHand(c.small, c.big, c.first, c.myStack);
        for (const auto& reply : c.toMyTurn)
            deliverAndSettle(reply);
        ASSERT_EQ(table->nowPlaying(), kMe);
        tapAction(c.code);
        EXPECT_EQ(table->sldBet()->minimumValue(), float(c.least));
        EXPECT_EQ(table->lblSliderMoney()->text(), std::to_string(c.least));
        driver.advance(0.5);
        tapAction(c.code);
        EXPECT_EQ(requestPayload(PokerService::CS_MOVE), c.sent);
        deliver(stopReply(), [&] { return table->isGameEnd(); });
        driver.advance(2.5);
    }
}

// At the start the amount to call is the start's amount, the small blind of 10,
// even for a first player who put nothing in; the slider opens at the least
// raise all the same: the big blind to call and a big blind more.
TEST_F(PokerBettingTest, TheStartsAmountToCallIsItsSmallBlindAndTheSliderOpensAtTheLeastRaise)
{
    startHand(kCuong, kAn, kMe);
    EXPECT_EQ(table->pokerMoney(), 10);
    ASSERT_EQ(shownActions(), (Ints { 2, 3, 5, 6 }));
    tapAction(2);
    EXPECT_EQ(table->sldBet()->minimumValue(), 40.0f);
    driver.advance(0.5);
    tapAction(2);
    EXPECT_EQ(requestPayload(PokerService::CS_MOVE), withAmount({ 2, 5, 2 }, 40));
}

// An amount that would be no more than a call, or that nothing offered, is
// not sent.
TEST_F(PokerBettingTest, AnAmountBelowTheLeastRaiseOrWithNothingOfferedSendsNothing)
{
    startHand(kMe, kCuong, kCuong);
    toMe(moveReply(Handler::SC_SUB_POKER_CALL, { kCuong, 20, 1980, kMe, 5, 3, 2, 6 }));
    table->sendBetRaise(10);
    table->sendBetRaise(29);
    EXPECT_FALSE(server.sentBeforeBarrier(PokerService::CS_MOVE));
    EXPECT_TRUE(log.contains("amount 29 not sent: a bet or raise adds at least 30"));

    // Once the turn has passed, even the whole stack offers nothing.
    deliverAndSettle(moveReply(Handler::SC_SUB_POKER_CALL, { kMe, 20, 980, kAn, 5, 3, 2, 6 }));
    table->sendBetRaise(2000);
    EXPECT_FALSE(server.sentBeforeBarrier(PokerService::CS_MOVE));
}

// The slider stands upright in its panel, its least amount at the bottom; the
// buttons of the actions offered show at their own places.
TEST_F(PokerBettingTest, TheSliderStandsUprightAndEachOfferedButtonKeepsItsPlace)
{
    joinTable(seatedTable());
    const auto& slider = *table->sldBet();
    EXPECT_EQ(slider.bounds().size, (platform::Size { 160, 24 }));
    EXPECT_EQ(slider.center(), (platform::Point { 20, 100 }));
    EXPECT_NEAR(slider.frame().size.width, 24, 1e-9);
    EXPECT_NEAR(slider.frame().size.height, 160, 1e-9);
    const platform::Point least = slider.transform().apply(platform::Point { -80, 0 });
    EXPECT_NEAR(least.x, 0, 1e-9);
    EXPECT_NEAR(least.y, 80, 1e-9);

    std::vector<platform::Rect> places;
    for (int32_t code = 1; code <= 6; ++code)
        places.push_back(table->actionButton(code)->frame());
    startHand(kCuong, kAn, kMe);
    // The user is on turn from the start already: wait for the reply itself.
    deliver(moveReply(Handler::SC_SUB_POKER_CALL, { kDung, 20, 480, kMe, 5, 3 }),
        [&] { return shownActions() == Ints { 3, 5 }; });
    ASSERT_EQ(shownActions(), (Ints { 3, 5 }));
    for (int32_t code : { 3, 5 })
        EXPECT_EQ(table->actionButton(code)->frame(), places[size_t(code - 1)]) << code;
}

} // namespace
