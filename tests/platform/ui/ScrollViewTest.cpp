/*
 * Drives scroll views with made-up touches and a clock the tests move themselves, covering drags,
 * bounces, flings, paging, zooming and the scroll indicator. The Recorder is the delegate and
 * keeps the calls in the order they came, so tests compare both the resulting offset and the path
 * to it. ZoomTest builds on the same fixture and gives the recorder a view to zoom. CaroZoom is
 * its own delegate instead: taps reach its recognizers, these call zoomToRect, and the end of the
 * zoom comes back to the fixture, which changes the scale again from inside that call.
 */
#include "TouchFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Writes down what the scroll view tells it, with the offset at that moment.
class Recorder : public ScrollViewDelegate {
public:
    std::vector<std::string> calls;
    // Null until ZoomTest sets it, so the plain scroll tests offer no view to zoom.
    View* zoomView = nullptr;
    // Runs inside the end-of-drag call, which lets a test change the scroll view before the bounce
    // begins.
    std::function<void(ScrollView&)> onEndDragging;

    void scrollViewDidScroll(ScrollView& s) override { log("scroll", s); }
    void scrollViewWillBeginDragging(ScrollView& s) override
    {
        // Notes the flag to prove that isDragging() is already true when this call arrives.
        calls.push_back(std::string("willBeginDragging dragging=") + (s.isDragging() ? "yes" : "no"));
    }
    void scrollViewDidEndDragging(ScrollView& s, bool decelerate) override
    {
        calls.push_back(std::string("didEndDragging ") + (decelerate ? "decelerate" : "stop"));
        if (onEndDragging)
            onEndDragging(s);
    }
    void scrollViewWillBeginDecelerating(ScrollView&) override { calls.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(ScrollView& s) override { log("didEndDecelerating", s); }
    void scrollViewDidEndScrollingAnimation(ScrollView& s) override { log("didEndScrollingAnimation", s); }
    View* viewForZoomingInScrollView(ScrollView&) override { return zoomView; }
    void scrollViewDidZoom(ScrollView&) override { calls.push_back("didZoom"); }
    void scrollViewDidEndZooming(ScrollView&, View*, double scale) override
    {
        // to_string writes six decimals, so 1.5 becomes "1.500000" and the first four characters
        // give "1.50".
        calls.push_back("didEndZooming " + std::to_string(scale).substr(0, 4));
    }

    // The casts cut off fractions towards zero, so a logged offset can be up to a point away from
    // the real one.
    void log(const char* what, ScrollView& s)
    {
        calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(s.contentOffset().x)) + ","
            + std::to_string(static_cast<int>(s.contentOffset().y)));
    }
    // Leaves out the calls that start with the prefix. "scroll" removes the offset reports, whose
    // number depends on the steps of a movement, but keeps "didEndScrollingAnimation", where the
    // word is not at the start.
    std::vector<std::string> without(const std::string& prefix) const
    {
        std::vector<std::string> rest;
        for (const auto& c : calls) {
            if (c.rfind(prefix, 0) != 0)
                rest.push_back(c);
        }
        return rest;
    }
};

// A responder behind the scroll view that counts the touch ends reaching it.
class TouchCounter : public View {
public:
    using View::View;
    int ended = 0;
    void touchesEnded(const Touches&, const Event&) override { ++ended; }
};

class ScrollViewTest : public TouchFixture {
protected:
    ScrollViewTest()
    {
        holder = std::make_shared<TouchCounter>(Rect{0, 0, 480, 320});
        scroll = std::make_shared<ScrollView>(Rect{0, 0, 480, 320});
        // 1000 points of content in a 320-point view: the offset at rest runs from 0 to 680.
        scroll->setContentSize({480, 1000});
        scroll->setDelegate(&recorder);
        holder->addSubview(scroll);
        window->addSubview(holder);
    }

    std::shared_ptr<TouchCounter> holder;
    std::shared_ptr<ScrollView> scroll;
    Recorder recorder;
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithTheFingerAndReportsInOrder)
{
    press({200, 250});
    move({200, 245}); // under the 10-point threshold: no drag yet
    EXPECT_FALSE(scroll->isDragging());
    move({200, 150});
    EXPECT_TRUE(scroll->isDragging());
    // Counted from the press at 250, not from where the threshold was crossed, so the first 5
    // points are not lost.
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 100}));
    advance(0.5); // the finger rests before it lifts: nothing to throw
    lift({200, 150});
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 100}));
    EXPECT_EQ(recorder.calls,
        (std::vector<std::string>{"willBeginDragging dragging=yes", "scroll 0,100", "didEndDragging stop"}));
}

TEST_F(ScrollViewTest, PulledPastTheTopItBouncesBackWhenReleased)
{
    drag({200, 50}, {200, 130}, 4, 0);
    EXPECT_EQ(recorder.without("scroll"),
        (std::vector<std::string>{"willBeginDragging dragging=yes", "didEndDragging decelerate", "willBeginDecelerating"}));
    EXPECT_EQ(scroll->contentOffset().y, -80); // point for point past the edge
    EXPECT_TRUE(scroll->isDecelerating());
    advance(1);
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_EQ(recorder.calls.back(), "didEndDecelerating 0,0");
}

TEST_F(ScrollViewTest, AnInsetSetWhenTheDragEndsIsWhereTheBounceStops)
{
    // The new inset moves the resting place at the top from 0 to -60, and the bounce, not yet
    // started, must aim for that.
    recorder.onEndDragging = [](ScrollView& s) { s.setContentInset({60, 0, 0, 0}); };
    drag({200, 50}, {200, 130}, 4, 0);
    advance(1);
    EXPECT_EQ(scroll->contentOffset().y, -60);
    // Removing the inset outside a drag brings the content back at once.
    scroll->setContentInset({});
    EXPECT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtItsEdges)
{
    scroll->setBounces(false);
    drag({200, 50}, {200, 130}, 4, 0);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    // Three drags of 300 points ask for 900 in all, more than the 680 there are.
    drag({200, 300}, {200, 0}, 4, 0);
    drag({200, 300}, {200, 0}, 4, 0);
    drag({200, 300}, {200, 0}, 4, 0);
    EXPECT_EQ(scroll->contentOffset().y, 680); // 1000 - 320
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndStopsInsideTheContent)
{
    drag({200, 300}, {200, 100}, 10, 0.01); // 2000 points a second upwards
    EXPECT_EQ(recorder.without("scroll").at(1), "didEndDragging decelerate");
    advance(2);
    // The drag itself covers 200 points; anything beyond that is the glide.
    EXPECT_GT(scroll->contentOffset().y, 200);
    EXPECT_LE(scroll->contentOffset().y, 680);
    // Where the glide stops is not fixed, so just the start of the entry is compared.
    EXPECT_EQ(recorder.calls.back().rfind("didEndDecelerating", 0), 0u);
}

TEST_F(ScrollViewTest, PagingSnapsToTheNearestPageOrTurnsOneOnAFlick)
{
    // Three pages side by side, at offsets 0, 480 and 960, and no room to scroll vertically.
    scroll->setContentSize({480 * 3, 320});
    scroll->setPagingEnabled(true);
    // 300 points are past the 240 that make half a page, so the nearest page is the second.
    drag({400, 100}, {100, 100}, 6, 0); // more than half a page, slowly
    advance(1);
    EXPECT_EQ(scroll->contentOffset(), (Point{480, 0}));
    // 100 points are less than half a page, so the nearest page would be the old one. It is the
    // speed, 100 points in 0.05 s, that turns the page.
    drag({300, 100}, {200, 100}, 5, 0.01); // a quick short flick
    advance(1);
    EXPECT_EQ(scroll->contentOffset(), (Point{960, 0}));
    // 960 - 300 leaves 660, which is 180 points from page 480 and 300 from page 960.
    drag({100, 100}, {400, 100}, 6, 0); // dragging past the last page comes back
    advance(1);
    EXPECT_EQ(scroll->contentOffset(), (Point{480, 0}));
}

TEST_F(ScrollViewTest, AnimatedOffsetsMoveInStepsAndEndWithTheirOwnCall)
{
    scroll->setContentOffset({0, 300}, true);
    // An animated set changes nothing until the clock moves.
    EXPECT_EQ(scroll->contentOffset().y, 0);
    advance(0.1);
    double midway = scroll->contentOffset().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 300);
    advance(1);
    EXPECT_EQ(scroll->contentOffset().y, 300);
    EXPECT_EQ(recorder.calls.back(), "didEndScrollingAnimation 0,300");
    recorder.calls.clear();
    scroll->setContentOffset({0, 40}); // a direct set reports at once
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"scroll 0,40"});
}

TEST_F(ScrollViewTest, ScrollRectToVisibleMovesTheLeastDistance)
{
    scroll->scrollRectToVisible({0, 500, 480, 100}, false);
    // The rect ends at 600, so its bottom edge meets the view's at 600 - 320 = 280.
    EXPECT_EQ(scroll->contentOffset().y, 280);
    scroll->scrollRectToVisible({0, 300, 480, 100}, false); // already in view
    EXPECT_EQ(scroll->contentOffset().y, 280);
    scroll->scrollRectToVisible({0, 2000, 480, 100}, false); // past the end: clamped
    // Showing the rect's end at 2100 would need an offset of 1780.
    EXPECT_EQ(scroll->contentOffset().y, 680);
}

TEST_F(ScrollViewTest, TapsReachTheViewBehindOnlyWhenTheScrollViewPassesThemOn)
{
    tap({100, 100});
    EXPECT_EQ(holder->ended, 0);
    scroll->setPassesTapsToNextResponder(true);
    tap({100, 100});
    EXPECT_EQ(holder->ended, 1);
    drag({200, 250}, {200, 150}, 4, 0); // a drag is no tap
    EXPECT_EQ(holder->ended, 1);
}

TEST_F(ScrollViewTest, ADragStartedOnAButtonScrollsAndTheButtonIsNotPressed)
{
    auto button = std::make_shared<Button>(Rect{100, 100, 200, 100});
    int pressed = 0, cancelled = 0;
    button->addTarget(this, "press", [&](Control&) { ++pressed; }, ControlEvent::TouchUpInside);
    button->addTarget(this, "cancel", [&](Control&) { ++cancelled; }, ControlEvent::TouchCancel);
    scroll->addSubview(button);
    // Starts inside the button, which therefore gets the touch first and must be told of the
    // cancel once the drag takes over.
    drag({200, 180}, {200, 120}, 4, 0);
    EXPECT_EQ(scroll->contentOffset().y, 60);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(cancelled, 1);
    // Scrolled by 60, the button now covers y 40 to 140 in the window, so this tap hits it.
    tap({200, 100}); // the button has moved up with the content
    EXPECT_EQ(pressed, 1);
}

TEST_F(ScrollViewTest, AViewThatScrollsAwayUnderTheFingerDoesNotLoseTheDrag)
{
    auto row = std::make_shared<View>(Rect{0, 0, 480, 40});
    scroll->addSubview(row);
    press({200, 20});
    move({200, 0});
    row->removeFromSuperview(); // as a table does with a row that left the screen
    // The touch began on the row that is now gone. The drag must still count from the press at 20,
    // which makes 120 points.
    move({200, -100});
    lift({200, -100});
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(scroll->contentOffset().y, 120);
}

TEST_F(ScrollViewTest, AScrollViewThatGoesAwayDuringADragLeavesTheFingerHarmless)
{
    press({200, 250});
    move({200, 150});
    // Off the window first, then both references are dropped, so the fixture no longer keeps the
    // scroll view alive while the finger is down. The window must still count the touch off when
    // it lifts.
    holder->removeFromSuperview();
    holder.reset();
    scroll.reset();
    move({200, 100});
    lift({200, 100});
    EXPECT_EQ(window->activeTouchCount(), 0u);
}

class ZoomTest : public ScrollViewTest {
protected:
    ZoomTest()
    {
        board = std::make_shared<View>(Rect{0, 0, 560, 560});
        // At the smallest scale, 0.5, the 560-point board just fills this view.
        scroll->setFrame({0, 0, 280, 280});
        scroll->addSubview(board);
        scroll->setContentSize({560, 560});
        scroll->setMinimumZoomScale(0.5);
        scroll->setMaximumZoomScale(2.0);
        recorder.zoomView = board.get();
    }
    std::shared_ptr<View> board;
};

TEST_F(ZoomTest, ZoomScaleIsKeptWithinItsLimitsAndScalesTheContent)
{
    scroll->setZoomScale(3);
    EXPECT_EQ(scroll->zoomScale(), 2.0);
    // The content grows with the scale: 560 x 2 = 1120.
    EXPECT_EQ(scroll->contentSize(), (Size{1120, 1120}));
    EXPECT_EQ(board->frame(), (Rect{0, 0, 1120, 1120}));
    scroll->setZoomScale(0.1);
    EXPECT_EQ(scroll->zoomScale(), 0.5);
    EXPECT_EQ(board->frame(), (Rect{0, 0, 280, 280}));
    // 40 points into the visible part, with the content scrolled by 100.
    scroll->setZoomScale(2);
    scroll->setContentOffset({100, 100});
    // The scroll view's coordinates include its offset, so the visible point 40 is 140 here, and
    // at scale 2 that is 70 on the board.
    EXPECT_EQ(board->convertPointFrom({140, 140}, scroll.get()), (Point{70, 70}));
}

TEST_F(ZoomTest, ZoomToRectCentresTheRectAndOnlyAnimatedZoomsReportTheirEnd)
{
    scroll->setZoomScale(1);
    recorder.calls.clear();
    // The double tap of the board: scale x1.5 around a point.
    double scale = 1.5;
    // The part of the board that fills the view at the new scale: 280 / 1.5 is about 186.7 points
    // wide, with 300 in its middle.
    Rect target{300 - 280 / scale / 2, 300 - 280 / scale / 2, 280 / scale, 280 / scale};
    scroll->zoomToRect(target, true);
    advance(1);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 1.5);
    // The centre lies at 300 x 1.5 = 450 and belongs in the middle of the view, so the offset is
    // 450 - 140 = 310.
    EXPECT_NEAR(scroll->contentOffset().x, 300 * 1.5 - 140, 1e-9);
    EXPECT_EQ(recorder.calls.back(), "didEndZooming 1.50");
    // Zooming in code from within the end call (the board's "+0.01 and back")
    // reports no further end.
    recorder.calls.clear();
    scroll->setZoomScale(1.51);
    scroll->setZoomScale(1.5);
    EXPECT_EQ(recorder.without("scroll"), (std::vector<std::string>{"didZoom", "didZoom"}));
}

// The Caro board's zooming: a 560-point drawing in a 280-point scroll view,
// scale 0.5 to 2.0, a double tap zooms in by 1.5 and a two-finger tap out by
// 1.5 around the finger, and the scale reached is remembered for the next board.
class CaroZoom : public testing_support::MainLoopTest, public ScrollViewDelegate {
protected:
    CaroZoom() : ui(Size{480, 320})
    {
        scroll = std::make_shared<ScrollView>(Rect{0, 0, 280, 280});
        drawing = std::make_shared<View>(Rect{0, 0, 560, 560});
        scroll->addSubview(drawing);
        scroll->setContentSize({560, 560});
        scroll->setDelegate(this);
        scroll->setMinimumZoomScale(0.5);
        scroll->setMaximumZoomScale(2.0);
        // Starts from the scale the previous fixture left behind, as a new board would.
        scroll->setZoomScale(savedScale);
        // Asks for the rect that fills the view at the new scale. The scale is not limited here:
        // zooming in from 1.5 asks for 2.25, and the scroll view keeps it at 2.0.
        auto zoomBy = [this](GestureRecognizer& tap, double factor) {
            double scale = scroll->zoomScale() * factor;
            // Taken in the drawing's own coordinates, the ones zoomToRect expects, so the scale
            // and offset reached so far are already accounted for.
            Point centre = tap.locationInView(drawing.get());
            Size size{scroll->frame().width() / scale, scroll->frame().height() / scale};
            scroll->zoomToRect({centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height}, true);
        };
        auto doubleTap = std::make_shared<TapGestureRecognizer>([zoomBy](GestureRecognizer& g) { zoomBy(g, 1.5); });
        doubleTap->setNumberOfTapsRequired(2);
        auto twoFingers = std::make_shared<TapGestureRecognizer>([zoomBy](GestureRecognizer& g) { zoomBy(g, 1 / 1.5); });
        twoFingers->setNumberOfTouchesRequired(2);
        drawing->addGestureRecognizer(doubleTap);
        drawing->addGestureRecognizer(twoFingers);
        ui.window().addSubview(scroll);
    }

    View* viewForZoomingInScrollView(ScrollView&) override { return drawing.get(); }
    void scrollViewDidEndZooming(ScrollView& s, View*, double scale) override
    {
        // Setting the scale in code must not report an end of zooming, or this call would call
        // itself without stopping.
        s.setZoomScale(scale + 0.01);
        s.setZoomScale(scale);
        savedScale = scale;
        ++zoomsEnded;
    }
    void doubleTapAt(Point p)
    {
        // The clock stands still between the taps, so they count as one double tap; the second
        // that follows lets the zoom finish.
        ui.tapAt(p);
        ui.tapAt(p);
        ui.advance(1);
    }

    // Static, so it outlives a test and its fixture. A test that needs a known start must set it
    // and the scroll view's scale itself.
    static inline double savedScale = 1.0;
    testing_support::UiDriver ui;
    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<View> drawing;
    int zoomsEnded = 0;
};

TEST_F(CaroZoom, ADoubleTapZoomsInAroundTheFingerUpToTwice)
{
    savedScale = 1.0;
    scroll->setZoomScale(1.0);
    doubleTapAt({140, 140});
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 1.5);
    EXPECT_EQ(zoomsEnded, 1); // the "+0.01 and back" in the end call ends no further zoom
    EXPECT_DOUBLE_EQ(savedScale, 1.5);
    doubleTapAt({140, 140});
    doubleTapAt({140, 140});
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 2.0); // stays at the maximum
    EXPECT_EQ(scroll->contentSize(), (Size{1120, 1120}));
}

TEST_F(CaroZoom, ATwoFingerTapZoomsOutDownToHalf)
{
    // Four taps reach the minimum from whatever scale an earlier test saved: even 2.0 divided by
    // 1.5 four times is about 0.4, below 0.5.
    for (int i = 0; i < 4; ++i) {
        ui.tapWithTwoFingers({100, 100}, {160, 160});
        ui.advance(1);
    }
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 0.5);
    EXPECT_DOUBLE_EQ(savedScale, 0.5);
}

TEST_F(ScrollViewTest, TheIndicatorShowsWhereTheViewIsInItsContentOnlyWhileTheContentMoves)
{
    scroll->setFrame({0, 0, 100, 100});
    scroll->setContentSize({100, 400});
    EXPECT_FALSE(scroll->verticalScrollIndicatorFrame()) << "at rest";
    scroll->setContentOffset({0, 300});
    EXPECT_FALSE(scroll->verticalScrollIndicatorFrame()) << "a direct set moves nothing under the eye";

    scroll->setContentOffset({0, 0}, true);
    advance(0.1);
    ASSERT_TRUE(scroll->verticalScrollIndicatorFrame()) << "while the animated scroll runs";
    advance(0.25); // the 0.3 s scroll has ended
    ASSERT_EQ(scroll->contentOffset().y, 0);
    auto top = scroll->verticalScrollIndicatorFrame();
    ASSERT_TRUE(top) << "a moment after the content stops";
    // The track is the 100-point height less 2 points at both ends, and 100 of 400 points are
    // visible: 96 / 4 = 24.
    EXPECT_NEAR(top->height(), 24, 1e-9); // a quarter of the 96-point track
    EXPECT_NEAR(top->minY(), 2, 1e-9);
    advance(ScrollView::kIndicatorLinger);
    EXPECT_FALSE(scroll->verticalScrollIndicatorFrame()) << "gone once the content rests";

    press({50, 90});
    move({50, 10});
    ASSERT_TRUE(scroll->verticalScrollIndicatorFrame()) << "under a drag";
    // The frame is in content coordinates, hence the offset of 80 on top of the 2-point margin.
    // The 24-point bar can travel 96 - 24 = 72 points, and 80 of 300 scrolled moves it 19.2.
    EXPECT_NEAR(scroll->verticalScrollIndicatorFrame()->minY(), 80 + 2 + 72.0 * 80 / 300, 1e-9);
    // Switching the indicator off takes effect at once, even with the drag still going on.
    scroll->setShowsVerticalScrollIndicator(false);
    EXPECT_FALSE(scroll->verticalScrollIndicatorFrame());
    lift({50, 10});
}

} // namespace
