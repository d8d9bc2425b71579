#include "PokerTableTest.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using Handler = PokerMessageHandler;

// Where the table puts markers, hole cards, winners' cards, amounts and seat
// titles, at phone size, and what the end of a hand leaves on it.
class PokerTablePlacesTest : public PokerTableTest {
protected:
    static constexpr int32_t kEm = 13;

    // The user at slot 0 and players at slots 3 to 6: display seats 3, 4, 5
    // and 6 (which is not drawn).
    void joinRoundTable()
    {
        Places places(9);
        places[0] = { kMe, "binh" };
        places[3] = { kAn, "an" };
        places[4] = { kCuong, "cuong" };
        places[5] = { kDung, "dung" };
        places[6] = { kEm, "em" };
        places.push_back({});
        joinTable(places);
        sendStacks({ { kMe, 1000 }, { kAn, 1000 }, { kCuong, 1000 }, { kDung, 1000 }, { kEm, 1000 } });
    }

    platform::Point avatar(int32_t seat) const { return table->seatWidgets(seat).ava->center(); }

    static bool shows(const platform::Label& label)
    {
        const double needed = label.font().sizeOf(label.text()).width;
        const auto* bubble = label.superview();
        return needed <= label.frame().size.width
            && (!bubble || label.frame().maxX() <= bubble->frame().size.width);
    }
};

TEST_F(PokerTablePlacesTest, MarkersLieOnTheAvatarsAndHoleCardsWhereEachSeatHasThem)
{
    joinRoundTable();
    // The user deals, An and Cuong post the blinds, Dung an ante.
    deliver(startReply(kMe, kAn, kCuong, 10, kDung, { { kDung, 1000 } }), [&] { return table->isStartGame(); });
    driver.advance(3.5);
    // Each marker stands on its player's avatar: the dealer 10 points left of
    // its centre, the small blind on it, the big blind 10 right, an ante 10 up.
    const auto centre = [this](int32_t seat) { return table->seatWidgets(seat).ava->center(); };
    EXPECT_EQ(table->imgDealer()->center(), (platform::Point { centre(0).x - 10, centre(0).y }));
    EXPECT_EQ(table->imgSmallBind()->center(), centre(3));
    EXPECT_EQ(table->imgBigBind()->center(), (platform::Point { centre(4).x + 10, centre(4).y }));
    EXPECT_EQ(table->seatWidgets(5).imgAnte->center(), (platform::Point { centre(5).x, centre(5).y - 10 }));

    // Each seat's cards lie at its own place, on none of the avatars or names.
    const std::pair<int32_t, platform::Point> firstCards[] = {
        { kAn, { 190, 75 } },
        { kCuong, { 310, 100 } },
        { kDung, { 315, 180 } },
    };
    for (const auto& [id, place] : firstCards) {
        SCOPED_TRACE(id);
        const auto& cards = table->seats().playing(id)->playerCards();
        EXPECT_EQ(cards[0]->center(), place);
        EXPECT_EQ(cards[1]->center(), (platform::Point { place.x + 6, place.y }));
        EXPECT_NE(cards[0]->superview(), nullptr);
        for (int32_t seat = 0; seat < 6; ++seat) {
            const auto widgets = table->seatWidgets(seat);
            for (const auto& card : cards) {
                EXPECT_FALSE(card->frame().intersects(widgets.ava->frame())) << "avatar " << seat;
                EXPECT_FALSE(card->frame().intersects(widgets.lblName->frame())) << "name " << seat;
                EXPECT_FALSE(card->frame().intersects(widgets.viePlayerMoney->frame())) << "chips " << seat;
            }
        }
    }
    // Em, at a seat not drawn, has no cards on the table, least of all over
    // the exit button at its corner.
    for (const auto& card : table->seats().playing(kEm)->playerCards())
        EXPECT_EQ(card->superview(), nullptr);
}

TEST_F(PokerTablePlacesTest, TheWinnersCardsFlyOntoHisAvatarAndSettleWithTheSecondTurned)
{
    joinRoundTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(3.5);
    deliver(showdownReply("PAIR", kCuong, 80, { 48, 49, 24, 4, 32, 48, 49 }), [&] { return table->winnerIDList().size() == 1; });
    auto result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kCuong).int32(1080);
    deliver(result, [&] { return table->winnerIDList().empty(); });
    const auto& cards = table->seats().playing(kCuong)->playerCards();
    driver.advance(0.25);
    // On his avatar (centred at 431, 88), the first 10 points left of its centre.
    ASSERT_EQ(avatar(4), (platform::Point { 431, 88 }));
    EXPECT_EQ(cards[0]->center(), (platform::Point { 421, 88 }));
    EXPECT_EQ(cards[1]->center(), (platform::Point { 431, 88 }));
    for (const auto& card : cards)
        EXPECT_NEAR(card->transform().decompose().scaleX, 1.2, 1e-9);
    driver.advance(0.8);
    const auto first = cards[0]->transform().decompose(), second = cards[1]->transform().decompose();
    EXPECT_NEAR(first.scaleX, 1.0, 1e-9);
    EXPECT_NEAR(first.rotation, 0.0, 1e-9);
    EXPECT_NEAR(second.scaleX, 1.0, 1e-9);
    EXPECT_NEAR(second.rotation, std::numbers::pi / 6, 1e-9);
    // Half a standard card, as every card of this table.
    EXPECT_EQ(cards[0]->bounds().size, (platform::Size { 30, 40 }));
}

// The next hand starts while the last one's cards still fly off the table:
// every seat is dealt all the same.
TEST_F(PokerTablePlacesTest, AHandStartedAsTheLastOnesCardsLeaveDealsEverySeat)
{
    joinRoundTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(3.5);
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    deliver(startReply(kAn, kCuong, kDung, 10, kMe), [&] { return table->isStartGame(); });
    driver.advance(3.5);
    for (int32_t id : { kMe, kAn, kCuong, kDung }) {
        SCOPED_TRACE(id);
        for (const auto& card : table->seats().playing(id)->playerCards()) {
            EXPECT_NE(card->superview(), nullptr);
            EXPECT_FALSE(card->isHidden());
            EXPECT_EQ(card->alpha(), 1.0);
        }
    }
}

// A hand that starts while the last one is still being dealt leaves that deal
// running: its steps keep flying a card every 0.3 s beside the new deal's.
TEST_F(PokerTablePlacesTest, ANewHandLeavesTheLastDealRunningOn)
{
    joinRoundTable();
    const auto flying = [&] {
        return std::ranges::count_if(table->view().subviews(), [](const auto& view) {
            auto card = std::dynamic_pointer_cast<CardViewPhom>(view);
            return card && std::abs(card->transform().decompose().scaleX - 0.5) < 1e-9;
        });
    };
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    // The last deal's steps at 0 and 0.3 s have run; its next is due at 0.6 s.
    driver.advance(0.45);
    deliver(startReply(kAn, kCuong, kDung, 10, kMe), [&] { return table->seats().playing(kMe)->playerCards()[0]->isHidden(); });
    EXPECT_EQ(flying(), 1);
    driver.advance(0.2);
    EXPECT_EQ(flying(), 2);
    driver.advance(3.0);
    EXPECT_EQ(flying(), 0);
    for (int32_t id : { kMe, kAn, kCuong, kDung }) {
        SCOPED_TRACE(id);
        for (const auto& card : table->seats().playing(id)->playerCards())
            EXPECT_FALSE(card->isHidden());
    }
}

TEST_F(PokerTablePlacesTest, TheTopSeatsGiftsStartInsideTheWindow)
{
    joinRoundTable();
    table->onShowGift(100, kCuong, kAn);
    table->onShowGift(101, kCuong, kAn);
    driver.advance(1.1);
    const auto gifts = table->giftButtonsOf(kAn);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_GE(gifts[0]->frame().minY(), 0.0);
    // Stacked downwards, one under the other.
    EXPECT_EQ(gifts[1]->center().x, gifts[0]->center().x);
    EXPECT_EQ(gifts[1]->frame().minY(), gifts[0]->frame().maxY());
}

TEST_F(PokerTablePlacesTest, AmountsOfAnyLengthShowWhole)
{
    joinRoundTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    for (int32_t amount : { 1000, 2000, 9999, 12345, 999999, 2147483647 }) {
        SCOPED_TRACE(amount);
        deliverAndSettle(moveReply(Handler::SC_SUB_POKER_RAISE, { kDung, amount, 0, kMe, 5, 3, 6 }));
        EXPECT_TRUE(shows(*table->seatWidgets(5).lblPlayerMoney)) << table->seatWidgets(5).lblPlayerMoney->text();
        deliverAndSettle(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 0, 13, 26 }, { amount }));
        EXPECT_TRUE(shows(*table->lblBot())) << table->lblBot()->text();
    }
    // A small amount after a long one: the chips' bubble is the layout's again.
    const double layoutWidth = table->seatWidgets(4).viePlayerMoney->frame().size.width;
    deliverAndSettle(moveReply(Handler::SC_SUB_POKER_RAISE, { kDung, 2147483647, 0, kMe, 5, 3, 6 }));
    deliverAndSettle(moveReply(Handler::SC_SUB_POKER_RAISE, { kDung, 50, 0, kMe, 5, 3, 6 }));
    EXPECT_EQ(table->seatWidgets(5).viePlayerMoney->frame().size.width, layoutWidth);
}

// A hand won when everybody else folded: no showdown, the results, the end.
// The results take the pot away and a player who got chips back shows his
// stack at once; the end of a hand alone leaves the pot as it is.
TEST_F(PokerTablePlacesTest, AHandWonByFoldsTakesThePotAwayAndShowsEveryNewStack)
{
    for (bool withResults : { true, false }) {
        SCOPED_TRACE(withResults ? "with results" : "without results");
        if (!table)
            joinRoundTable();
        deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
        deliverAndSettle(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 0, 13, 26 }, { 40 }));
        ASSERT_FALSE(table->vieBot()->isHidden());
        deliverAndSettle(moveReply(Handler::SC_SUB_POKER_FOLD, { kMe, 990, kAn, 5, 4, 6 }));
        if (withResults) {
            auto result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
            result.int32(kAn).int32(1030).int32(kCuong).int32(985);
            deliverAndSettle(result);
            EXPECT_TRUE(table->vieBot()->isHidden());
            EXPECT_EQ(stackAt(3), "$1030");
            EXPECT_EQ(stackAt(4), "$985");
        }
        deliver(stopReply(), [&] { return table->isGameEnd(); });
        EXPECT_EQ(table->vieBot()->isHidden(), withResults);
        driver.advance(2.5);
    }
}

// The user's stack runs out after the hand has ended: he watches, and the free
// seats offer him a place instead of an invitation.
TEST_F(PokerTablePlacesTest, AfterTheUsersStackRunsOutTheFreeSeatsOfferAPlace)
{
    joinRoundTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    ASSERT_EQ(seatTitle(1), text("VURO_invite"));
    auto over = pokerCommand(Handler::SC_SUB_POKER_OVERMONEY);
    over.int32(kMe);
    deliver(over, [&] { return table->isWatching(); });
    driver.runUntilIdle();
    // Unturned now: display seat d is slot d; slots 0, 1 and 2 are free.
    for (int32_t seat : { 0, 1, 2 })
        EXPECT_EQ(seatTitle(seat), text("VURO_sitdown")) << seat;
    for (int32_t seat : { 3, 4, 5 })
        EXPECT_EQ(seatTitle(seat), "") << seat;
}

} // namespace
