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
#include "platform/ui/Image.h"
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

namespace {

// A four-seat phone table at the end of a Tiến lên game, as the table lays it
// out: the top bar's buttons, each seat's avatar button and picture, place
// mark, name and money round the felt, the last combination played just above
// the felt's middle and the last player's hand laid face up by his seat; each
// player's result said in his bubble, in the order the places came in.
class GameEndTable {
public:
    struct SeatAt {
        platform::Rect button;
        platform::Rect avatar;
        platform::Rect mark;
        platform::Rect name;
        platform::Rect money;
        const char* nameText;
        const char* moneyText;
    };

    explicit GameEndTable(const std::vector<platform::Rect>& cards)
    {
        platform::Device::setIdiom(platform::Device::Idiom::Phone);
        m_root.setFrame({ 0, 0, 480, 320 });
        for (const platform::Rect frame : { platform::Rect { 4, 5, 62, 26 }, platform::Rect { 70, 5, 62, 26 },
                 platform::Rect { 136, 5, 62, 26 }, platform::Rect { 204, 2, 36, 36 }, platform::Rect { 244, 2, 36, 36 },
                 platform::Rect { 284, 2, 36, 36 }, platform::Rect { 324, 2, 36, 36 }, platform::Rect { 385, 289, 90, 30 } })
            add(std::make_shared<platform::Button>(), frame);
        add(label("Mức cược"), { 404, 0, 57, 16 });
        add(label("1,000 Zel"), { 388, 16, 90, 20 });
        for (size_t seat = 0; seat < kSeatsAt.size(); ++seat) {
            const SeatAt& at = kSeatsAt[seat];
            add(std::make_shared<platform::Button>(), at.button);
            auto avatar = std::make_shared<platform::ImageView>();
            add(avatar, at.avatar);
            auto mark = std::make_shared<platform::ImageView>();
            mark->setImage(platform::Image::namedOrStandIn("mark.png"));
            add(mark, at.mark);
            auto name = label(at.nameText);
            add(name, at.name);
            auto money = label(at.moneyText);
            add(money, at.money);
            m_seats[seat] = { avatar, mark, name, money, nullptr };
        }
        int8_t id = 0;
        for (const auto& frame : cards)
            add(std::make_shared<CardView>(id++), frame);
        // Where the table's layout puts each bubble, before it moves off what it covers.
        const std::array<platform::Rect, CardBubbleLayout::kBubbles> places { { { 110, 212, 100, 40 },
            { 300, 158, 100, 40 }, { 200, 96, 100, 40 }, { 4, 158, 100, 40 }, { 190, 120, 100, 40 } } };
        for (size_t bubble = 0; bubble < m_bubbles.size(); ++bubble) {
            m_bubbles[bubble] = std::make_shared<platform::ImageView>();
            m_bubbles[bubble]->setFrame(places[bubble]);
            m_bubbles[bubble]->setHidden(true);
            m_root.addSubview(m_bubbles[bubble]);
        }
    }

    CardBubbleLayout::Table table()
    {
        return { [this]() -> platform::View& { return m_root; },
            [this](int32_t bubble) { return m_bubbles[static_cast<size_t>(bubble)]; },
            [this](int32_t seat) { return m_seats[static_cast<size_t>(seat)]; },
            [](const std::shared_ptr<platform::View>&) { return false; }, [] { return std::shared_ptr<platform::View>(); },
            [] { return std::optional<platform::Rect>(kFelt); } };
    }

    platform::Rect bubble(int32_t seat) const { return m_bubbles[static_cast<size_t>(seat)]->frame(); }
    const std::vector<platform::Rect>& covered() const { return m_covered; }
    // The seat's avatar picture, place mark, name and money.
    static platform::Rect block(int32_t seat)
    {
        const SeatAt& at = kSeatsAt[static_cast<size_t>(seat)];
        return at.avatar.unionWith(at.mark).unionWith(at.name).unionWith(at.money);
    }
    static platform::Rect avatar(int32_t seat) { return kSeatsAt[static_cast<size_t>(seat)].avatar; }

    static constexpr platform::Rect kFelt { 78, 82, 324, 124 };
    // The user at the foot, then the right, top and left seats.
    static constexpr std::array<SeatAt, 4> kSeatsAt { {
        { { 131, 289, 29, 29 }, { 133, 291, 25, 25 }, { 87, 280, 40, 40 }, { 164, 289, 30, 16 }, { 164, 304, 67, 14 },
            "binh", "153,000 Zel" },
        { { 430, 55, 40, 40 }, { 434, 59, 32, 32 }, { 392, 53, 40, 40 }, { 420, 106, 35, 16 }, { 408, 122, 60, 14 },
            "dung", "42,500 Zel" },
        { { 220, 41, 40, 40 }, { 224, 45, 32, 32 }, { 178, 40, 40, 40 }, { 265, 43, 42, 16 }, { 265, 59, 60, 14 },
            "cuong", "72,000 Zel" },
        { { 10, 55, 40, 40 }, { 14, 59, 32, 32 }, { 48, 53, 40, 40 }, { 34, 106, 17, 16 }, { 12, 122, 60, 14 }, "an",
            "96,000 Zel" },
    } };

private:
    static std::shared_ptr<platform::Label> label(const char* text)
    {
        auto shown = std::make_shared<platform::Label>();
        shown->setText(text);
        return shown;
    }
    void add(const std::shared_ptr<platform::View>& view, const platform::Rect& frame)
    {
        view->setFrame(frame);
        m_root.addSubview(view);
        m_covered.push_back(frame);
    }

    platform::View m_root;
    std::vector<platform::Rect> m_covered;
    std::array<TableSeats::Seat, 4> m_seats {};
    std::array<std::shared_ptr<platform::ImageView>, CardBubbleLayout::kBubbles> m_bubbles {};
};

// The last combination played lies on the felt under the top seat and the
// left seat's hand by it: the top seat's bubble finds room only on the felt
// right of the combination, the right seat's just below it, where a few points
// apart the top seat's result read as the right seat's. Each result stands
// nearer its own avatar than any other (edge to edge), plainly (two gaps)
// nearer its own seat than any other seat's bubble, over no card, seat or
// button and off the table's rim.
TEST(CardBubbleLayoutTest, AtAPhoneGamesEndEachSeatsResultReadsAsItsOwn)
{
    struct Said {
        int32_t seat;
        const char* line;
    };
    struct Case {
        const char* what;
        std::vector<Said> said;
    };
    // The right seat went out first, the user second, the top seat third.
    const Case cases[] {
        { "the top seat spoke during the game",
            { { 2, "Bỏ lượt" }, { 1, "Nhất +2,000" }, { 0, "Nhì +1,000" }, { 2, "Ba -1,000" }, { 3, "Bét -2,000" } } },
        { "the top seat's result said first",
            { { 2, "Ba -1,000" }, { 1, "Nhất +2,000" }, { 0, "Nhì +1,000" }, { 3, "Bét -2,000" } } },
    };
    const std::vector<platform::Rect> cards { { 210, 94, 60, 80 }, { 92, 90, 36, 48 }, { 108, 90, 36, 48 },
        { 124, 90, 36, 48 }, { 141, 90, 36, 48 }, { 157, 90, 36, 48 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameEndTable table(cards);
        CardBubbleLayout layout(table.table());
        for (const Said& said : c.said)
            layout.draw(said.seat, said.line);
        // The table places them all again as the money flies and lands.
        layout.placeAllClearOfTable();
        for (int32_t seat = 0; seat < 4; ++seat) {
            const platform::Rect bubble = table.bubble(seat);
            SCOPED_TRACE(testing::Message() << "seat " << seat << "'s bubble at " << bubble.minX() << ","
                                            << bubble.minY() << " " << bubble.width() << "x" << bubble.height());
            const platform::Rect window { 0, 0, 480, 320 };
            EXPECT_EQ(window.unionWith(bubble), window) << "outside the window";
            for (const auto& other : table.covered())
                EXPECT_FALSE(bubble.intersects(other)) << "covers " << other.minX() << "," << other.minY();
            const platform::Rect felt = GameEndTable::kFelt;
            const platform::Rect inside = felt.insetBy(6, 6);
            EXPECT_TRUE(inside.unionWith(bubble) == inside || !felt.intersects(bubble)) << "across the rim";
            const double own = apart(bubble, GameEndTable::block(seat));
            for (int32_t other = 0; other < 4; ++other) {
                if (other == seat)
                    continue;
                EXPECT_LT(apart(bubble, GameEndTable::avatar(seat)), apart(bubble, GameEndTable::avatar(other)))
                    << "nearer seat " << other << "'s avatar";
                EXPECT_GE(apart(bubble, table.bubble(other)), own + 10) << "against seat " << other << "'s bubble";
            }
        }
    }
}

} // namespace
