#include "PokerFullTableTest.h"

#include "app/ui/CustomLabel.h"
#include "app/ui/cellChat.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/poker/ui/PokerPlayer.h"
#include "games/poker/ui/PokerTableTalk.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/TableView.h"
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

TEST_P(PokerSeatCardsTest, EachSeatsHoleCardsLieAtItsCardPlaceAndOnNoSeat)
{
    joinFullTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(4.5);
    const bool pad = GetParam() == Idiom::Pad;
    // The first card's centre by display seat; the user's second card 10 (20)
    // to the right, the others' 6, drawn at 0.6.
    const platform::Point places[6][2] = {
        { { 255, 240 }, { 480, 580 } },
        { { 100, 180 }, { 180, 470 } },
        { { 90, 110 }, { 150, 240 } },
        { { 190, 75 }, { 410, 170 } },
        { { 310, 100 }, { 640, 210 } },
        { { 315, 180 }, { 640, 470 } },
    };
    for (int32_t seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE("display seat " + std::to_string(seat));
        const platform::Point place = places[seat][pad ? 1 : 0];
        const double step = seat == 0 ? (pad ? 20 : 10) : 6;
        const auto& cards = cardsAt(seat);
        EXPECT_EQ(cards[0]->center(), place);
        EXPECT_EQ(cards[1]->center(), (platform::Point { place.x + step, place.y }));
        for (const auto& card : cards) {
            ASSERT_NE(card->superview(), nullptr);
            EXPECT_TRUE(inWindow(*card));
            EXPECT_EQ(coveredBy(*card, seat, false), std::vector<std::string> {});
        }
    }
}

TEST_P(PokerSeatCardsTest, AWinnersCardsLandOnHisAvatarTenPointsApart)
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
        driver.advance(1.05);
        const platform::Point a = table->seatWidgets(seat).ava->center();
        EXPECT_EQ(cardsAt(seat)[0]->center(), (platform::Point { a.x - 10, a.y }));
        EXPECT_EQ(cardsAt(seat)[1]->center(), a);
        driver.advance(0.95);
    }
}

// Two long notices queued while another shows are told together, joined:
// the bubble wraps them and stays inside the window and off the board's cards.
TEST_P(PokerSeatCardsTest, ALongJoinedNoticeWrapsInsideTheWindowAndOffTheBoard)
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
    const auto inside = [](const platform::Rect& outer, const platform::Rect& r) {
        return r.minX() >= outer.minX() && r.maxX() <= outer.maxX() && r.minY() >= outer.minY()
            && r.maxY() <= outer.maxY();
    };
    const platform::Rect frame = bubble.frame();
    EXPECT_TRUE(inside(window, frame)) << frame.minX() << ".." << frame.maxX();
    for (const auto& card : table->showCards())
        EXPECT_FALSE(overlap(cornersOf(*card), cornersOf(frame))) << "board card " << card->cardID();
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
        EXPECT_LE(line->drawnWidth(), line->bounds().width());
    }
    EXPECT_GE(lines, 1);
}

// The notice is the same on both sizes: 14-point text in a bubble 50 points
// wider than it and 40 high (100 wide for a text under 50).
TEST_P(PokerSeatCardsTest, ANoticeIsFourteenPointTextFiftyWiderThanItOnBothSizes)
{
    joinFullTable();
    const std::string line = "dung: nhanh lên nào, đến lượt bạn rồi";
    deliver(ReplyBytes(LobbyCommand::SC_BUZZ).utf("dung").utf("nhanh lên nào, đến lượt bạn rồi"),
        [&] { return noticeText() == line; });
    const double w = platform::Font::systemFont(14).sizeOf(line).width;
    EXPECT_DOUBLE_EQ(table->chat4()->frame().size.width, w + 50);
    EXPECT_EQ(table->chat4()->frame().size.height, 40.0);
    for (const auto& child : table->chat4()->subviews()) {
        if (auto label = std::dynamic_pointer_cast<CustomLabel>(child); label && !label->isHidden()) {
            EXPECT_EQ(label->font().pointSize(), 14.0);
            EXPECT_EQ(label->frame().size.height, 20.0);
        }
    }
    driver.advance(4.1);
    deliver(ReplyBytes(LobbyCommand::SC_BUZZ).utf("a").utf("b"), [&] { return noticeText() == "a: b"; });
    EXPECT_EQ(table->chat4()->frame().size.width, 100.0);
}

// The chat list's panel slides from its hidden centre, (520, 145) on the phone
// and (1040, 360) on the tablet, to (380, 145) and (828, 360) and back; it holds
// only the list, whose rows are 32 points high on both sizes.
TEST_P(PokerSeatCardsTest, TheChatPanelSlidesBetweenItsTwoCentres)
{
    joinFullTable();
    const bool pad = GetParam() == Idiom::Pad;
    const platform::Point hidden = pad ? platform::Point { 1040, 360 } : platform::Point { 520, 145 };
    const platform::Point shown = pad ? platform::Point { 828, 360 } : platform::Point { 380, 145 };
    const auto& panel = table->viewChat();
    ASSERT_TRUE(panel && table->tblChat());
    EXPECT_EQ(panel->center(), hidden);
    EXPECT_EQ(panel->tag(), 0);
    ASSERT_EQ(panel->subviews().size(), 1u);
    EXPECT_EQ(panel->subviews().front(), table->tblChat());
    EXPECT_EQ(table->tblChat()->rowHeight(), 32.0);
    // Its rows are the row file's, 12-point text on both devices.
    table->onChatFromWithId(kAn, "", "chào");
    const auto row = std::dynamic_pointer_cast<cellChat>(
        table->tableViewCellForRowAtIndexPath(*table->tblChat(), platform::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(row && row->lblName() && row->lblContent());
    EXPECT_EQ(row->lblName()->font().pointSize(), 12.0);
    EXPECT_EQ(row->lblContent()->font().pointSize(), 12.0);

    // The panel slides where it lies among the table's views.
    const auto& views = table->view().subviews();
    const auto place = [&] { return std::find(views.begin(), views.end(), panel) - views.begin(); };
    const auto before = place();
    ASSERT_TRUE(driver.tap(*table->btnChatBoard()));
    EXPECT_EQ(place(), before);
    EXPECT_EQ(panel->tag(), 1);
    EXPECT_EQ(panel->center(), shown);
    driver.advance(0.5);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_LE(panel->frame().maxX(), table->view().bounds().maxX());

    ASSERT_TRUE(driver.tap(*table->btnChatBoard()));
    EXPECT_EQ(panel->tag(), 0);
    EXPECT_EQ(panel->center(), hidden);
    driver.advance(0.5);
    EXPECT_TRUE(panel->isHidden());
}

// On the tablet the shown panel, four rows high, leaves both right seats' names
// and stacks and the upper right avatar in view: at its centre (828, 360) only
// the top of the lower right avatar lies under it.
TEST_P(PokerSeatCardsTest, OnTheTabletTheShownChatPanelLeavesTheRightSeatsNamesInView)
{
    if (GetParam() != Idiom::Pad)
        GTEST_SKIP() << "on the phone every panel at its shown centre covers the right seats";
    joinFullTable();
    ASSERT_TRUE(driver.tap(*table->btnChatBoard()));
    driver.advance(0.5);
    const platform::Rect panel = table->viewChat()->frame();
    EXPECT_EQ(panel.center(), (platform::Point { 828, 360 }));
    EXPECT_GE(table->tblChat()->frame().height(), 4 * 32.0);
    std::vector<platform::Rect> clear = plate(4);
    for (const auto& part : plate(5))
        clear.push_back(part);
    clear.push_back(avatar(4));
    for (const auto& part : clear)
        EXPECT_FALSE(panel.intersects(part)) << part.minX() << "," << part.minY();
}

// Three gifts for every drawn seat, placed from its turn ring as the table's
// rule has them (the top seat's stacking downwards), lie inside the window and
// clear of the buttons along its top.
TEST_P(PokerSeatCardsTest, EverySeatsGiftsLieInTheWindowClearOfTheTopButtons)
{
    joinFullTable();
    // The window's top row: every button but the seats' that starts in its top 8 points.
    std::vector<platform::Rect> topButtons;
    for (const auto& view : table->view().subviews()) {
        bool seatButton = false;
        for (int32_t seat = 0; seat < 6; ++seat)
            seatButton = seatButton || view == table->seatWidgets(seat).btnSeat;
        if (dynamic_cast<platform::Button*>(view.get()) && view->frame().minY() <= 8 && !seatButton)
            topButtons.push_back(view->frame());
    }
    ASSERT_GE(topButtons.size(), 4u);
    for (int32_t seat = 0; seat < 6; ++seat) {
        for (int i = 0; i < 3; ++i)
            table->onShowGift(100 + i, kSeated[size_t((seat + 1) % 6)], kSeated[size_t(seat)]);
    }
    driver.advance(1.1);
    const platform::Rect window = table->view().bounds();
    for (int32_t seat = 0; seat < 6; ++seat) {
        const platform::Point ring = table->seatWidgets(seat).imgTimer->frame().origin;
        const auto gifts = table->giftButtonsOf(kSeated[size_t(seat)]);
        ASSERT_EQ(gifts.size(), 3u) << seat;
        for (size_t k = 1; k <= 3; ++k) {
            const double step = 30.0 * double(k);
            const platform::Point place = seat == 3 ? platform::Point { std::trunc(ring.x - 15), std::trunc(ring.y - 20 + step) }
                : seat == 1 || seat == 2        ? platform::Point { std::trunc(ring.x - 30 + step), std::trunc(ring.y - 15) }
                                                : platform::Point { std::trunc(ring.x - 40 + step), std::trunc(ring.y - 15) };
            const auto& gift = gifts[k - 1];
            EXPECT_EQ(gift->center(), place) << seat << " " << k;
            const platform::Rect frame = gift->frame();
            EXPECT_TRUE(frame.minX() >= window.minX() && frame.maxX() <= window.maxX() && frame.minY() >= window.minY()
                && frame.maxY() <= window.maxY())
                << seat << " " << k;
            for (const auto& button : topButtons)
                EXPECT_FALSE(gift->frame().intersects(button)) << seat << " " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PokerSeatCardsTest, testing::Values(Idiom::Phone, Idiom::Pad),
    [](const testing::TestParamInfo<Idiom>& info) { return info.param == Idiom::Phone ? "Phone" : "Tablet"; });

} // namespace poker_seat_cards
