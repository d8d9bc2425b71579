#include "PhomTableTest.h"

#include "app/model/Player.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/GameController.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "games/phomMoi/ui/PhomTableGeometry.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Point.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class PhomSeatsTest : public PhomTableTest {
protected:
    // The newest subview of the table of type T that `match` accepts.
    template <typename T>
    std::shared_ptr<T> newestSubview(const std::function<bool(const T&)>& match) const
    {
        const auto& views = table->view().subviews();
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
            if (auto typed = std::dynamic_pointer_cast<T>(*it); typed && match(*typed))
                return typed;
        }
        return nullptr;
    }

    std::shared_ptr<platform::Label> flyingText(const std::string& line) const
    {
        return newestSubview<platform::Label>([&](const platform::Label& label) { return label.text() == line; });
    }

    std::shared_ptr<platform::ImageView> coin() const
    {
        return newestSubview<platform::ImageView>([](const platform::ImageView& view) {
            return view.image() && view.image()->name().rfind("moneyicon", 0) == 0;
        });
    }

    // How far apart two frames are (0 when they meet).
    static double gap(const platform::Rect& a, const platform::Rect& b)
    {
        const double dx = std::max({ 0.0, b.minX() - a.maxX(), a.minX() - b.maxX() });
        const double dy = std::max({ 0.0, b.minY() - a.maxY(), a.minY() - b.maxY() });
        return std::hypot(dx, dy);
    }

    // Where a seat's bubble points: its picture's tail ends 8 points in from
    // its left foot ("friend_chat.png"), the right seat's from its right foot
    // ("me_chat1.png").
    static double tailX(int32_t seat, const platform::Rect& bubble)
    {
        constexpr double kTailInset = 8;
        return seat == 1 ? bubble.maxX() - kTailInset : bubble.minX() + kTailInset;
    }

    // How far a point's x lies outside a frame's width (0 within it).
    static double besideX(double x, const platform::Rect& frame)
    {
        return std::max({ 0.0, frame.minX() - x, x - frame.maxX() });
    }

    // A label's text, not the whole width of its frame.
    static platform::Rect textFrame(const platform::Label& label)
    {
        const platform::Rect frame = label.frame();
        const double width = std::min(frame.width(), label.font().sizeOf(label.text()).width);
        switch (label.textAlignment()) {
        case platform::TextAlignment::Center: return { frame.midX() - width / 2, frame.minY(), width, frame.height() };
        case platform::TextAlignment::Right: return { frame.maxX() - width, frame.minY(), width, frame.height() };
        default: return { frame.minX(), frame.minY(), width, frame.height() };
        }
    }

    void bonus(int32_t userId, int32_t amount)
    {
        deliver(tableReply(LobbyCommand::SC_BONUS_MONEY).int32(userId).int32(amount).utf("thưởng"),
            [&] { return flyingText(amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount)) != nullptr; });
    }
};

TEST_F(PhomSeatsTest, TheNameOnTurnBlinksAndTheUsersOwnTimeOutForgetsTheMover)
{
    struct Case {
        const char* name;
        int32_t mover;
        int32_t moverSeat;
        int32_t moverAfterTimeOut;
        int8_t interval;
    };
    const Case cases[] = {
        { "the user's own turn runs out", kMe, 0, -1, 20 },
        { "another player's turn runs out", kCuong, 2, kCuong, 20 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        joinTable();
        startGame(kLooseHand, c.mover, c.interval);
        ASSERT_EQ(table->movingPlayer(), c.mover);
        // Each tick turns the mover's name on or off, in green; the others stay white and shown.
        bool hidden = table->lblName(c.moverSeat)->isHidden();
        for (int tick = 0; tick < 4; ++tick) {
            driver.advance(1.0);
            EXPECT_NE(table->lblName(c.moverSeat)->isHidden(), hidden) << "tick " << tick;
            hidden = table->lblName(c.moverSeat)->isHidden();
            EXPECT_EQ(table->lblName(c.moverSeat)->textColor(), platform::Color::green());
            for (int32_t seat : { 0, 2, 3 }) {
                if (seat == c.moverSeat)
                    continue;
                EXPECT_FALSE(table->lblName(seat)->isHidden()) << "seat " << seat;
                EXPECT_EQ(table->lblName(seat)->textColor(), platform::Color::white()) << "seat " << seat;
            }
        }
        // A 20-second turn runs out; nothing is sent, the server plays on.
        driver.advance(17.0);
        EXPECT_EQ(table->dieTime(), 0);
        EXPECT_EQ(table->movingPlayer(), c.moverAfterTimeOut);
        EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));

        // The game stops: the blinking stops where it was; the finish then shows
        // every name in white.
        deliver(tableReply(PhomNewMessageHandler::SC_DEN_BAI).int32(kCuong).int32(500), [&] { return table->isGameEnd(); });
        const bool stoppedHidden = table->lblName(c.moverSeat)->isHidden();
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(table->lblName(c.moverSeat)->isHidden(), stoppedHidden) << "tick " << tick;
            EXPECT_EQ(table->lblName(c.moverSeat)->textColor(), platform::Color::green());
            driver.advance(1.0);
        }
        deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kCuong).int32(0).int32(0).byte(1).byte(44),
            [&] { return table->cardRac(0)[0] == 44 || table->cardRac(1)[0] == 44 || table->cardRac(2)[0] == 44 || table->cardRac(3)[0] == 44; });
        for (int32_t seat : { 0, 2, 3 }) {
            EXPECT_FALSE(table->lblName(seat)->isHidden()) << "seat " << seat;
            EXPECT_EQ(table->lblName(seat)->textColor(), platform::Color::white());
        }
        driver.navigation()->popToRootViewController(false);
        driver.runUntilIdle();
    }
}

// A turn of no seconds gives no countdown: the user's own turn is over at the
// clock's first tick, and nothing is sent.
TEST_F(PhomSeatsTest, TheUsersTurnOfNoSecondsIsOverAtTheFirstTick)
{
    joinTable();
    startGame(kLooseHand, kMe, 0);
    driver.advance(1.0);
    EXPECT_EQ(table->dieTime(), 0);
    EXPECT_EQ(table->movingPlayer(), -1);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));
}

TEST_F(PhomSeatsTest, ALeavingPlayersRemainingCardsAreClearedByHisBoardSeat)
{
    joinTable();
    startGame(kLooseHand);
    deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kAn).int32(12).int32(0).byte(2).byte(47).byte(51),
        [&] { return table->cardRac(0)[0] == 47; });
    deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kCuong).int32(5).int32(0).byte(1).byte(44),
        [&] { return table->cardRac(3)[0] == 44; });

    // Board seats: An 0, the user 1, nobody 2, Cuong 3; the display seats differ.
    const auto isCleared = [](const std::array<int8_t, 11>& row) {
        return std::all_of(row.begin(), row.end(), [](int8_t id) { return id == -1; });
    };
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn),
        [&] { return isCleared(table->cardRac(3)); });
    EXPECT_EQ(table->cardRac(0)[0], 47);
    EXPECT_EQ(table->cardRac(0)[1], 51);
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kAn).int32(kMe),
        [&] { return isCleared(table->cardRac(0)); });
}

TEST_F(PhomSeatsTest, LeavingAfterAGameAsksTheServerAndPutsTheTableBackInTheWaitingLayout)
{
    joinTable();
    std::array<platform::Point, 4> waiting {};
    for (int32_t seat = 0; seat < 4; ++seat)
        waiting[static_cast<size_t>(seat)] = table->lblName(seat)->center();
    // The draw pile shows once a second, empty 0.6 s animation has ended.
    auto pile = table->outletNamed("imgBaiTi");
    table->zoomIn();
    EXPECT_TRUE(pile->isHidden());
    driver.advance(0.55);
    EXPECT_TRUE(pile->isHidden());
    driver.advance(0.1);
    EXPECT_FALSE(pile->isHidden());
    table->zoomOut();
    driver.advance(0.65);
    EXPECT_TRUE(pile->isHidden());

    startGame(kLooseHand);
    EXPECT_FALSE(pile->isHidden());
    deliver(tableReply(PhomNewMessageHandler::SC_DEN_BAI).int32(kCuong).int32(500), [&] { return table->isGameEnd(); });
    ASSERT_TRUE(table->isZoom());

    ASSERT_NO_FATAL_FAILURE(tapExit(*table));
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Ids { 2, 5 }));
    EXPECT_FALSE(table->isZoom());
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(table->lblName(seat)->center(), waiting[static_cast<size_t>(seat)]) << "seat " << seat;
    EXPECT_NE(dynamic_cast<PhomNewView*>(driver.topScreen()), table);
}

// The table is made from its interface file "PhomView", with the tablet's variant on a tablet.
TEST_F(PhomSeatsTest, TheTableIsMadeFromThePhomViewFile)
{
    const std::pair<platform::Device::Idiom, const char*> cases[] = {
        { platform::Device::Idiom::Phone, "PhomView" },
        { platform::Device::Idiom::Pad, "PhomView-iPad" },
    };
    for (const auto& [idiom, file] : cases) {
        platform::Device::setIdiom(idiom);
        EXPECT_EQ(PhomNewView().interfaceName(), file);
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// The playing layout moves the table picture (phone only), the names round the
// draw pile and the stake box; the waiting layout puts the names back where the
// layout had them, centred. The stake button still takes taps inside its box.
struct LayoutCase {
    platform::Device::Idiom idiom;
    const char* interfaceFile;
    std::optional<platform::Rect> boardPlaying;
    std::optional<platform::Rect> boardWaiting;
    std::array<platform::Point, 4> names;
    platform::Point stakePlaying;
    platform::Point stakeWaiting;
};

class PhomLayoutsTest : public PhomSeatsTest, public testing::WithParamInterface<LayoutCase> {
protected:
    ~PhomLayoutsTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

TEST_P(PhomLayoutsTest, TheTwoLayoutsPlaceTheTableTheNamesAndTheStakeBox)
{
    using platform::TextAlignment;
    const LayoutCase& c = GetParam();
    const std::array<TextAlignment, 4> playingAlignments { TextAlignment::Center, TextAlignment::Left,
        TextAlignment::Center, TextAlignment::Right };
    platform::Device::setIdiom(c.idiom);
    joinTable();
    const platform::Rect layoutBoard = table->imgBoard()->frame();
    std::array<platform::Point, 4> layoutNames {};
    for (int32_t seat = 0; seat < 4; ++seat)
        layoutNames[static_cast<size_t>(seat)] = table->lblName(seat)->center();
    auto stake = table->viewCuoc();
    ASSERT_TRUE(stake);

    table->zoomIn();
    driver.advance(0.65);
    EXPECT_EQ(table->imgBoard()->frame(), c.boardPlaying.value_or(layoutBoard));
    for (int32_t seat = 0; seat < 4; ++seat) {
        const auto s = static_cast<size_t>(seat);
        EXPECT_EQ(table->lblName(seat)->center(), c.names[s]) << "seat " << seat;
        EXPECT_EQ(table->lblName(seat)->textAlignment(), playingAlignments[s]) << "seat " << seat;
    }
    EXPECT_EQ(stake->center(), c.stakePlaying);
    EXPECT_TRUE(driver.tap(*table->btnCuoc()));
    driver.advance(1.0);

    table->zoomOut();
    driver.advance(0.65);
    EXPECT_EQ(table->imgBoard()->frame(), c.boardWaiting.value_or(layoutBoard));
    for (int32_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(table->lblName(seat)->center(), layoutNames[static_cast<size_t>(seat)]) << "seat " << seat;
        EXPECT_EQ(table->lblName(seat)->textAlignment(), TextAlignment::Center) << "seat " << seat;
    }
    EXPECT_EQ(stake->center(), c.stakeWaiting);
}

TEST_P(PhomLayoutsTest, TheTableIsMadeFromThePhomViewFile)
{
    platform::Device::setIdiom(GetParam().idiom);
    EXPECT_EQ(PhomNewView().interfaceName(), GetParam().interfaceFile);
}

// Seat 0 is the user's at the bottom, 1 on the right, 2 at the top and 3 on the
// left, each side seat beside the draw pile's side of the table.
TEST_P(PhomLayoutsTest, TheFourSeatsStandAtTheBottomRightTopAndLeft)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    std::array<platform::Point, 4> face {};
    for (int32_t seat = 0; seat < 4; ++seat)
        face[static_cast<size_t>(seat)] = table->ava(seat)->frame().center();
    const platform::Point pile = table->outletNamed("imgBaiTi")->frame().center();
    EXPECT_LT(face[2].y, face[1].y);
    EXPECT_LT(face[1].y, face[0].y);
    EXPECT_LT(face[2].y, face[3].y);
    EXPECT_LT(face[3].y, face[0].y);
    EXPECT_GT(face[1].x, pile.x);
    EXPECT_LT(face[3].x, pile.x);
    EXPECT_GT(face[1].x, face[2].x);
    EXPECT_LT(face[3].x, face[2].x);
}

// The turn bar, centred on the draw pile, crosses none of the names the playing
// layout gathers round the pile.
TEST_P(PhomLayoutsTest, TheTurnBarCrossesNoPlayingName)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    table->zoomIn();
    driver.advance(0.65);
    const platform::Rect bar = table->progressTimer()->frame();
    EXPECT_EQ(bar.center(), table->outletNamed("imgBaiTi")->frame().center());
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(bar.intersects(table->lblName(seat)->frame())) << "seat " << seat;
}

// The leave button stands above the foot of the user's hand (y 280 + 40 on the
// phone, 648 + 80 on the tablet), not in the strip under it: on the tablet it
// stood squeezed under the hand at y 730.
TEST_P(PhomLayoutsTest, TheLeaveButtonStandsAboveTheHandsFoot)
{
    const bool pad = GetParam().idiom == platform::Device::Idiom::Pad;
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    const double handFoot = pad ? 728 : 320;
    const platform::Rect exit = table->outletNamed("btnExit")->frame();
    EXPECT_LT(exit.maxY(), handFoot) << "btnExit at " << exit.minX() << "," << exit.minY();
}

// On the tablet, where the table picture keeps its frame, every seat stands on
// the felt, off the wooden rail and the shadow along it (the picture's outer
// 20 points): the user's seat lay on the rail at y 466-550 against the table's
// foot at 562.
TEST_P(PhomLayoutsTest, OnTheTabletTheSeatsStandOnTheFeltOffTheRail)
{
    if (GetParam().idiom != platform::Device::Idiom::Pad)
        GTEST_SKIP() << "the phone's table picture moves with the layout";
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    const platform::Rect felt = table->imgBoard()->frame().insetBy(20, 20);
    for (int32_t seat = 0; seat < 4; ++seat) {
        const platform::Rect frame = table->btnSeat(seat)->frame();
        EXPECT_TRUE(felt.containsInclusive(frame.origin) && felt.containsInclusive({ frame.maxX(), frame.maxY() }))
            << "seat " << seat << " at " << frame.minX() << "," << frame.minY();
    }
}

// The seats, their money and score badges, the buttons round the table and the
// bottom menu stand clear of the longest rows the table lays: ten cards on each
// side in the discard, moved-discard and laid-down rows, and a hand of ten with
// one card raised, in both layouts.
TEST_P(PhomLayoutsTest, NoRowOfCardsCoversASeatOrAButton)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    const PhomTableGeometry::Metrics m
        = GetParam().idiom == platform::Device::Idiom::Pad ? PhomTableGeometry::tablet() : PhomTableGeometry::phone();
    constexpr int32_t kLongest = 10;
    constexpr double kRaised = 15;
    const auto cardAt = [&](platform::Point centre) {
        return platform::Rect { centre.x - m.cardWidth / 2.0, centre.y - m.cardHeight / 2.0,
            static_cast<double>(m.cardWidth), static_cast<double>(m.cardHeight) };
    };
    std::vector<platform::Rect> cards;
    for (int32_t seat = 0; seat < 4; ++seat) {
        for (int32_t k = 0; k < kLongest; ++k) {
            cards.push_back(cardAt(PhomTableGeometry::discardPlace(m, seat, k, kLongest)));
            cards.push_back(cardAt(PhomTableGeometry::discardPlace(m, seat, k, kLongest, true)));
            cards.push_back(cardAt(PhomTableGeometry::laidDownPlace(m, seat, k, kLongest)));
        }
    }
    const PhomTableGeometry::HandRow hand = PhomTableGeometry::handRow(m, kLongest);
    for (int32_t k = 0; k < kLongest; ++k)
        cards.push_back(cardAt(PhomTableGeometry::handCentre(m, hand, k)).offsetBy(0, -kRaised));

    std::vector<std::string> widgets { "btnExit", "btnNapZel", "btnLotto", "btnInvite", "btnChat", "btnMail",
        "bottomMenuView", "btnSkip", "btnConfig", "btnStart" };
    for (const char* seatWidget : { "btnSeat", "ava", "ok", "lblMoney", "btnInfo", "btnPoint" }) {
        for (int32_t seat = 0; seat < 4; ++seat)
            widgets.push_back(seatWidget + std::to_string(seat));
    }
    for (int32_t position = 1; position <= 4; ++position)
        widgets.push_back("imgPosition" + std::to_string(position));
    for (bool playing : { true, false }) {
        if (playing)
            table->zoomIn();
        else
            table->zoomOut();
        driver.advance(0.65);
        for (const auto& name : widgets) {
            auto widget = table->outletNamed(name);
            ASSERT_TRUE(widget) << name;
            const platform::Rect frame = widget->convertRectTo(widget->bounds(), &table->view());
            const bool covered
                = std::any_of(cards.begin(), cards.end(), [&](const platform::Rect& card) { return card.intersects(frame); });
            EXPECT_FALSE(covered) << name << (playing ? " while playing" : " while waiting");
            // Nor do they meet the stake box or, while playing, the names round the draw pile.
            std::vector<platform::Rect> placed { table->viewCuoc()->frame() };
            for (int32_t seat = 0; playing && seat < 4; ++seat)
                placed.push_back(table->lblName(seat)->frame());
            for (const auto& other : placed)
                EXPECT_FALSE(other.intersects(frame)) << name << " meets " << other.origin.x << "," << other.origin.y;
        }
        // The names the waiting layout puts back stay off the stake box.
        for (int32_t seat = 0; !playing && seat < 4; ++seat)
            EXPECT_FALSE(table->lblName(seat)->frame().intersects(table->viewCuoc()->frame())) << "name " << seat;
    }
}

// Each seat's bubble, 40 high, the right seat's ending 55 short of the window's
// right edge, stands within 50 points (tablet 100) of its own seat's avatar and nearer it
// than any other's while the game is played, clear of the other seats'
// bubbles, the avatars, the names, money and shown score badges, the stake,
// the draw pile with its turn bar and the buttons. On the phone the right
// seat's bubble stood 82 points below its avatar, past the main button; on the
// tablet the side seats' bubbles lay over their score badges.
TEST_P(PhomLayoutsTest, EachSeatsBubbleStandsByItsSeatClearOfTheTable)
{
    const bool pad = GetParam().idiom == platform::Device::Idiom::Pad;
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    table->zoomIn();
    driver.advance(0.65);
    table->setTimerWithSeat(0);
    // On the tablet the score badges show with the bubbles at the end; on the
    // phone the left seat's badge meets a line wider than 84 points.
    for (int32_t seat = 0; pad && seat < 4; ++seat)
        table->showPointWithSeat(seat, "12");
    // The lines players say most, one at each seat.
    const std::array<const char*, 4> lines { "Ù +15,000", "Chờ tí", "Đánh nhanh lên!", "Nhanh lên!" };
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, lines[static_cast<size_t>(seat)]);
    driver.runUntilIdle();

    // The stake box shows its amount in its button's title.
    auto stake = table->btnCuoc();
    std::vector<std::pair<std::string, platform::Rect>> kept {
        { "the stake", stake->convertRectTo(textFrame(stake->titleLabel()), &table->view()) },
        { "the turn bar", table->progressTimer()->frame() } };
    for (const char* name : { "imgBaiTi", "btnExit", "btnInvite", "btnChat", "btnMail", "bottomMenuView", "btnSeat0",
             "btnSeat1", "btnSeat2", "btnSeat3" })
        kept.emplace_back(name, table->outletNamed(name)->frame());
    for (int32_t seat = 0; seat < 4; ++seat) {
        const std::string digit = std::to_string(seat);
        kept.emplace_back("ava" + digit, table->ava(seat)->frame());
        if (!table->btnPoint(seat)->isHidden())
            kept.emplace_back("btnPoint" + digit, table->btnPoint(seat)->frame());
        kept.emplace_back("lblName" + digit, textFrame(*table->lblName(seat)));
        if (auto money = std::dynamic_pointer_cast<platform::Label>(table->outletNamed("lblMoney" + digit)))
            kept.emplace_back("lblMoney" + digit, textFrame(*money));
    }
    const platform::Rect window { 0, 0, pad ? 1024.0 : 480.0, pad ? 768.0 : 320.0 };
    for (int32_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        auto chat = table->chatBubble(seat);
        ASSERT_TRUE(chat && !chat->isHidden());
        const platform::Rect bubble = chat->frame();
        EXPECT_DOUBLE_EQ(bubble.height(), 40);
        if (seat == 1) {
            EXPECT_DOUBLE_EQ(bubble.maxX(), window.maxX() - 55);
        }
        EXPECT_TRUE(window.containsInclusive(bubble.origin) && window.containsInclusive({ bubble.maxX(), bubble.maxY() }));
        const double own = gap(bubble, table->ava(seat)->frame());
        EXPECT_LE(own, pad ? 100 : 50);
        // A side seat's bubble stands just above its avatar, where its tail
        // points; on the tablet they stood under the avatars, pointing at the
        // seat below.
        if (seat == 1 || seat == 3) {
            const platform::Rect avatar = table->ava(seat)->frame();
            EXPECT_LE(bubble.maxY(), avatar.minY());
            EXPECT_LE(avatar.minY() - bubble.maxY(), 10) << "bubble ends at y " << bubble.maxY();
        }
        // On the phone the top seat's tail ends over its avatar and the user's
        // under his, and the left seat's stands within 40 points of its own:
        // the top and right seats' lines leave it no more room in the band
        // above the avatars. The top seat's tail stood 12 points left of its
        // avatar, the left seat's 76, the user's 12 right of his.
        const std::array<double, 4> phoneTailBeside { 0, 0, 0, 40 };
        if (!pad && seat != 1) {
            EXPECT_LE(besideX(tailX(seat, bubble), table->ava(seat)->frame()), phoneTailBeside[static_cast<size_t>(seat)])
                << "tail at x " << tailX(seat, bubble);
        }
        for (int32_t other = 0; other < 4; ++other) {
            if (other != seat) {
                EXPECT_LT(own, gap(bubble, table->ava(other)->frame())) << "nearer seat " << other;
                EXPECT_FALSE(bubble.intersects(table->chatBubble(other)->frame())) << bubble.minX() << "," << bubble.minY() << " " << bubble.width() << " over bubble " << other;
            }
        }
        for (const auto& [name, frame] : kept) {
            EXPECT_FALSE(bubble.intersects(frame)) << "bubble " << bubble.minX() << "," << bubble.minY() << " "
                                                   << bubble.width() << " over " << name << " " << frame.minX() << ","
                                                   << frame.minY() << " " << frame.width() << "x" << frame.height();
        }
    }
}

// At the end of a game the user's result ("Đền -1,500") stands clear of the
// remaining cards shown in his hand's place, of every other seat's cards,
// avatar, name, money and score badge, of the draw pile, the stake and the
// buttons, inside the window and nearer his avatar than any other; whether
// the line comes before his cards are shown or after them. On the phone it
// stood over the top 38 points of his cards, where their ranks show. While a
// game runs and once the table waits again, the bubble keeps the layout's place.
TEST_P(PhomLayoutsTest, TheUsersResultsBubbleLeavesHisRemainingCardsInSight)
{
    const bool pad = GetParam().idiom == platform::Device::Idiom::Pad;
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    auto chat = table->chatBubble(0);
    ASSERT_TRUE(chat);
    const platform::Point home = chat->frame().origin;
    const std::string result = "Đền -1,500";
    const auto showResult = [&] {
        deliver(tableReply(LobbyCommand::SC_BONUS_MONEY).int32(kMe).int32(-1500).utf(result),
            [&] { return bubbleSays(0, result); });
        driver.runUntilIdle();
    };
    const platform::Rect window { 0, 0, pad ? 1024.0 : 480.0, pad ? 768.0 : 320.0 };

    for (bool resultFirst : { false, true }) {
        SCOPED_TRACE(resultFirst ? "the result before the cards" : "the result after the cards");
        // The server starts the games: the tablet's main button, outside the
        // test's window, takes no taps.
        deliver(startReply(kDeal, kAn, kAn), [&] { return !table->isGameEnd(); });
        driver.advance(1.5);
        if (resultFirst) {
            showResult();
            EXPECT_EQ(chat->frame().origin, home) << "while the game runs";
        }
        deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kMe).int32(31).int32(0).byte(10).byte(16).byte(17)
                    .byte(18).byte(20).byte(24).byte(28).byte(7).byte(46).byte(49).byte(50),
            [&] { return table->firedCards(0).size() == 10; });
        deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kAn).int32(47).int32(0).byte(10).byte(0).byte(5)
                    .byte(10).byte(15).byte(21).byte(26).byte(31).byte(44).byte(51).byte(47),
            [&] { return !table->btnPoint(3)->isHidden(); });
        if (!resultFirst)
            showResult();
        driver.advance(0.3);
        ASSERT_FALSE(chat->isHidden());

        std::vector<std::pair<std::string, platform::Rect>> kept;
        for (int32_t seat = 0; seat < 4; ++seat) {
            const std::string digit = std::to_string(seat);
            for (const auto& card : table->firedCards(seat))
                kept.emplace_back("a card of seat " + digit, card->frame());
            kept.emplace_back("ava" + digit, table->ava(seat)->frame());
            kept.emplace_back("lblName" + digit, textFrame(*table->lblName(seat)));
            kept.emplace_back("lblMoney" + digit, textFrame(*table->lblMoney(seat)));
            if (!table->btnPoint(seat)->isHidden())
                kept.emplace_back("btnPoint" + digit, table->btnPoint(seat)->frame());
        }
        for (const char* name : { "imgBaiTi", "viewCuoc", "btnExit", "btnInvite", "btnChat", "btnMail", "btnNapZel",
                 "btnLotto", "bottomMenuView" }) {
            auto widget = table->outletNamed(name);
            if (widget && !widget->isHidden())
                kept.emplace_back(name, widget->frame());
        }
        const platform::Rect bubble = chat->frame();
        EXPECT_TRUE(window.containsInclusive(bubble.origin) && window.containsInclusive({ bubble.maxX(), bubble.maxY() }));
        for (const auto& [name, frame] : kept) {
            EXPECT_FALSE(bubble.intersects(frame)) << "bubble " << bubble.minX() << "," << bubble.minY() << " "
                                                   << bubble.width() << " over " << name << " " << frame.minX() << ","
                                                   << frame.minY() << " " << frame.width() << "x" << frame.height();
        }
        const double own = gap(bubble, table->ava(0)->frame());
        for (int32_t other = 1; other < 4; ++other)
            EXPECT_LT(own, gap(bubble, table->ava(other)->frame())) << "nearer seat " << other;
        // On the phone it starts under his avatar, its tail below it; it
        // started 4 points right of it, its tail 12.
        if (!pad) {
            EXPECT_DOUBLE_EQ(besideX(tailX(0, bubble), table->ava(0)->frame()), 0) << "tail at x " << tailX(0, bubble);
        }

        // Continue: the table waits again, and the bubble is back in its place.
        ASSERT_EQ(mainTitle(), text("VURO_continuee"));
        table->btnStart()->sendActionsForControlEvents(platform::ControlEvent::TouchUpInside);
        driver.advance(4.0);
        showResult();
        EXPECT_EQ(chat->frame().origin, home) << "once the table waits";
        driver.advance(4.0);
    }

    // The server starts the next game while the last result still shows: the
    // bubble leaves the foot, where the new hand is dealt.
    deliver(startReply(kDeal, kAn, kAn), [&] { return !table->isGameEnd(); });
    driver.advance(1.5);
    deliver(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kMe).int32(31).int32(0).byte(10).byte(16).byte(17)
                .byte(18).byte(20).byte(24).byte(28).byte(7).byte(46).byte(49).byte(50),
        [&] { return table->firedCards(0).size() == 10; });
    showResult();
    deliver(startReply(kDeal, kAn, kAn), [&] { return !table->isGameEnd(); });
    ASSERT_FALSE(chat->isHidden());
    EXPECT_EQ(chat->frame().origin, home) << "in the next game";
}

// The top-up, lottery, invitation, chat and mail buttons meet no seat's
// avatar, name or money, in either layout, nor the gifts laid beside the seats
// (four each, at their slots).
TEST_P(PhomLayoutsTest, TheButtonsRoundTheTableMeetNoSeatNorItsGifts)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinTable();
    const int32_t seated[] = { kMe, kAn, kCuong };
    for (int n = 1; n <= 4; ++n) {
        for (int32_t receiver : seated)
            table->onShowGift(100 * n + receiver, kAn, receiver);
    }
    driver.advance(1.5);
    std::vector<platform::Rect> taken;
    for (int32_t receiver : seated) {
        for (const auto& gift : table->giftButtonsOf(receiver))
            taken.push_back(gift->frame());
    }
    ASSERT_EQ(taken.size(), 12u);
    const std::vector<std::string> buttons { "btnNapZel", "btnLotto", "btnInvite", "btnChat", "btnMail" };
    for (bool playing : { false, true }) {
        if (playing)
            table->zoomIn();
        else
            table->zoomOut();
        driver.advance(0.65);
        std::vector<platform::Rect> seatParts = taken;
        for (int32_t seat = 0; seat < 4; ++seat) {
            const std::shared_ptr<platform::View> parts[]
                = { table->btnSeat(seat), table->ava(seat), table->lblName(seat), table->lblMoney(seat) };
            for (const auto& part : parts)
                seatParts.push_back(part->frame());
        }
        for (const auto& name : buttons) {
            auto widget = table->outletNamed(name);
            ASSERT_TRUE(widget) << name;
            const platform::Rect frame = widget->convertRectTo(widget->bounds(), &table->view());
            for (const auto& part : seatParts) {
                EXPECT_FALSE(part.intersects(frame)) << name << (playing ? " while playing" : " while waiting")
                                                     << " meets " << part.origin.x << "," << part.origin.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhomLayoutsTest,
    testing::Values(LayoutCase { platform::Device::Idiom::Phone, "PhomView", platform::Rect { 30, 20, 420, 240 },
                        platform::Rect { 66, 65, 350, 170 },
                        { { { 240, 170 }, { 330, 134 }, { 240, 95 }, { 150, 134 } } }, { 57, 20 }, { 240, 150 } },
        LayoutCase { platform::Device::Idiom::Pad, "PhomView-iPad", std::nullopt, std::nullopt,
            { { { 510, 440 }, { 680, 350 }, { 510, 260 }, { 340, 350 } } }, { 100, 50 }, { 512, 360 } }));

// A money change paints the player's seat again; the clock picture is put back
// on the draw pile at every painting of a seat.
// A score badge shows its title where it stands among the table's views: the
// painting of the seat's cards is what brings it over them, showing it does not.
TEST_F(PhomSeatsTest, AScoreBadgeShowsWithoutChangingWhatLiesOverIt)
{
    joinTable();
    auto badge = table->btnPoint(1);
    ASSERT_TRUE(badge);
    ASSERT_EQ(badge->superview(), &table->view());
    const auto cover = std::make_shared<platform::View>(badge->frame());
    table->view().addSubview(cover);
    const auto indexOf = [&](const platform::View& wanted) {
        const auto& views = table->view().subviews();
        return std::find_if(views.begin(), views.end(), [&](const auto& view) { return view.get() == &wanted; }) - views.begin();
    };
    const auto before = indexOf(*badge);
    table->showPointWithSeat(1, "27");
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->titleForState(platform::ControlStates::Normal), "27");
    EXPECT_EQ(indexOf(*badge), before);
    EXPECT_LT(indexOf(*badge), indexOf(*cover));
}

TEST_F(PhomSeatsTest, AMoneyChangePaintsTheSeatAgain)
{
    joinTable();
    auto clock = table->outletNamed("imgTimer");
    ASSERT_TRUE(clock);
    clock->setCenter({ 0, 0 });
    const int32_t seat = table->getSeatFromID(kCuong);
    const auto& cuong = table->players()[3];
    ASSERT_EQ(cuong->IDDB(), kCuong);
    cuong->setName("cuong moi");
    bonus(kCuong, 500);
    EXPECT_EQ(table->lblName(seat)->text(), "cuong moi");
    EXPECT_EQ(cuong->money(), 7500);
    EXPECT_EQ(clock->center(), table->outletNamed("imgBaiTi")->center());

    // Money for -1, the id of the empty chair on the right, paints no player there.
    ASSERT_EQ(table->players()[2]->IDDB(), -1);
    table->updateMoneyForPlayer(-1, 500);
    EXPECT_TRUE(table->lblName(1)->isHidden());
    EXPECT_TRUE(table->lblMoney(1)->isHidden());
}

// Entering a running game hides the start area.
TEST_F(PhomSeatsTest, EnteringARunningGameHidesTheStartArea)
{
    joinTable();
    auto start = table->outletNamed("viewStart");
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isHidden());
    deliver(tableReply(PhomNewMessageHandler::SC_PLAYING).byte(20).int32(kAn).int32(kCuong), [&] { return table->isZoom(); });
    EXPECT_TRUE(start->isHidden());
}

TEST_F(PhomSeatsTest, MoneyFliesWithACoinBetweenTheSeatAndTheTable)
{
    joinTable();
    struct Case {
        const char* name;
        int32_t userId;
        int32_t amount;
        const char* line;
        platform::Point labelTo;
        platform::Point coinTo;
    };
    // The stake is 100: the smallest coin.
    const Case cases[] = {
        { "a loss flies from the top seat to the table", kCuong, -500, "-500", { 240, 155 }, { 240, 135 } },
        { "a win flies from the table to the left seat", kAn, 300, "+300", { 40, 145 }, { 40, 125 } },
        { "the user's win flies to the bottom seat", kMe, 1, "+1", { 270, 260 }, { 270, 240 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bonus(c.userId, c.amount);
        auto label = flyingText(c.line);
        auto icon = coin();
        ASSERT_TRUE(label && icon);
        EXPECT_EQ(label->center(), c.labelTo);
        EXPECT_EQ(icon->center(), c.coinTo);
        EXPECT_EQ(icon->image()->name(), "moneyicon3.png");
        EXPECT_EQ(icon->frame().size.width, 16);
        // Both sit above everything shown while they fly.
        std::vector<std::shared_ptr<platform::View>> shown;
        for (const auto& view : table->view().subviews()) {
            if (!view->isHidden())
                shown.push_back(view);
        }
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[shown.size() - 2], label);
        EXPECT_EQ(shown.back(), icon);
        driver.advance(1.1);
        EXPECT_EQ(label->superview(), nullptr);
        EXPECT_EQ(icon->superview(), nullptr);
    }
}

TEST_F(PhomSeatsTest, TheCoinGrowsWithTheStake)
{
    joinTable();
    struct Case {
        int32_t stake;
        const char* picture;
        double side;
    };
    const Case cases[] = {
        { 49999, "moneyicon3.png", 16 },
        { 50000, "moneyicon4.png", 20 },
        { 999999, "moneyicon4.png", 20 },
        { 1000000, "moneyicon1.png", 24 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stake);
        deliver(tableReply(LobbyCommand::SC_SET_MONEY).int32(c.stake), [&] { return table->money() == c.stake; });
        bonus(kCuong, 700);
        auto icon = coin();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->image()->name(), c.picture);
        EXPECT_EQ(icon->frame().size.width, c.side);
        EXPECT_EQ(icon->frame().size.height, c.side);
        driver.advance(1.1);
    }
}

TEST_F(PhomSeatsTest, OnTheTabletGiftsAndMoneyUseTheTablesOwnPlaces)
{
    struct PhoneAgain {
        ~PhoneAgain() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    } phoneAgain;
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    joinTable();
    ASSERT_TRUE(table->metrics().pad);

    // Gifts to the user (bottom) and to An (left), the n-th one at its slot.
    for (int n = 1; n <= 2; ++n) {
        table->onShowGift(100 + n, kCuong, kMe);
        table->onShowGift(200 + n, kCuong, kAn);
    }
    driver.runUntilIdle();
    const auto mine = table->giftButtonsOf(kMe);
    const auto ans = table->giftButtonsOf(kAn);
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_EQ(ans.size(), 2u);
    EXPECT_EQ(mine[0]->center(), (platform::Point { 440, 540 }));
    EXPECT_EQ(mine[1]->center(), (platform::Point { 470, 540 }));
    EXPECT_EQ(ans[0]->center(), (platform::Point { 200, 315 }));
    EXPECT_EQ(ans[1]->center(), (platform::Point { 200, 345 }));

    bonus(kAn, 300);
    auto label = flyingText("+300");
    auto icon = coin();
    ASSERT_TRUE(label && icon);
    EXPECT_EQ(label->center(), (platform::Point { 30, 420 }));
    EXPECT_EQ(icon->center(), (platform::Point { 30, 390 }));
}

// A player who leaves is emptied in place: no id, no name, no experience, not ready.
TEST_F(PhomSeatsTest, ALeaversRecordIsEmptiedInPlace)
{
    joinTable();
    const auto& list = table->players();
    const auto leaver = std::find_if(list.begin(), list.end(), [](const auto& p) { return p && p->IDDB() == kCuong; });
    ASSERT_NE(leaver, list.end());
    const std::shared_ptr<Player> record = *leaver;
    record->setExp(120);
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn),
        [&] { return record->IDDB() == -1; });
    EXPECT_EQ(record->name(), "");
    EXPECT_EQ(record->exp(), 0);
    EXPECT_FALSE(record->isReady());
}

// Resetting the ready marks leaves nobody ready, the owner included, and
// offers the ready title on the main button, shown.
TEST_F(PhomSeatsTest, ResetReadyLeavesNobodyReadyAndOffersTheReadyTitle)
{
    joinTable();
    ASSERT_TRUE(table->isGameEnd());
    table->btnStart()->setHidden(true);
    table->resetReady();
    for (const auto& record : table->players()) {
        if (record) {
            EXPECT_FALSE(record->isReady()) << record->name();
        }
    }
    EXPECT_EQ(mainTitle(), text("VURO_ready"));
    EXPECT_TRUE(mainButtonShown());
}

} // namespace
