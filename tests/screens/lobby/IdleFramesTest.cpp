#include "LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "platform/ui/ImageView.h"
#include "screens/lobby/GameView.h"
#include "screens/lobby/LoginView.h"
#include "screens/lobby/MainView.h"
#include "screens/lobby/SignInActions.h"
#include "support/FrameCounter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

// What the lobby's screens cost the display while nobody touches them: a frame
// for each picture that changes, none in between.
namespace {

class IdleFramesTest : public LobbyFlowTest {
protected:
    // Watches the window for `steps` steps of `step` seconds: one frame a step,
    // each showing something new, none in between.
    void expectOneFramePerStep(double step, int steps)
    {
        // The first frame draws everything; the count starts once it is drawn.
        testing_support::FrameCounter display(driver.window());
        display.run(1);
        display.reset();
        display.run(step * steps);
        const auto& times = display.frameTimes();
        EXPECT_GE(times.size(), static_cast<std::size_t>(steps));
        EXPECT_LE(times.size(), static_cast<std::size_t>(steps) + 1);
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], step, 1e-6) << "between frames " << i - 1 << " and " << i;
        EXPECT_EQ(display.unchangedFrames(), 0u);
    }
};

} // namespace

TEST_F(IdleFramesTest, TheSignInScreenDrawsOneFrameForEachPictureOfItsButton)
{
    ASSERT_NE(dynamic_cast<LoginView*>(driver.topScreen()), nullptr);
    settle(2);
    // Two pictures a cycle: a new picture every half cycle.
    expectOneFramePerStep(SignInActions::kButtonCycleSeconds / 2, 20);
}

TEST_F(IdleFramesTest, TheGameListDrawsOneFrameForEachPictureOfItsNewBadge)
{
    signIn();
    auto games = ScreenRegistry::make<GameView>("GameView");
    ASSERT_NE(games, nullptr);
    push(games);
    settle(2 * GameView::kEntranceDuration);
    ASSERT_TRUE(games->newImgs()->isAnimating());
    expectOneFramePerStep(GameView::kBadgeCycle / 2, 10);
}

TEST_F(IdleFramesTest, TheMainMenuLeftAloneDrawsNothing)
{
    signIn();
    auto menu = ScreenRegistry::make<MainView>("MainView");
    ASSERT_NE(menu, nullptr);
    push(menu);
    settle(5);
    testing_support::FrameCounter display(driver.window());
    display.run(0.01);
    display.reset();
    display.run(60);
    EXPECT_EQ(display.frames(), 0u);
}
