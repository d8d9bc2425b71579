#include "app/ScreenRegistry.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "screens/lobby/GameView.h"
#include "screens/lobby/MainView.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The main menu's tiles and the game list's icons fly in when their screen
// appears. When the client ends while they fly, its windows and screens go
// without being taken off the screen one by one: the views that fly must go
// with them, not keep each other alive through the animation that moves them.
class EntranceAnimationLifetimeTest : public testing_support::MainLoopTest {};

TEST_F(EntranceAnimationLifetimeTest, ViewsStillFlyingGoWithTheirScreen)
{
    struct Case {
        std::string screen;
        std::vector<std::string> flying;
    };
    const std::vector<Case> cases{
        {"MainView", {"vieProfile", "vieFriends", "vieMoney", "vieShopping", "vieEvent"}},
        {"GameView", {"viewTienlen", "viewPhom"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::vector<std::weak_ptr<platform::View>> views;
        {
            auto driver = std::make_unique<testing_support::UiDriver>();
            auto screen = ScreenRegistry::make(c.screen);
            ASSERT_TRUE(screen);
            driver->show(screen);
            // Under way: the first tiles or icons move, the last have not left.
            driver->advance(0.1);
            for (const auto& name : c.flying) {
                auto view = screen->outletNamed(name);
                ASSERT_TRUE(view) << name;
                EXPECT_TRUE(view->isAnimating()) << name << " flies";
                views.push_back(view);
            }
        }
        for (std::size_t i = 0; i < views.size(); ++i)
            EXPECT_TRUE(views[i].expired()) << c.flying[i] << " outlives its screen";
    }
}

} // namespace
