/*
 * Runs notices across the shell's top bar in both forms the delegate offers, an animation
 * (startEventWithiOS4) and a repeating tick (startEventWithiOS3). Tests start from a launched
 * shell, begin a notice, advance the clock and then read the result. Positions come from the
 * presentation, because the model frame of an animated notice already holds its end. Expected run
 * times are computed from the measured text, so nothing depends on a fixed duration. The remaining
 * tests follow what shares the bar with the notice: the title, the balance, and the bar's own
 * place over tables and menus.
 */
#include "ShellTest.h"

#include "app/model/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <memory>
#include <string>

using platform::Point;

namespace {

class TickerTest : public ShellTest {
protected:
    // ShellTest's constructor has already run here, so the phone idiom, fresh settings and sound
    // backend are in place before the shell starts.
    TickerTest() { launch(); }

    // The expected times and positions hold only while the label measures its text in this same
    // font; the lenEvent() check in the first test ties the two together.
    static double widthOf(const std::string& text) { return platform::Font::boldSystemFont(16).sizeOf(text).width; }
    // The whole seconds a notice of that width runs in the animation form.
    static double runOf(double width) { return std::trunc((480 + width) * 23 / 1000); }

    bool running() const { return !delegate->lblServerInfo()->isHidden(); }
    bool titleShown() const { return !delegate->lblWindowTitle()->isHidden(); }
    double tickerX() const { return delegate->lblServerInfo()->presentation().frame().origin.x; }
    // The bar's picture is 30 points high, so a centre at y 15 covers 0 to 30, while y -20 covers
    // -35 to -5 and leaves the bar wholly above the screen.
    Point barCentre() const { return delegate->viewTopBar()->presentation().center; }

    const std::string notice = "Chúc mừng năm mới! Giải đấu Tiến lên bắt đầu lúc 20:00 tối nay";
};

TEST_F(TickerTest, TheAnimationFormCrossesTheBarAtAnEvenPaceAndEndsAfterWholeSeconds)
{
    const double w = widthOf(notice);
    // The path is the bar's 480 points plus the text's width, at 23 ms a point, cut to whole
    // seconds: a width of 100 gives 580 * 23 / 1000 = 13.34, so 13. Even a width of 0 gives 11,
    // the least the next line accepts.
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
    // Half the time must mean half the path: for a width of 100 the label has gone 290 of 580
    // points and stands at 190.
    EXPECT_NEAR(tickerX(), 480 - (480 + w) / 2, 0.01) << "linear movement";
    // Stopping 0.01 s short and then stepping over the end pins the end to the whole second, not
    // just to some moment before it.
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
    // The bound keeps the test finite if the notice never ends; 2000 moves cover 3000 points,
    // enough for a text 2520 wide.
    while (running() && moves < 2000) {
        advance(VuroOnlineAppDelegate::kTickerInterval);
        if (tickerX() != lastX) {
            EXPECT_NEAR(lastX - tickerX(), 1.5, 1e-9);
            lastX = tickerX();
            ++moves;
        }
    }
    // For a width of 100, 580 / 1.5 = 386.67 takes 387 moves. That is 580.5 points, which brings a
    // count that starts at the width down to -480.5, inside the range checked next.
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

    // The clock now stands 0.5 s past the moment the first notice would have ended. With runs of
    // 20 and 17 s the second lasts until 22, beyond 20.5, and must still be running; with 13 s it
    // ends at 18 and must be gone.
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
    // At 23 ms a point the animation covers about 1.43 points in this time, slightly more because
    // its run is cut to whole seconds. A timer tick on top would take another 1.5 and break the
    // lower bound.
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
    // A running notice keeps the bar in across a screen change, so it has to end before the table
    // is pushed for the bar to be found away.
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
    // Read without advancing the clock: the bar must already be out when push() returns.
    EXPECT_EQ(barCentre(), (Point{240, -20})) << "but not over the falling-block table";
}

} // namespace

// The notice runs in the bar itself: nothing clips it short of the bar's edges
// and nothing is drawn behind it but the bar's picture.
TEST_F(TickerTest, TheNoticeCrossesTheWholeBarOverItsPicture)
{
    const double w = widthOf(notice);
    delegate->startEventWithiOS3(notice);
    const auto& bar = delegate->viewTopBar();
    EXPECT_EQ(delegate->lblServerInfo()->superview(), bar.get());
    EXPECT_EQ(delegate->lblServerInfo()->frame(), (platform::Rect{480, 3, w, 24}));
    int shownBehind = 0;
    // The walk stops at the notice, so only views listed before it, those behind it, are counted.
    for (const auto& view : bar->subviews()) {
        if (view == delegate->lblServerInfo())
            break;
        const bool picture = dynamic_cast<const platform::ImageView*>(view.get()) != nullptr;
        shownBehind += !picture && !view->isHidden() && view != delegate->lblWindowTitle() ? 1 : 0;
    }
    EXPECT_EQ(shownBehind, 0) << "no band or strip behind the notice";
    EXPECT_EQ(bar->subviewsOfKind<platform::ImageView>().front()->frame(), (platform::Rect{0, 0, 480, 30}));
}

// The title and the notice are never shown together, on either device; the
// balance makes way with the title and both come back when the notice ends.
TEST_F(TickerTest, TheTitleAndTheBalanceMakeWayWhileANoticeRunsOnBothDevices)
{
    auto me = std::make_shared<Player>();
    me->setName("binh");
    me->setMoney(125000);
    for (auto idiom : { platform::Device::Idiom::Phone, platform::Device::Idiom::Pad }) {
        platform::Device::setIdiom(idiom);
        // The constructor launched under the phone idiom; launching again builds the shell under
        // the idiom just set.
        launch();
        UIController::setMyInfo(me);
        push(ScreenKind::Main);
        const auto& balance = delegate->lblBalance();
        ASSERT_FALSE(balance->isHidden()) << "the main menu shows the balance";
        delegate->lblWindowTitle()->setText("MIỀN NAM");
        delegate->startEventWithiOS4(notice);
        EXPECT_FALSE(titleShown());
        EXPECT_TRUE(balance->isHidden());
        push(ScreenKind::Money);
        EXPECT_TRUE(balance->isHidden()) << "a screen change while the notice runs";
        delegate->stopEvent();
        EXPECT_TRUE(titleShown());
        EXPECT_FALSE(balance->isHidden());
        me->setMoney(126000);
        delegate->refreshBalance();
        EXPECT_NE(balance->text().find("126,000"), std::string::npos) << balance->text();
        // Without this the second pass would start with 126,000 already on show, and the check
        // after refreshBalance() would pass even if it did nothing.
        me->setMoney(125000);
    }
    UIController::setMyInfo(nullptr);
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}
