#include "ShellTest.h"

#include "app/model/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <memory>
#include <string>

using platform::Point;

namespace {

class TickerTest : public ShellTest {
protected:
    TickerTest() { launch(); }

    static double widthOf(const std::string& text) { return platform::Font::boldSystemFont(16).sizeOf(text).width; }
    // The whole seconds a notice of that width runs in the animation form.
    static double runOf(double width) { return std::trunc((480 + width) * 23 / 1000); }

    bool running() const { return !delegate->lblServerInfo()->isHidden(); }
    bool titleShown() const { return !delegate->lblWindowTitle()->isHidden(); }
    double tickerX() const { return delegate->lblServerInfo()->presentation().frame().origin.x; }
    Point barCentre() const { return delegate->viewTopBar()->presentation().center; }

    const std::string notice = "Chúc mừng năm mới! Giải đấu Tiến lên bắt đầu lúc 20:00 tối nay";
};

TEST_F(TickerTest, TheAnimationFormCrossesTheBarAtAnEvenPaceAndEndsAfterWholeSeconds)
{
    const double w = widthOf(notice);
    const double run = runOf(w);
    ASSERT_GE(run, 11);

    delegate->startEventWithiOS4(notice);
    EXPECT_TRUE(running());
    EXPECT_FALSE(titleShown());
    EXPECT_EQ(delegate->lblServerInfo()->text(), notice);
    EXPECT_FLOAT_EQ(delegate->lenEvent(), static_cast<float>(w));
    EXPECT_EQ(delegate->lblServerInfo()->frame(), (platform::Rect{-w, 3, w, 24})) << "the model is at its end at once";
    EXPECT_DOUBLE_EQ(tickerX(), 480);

    advance(run / 2);
    EXPECT_NEAR(tickerX(), 480 - (480 + w) / 2, 0.01) << "linear movement";
    advance(run / 2 - 0.01);
    EXPECT_TRUE(running());
    advance(0.01);
    EXPECT_FALSE(running());
    EXPECT_TRUE(titleShown());
}

TEST_F(TickerTest, TheTimerFormMovesOneAndAHalfPointsPerTickUntilTheTextHasLeft)
{
    const double w = widthOf(notice);
    delegate->startEventWithiOS3(notice);
    EXPECT_DOUBLE_EQ(tickerX(), 480);

    int moves = 0;
    double lastX = tickerX();
    while (running() && moves < 2000) {
        advance(VuroOnlineAppDelegate::kTickerInterval);
        if (tickerX() != lastX) {
            EXPECT_NEAR(lastX - tickerX(), 1.5, 1e-9);
            lastX = tickerX();
            ++moves;
        }
    }
    EXPECT_EQ(moves, static_cast<int>(std::ceil((w + 480) / 1.5)));
    EXPECT_LE(delegate->lenEvent(), -480.0f);
    EXPECT_GT(delegate->lenEvent(), -481.5f);
    EXPECT_TRUE(titleShown());
}

TEST_F(TickerTest, ANewNoticeReplacesTheRunningOneAndKeepsItsOwnFullRun)
{
    const double run = runOf(widthOf(notice));
    delegate->startEventWithiOS4(notice);
    advance(5);
    const std::string second = "Máy chủ bảo trì lúc 02:00";
    delegate->startEventWithiOS4(second);
    EXPECT_EQ(delegate->lblServerInfo()->text(), second);
    EXPECT_DOUBLE_EQ(tickerX(), 480) << "back at the right edge";

    advance(run - 5 + 0.5);
    const double secondRun = runOf(widthOf(second));
    EXPECT_EQ(running(), 5 + secondRun > run + 0.5) << "the first notice's end was withdrawn";
    advance(secondRun);
    EXPECT_FALSE(running());

    // A notice in the timer form replaced by one in the animation form stops ticking.
    delegate->startEventWithiOS3(notice);
    advance(1);
    delegate->startEventWithiOS4(second);
    const double x = tickerX();
    advance(0.033);
    EXPECT_LT(tickerX(), x);
    EXPECT_GT(tickerX(), x - 1.5) << "only the animation moves it";
}

TEST_F(TickerTest, ANoticeOverATableBringsTheBarInAndItsEndPutsItAway)
{
    push(ScreenKind::Main);
    advance(1);
    delegate->startEventWithiOS4(notice);
    advance(1);
    EXPECT_EQ(barCentre(), (Point{240, 15})) << "the bar stays where it is";
    delegate->stopEvent();

    push(ScreenKind::PhomNew);
    ASSERT_EQ(barCentre(), (Point{240, -20}));
    delegate->startEventWithiOS4(notice);
    advance(1);
    EXPECT_EQ(barCentre(), (Point{240, 15}));
    advance(runOf(widthOf(notice)));
    EXPECT_FALSE(running());
    EXPECT_EQ(barCentre(), (Point{240, -20}));

    // A table that resets ends the notice at once.
    delegate->startEventWithiOS3(notice);
    advance(1);
    delegate->stopEvent();
    EXPECT_FALSE(running());
    EXPECT_TRUE(titleShown());
    EXPECT_EQ(barCentre(), (Point{240, -20}));
}

TEST_F(TickerTest, OnTheFallingBlockTableTheBarStaysHidden)
{
    push(ScreenKind::Tetris);
    delegate->startEventWithiOS4(notice);
    advance(1);
    EXPECT_EQ(barCentre(), (Point{240, -20}));
    advance(runOf(widthOf(notice)));
    EXPECT_TRUE(titleShown());
    EXPECT_EQ(barCentre(), (Point{240, -20}));
}

TEST_F(TickerTest, WhileANoticeRunsAScreenChangeLeavesTheBarWhereItIs)
{
    push(ScreenKind::PhomNew);
    delegate->startEventWithiOS4(notice);
    advance(1);
    push(ScreenKind::Poker);
    advance(1);
    EXPECT_EQ(barCentre(), (Point{240, 15})) << "the notice keeps the bar in over the next table";
    push(ScreenKind::Tetris);
    EXPECT_EQ(barCentre(), (Point{240, -20})) << "but not over the falling-block table";
}

} // namespace

namespace {

// The notice is drawn only between the back and menu buttons: its strip of the
// bar clips it where the buttons begin, so text and button never lie over each other.
TEST_F(TickerTest, TheNoticeIsClippedBetweenTheBackAndMenuButtons)
{
    delegate->startEventWithiOS3(notice);
    const platform::View* strip = delegate->lblServerInfo()->superview();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->clipsToBounds());
    const auto stripFrame = strip->superview()->convertRectTo(strip->frame(), &delegate->navigationController()->view());
    const auto& menu = *delegate->btnMenu();
    EXPECT_LE(stripFrame.maxX(), menu.frame().minX());
    EXPECT_GE(stripFrame.minX(), delegate->btnBack()->frame().maxX());
}

} // namespace

TEST_F(TickerTest, ANoticeScrollsShortOfTheBalanceWhichStaysUpToDate)
{
    auto me = std::make_shared<Player>();
    me->setName("binh");
    me->setMoney(125000);
    UIController::setMyInfo(me);
    push(ScreenKind::Main);
    const auto& balance = delegate->lblBalance();
    ASSERT_FALSE(balance->isHidden()) << "the main menu shows the balance";

    const double run = runOf(widthOf(notice));
    delegate->startEventWithiOS4(notice);
    EXPECT_FALSE(balance->isHidden()) << "the notice must not take the balance away";
    const platform::View* strip = delegate->lblServerInfo()->superview();
    const double moneyStarts = balance->frame().maxX() - balance->font().widthOf(balance->text());
    EXPECT_LE(strip->frame().maxX(), moneyStarts) << "the notice is clipped before the money begins";
    me->setMoney(126000);
    delegate->refreshBalance();
    EXPECT_NE(balance->text().find("126,000"), std::string::npos) << balance->text();
    advance(run);
    EXPECT_FALSE(running());
    EXPECT_FALSE(balance->isHidden());
    UIController::setMyInfo(nullptr);
}

// The notice's strip begins after the title where the bar leaves a lane at
// least half its width for the notice (the tablet's); the phone's bar has no
// room for both, and the title makes way until the notice has run.
TEST_F(TickerTest, TheTitleStaysBesideANoticeWhereTheBarHasRoomForBoth)
{
    struct Case {
        platform::Device::Idiom idiom;
        bool titleStays;
    };
    for (const Case& c : {Case{platform::Device::Idiom::Phone, false}, Case{platform::Device::Idiom::Pad, true}}) {
        platform::Device::setIdiom(c.idiom);
        launch();
        push(ScreenKind::Main);
        delegate->lblWindowTitle()->setText("MIỀN NAM");
        delegate->startEventWithiOS4(notice);
        EXPECT_EQ(titleShown(), c.titleStays);
        const platform::View* strip = delegate->lblServerInfo()->superview();
        if (c.titleStays) {
            EXPECT_GE(strip->frame().minX(), delegate->lblWindowTitle()->frame().maxX()) << "the notice runs after the title";
        }
        delegate->stopEvent();
        EXPECT_TRUE(titleShown());
        EXPECT_EQ(delegate->lblWindowTitle()->textAlignment(), platform::TextAlignment::Center);
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}
