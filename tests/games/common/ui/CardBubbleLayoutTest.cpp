// What placing a card table's bubbles costs, counted: the seats read and the
// texts measured by one placement of all five bubbles, however many spots it
// looks at. Counts do not depend on the machine's speed.
#include "games/common/ui/CardBubbleLayout.h"

#include "app/ui/CustomLabel.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/TableSeats.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A phone's table: four seats, an avatar and a name each, a hand of cards
// along the foot, five bubbles; the layout's reads of the seats counted.
class CountedTable {
public:
    using Seats = std::array<platform::Point, 4>;
    explicit CountedTable(const Seats& seats = { { { 20, 250 }, { 430, 120 }, { 215, 10 }, { 10, 120 } } },
        platform::Device::Idiom idiom = platform::Device::Idiom::Phone, platform::Size window = { 480, 320 })
    {
        platform::Device::setIdiom(idiom);
        m_root.setFrame({ { 0, 0 }, window });
        for (size_t seat = 0; seat < seats.size(); ++seat) {
            auto avatar = std::make_shared<platform::ImageView>();
            avatar->setFrame({ seats[seat], { 40, 40 } });
            m_root.addSubview(avatar);
            auto name = std::make_shared<platform::Label>(
                platform::Rect { seats[seat].x, seats[seat].y + 42, 50, 14 });
            name->setText("Người " + std::to_string(seat + 1));
            m_root.addSubview(name);
            m_seats[seat] = { avatar, nullptr, name, nullptr, nullptr };
        }
        for (int8_t card = 0; card < 13; ++card) {
            auto view = std::make_shared<CardView>(card);
            view->setFrame({ 80.0 + card * 24, 250, 40, 56 });
            m_root.addSubview(view);
            m_cards.push_back(view);
        }
        for (auto& bubble : m_bubbles) {
            bubble = std::make_shared<platform::ImageView>();
            bubble->setFrame({ 200, 150, 100, 32 });
            bubble->setHidden(true);
            m_root.addSubview(bubble);
        }
    }
    ~CountedTable() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }

    CardBubbleLayout::Table table()
    {
        return { [this]() -> platform::View& { return m_root; },
            [this](int32_t bubble) {
                ++bubbleReads;
                return bubble >= 0 && bubble < CardBubbleLayout::kBubbles ? m_bubbles[static_cast<size_t>(bubble)] : nullptr;
            },
            [this](int32_t seat) {
                ++seatReads;
                return seat >= 0 && seat < 4 ? m_seats[static_cast<size_t>(seat)] : TableSeats::Seat {};
            },
            [](const std::shared_ptr<platform::View>&) { return false; }, [] { return std::shared_ptr<platform::View>(); },
            [] { return std::optional<platform::Rect>(); },
            [this](int32_t) {
                ++handReads;
                return std::vector<platform::Rect>();
            } };
    }

    std::array<std::optional<platform::Rect>, CardBubbleLayout::kBubbles> shown() const
    {
        std::array<std::optional<platform::Rect>, CardBubbleLayout::kBubbles> frames;
        for (size_t bubble = 0; bubble < m_bubbles.size(); ++bubble) {
            if (!m_bubbles[bubble]->isHidden())
                frames[bubble] = m_bubbles[bubble]->frame();
        }
        return frames;
    }

    CardView& card(size_t index) { return *m_cards[index]; }
    // The seat's avatar and name.
    platform::Rect seatBlock(int32_t seat) const
    {
        const auto& shown = m_seats[static_cast<size_t>(seat)];
        return shown.avatar->frame().unionWith(shown.name->frame());
    }
    void hideBubble(size_t bubble) { m_bubbles[bubble]->setHidden(true); }
    void hideSeat(size_t seat)
    {
        m_seats[seat].avatar->setHidden(true);
        m_seats[seat].name->setHidden(true);
    }
    std::shared_ptr<platform::Label> bubbleText(size_t bubble) const
    {
        const auto& texts = m_bubbles[bubble]->subviews();
        return texts.empty() ? nullptr : std::dynamic_pointer_cast<platform::Label>(texts.front());
    }

    int seatReads = 0;
    int handReads = 0;
    int bubbleReads = 0;

private:
    platform::View m_root;
    std::array<TableSeats::Seat, 4> m_seats {};
    std::vector<std::shared_ptr<CardView>> m_cards;
    std::array<std::shared_ptr<platform::ImageView>, CardBubbleLayout::kBubbles> m_bubbles {};
};

// Each placement once searched hundreds of spots reading every seat's views
// and measuring the bubbles' lines for each: a tap on the hand cost thousands
// of frame reads. A placement of all five reads each seat once and measures
// no line it measured before; one where nothing changed moves nothing.
TEST(CardBubbleLayoutTest, APlacementReadsEachSeatOnceAndMeasuresNoLineAgain)
{
    CountedTable table;
    CardBubbleLayout layout(table.table());
    for (int32_t bubble = 0; bubble < CardBubbleLayout::kBubbles; ++bubble)
        layout.draw(bubble, bubble == 4 ? "Bạn phải đánh 3 bích" : "Đánh nhanh lên nào, chậm quá!");

    struct Case {
        const char* what;
        bool moveACard;
    };
    for (const Case& c : { Case { "a card of the hand moved", true }, Case { "nothing changed", false } }) {
        SCOPED_TRACE(c.what);
        if (c.moveACard)
            table.card(6).setFrame({ 150, 180, 40, 56 });
        const auto before = table.shown();
        table.seatReads = 0;
        table.handReads = 0;
        const auto measured = platform::TextLayout::measurements();
        layout.placeAllClearOfTable();
        EXPECT_LE(table.seatReads, 4);
        EXPECT_LE(table.handReads, 4);
        EXPECT_EQ(platform::TextLayout::measurements() - measured, 0u);
        if (!c.moveACard) {
            EXPECT_EQ(table.shown(), before);
        }
    }
}

// On a table crowded with cards no spot is free: each bubble searches every
// spot of every size, and the bubbles move aside for one another and search
// again. Each dealt card placed the bubbles again this way, reading every
// bubble for each spot looked at: 50 ms a deal step on the phone. The
// bubbles are read a few times for each bubble's turn, not for each spot.
TEST(CardBubbleLayoutTest, ACrowdedTableReadsTheBubblesPerTurnNotPerSpot)
{
    CountedTable table;
    // The cards over the middle of the table, in two rows, all but one.
    for (size_t card = 0; card < 12; ++card)
        table.card(card).setFrame({ 60.0 + static_cast<double>(card % 6) * 60, 80.0 + static_cast<double>(card / 6) * 80, 56, 76 });
    CardBubbleLayout layout(table.table());
    for (int32_t bubble = 0; bubble < 4; ++bubble)
        layout.draw(bubble, "Đánh nhanh lên nào, chậm quá vậy!");
    // The last card dealt.
    table.card(12).setFrame({ 210, 250, 40, 56 });
    table.bubbleReads = 0;
    layout.placeAllClearOfTable();
    EXPECT_LE(table.bubbleReads, 400);
}

// While a bubble shows, a card that comes under it moves it off before the
// next frame, with no timer to wait for (the clock never moves here); once no
// bubble shows, a change on the table places nothing.
TEST(CardBubbleLayoutTest, ACardComingUnderABubbleMovesItBeforeTheNextFrame)
{
    auto& loop = platform::RunLoop::main();
    CountedTable table;
    CardBubbleLayout layout(table.table());
    layout.draw(2, "Đánh nhanh lên nào!");
    loop.runUntilIdle();
    const auto shown = table.shown()[2];
    ASSERT_TRUE(shown);
    table.card(6).setFrame({ shown->origin, { 40, 56 } });
    loop.runUntilIdle();
    const auto moved = table.shown()[2];
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->intersects(table.card(6).frame())) << "still over the card";

    table.hideBubble(2);
    loop.runUntilIdle();
    table.seatReads = 0;
    table.card(7).setFrame({ 150, 150, 40, 56 });
    loop.runUntilIdle();
    EXPECT_EQ(table.seatReads, 0) << "placed with no bubble shown";
}

} // namespace

namespace {

double apart(const platform::Rect& a, const platform::Rect& b)
{
    const double dx = std::max({ 0.0, a.minX() - b.maxX(), b.minX() - a.maxX() });
    const double dy = std::max({ 0.0, a.minY() - b.maxY(), b.minY() - a.maxY() });
    return std::hypot(dx, dy);
}

// Two seats' bubbles side by side read as one seat's lines: a seat's bubble
// stands no nearer a bubble shown before it than its own seat.
TEST(CardBubbleLayoutTest, ASeatsBubbleStandsNoNearerAnotherSeatsBubbleThanItsOwnSeat)
{
    const std::vector<std::vector<int32_t>> orders { { 0, 1, 2, 3 }, { 3, 2, 1, 0 } };
    const std::vector<std::string> lines { "Chơi thêm ván nữa nhé!", "ok", "Bài xấu quá, ván sau mình phải gỡ lại",
        "Hết bài rồi" };
    // The side seats high up, by the top seat's name: the top seat's bubble
    // beside its name would stand against a side seat's.
    const CountedTable::Seats seats { { { 20, 250 }, { 430, 30 }, { 200, 10 }, { 10, 30 } } };
    for (const auto& order : orders) {
        CountedTable table(seats);
        CardBubbleLayout layout(table.table());
        for (size_t n = 0; n < order.size(); ++n)
            layout.draw(order[n], lines[(n + static_cast<size_t>(order[0])) % lines.size()]);
        const auto shown = table.shown();
        // Each line as it comes, beside the bubbles already shown.
        for (size_t n = 0; n < order.size(); ++n) {
            const int32_t seat = order[n];
            ASSERT_TRUE(shown[static_cast<size_t>(seat)]);
            const platform::Rect bubble = *shown[static_cast<size_t>(seat)];
            const double own = apart(bubble, table.seatBlock(seat));
            for (size_t before = 0; before < n; ++before) {
                const int32_t other = order[before];
                EXPECT_GE(apart(bubble, *shown[static_cast<size_t>(other)]), own)
                    << "seat " << seat << "'s bubble by seat " << other << "'s, order from " << order[0];
            }
        }
    }
}

} // namespace

namespace {

// On both sizes every bubble speaks in the system font of 14, and the right
// seat's bubble, where nothing is in its way, ends 15 points off the window's
// right edge; on the tablet every bubble, the system one too, is 40 high.
TEST(CardBubbleLayoutTest, BubblesSpeakInFourteenPointTextAndTheRightOneEndsFifteenOffTheEdge)
{
    struct Case {
        const char* what;
        platform::Device::Idiom idiom;
        platform::Size window;
        CountedTable::Seats seats;
    };
    const Case cases[] {
        { "phone", platform::Device::Idiom::Phone, { 480, 320 }, { { { 20, 250 }, { 430, 90 }, { 215, 10 }, { 10, 30 } } } },
        { "tablet", platform::Device::Idiom::Pad, { 1024, 768 },
            { { { 20, 650 }, { 960, 90 }, { 480, 10 }, { 10, 30 } } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t bubble : { 1, 4 }) {
            CountedTable table(c.seats, c.idiom, c.window);
            // No seat's look draws the bubble off its own place.
            for (size_t seat = 0; seat < 4; ++seat)
                table.hideSeat(seat);
            CardBubbleLayout layout(table.table());
            layout.draw(bubble, "Đánh nhanh lên!");
            const auto shown = table.shown()[static_cast<size_t>(bubble)];
            ASSERT_TRUE(shown);
            if (c.idiom == platform::Device::Idiom::Pad) {
                EXPECT_EQ(shown->height(), 40) << "bubble " << bubble;
            }
            const auto text = table.bubbleText(static_cast<size_t>(bubble));
            ASSERT_TRUE(text);
            EXPECT_EQ(text->font().pointSize(), 14) << "bubble " << bubble;
            if (bubble == 1) {
                EXPECT_EQ(shown->maxX(), c.window.width - 15);
            }
        }
    }
}

// A phone table in mid-game as the Tiến lên table lays it out: the top bar's
// buttons, three seats' avatar buttons and names round the felt, one card
// played just above its middle and the user's hand along the foot. No one-line
// notice fits between the play and the hand, nor anywhere else clear of them:
// it once stood over the top seat's avatar button.
TEST(CardBubbleLayoutTest, TheSystemNoticeBreaksInTwoLinesWhereNoOneLineSpotIsClear)
{
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    platform::View root;
    root.setFrame({ 0, 0, 480, 320 });
    std::vector<platform::Rect> covered;
    const auto add = [&](std::shared_ptr<platform::View> view, const platform::Rect& frame) {
        view->setFrame(frame);
        root.addSubview(view);
        covered.push_back(frame);
        return view;
    };
    const auto label = [](const char* text) {
        auto shown = std::make_shared<platform::Label>();
        shown->setText(text);
        return shown;
    };
    for (const platform::Rect frame : { platform::Rect { 4, 5, 62, 26 }, platform::Rect { 204, 2, 156, 36 },
             platform::Rect { 385, 289, 90, 30 } })
        add(std::make_shared<platform::Button>(), frame);
    add(label("Mức cược 1,000 Zel"), { 388, 0, 90, 36 });
    std::array<TableSeats::Seat, 4> seats {};
    const std::array<std::pair<platform::Rect, platform::Rect>, 4> places { {
        { { 131, 289, 29, 29 }, { 164, 289, 67, 30 } },
        { { 430, 55, 40, 40 }, { 407, 106, 60, 30 } },
        { { 220, 41, 40, 40 }, { 265, 43, 60, 30 } },
        { { 10, 55, 40, 40 }, { 12, 106, 60, 30 } },
    } };
    for (size_t seat = 0; seat < seats.size(); ++seat) {
        add(std::make_shared<platform::Button>(), places[seat].first);
        auto name = std::dynamic_pointer_cast<platform::Label>(add(label("Người chơi"), places[seat].second));
        seats[seat] = { nullptr, nullptr, name, nullptr, nullptr };
    }
    int8_t id = 0;
    const auto card = [&](const platform::Rect& frame) { add(std::make_shared<CardView>(id++), frame); };
    for (int32_t inHand = 0; inHand < 9; ++inHand)
        card({ inHand * 52.0, 208, 60, 80 });
    card({ 210, 94, 60, 80 });
    for (const platform::Rect frame :
        { platform::Rect { 156, 40, 30, 36 }, platform::Rect { 87, 88, 30, 36 }, platform::Rect { 366, 88, 30, 36 } })
        card(frame);
    // The hand's cards rise this far when picked.
    for (size_t inHand = 0; inHand < 9; ++inHand)
        covered[covered.size() - 13 + inHand].origin.y -= CardView::kRaise;
    std::array<std::shared_ptr<platform::ImageView>, CardBubbleLayout::kBubbles> bubbles {};
    for (auto& bubble : bubbles) {
        bubble = std::make_shared<platform::ImageView>();
        bubble->setHidden(true);
        root.addSubview(bubble);
    }
    CardBubbleLayout layout({ [&]() -> platform::View& { return root; },
        [&](int32_t bubble) { return bubbles[static_cast<size_t>(bubble)]; },
        [&](int32_t seat) { return seats[static_cast<size_t>(seat)]; },
        [](const std::shared_ptr<platform::View>&) { return false; }, [] { return std::shared_ptr<platform::View>(); },
        [] { return std::optional<platform::Rect>(platform::Rect { 78, 82, 324, 124 }); } });

    layout.draw(CardBubbleLayout::kSystemBubble, "Bài đánh ra phải cùng loại và lớn hơn.");

    const auto& notice = *bubbles[CardBubbleLayout::kSystemBubble];
    const platform::Rect frame = notice.frame();
    EXPECT_EQ(root.bounds().unionWith(frame), root.bounds()) << frame.minX() << "," << frame.minY();
    for (const auto& other : covered)
        EXPECT_FALSE(frame.intersects(other)) << frame.minX() << "," << frame.minY() << " covers " << other.minX()
                                              << "," << other.minY();
    // Its whole text shows, in the two lines it breaks into.
    const auto text = std::dynamic_pointer_cast<CustomLabel>(notice.subviews().front());
    ASSERT_TRUE(text);
    EXPECT_LE(text->wrappedHeight(text->frame().width()), text->frame().height());
    const platform::Rect inside = text->frame();
    EXPECT_GE(inside.minY(), 0);
    EXPECT_LE(inside.maxY(), frame.height());
    EXPECT_LE(inside.maxX(), frame.width());
}

} // namespace
