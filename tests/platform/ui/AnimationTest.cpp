/*
 * Tests view animation by moving a test clock and comparing two sets of values: the model, which
 * takes its new value at once, and the presentation, which shows where the movement has got to.
 * Animations start from blocks, from begin and commit pairs or from key path objects, and report
 * once whether they finished or were cut. A cut is reported from the main loop rather than inside
 * the call that caused it, so those tests call runUntilIdle before looking at the events. The
 * clock moves only by advance, which makes the values in between exact.
 */
#include "platform/ui/Animator.h"
#include "platform/ui/BasicAnimation.h"
#include "platform/ui/Transform3D.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using namespace platform;
using testing_support::MainLoopTest;

namespace {

class AnimationTest : public MainLoopTest {
protected:
    // Tests count on this start: centre (10, 10), alpha 1 and no parent.
    std::shared_ptr<View> view = std::make_shared<View>(Rect{0, 0, 20, 20}); // centre (10, 10)
    std::vector<std::string> events;

    std::function<void(bool)> record(const std::string& name)
    {
        // The name is copied because the completion runs long after record has returned. It writes
        // into the fixture's list through this, so it must not outlive the fixture.
        return [this, name](bool finished) { events.push_back(name + (finished ? ":finished" : ":cut")); };
    }
};

TEST_F(AnimationTest, ModelChangesAtOnceWhileThePresentationMovesAlongTheCurve)
{
    AnimationOptions linear;
    // With a linear curve the shown values can be worked out by hand.
    linear.curve = AnimationCurve::Linear;
    View::animateWithDuration(1.0, linear, [&] { view->setCenter({110, 10}); });
    EXPECT_EQ(view->center(), (Point{110, 10}));
    // The origin follows the model's centre: 110 less half the width of 20.
    EXPECT_EQ(view->frame().origin.x, 100);
    EXPECT_EQ(view->presentation().center, (Point{10, 10}));
    advance(0.25);
    // A quarter of the way from 10 to 110 is 10 + 0.25 x 100 = 35; at 0.75 s it is 85.
    EXPECT_DOUBLE_EQ(view->presentation().center.x, 35);
    advance(0.5);
    EXPECT_DOUBLE_EQ(view->presentation().center.x, 85);
    advance(0.25);
    EXPECT_EQ(view->presentation().center, (Point{110, 10}));
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(AnimationTest, CurvesShapeTheMovement)
{
    struct Case {
        AnimationCurve curve;
        double atQuarter; // fraction of the way after a quarter of the time
    };
    // Values of the platform's Bezier curves at t = 0.25.
    const Case cases[] = {
        {AnimationCurve::Linear, 0.25},
        {AnimationCurve::EaseIn, 0.0935},
        {AnimationCurve::EaseOut, 0.3781},
        {AnimationCurve::EaseInOut, 0.1291},
    };
    for (const auto& c : cases) {
        auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
        AnimationOptions options;
        options.curve = c.curve;
        View::animateWithDuration(1.0, options, [&] { v->setAlpha(0); });
        advance(0.25);
        // Alpha runs from 1 down to 0, so 1 - alpha is the fraction already covered.
        EXPECT_NEAR(1 - v->presentation().alpha, c.atQuarter, 2e-3) << static_cast<int>(c.curve);
        // Takes this case past its end before the next one starts.
        advance(1);
    }
}

TEST_F(AnimationTest, DelayHoldsTheOldValueThenCompletionRunsAtTheEnd)
{
    AnimationOptions options;
    options.delay = 0.5;
    View::animateWithDuration(1.0, options, [&] { view->setAlpha(0.2); }, record("fade"));
    advance(0.4);
    // At 0.4 s the delay of 0.5 s is still running: the old alpha is shown while the model already
    // has the new one.
    EXPECT_EQ(view->presentation().alpha, 1);
    EXPECT_EQ(view->alpha(), 0.2);
    advance(1.0); // 1.4 s: not yet
    EXPECT_TRUE(events.empty());
    // Delay and duration together make 1.5 s, reached here as 0.4 + 1.0 + 0.1.
    advance(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"fade:finished"}));
}

TEST_F(AnimationTest, CompletionsRunInTheOrderTheirMovementsEnd)
{
    auto other = std::make_shared<View>(Rect{0, 0, 5, 5});
    View::animateWithDuration(1.0, [&] { view->setAlpha(0); }, record("long"));
    View::animateWithDuration(0.5, [&] { other->setAlpha(0); }, record("short"));
    // One step passes both ends. The completions still follow the end times of 0.5 s and 1.0 s,
    // not the order of the calls.
    advance(2);
    EXPECT_EQ(events, (std::vector<std::string>{"short:finished", "long:finished"}));
}

TEST_F(AnimationTest, ANewerAnimationOfTheSamePropertyCutsTheOldOneFromWhereItIsShown)
{
    AnimationOptions linear;
    linear.curve = AnimationCurve::Linear;
    View::animateWithDuration(1.0, linear, [&] { view->setCenter({110, 10}); }, record("first"));
    advance(0.5); // shown at x = 60
    View::animateWithDuration(1.0, linear, [&] { view->setCenter({60, 110}); }, record("second"));
    // The cut completion waits for the current event to end.
    EXPECT_TRUE(events.empty());
    // The new movement starts at x = 60, where the first one was shown, and not at the 110 it was
    // heading for. That avoids a visible jump.
    EXPECT_EQ(view->presentation().center, (Point{60, 10}));
    runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"first:cut"}));
    advance(0.5);
    // Halfway from y = 10 to y = 110.
    EXPECT_DOUBLE_EQ(view->presentation().center.y, 60);
    advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"first:cut", "second:finished"}));
}

TEST_F(AnimationTest, AnimationOfAnotherPropertyRunsAlongside)
{
    View::animateWithDuration(1.0, [&] { view->setCenter({50, 50}); }, record("move"));
    View::animateWithDuration(1.0, [&] { view->setAlpha(0.5); }, record("fade"));
    advance(1);
    // Both end at the same moment, and then the one started first reports first.
    EXPECT_EQ(events, (std::vector<std::string>{"move:finished", "fade:finished"}));
}

TEST_F(AnimationTest, DirectSetAndRemovalCutAnimations)
{
    View::animateWithDuration(1.0, [&] { view->setAlpha(0); }, record("fade"));
    // Set outside a block, the value is shown immediately and the running fade has nothing left to
    // do.
    view->setAlpha(0.7);
    EXPECT_EQ(view->presentation().alpha, 0.7);
    runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"fade:cut"}));

    auto parent = std::make_shared<View>();
    parent->addSubview(view);
    View::animateWithDuration(1.0, [&] { view->setCenter({0, 0}); }, record("move"));
    // Taking a view out of its parent cuts its movement too, even though the view itself lives on
    // in the fixture.
    parent->removeAllSubviews();
    runUntilIdle();
    EXPECT_EQ(events.back(), "move:cut");
}

TEST_F(AnimationTest, OneBlockMovingSeveralViewsReportsOnceAndIsCutIfAnyIsCut)
{
    auto other = std::make_shared<View>(Rect{0, 0, 5, 5});
    View::animateWithDuration(1.0, [&] {
        view->setCenter({100, 100});
        other->setAlpha(0);
    }, record("deal"));
    other->setAlpha(1); // one of the two cut
    runUntilIdle();
    EXPECT_TRUE(events.empty()); // the other still moves
    // The group reports only when its last movement is over, at 1 s. One cut part is enough to
    // make the whole group count as cut, although the move of view ran to its end.
    advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"deal:cut"}));
}

TEST_F(AnimationTest, SettingAPropertyTwiceInOneBlockGoesToTheLastValue)
{
    View::animateWithDuration(0.5, [&] {
        view->setCenter({10, 12});
        // The last value equals the starting centre, so nothing should be seen to move. The
        // animation still lasts its 0.5 s and reports as finished.
        view->setCenter({10, 10});
    }, record("bounce"));
    EXPECT_EQ(view->center(), (Point{10, 10}));
    advance(0.25);
    // Had the first value of 12 been used as a stop on the way, it would show up here.
    EXPECT_EQ(view->presentation().center, (Point{10, 10}));
    advance(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"bounce:finished"}));
}

TEST_F(AnimationTest, BlockWithNothingToMoveStillTakesItsTime)
{
    // Code can use an empty block as a timer, so the completion must wait the full 0.6 s.
    View::animateWithDuration(0.6, [] {}, record("wait"));
    advance(0.59);
    EXPECT_TRUE(events.empty());
    advance(0.01);
    EXPECT_EQ(events, (std::vector<std::string>{"wait:finished"}));

    // With no duration the value is shown at once, but the completion still goes through the loop.
    // Callers can therefore rely on it never running before the call returns.
    View::animateWithDuration(0, [&] { view->setAlpha(0.3); }, record("instant"));
    EXPECT_EQ(view->presentation().alpha, 0.3);
    EXPECT_EQ(events.size(), 1u); // after the current event, not inside the call
    runUntilIdle();
    EXPECT_EQ(events.back(), "instant:finished");
}

TEST_F(AnimationTest, NamedAnimationTellsItsNameWhenItStops)
{
    std::vector<std::string> stopped;
    View::beginAnimations("removeFromSuperviewWithAnimation");
    // Duration and stop handler are set between begin and commit, and so belong to this block.
    View::setAnimationDuration(0.3);
    View::setAnimationDidStop([&](const std::string& name, bool finished) {
        stopped.push_back(name + (finished ? "+" : "-"));
    });
    view->setCenter({10, 290});
    View::commitAnimations();
    advance(0.29);
    EXPECT_TRUE(stopped.empty());
    advance(0.01);
    EXPECT_EQ(stopped, (std::vector<std::string>{"removeFromSuperviewWithAnimation+"}));
}

TEST_F(AnimationTest, BeginAnimationsDefaultsToTheShortPlatformDuration)
{
    View::beginAnimations("presentWithSuperview");
    view->setCenter({10, 100});
    View::commitAnimations();
    // No duration was set, so the default applies: the view is still on its way at 0.1 s and has
    // arrived by 0.2 s.
    advance(0.1);
    EXPECT_GT(view->presentation().center.y, 10);
    EXPECT_LT(view->presentation().center.y, 100);
    advance(0.1);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(AnimationTest, RepeatCountRunsTheMovementAgain)
{
    AnimationOptions options;
    options.repeatCount = 3;
    options.curve = AnimationCurve::Linear;
    View::animateWithDuration(0.5, options, [&] { view->setCenter({10, 20}); }, record("bounceNextBlock"));
    // Three runs of 0.5 s take 1.5 s. At 0.75 s the second run is half done, back between 10 and
    // 20 at 15.
    advance(0.75); // halfway through the second run
    EXPECT_DOUBLE_EQ(view->presentation().center.y, 15);
    advance(0.7);
    EXPECT_TRUE(events.empty());
    // 0.75 + 0.7 + 0.05 = 1.5 s: one completion for all three runs, not one for each.
    advance(0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"bounceNextBlock:finished"}));
}

// Given whole transforms, a key path naming a part of the transform moves the
// whole of it; a number and a transform together are refused.
TEST_F(AnimationTest, APartOfTheTransformGivenWholeTransformsMovesTheWholeTransform)
{
    const auto to = Transform3D::perspective(-0.001).rotatedBy(-3.16, 0, 1, 0);
    view->setTransform3D(Transform3D::translation(5, 0, 0));
    BasicAnimation turn;
    turn.keyPath = "transform.rotation.y";
    turn.fromValue = Transform3D::identity();
    turn.toValue = to;
    turn.duration = 0.3;
    view->addAnimation(turn, "rotate");
    // Half of 0.3 s, so the shown transform is compared entry by entry with the interpolation at
    // 0.5.
    advance(0.15);
    const auto half = Transform3D::interpolate(Transform3D::identity(), to, 0.5);
    for (std::size_t i = 0; i < half.m.size(); ++i)
        EXPECT_NEAR(view->presentation().transform.m[i], half.m[i], 1e-9) << i;
    // The model keeps its own translation, which the animation covers up only while it runs.
    EXPECT_EQ(view->transform3D(), Transform3D::translation(5, 0, 0));

    // The target is still a whole transform, so the kinds no longer match. The refused animation
    // must leave the running one alone.
    turn.fromValue = 0.0;
    view->addAnimation(turn, "mixed");
    EXPECT_EQ(view->animationKeys(), (std::vector<std::string>{"rotate"}));
}

TEST_F(AnimationTest, KeyPathAnimationShowsButNeverChangesTheModel)
{
    bool stoppedFinished = false;
    BasicAnimation turn;
    turn.keyPath = "transform.rotation.y";
    turn.fromValue = 0.0;
    turn.toValue = -3.16;
    turn.duration = 0.3;
    turn.didStop = [&](bool finished) { stoppedFinished = finished; };
    view->setTransform3D(Transform3D::perspective(-0.001));
    view->addAnimation(turn, "rotate");
    EXPECT_EQ(view->animationKeys(), (std::vector<std::string>{"rotate"}));
    advance(0.15);
    EXPECT_FALSE(view->presentation().transform.isAffine());
    EXPECT_EQ(view->transform3D(), Transform3D::perspective(-0.001));
    advance(0.15);
    EXPECT_TRUE(stoppedFinished);
    // Once the turn is over the view shows its model again; the end value is not kept.
    EXPECT_EQ(view->presentation().transform, Transform3D::perspective(-0.001));

    BasicAnimation fade;
    fade.keyPath = "opacity";
    // No starting value is given, so the fade begins at the current alpha of 1 and shows 0.5
    // halfway.
    fade.toValue = 0.0;
    fade.duration = 1;
    bool cut = false;
    fade.didStop = [&](bool finished) { cut = !finished; };
    view->addAnimation(fade, "fade");
    advance(0.5);
    EXPECT_NEAR(view->presentation().alpha, 0.5, 1e-9);
    EXPECT_EQ(view->alpha(), 1);
    // Removal by key counts as a cut, and the full alpha is shown again because the model was
    // never touched.
    view->removeAnimation("fade");
    runUntilIdle();
    EXPECT_TRUE(cut);
    EXPECT_EQ(view->presentation().alpha, 1);
}

TEST_F(AnimationTest, KeyPathWithAWrongKindOfValueIsRefused)
{
    BasicAnimation bad;
    bad.keyPath = "position";
    // A position needs a point, so a plain number is refused.
    bad.toValue = 3.0;
    view->addAnimation(bad, "x");
    BasicAnimation unknown;
    unknown.keyPath = "transform.skew";
    view->addAnimation(unknown, "y");
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(AnimationTest, AnimatingViewTakesNoTouchesUnlessTheAnimationAllowsThem)
{
    auto window = std::make_shared<Window>(Size{480, 320});
    window->addSubview(view);
    View::animateWithDuration(1.0, [&] { view->setAlpha(0.5); });
    // The point lies inside the 20 x 20 view, so only the running animation keeps the touch from
    // it. Once that has ended, the same point finds the view.
    EXPECT_NE(window->hitTest({5, 5}), view.get());
    advance(1);
    EXPECT_EQ(window->hitTest({5, 5}), view.get());

    AnimationOptions allow;
    allow.allowUserInteraction = true;
    View::animateWithDuration(1.0, allow, [&] { view->setAlpha(1); });
    EXPECT_EQ(window->hitTest({5, 5}), view.get());
}

TEST_F(AnimationTest, TransformAnimationTurnsThroughItsAngle)
{
    AnimationOptions linear;
    linear.curve = AnimationCurve::Linear;
    View::animateWithDuration(1.0, linear, [&] { view->setTransform(AffineTransform::rotation(1.0).scaledBy(2, 2)); });
    advance(0.5);
    const auto parts = view->presentation().transform.affine().decompose();
    // Angle and scale move separately: halfway to 1.0 is 0.5, and halfway from 1 to 2 is 1.5.
    // Averaging the matrix entries instead would give an angle of about 0.68.
    EXPECT_NEAR(parts.rotation, 0.5, 1e-9);
    EXPECT_NEAR(parts.scaleX, 1.5, 1e-9);
}

TEST_F(AnimationTest, DestroyedViewReportsItsAnimationAsCut)
{
    View::animateWithDuration(1.0, [&] { view->setAlpha(0); }, record("fade"));
    // The fixture holds the only reference, since the block captured by reference, so this
    // destroys the view in the middle of its fade. The completion must still run, and it does not
    // use the view.
    view.reset();
    runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"fade:cut"}));
    EXPECT_EQ(Animator::runningGroups(), 0u);
}

TEST_F(AnimationTest, ResetLetsGoOfCompletionsThatHoldTheirViews)
{
    // The completion keeps the view alive, and the view keeps the running
    // animation: only a reset between tests breaks the circle (checked by the
    // leak checker when the test program ends).
    auto card = std::make_shared<View>(Rect{0, 0, 10, 10});
    std::weak_ptr<View> watch = card;
    // The block captures by reference and runs at once, whereas the completion captures card by
    // value and so owns it for as long as it is kept.
    View::animateWithDuration(5.0, [&] { card->setAlpha(0); }, [card](bool) { card->removeFromSuperview(); });
    card.reset();
    // The local pointer is gone, yet the waiting completion still holds the view.
    EXPECT_FALSE(watch.expired());
    loop().reset();
    Animator::reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace
