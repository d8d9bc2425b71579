/*
 * Checks that a progress overlay covers its view and takes the taps meant for it, and that an
 * animated hide keeps it attached until the fade has run.
 */
#include "TouchFixture.h"

#include "platform/ui/ProgressHud.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ProgressHudTest : public TouchFixture {};

TEST_F(ProgressHudTest, TheOverlayCoversTheViewAndFadesOutBeforeLeaving)
{
    auto screen = std::make_shared<View>(Rect{0, 0, 480, 320});
    window->addSubview(screen);
    auto hud = ProgressHud::showHUDAddedTo(*screen, true);
    hud->setLabelText("Đang chờ giao dịch");
    EXPECT_EQ(hud->frame(), screen->bounds());
    EXPECT_EQ(hud->superview(), screen.get());
    advance(ProgressHud::kFadeDuration);
    EXPECT_EQ(window->hitTest({100, 100}), hud.get()); // the screen under it takes no taps
    ASSERT_TRUE(ProgressHud::hideHUDForView(*screen, true));
    EXPECT_EQ(hud->superview(), screen.get());
    advance(ProgressHud::kFadeDuration);
    EXPECT_EQ(hud->superview(), nullptr);
    // The overlay has gone, so there is nothing to hide and the call says so.
    EXPECT_FALSE(ProgressHud::hideHUDForView(*screen, true));
}

} // namespace
