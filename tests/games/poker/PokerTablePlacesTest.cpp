#include "PokerTableTest.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <string>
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
    // Each marker stands beside its seat's turn ring, against its outer side,
    // the face, the clock and the name left clear; the ante on a corner.
    const auto frame = [this](int32_t seat) { return table->seatWidgets(seat).ava->frame(); };
    const auto ring = [this](int32_t seat) { return table->seatWidgets(seat).imgTimer->frame(); };
    const auto besideOuterSide = [&](const platform::ImageView& marker, int32_t seat) {
        const platform::Rect at = marker.frame(), ava = frame(seat);
        const bool right = ava.midX() > table->view().frame().size.width * 0.6;
        return at.minY() >= ava.minY() && at.maxY() <= ava.maxY()
            && (right ? at.minX() == ring(seat).maxX() + 2 : at.maxX() == ring(seat).minX() - 2);
    };
    EXPECT_TRUE(besideOuterSide(*table->imgDealer(), 0));
    EXPECT_TRUE(besideOuterSide(*table->imgSmallBind(), 3));
    EXPECT_TRUE(besideOuterSide(*table->imgBigBind(), 4));
    EXPECT_LT(table->imgDealer()->center().y, frame(0).midY());
    EXPECT_GT(table->imgSmallBind()->center().y, frame(3).midY());
    EXPECT_EQ(table->seatWidgets(5).imgAnte->center(), (platform::Point { frame(5).maxX(), frame(5).minY() }));
    for (const auto& marker : { table->imgDealer(), table->imgSmallBind(), table->imgBigBind() }) {
        for (int32_t seat : { 0, 3, 4 }) {
            EXPECT_FALSE(marker->frame().intersects(ring(seat))) << seat;
            EXPECT_FALSE(marker->frame().intersects(table->seatWidgets(seat).lblName->frame())) << seat;
        }
    }

    // Each seat's cards lie in front of it, on none of the avatars, names or
    // community places.
    for (int32_t id : { kAn, kCuong, kDung }) {
        SCOPED_TRACE(id);
        const auto entry = table->seats().playing(id);
        const platform::Point place = PokerView::cardPositionOfSeat(entry->playerNewSeat());
        const auto& cards = entry->playerCards();
        EXPECT_EQ(cards[0]->center(), place);
        EXPECT_EQ(cards[1]->center(), (platform::Point { place.x + 6, place.y }));
        EXPECT_NE(cards[0]->superview(), nullptr);
        for (int32_t seat = 0; seat < 6; ++seat) {
            const auto widgets = table->seatWidgets(seat);
            EXPECT_FALSE(cards[0]->frame().intersects(widgets.ava->frame())) << "avatar " << seat;
            EXPECT_FALSE(cards[0]->frame().intersects(widgets.lblName->frame())) << "name " << seat;
        }
    }
    // Em, at a seat not drawn, has no cards on the table, least of all over
    // the exit button at its corner.
    for (const auto& card : table->seats().playing(kEm)->playerCards())
        EXPECT_EQ(card->superview(), nullptr);
}

TEST_F(PokerTablePlacesTest, TheWinnersCardsGrowInFrontOfHisSeat)
{
    joinRoundTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(3.5);
    deliver(showdownReply("PAIR", kCuong, 80, { 48, 49, 24, 4, 32, 48, 49 }), [&] { return table->winnerIDList().size() == 1; });
    auto result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kCuong).int32(1080);
    deliver(result, [&] { return table->winnerIDList().empty(); });
    driver.advance(1.05);
    // Settled unturned, side by side and half over each other, the first where
    // his cards lay, on none of the avatars or names.
    const auto& cards = table->seats().playing(kCuong)->playerCards();
    const platform::Point place = PokerView::cardPositionOfSeat(4);
    EXPECT_EQ(cards[0]->center(), place);
    EXPECT_EQ(cards[1]->center().y, place.y);
    EXPECT_EQ(cards[1]->frame().size, cards[0]->frame().size);
    EXPECT_TRUE(cards[0]->frame().intersects(cards[1]->frame()));
    EXPECT_GT(cards[1]->frame().minX(), cards[0]->frame().minX() + cards[0]->frame().size.width / 3);
    for (int32_t seat = 0; seat < 6; ++seat) {
        const auto widgets = table->seatWidgets(seat);
        for (const auto& card : cards) {
            EXPECT_FALSE(card->frame().intersects(widgets.ava->frame())) << "avatar " << seat;
            EXPECT_FALSE(card->frame().intersects(widgets.lblName->frame())) << "name " << seat;
        }
    }
}

TEST_F(PokerTablePlacesTest, WinnersCardsBesideAFullBoardHideNoneOfIt)
{
    joinRoundTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(3.5);
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 4, 38, 49 }, { 40 }),
        [&] { return table->showCards().size() == 3; });
    deliver(streetReply(Handler::SC_SUB_POKER_TURN, kMe, { 24 }, { 40 }),
        [&] { return table->showCards().size() == 4; });
    deliver(streetReply(Handler::SC_SUB_POKER_RIVER, kMe, { 26 }, { 40 }),
        [&] { return table->showCards().size() == 5; });
    driver.advance(2.0);
    // The pot split between the seat above the board's end and the one level
    // with it.
    const int32_t winners[] = { kCuong, kDung };
    deliver(showdownReply("PAIR", kCuong, 20, { 4, 38, 49, 24, 26, 5, 39 }), [&] { return table->winnerIDList().size() == 1; });
    deliver(showdownReply("PAIR", kDung, 20, { 4, 38, 49, 24, 26, 50, 27 }), [&] { return table->winnerIDList().size() == 2; });
    auto result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kCuong).int32(1020).int32(kDung).int32(1020);
    deliver(result, [&] { return table->winnerIDList().size() == 1; });
    driver.advance(4.5);
    const platform::Rect felt = table->imgBoard()->frame();
    for (int32_t id : winners) {
        SCOPED_TRACE(id);
        const auto& cards = table->seats().playing(id)->playerCards();
        for (const auto& card : cards) {
            EXPECT_NE(card->cardID(), -1);
            for (const auto& shown : table->showCards())
                EXPECT_FALSE(card->frame().intersects(shown->frame())) << "board card " << shown->cardID();
            for (int32_t seat = 0; seat < 6; ++seat) {
                EXPECT_FALSE(card->frame().intersects(table->seatWidgets(seat).ava->frame())) << "avatar " << seat;
                EXPECT_FALSE(card->frame().intersects(table->seatWidgets(seat).lblName->frame())) << "name " << seat;
            }
            const platform::Rect at = card->frame();
            EXPECT_TRUE(felt.containsInclusive({ at.minX(), at.minY() }) && felt.containsInclusive({ at.maxX(), at.maxY() }));
        }
        EXPECT_EQ(cards[0]->center().y, cards[1]->center().y);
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
// The pot goes; a player who got chips back shows his stack at once.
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
        EXPECT_TRUE(table->vieBot()->isHidden());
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
