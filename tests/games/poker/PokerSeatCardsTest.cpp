#include "PokerFullTableTest.h"

#include "app/ui/CustomLabel.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/poker/ui/PokerPlayer.h"
#include "games/poker/ui/PokerTableTalk.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Named, not anonymous: the unity build joins this file with its neighbours.
namespace poker_seat_cards {

using Handler = PokerMessageHandler;
using Idiom = platform::Device::Idiom;

// A card as it is drawn, turned and scaled: its four corners, in order round it.
using Corners = std::array<platform::Point, 4>;

Corners cornersOf(const platform::View& card)
{
    const platform::Size size = card.bounds().size;
    const platform::AffineTransform turn = card.transform();
    const platform::Point origin = turn.apply(platform::Point { 0, 0 });
    const platform::Point centre = card.center();
    const double xs[] = { -0.5, 0.5, 0.5, -0.5 };
    const double ys[] = { -0.5, -0.5, 0.5, 0.5 };
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const platform::Point p = turn.apply(platform::Point { xs[i] * size.width, ys[i] * size.height });
        corners[i] = { centre.x + p.x - origin.x, centre.y + p.y - origin.y };
    }
    return corners;
}

Corners cornersOf(const platform::Rect& r)
{
    return { { { r.minX(), r.minY() }, { r.maxX(), r.minY() }, { r.maxX(), r.maxY() }, { r.minX(), r.maxY() } } };
}

// Two convex shapes overlap unless some side of one separates them (touching
// is no overlap).
bool overlap(const Corners& a, const Corners& b)
{
    const auto separates = [&](platform::Point axis) {
        const auto span = [&](const Corners& shape) {
            double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
            for (const auto& p : shape) {
                low = std::min(low, p.x * axis.x + p.y * axis.y);
                high = std::max(high, p.x * axis.x + p.y * axis.y);
            }
            return std::pair { low, high };
        };
        const auto [aLow, aHigh] = span(a);
        const auto [bLow, bHigh] = span(b);
        return aHigh <= bLow + 1e-9 || bHigh <= aLow + 1e-9;
    };
    for (const Corners* shape : { &a, &b })
        for (size_t i = 0; i < 2; ++i) {
            const platform::Point edge { (*shape)[i + 1].x - (*shape)[i].x, (*shape)[i + 1].y - (*shape)[i].y };
            if (separates({ -edge.y, edge.x }))
                return false;
        }
    return true;
}

bool covers(const Corners& card, platform::Point p)
{
    int sign = 0;
    for (size_t i = 0; i < card.size(); ++i) {
        const platform::Point a = card[i], b = card[(i + 1) % card.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign)
            return false;
        sign = side;
    }
    return true;
}

double gapBetween(const platform::Rect& a, const platform::Rect& b)
{
    const double dx = std::max({ 0.0, a.minX() - b.maxX(), b.minX() - a.maxX() });
    const double dy = std::max({ 0.0, a.minY() - b.maxY(), b.minY() - a.maxY() });
    return std::hypot(dx, dy);
}

// Whose cards lie where, at both sizes: the six display seats each taken, the
// cards dealt, then each player in turn shown as a winner.
class PokerSeatCardsTest : public PokerFullTableTest {
protected:
    platform::Rect avatar(int32_t seat) const { return table->seatWidgets(seat).ava->frame(); }
    // The name and the stack under (or beside) the avatar.
    std::vector<platform::Rect> plate(int32_t seat) const
    {
        const auto widgets = table->seatWidgets(seat);
        return { widgets.lblName->frame(), widgets.lblPlayerStack->frame() };
    }
    const PokerPlayer::Cards& cardsAt(int32_t seat) const
    {
        return table->seats().playing(kSeated[size_t(seat)])->playerCards();
    }

    bool inWindow(const platform::View& card) const
    {
        const platform::Rect window = table->view().bounds();
        return std::ranges::all_of(cornersOf(card), [&](platform::Point p) {
            return p.x >= window.minX() && p.x <= window.maxX() && p.y >= window.minY() && p.y <= window.maxY();
        });
    }
    // What of the table a card of `seat` lies on: other seats' avatars and plates
    // and its own plate; its own avatar too unless `ownAvatar` lets it.
    std::vector<std::string> coveredBy(const platform::View& card, int32_t seat, bool ownAvatar) const
    {
        std::vector<std::string> covered;
        const Corners corners = cornersOf(card);
        for (int32_t other = 0; other < 6; ++other) {
            if ((other != seat || !ownAvatar) && overlap(corners, cornersOf(avatar(other))))
                covered.push_back("avatar " + std::to_string(other));
            for (const auto& part : plate(other))
                if (overlap(corners, cornersOf(part)))
                    covered.push_back("plate " + std::to_string(other));
        }
        return covered;
    }
};

TEST_P(PokerSeatCardsTest, EachSeatsHoleCardsLieBesideItsAvatarAndOnNoSeat)
{
    joinFullTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(4.5);
    for (int32_t seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE("display seat " + std::to_string(seat));
        double nearest = std::numeric_limits<double>::max();
        for (const auto& card : cardsAt(seat)) {
            ASSERT_NE(card->superview(), nullptr);
            EXPECT_TRUE(inWindow(*card));
            EXPECT_EQ(coveredBy(*card, seat, false), std::vector<std::string> {});
            nearest = std::min(nearest, gapBetween(card->frame(), avatar(seat)));
        }
        // Near enough to be plainly the seat's: within an avatar's width of it.
        EXPECT_LE(nearest, avatar(seat).width());
    }
}

TEST_P(PokerSeatCardsTest, AWinnersCardsLandOnHisAvatarsEdgeWithHisFaceAndNameInSight)
{
    joinFullTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(4.5);
    for (int32_t id : kSeated) {
        const size_t before = table->winnerIDList().size();
        deliver(showdownReply("PAIR", id, 50, { 0, 1, 20, 30, 40, 2, 3 }),
            [&] { return table->winnerIDList().size() == before + 1; });
    }
    auto result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kMe).int32(1050);
    deliver(result, [&] { return table->winnerIDList().size() == kSeated.size() - 1; });
    // One winner every 2 s, display seat 0 first.
    for (int32_t seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE("display seat " + std::to_string(seat));
        // Grown to their largest, then settled, the second turned.
        driver.advance(0.5);
        for (const auto& card : cardsAt(seat))
            EXPECT_TRUE(inWindow(*card));
        driver.advance(0.55);
        const platform::Rect face = avatar(seat);
        int shown = 0, samples = 0;
        bool centreShown = true;
        for (double y = face.minY() + 0.5; y < face.maxY(); y += 1.0)
            for (double x = face.minX() + 0.5; x < face.maxX(); x += 1.0) {
                const bool hidden = std::ranges::any_of(cardsAt(seat), [&](const auto& card) {
                    return covers(cornersOf(*card), { x, y });
                });
                shown += hidden ? 0 : 1;
                ++samples;
            }
        for (const auto& card : cardsAt(seat)) {
            EXPECT_TRUE(inWindow(*card));
            EXPECT_EQ(coveredBy(*card, seat, true), std::vector<std::string> {});
            centreShown = centreShown && !covers(cornersOf(*card), { face.midX(), face.midY() });
        }
        // On the avatar's edge: part of it under the cards, his face clear.
        EXPECT_LT(shown, samples);
        EXPECT_GE(shown * 3, samples * 2);
        EXPECT_TRUE(centreShown);
        driver.advance(0.95);
    }
}

// Two long notices queued while another shows are told together, joined:
// the bubble wraps them and stays inside the window, off every seat and off
// the cards.
TEST_P(PokerSeatCardsTest, ALongJoinedNoticeWrapsInsideTheWindowAndOffTheSeats)
{
    joinFullTable({ "Bình", "Nguyễn Thị Hoa Mai", "cuong", "dung", "Trần Minh Đức", "giang" });
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(4.5);
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 48, 24, 4 }, { 100 }), [&] { return table->showCards().size() == 3; });
    deliver(streetReply(Handler::SC_SUB_POKER_TURN, kMe, { 32 }, { 100 }), [&] { return table->showCards().size() == 4; });
    deliver(streetReply(Handler::SC_SUB_POKER_RIVER, kMe, { 49 }, { 100 }), [&] { return table->showCards().size() == 5; });
    driver.advance(1.0);
    // The side seats on the notice's row have folded: their cards are gone.
    deliver(moveReply(Handler::SC_SUB_POKER_FOLD, { kSeated[1], 900, kSeated[5], 5, 4, 6 }),
        [&] { return table->nowPlaying() == kSeated[5]; });
    deliver(moveReply(Handler::SC_SUB_POKER_FOLD, { kSeated[5], 900, kMe, 5, 4, 6 }),
        [&] { return table->nowPlaying() == kMe; });
    driver.advance(1.1);
    deliver(ReplyBytes(LobbyCommand::SC_BUZZ).utf("dung").utf("nhanh lên"), [&] { return !noticeText().empty(); });
    const auto waiting = [this](const std::string& name) {
        return table->chatPlayers()[PokerTableTalk::kNoticeSlot].find(name) != std::string::npos;
    };
    deliver(ReplyBytes(LobbyCommand::SC_BUZZ).utf("Nguyễn Thị Hoa Mai").utf("nhanh lên nào"),
        [&] { return waiting("Nguyễn Thị Hoa Mai"); });
    deliver(ReplyBytes(LobbyCommand::SC_BUZZ).utf("Trần Minh Đức").utf("đến lượt bạn rồi"),
        [&] { return waiting("Trần Minh Đức"); });
    driver.advance(4.05);
    const std::string told = noticeText();
    EXPECT_NE(told.find("Nguyễn Thị Hoa Mai"), std::string::npos) << told;
    EXPECT_NE(told.find(", "), std::string::npos) << told;
    EXPECT_NE(told.find("Trần Minh Đức"), std::string::npos) << told;

    const auto& bubble = *table->chat4();
    const platform::Rect window = table->view().bounds();
    const auto offTheSeats = [&](const platform::Rect& r) {
        std::vector<std::string> covered;
        for (int32_t seat = 0; seat < 6; ++seat) {
            if (overlap(cornersOf(r), cornersOf(avatar(seat))))
                covered.push_back("avatar " + std::to_string(seat));
            for (const auto& part : plate(seat))
                if (overlap(cornersOf(r), cornersOf(part)))
                    covered.push_back("plate " + std::to_string(seat));
        }
        return covered;
    };
    const auto inside = [](const platform::Rect& outer, const platform::Rect& r) {
        return r.minX() >= outer.minX() && r.maxX() <= outer.maxX() && r.minY() >= outer.minY()
            && r.maxY() <= outer.maxY();
    };
    const platform::Rect frame = bubble.frame();
    EXPECT_TRUE(inside(window, frame)) << frame.minX() << ".." << frame.maxX();
    EXPECT_EQ(offTheSeats(frame), std::vector<std::string> {});
    for (const auto& card : table->showCards())
        EXPECT_FALSE(overlap(cornersOf(*card), cornersOf(frame))) << "board card " << card->cardID();
    for (int32_t seat = 0; seat < 6; ++seat)
        for (const auto& card : cardsAt(seat))
            EXPECT_FALSE(card->superview() && overlap(cornersOf(*card), cornersOf(frame))) << "cards of seat " << seat;
    int lines = 0;
    for (const auto& child : bubble.subviews()) {
        auto line = std::dynamic_pointer_cast<CustomLabel>(child);
        if (!line || line->isHidden() || line->text().empty())
            continue;
        ++lines;
        SCOPED_TRACE(line->text());
        const platform::Rect shown = line->convertRectTo(line->bounds(), &table->view());
        EXPECT_TRUE(inside(bubble.bounds(), line->frame()));
        EXPECT_TRUE(inside(window, shown));
        EXPECT_EQ(offTheSeats(shown), std::vector<std::string> {});
        EXPECT_LE(line->drawnWidth(), line->bounds().width());
    }
    EXPECT_GE(lines, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PokerSeatCardsTest, testing::Values(Idiom::Phone, Idiom::Pad),
    [](const testing::TestParamInfo<Idiom>& info) { return info.param == Idiom::Phone ? "Phone" : "Tablet"; });

} // namespace poker_seat_cards
