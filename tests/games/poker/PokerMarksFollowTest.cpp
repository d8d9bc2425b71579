#include "PokerTableTest.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/ui/PokerPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

// Named, not anonymous: the unity build joins this file with its neighbours.
namespace poker_marks_follow {

using Handler = PokerMessageHandler;

// The user, who deals, stands up in the middle of a hand and sits down again
// on another seat: each time the seats are drawn again, every mark the hand
// left by a player goes with him, and a player with no seat drawn has none.
class PokerMarksFollowTest : public PokerTableTest {
protected:
    // The display seat whose avatar lies nearest the view, -1 while it is hidden.
    int32_t seatBy(const platform::View* view) const
    {
        if (!view || view->isHidden() || !view->superview())
            return -1;
        int32_t nearest = -1;
        double best = std::numeric_limits<double>::max();
        for (int32_t seat = 0; seat < 6; ++seat) {
            const platform::Point a = table->seatWidgets(seat).ava->center();
            const double d = std::hypot(a.x - view->center().x, a.y - view->center().y);
            if (d < best) {
                best = d;
                nearest = seat;
            }
        }
        return nearest;
    }

    // The one display seat whose own mark of that kind shows, -1 for none
    // (-2 when several do).
    int32_t seatShowing(const std::function<std::shared_ptr<platform::ImageView>(int32_t)>& mark) const
    {
        int32_t shown = -1;
        for (int32_t seat = 0; seat < 6; ++seat) {
            if (!mark(seat)->isHidden())
                shown = shown == -1 ? seat : -2;
        }
        return shown;
    }

    struct Mark {
        const char* name;
        std::function<int32_t()> seat;
        // Where it lies: seated at slot 2, watching, seated again at slot 1.
        std::array<int32_t, 3> expected;
    };

    void expectMarks(const std::vector<Mark>& marks, size_t moment)
    {
        for (const auto& mark : marks)
            EXPECT_EQ(mark.seat(), mark.expected[moment]) << mark.name;
    }
};

TEST_F(PokerMarksFollowTest, TheMarksOfAHandStayByTheirPlayersWhenTheUserStandsUpAndSitsDownAgain)
{
    // The user at slot 2, An at 3, Cuong at 4, Dung at 5; one free watcher's place.
    Places places(9);
    places[2] = { kMe, "binh" };
    places[3] = { kAn, "an" };
    places[4] = { kCuong, "cuong" };
    places[5] = { kDung, "dung" };
    places.push_back({});
    joinTable(places);
    sendStacks({ { kMe, 1000 }, { kAn, 1000 }, { kCuong, 1000 }, { kDung, 1000 } });
    // The user deals, An and Cuong post the blinds, Dung an ante and acts first;
    // An hands Cuong a gift.
    deliver(startReply(kMe, kAn, kCuong, 10, kDung, { { kDung, 0 } }), [&] { return table->isStartGame(); });
    driver.advance(3.0);
    table->onShowGift(5, kAn, kCuong);
    driver.advance(1.1);

    const auto& views = *table;
    const std::vector<Mark> marks {
        { "dealer", [&] { return seatBy(views.imgDealer().get()); }, { 0, -1, 0 } },
        { "small blind", [&] { return seatBy(views.imgSmallBind().get()); }, { 1, 3, 2 } },
        { "big blind", [&] { return seatBy(views.imgBigBind().get()); }, { 2, 4, 3 } },
        { "ante", [&] { return seatShowing([&](int32_t s) { return views.seatWidgets(s).imgAnte; }); }, { 3, 5, 4 } },
        { "turn ring", [&] { return seatShowing([&](int32_t s) { return views.seatWidgets(s).imgTimer; }); },
            { 3, 5, 4 } },
        { "gift", [&] { return seatBy(views.giftButtonsOf(kCuong).at(0).get()); }, { 2, 4, 3 } },
    };
    expectMarks(marks, 0);

    // The user stands up: he watches, and the seats are drawn by slot.
    auto standUp = pokerCommand(Handler::SC_SUB_POKER_STANDUP);
    standUp.int32(kMe).int32(-1).byte(2);
    deliver(standUp, [&] { return table->isWatching(); });
    ASSERT_EQ(nameAt(3), "an");
    expectMarks(marks, 1);

    // He sits down again at slot 1: his seat is drawn at the bottom again.
    auto sit = pokerCommand(Handler::SC_SUB_POKER_SIT);
    sit.int32(kMe).byte(1);
    deliver(sit, [&] { return table->seats().isSeated(kMe); });
    ASSERT_EQ(nameAt(2), "an");
    expectMarks(marks, 2);
}

TEST_F(PokerMarksFollowTest, AWatchersSitMovesThePlayersCardsWithThem)
{
    // The user watches a hand under way: An at slot 3, Cuong at 4, Dung at 5.
    Places places(9);
    places[3] = { kAn, "an" };
    places[4] = { kCuong, "cuong" };
    places[5] = { kDung, "dung" };
    places.push_back({ kMe, "binh" });
    places.push_back({});
    joinTable(places);
    ReplyBytes playing(Handler::SC_MOVE);
    playing.byte(Handler::SC_SUB_POKER_PLAYING).byte(kRoom).byte(kBoard).int32(kCuong).byte(3).byte(0).byte(13).byte(26);
    playing.int32(kAn).int32(900).int32(40).int32(kCuong).int32(900).int32(40).int32(kDung).int32(900).int32(40);
    deliver(playing, [&] { return table->showCards().size() == 3; });
    const auto firstCardAt = [&](int32_t id) {
        const auto& card = table->seats().playing(id)->playerCards()[0];
        return card->superview() ? card->center() : platform::Point { -1, -1 };
    };
    EXPECT_EQ(firstCardAt(kAn), PokerView::cardPositionOfSeat(3));

    // He sits at slot 1: An is drawn at display seat 2, Cuong at 3, Dung at 4.
    auto sit = pokerCommand(Handler::SC_SUB_POKER_SIT);
    sit.int32(kMe).byte(1);
    deliver(sit, [&] { return table->seats().isSeated(kMe); });
    EXPECT_EQ(firstCardAt(kAn), PokerView::cardPositionOfSeat(2));
    EXPECT_EQ(firstCardAt(kCuong), PokerView::cardPositionOfSeat(3));
    EXPECT_EQ(firstCardAt(kDung), PokerView::cardPositionOfSeat(4));
}

// The user at slot 2, Cuong at slot 7 (drawn at display seat 5) with a hand
// dealt. The user stands up: watching, he sees the seats by slot, and Cuong's
// slot 7 is not drawn, so his cards leave the table; the user sits at slot 2
// again: Cuong is drawn at seat 5 and his cards are back at its place, as are
// An's, which stayed on the table all along.
TEST_F(PokerMarksFollowTest, APlayersCardsComeBackWhenHisSeatIsDrawnAgain)
{
    Places places(9);
    places[2] = { kMe, "binh" };
    places[3] = { kAn, "an" };
    places[7] = { kCuong, "cuong" };
    places.push_back({});
    joinTable(places);
    sendStacks({ { kMe, 1000 }, { kAn, 1000 }, { kCuong, 1000 } });
    deliver(startReply(kMe, kAn, kCuong, 10, kAn), [&] { return table->isStartGame(); });
    driver.advance(3.0);
    const auto onTable = [&](int32_t id, int32_t seat) {
        const platform::Point place = PokerView::cardPositionOfSeat(seat);
        const auto& cards = table->seats().playing(id)->playerCards();
        for (size_t i = 0; i < cards.size(); ++i) {
            if (!cards[i]->superview() || cards[i]->isHidden() || cards[i]->alpha() < 1)
                return false;
            if (cards[i]->center() != platform::Point { place.x + 6.0 * double(i), place.y })
                return false;
        }
        return true;
    };
    ASSERT_TRUE(onTable(kCuong, 5));
    ASSERT_TRUE(onTable(kAn, 1));

    auto standUp = pokerCommand(Handler::SC_SUB_POKER_STANDUP);
    standUp.int32(kMe).int32(-1).byte(2);
    deliver(standUp, [&] { return table->isWatching(); });
    driver.advance(1.0);
    for (const auto& card : table->seats().playing(kCuong)->playerCards())
        EXPECT_EQ(card->superview(), nullptr);
    EXPECT_TRUE(onTable(kAn, 3));

    auto sit = pokerCommand(Handler::SC_SUB_POKER_SIT);
    sit.int32(kMe).byte(2);
    deliver(sit, [&] { return table->seats().isSeated(kMe); });
    driver.advance(1.0);
    EXPECT_TRUE(onTable(kCuong, 5));
    EXPECT_TRUE(onTable(kAn, 1));
}

} // namespace poker_marks_follow
