/*
 * Feeds mouse events to an InputMapper made for a 480 x 320 screen and compares the touch steps
 * that each call returns. The mapper remembers the press and the last position between calls, so
 * the order of the calls within a test matters.
 */
#include "platform/desktop/InputMapper.h"

#include <gtest/gtest.h>

using namespace platform;
using Phase = Touch::Phase;

namespace {

struct Step {
    int finger;
    Phase phase;
    Point at;
};

void expectSteps(const std::vector<Window::TouchInput>& actual, const std::vector<Step>& expected)
{
    // Stops here on a different length, since the loop below indexes both lists by the length of
    // the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].finger, expected[i].finger);
        EXPECT_EQ(actual[i].phase, expected[i].phase);
        EXPECT_EQ(actual[i].location, expected[i].at);
    }
}

} // namespace

TEST(InputMapper, TheMouseIsOneFingerWhileTheButtonIsDown)
{
    InputMapper mouse({480, 320});
    expectSteps(mouse.moved({5, 5}), {}); // hovering touches nothing
    expectSteps(mouse.buttonDown({10, 20}, false), {{0, Phase::Began, {10, 20}}});
    // A second press while the button is down begins no second touch.
    expectSteps(mouse.buttonDown({10, 20}, false), {});
    expectSteps(mouse.moved({10, 20}), {}); // no movement, no step
    expectSteps(mouse.moved({15, 25}), {{0, Phase::Moved, {15, 25}}});
    expectSteps(mouse.buttonUp({16, 26}), {{0, Phase::Ended, {16, 26}}});
    expectSteps(mouse.buttonUp({16, 26}), {});
    expectSteps(mouse.cancel(), {});
}

TEST(InputMapper, TheSecondFingerMirrorsThroughTheCentreAndLiftsWithTheFirst)
{
    InputMapper mouse({480, 320});
    // The mirrored point is the screen's size less the pressed one: (480 - 100, 320 - 100) is
    // (380, 220).
    expectSteps(mouse.buttonDown({100, 100}, true), {{0, Phase::Began, {100, 100}}, {1, Phase::Began, {380, 220}}});
    expectSteps(mouse.moved({140, 120}), {{0, Phase::Moved, {140, 120}}, {1, Phase::Moved, {340, 200}}});
    // cancel() is given no point: both fingers end where the last move left them.
    expectSteps(mouse.cancel(), {{0, Phase::Cancelled, {140, 120}}, {1, Phase::Cancelled, {340, 200}}});
    // The next press without the key is one finger again.
    expectSteps(mouse.buttonDown({1, 1}, false), {{0, Phase::Began, {1, 1}}});
}
