/*
 * Counts how many frames a screen asks for while it stands still, cycles pictures or turns a
 * spinner. A FrameCounter runs the shared root view for a number of seconds and reports the frames
 * drawn, their times and those that showed no change. The first frame is part of each count, so a
 * screen without motion gives 1 and not 0.
 */
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "support/FrameCounter.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

class FramesPerChangeTest : public testing_support::MainLoopTest {
protected:
    FramesPerChangeTest()
    {
        root->setBackgroundColor(Color::black());
        auto title = std::make_shared<Label>(Rect{10, 10, 200, 30});
        title->setText("Đăng nhập");
        root->addSubview(title);
    }

    // Builds an image view that is not animating yet and adds it to root, where it stays until the
    // caller removes it. A repeat count of 0 cycles without end.
    std::shared_ptr<ImageView> cycling(std::size_t pictures, double duration, int repeats)
    {
        std::vector<std::shared_ptr<const Image>> images;
        for (std::size_t i = 0; i < pictures; ++i)
            images.push_back(Image::blank({20, 20}, "picture" + std::to_string(i)));
        auto view = std::make_shared<ImageView>(Rect{50, 50, 20, 20});
        view->setAnimationImages(std::move(images));
        view->setAnimationDuration(duration);
        view->setAnimationRepeatCount(repeats);
        root->addSubview(view);
        return view;
    }

    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 480, 320});
};

} // namespace

TEST_F(FramesPerChangeTest, AStillScreenIsDrawnOnceAndThenNeverAgain)
{
    testing_support::FrameCounter display(*root);
    display.run(30);
    EXPECT_EQ(display.frames(), 1u);
}

TEST_F(FramesPerChangeTest, ACyclingPictureAsksForOneFramePerPictureAndNoneBetween)
{
    struct Case {
        std::size_t pictures;
        double duration;
        int repeats;
        double seconds;
        std::size_t frames; // the first frame included
        const char* what;
    };
    // Two pictures in 0.4 s change every 0.2 s: 3.9 s holds 19 whole steps, and with the first
    // frame that makes 20. The endless cycles are run for times that end between two steps, so
    // that rounding cannot add or lose a frame.
    const Case cases[] = {
        {2, 0.4, 0, 3.9, 20, "the sign-in button: a new picture every 0.2 s"},
        {2, 0.4, 0, 60.1, 301, "a minute of it"},
        {3, 0, 0, 0.99, 30, "no duration: a picture every thirtieth of a second"},
        {2, 0.4, 1, 5, 3, "one cycle: two pictures, then the still picture back, then nothing"},
        {1, 0.4, 0, 5, 1, "a single picture never changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto view = cycling(c.pictures, c.duration, c.repeats);
        view->startAnimating();
        testing_support::FrameCounter display(*root);
        display.run(c.seconds);
        EXPECT_EQ(display.frames(), c.frames);
        EXPECT_EQ(display.unchangedFrames(), 0u);
        if (c.duration > 0 && c.repeats == 0 && c.pictures > 1) {
            const double step = c.duration / static_cast<double>(c.pictures);
            const auto& times = display.frameTimes();
            // Measured from the first frame and not from the one before, so that small delays
            // adding up over many steps would show.
            for (std::size_t i = 1; i < times.size(); ++i)
                EXPECT_NEAR(times[i] - times[0], static_cast<double>(i) * step, 1e-6) << "frame " << i << " on its step";
        }
        // The cases share one root: a view left in it would go on cycling and add its frames to
        // the next count.
        view->removeFromSuperview();
    }
}

TEST_F(FramesPerChangeTest, AHiddenOrStoppedCyclingPictureAsksForNothing)
{
    auto view = cycling(2, 0.4, 0);
    view->startAnimating();
    // Hidden after it was started, so it is being hidden, not being stopped, that keeps it from
    // asking for frames.
    view->setHidden(true);
    testing_support::FrameCounter display(*root);
    display.run(10);
    EXPECT_EQ(display.frames(), 1u) << "hidden";

    view->setHidden(false);
    view->stopAnimating();
    // Starts a new count, so that the frame expected below belongs to the second run alone.
    display.reset();
    display.run(10);
    EXPECT_EQ(display.frames(), 1u) << "shown again, stopped: the one frame of that change";
}

TEST_F(FramesPerChangeTest, ATurningSpinnerAsksForOneFramePerNotch)
{
    auto spinner = std::make_shared<ActivityIndicator>(Rect{100, 100, 20, 20}, ActivityIndicator::Style::Gray);
    root->addSubview(spinner);
    spinner->startAnimating();
    testing_support::FrameCounter display(*root);
    display.run(2);
    // Twelve notches a second for 2 s and the first frame make 25; one more or less is allowed, as
    // a notch may fall right at the end of the run.
    EXPECT_NEAR(static_cast<double>(display.frames()), 2 * 12 + 1, 1);
    EXPECT_EQ(display.unchangedFrames(), 0u);

    spinner->stopAnimating();
    display.reset();
    display.run(10);
    EXPECT_LE(display.frames(), 1u) << "stopped: still";
}
