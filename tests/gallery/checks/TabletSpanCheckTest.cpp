/*
 * Runs the span check on 1024 x 768 windows filled by hand with buttons, a backdrop, a list or a
 * popup panel, and compares the verdict and its wording with spans worked out from the frames.
 */
#include "gallery/checks/TabletSpanCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Rect;

std::shared_ptr<platform::Button> buttonIn(platform::View& parent, Rect frame)
{
    auto button = std::make_shared<platform::Button>(frame);
    button->setTitle("Lưu");
    parent.addSubview(button);
    return button;
}

TEST(TabletSpanCheck, APhoneSizedBoxInTheTabletsWindowFails)
{
    platform::Window window({1024, 768});
    // A backdrop over the whole window and a panel are not content.
    auto backdrop = std::make_shared<platform::ImageView>(Rect{0, 0, 1024, 768});
    backdrop->setImage(platform::Image::blank({1024, 768}, "bgmain.png"));
    window.addSubview(backdrop);
    // The two buttons reach from x 282 to 742 and from y 279 to 489. That is 460 of 1024, or 45%,
    // and 210 of 768, or 27%. Counting the backdrop would make both 100%.
    buttonIn(window, {282, 279, 100, 40});
    buttonIn(window, {642, 449, 100, 40});
    const auto failure = TabletSpanCheck::check(window);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rule, kPhoneProportions);
    EXPECT_EQ(failure->detail, "its content spans 45% of the width and 27% of the height, at least 60% each");
}

TEST(TabletSpanCheck, APageUsingTheTabletPassesAndAnOpenPopupIsLeftToItsOwnCheck)
{
    platform::Window window({1024, 768});
    // Opposite corners are enough: 900 of 1024 across is 88%, and 640 of 768 down is 83%.
    buttonIn(window, {60, 60, 100, 40});
    buttonIn(window, {860, 660, 100, 40});
    EXPECT_FALSE(TabletSpanCheck::check(window));

    // A list fills its whole frame, however few rows it holds yet.
    platform::Window withList({1024, 768});
    withList.addSubview(std::make_shared<platform::TableView>(Rect{20, 80, 980, 600}));
    EXPECT_FALSE(TabletSpanCheck::check(withList));

    platform::Window withPopup({1024, 768});
    // Alone this button would fail, at 10% of the width. The panel below makes the check return
    // before it measures anything.
    buttonIn(withPopup, {462, 364, 100, 40});
    auto panel = std::make_shared<platform::View>(Rect{312, 234, 400, 300});
    panel->setOutletName("actionSheetView");
    withPopup.addSubview(panel);
    EXPECT_FALSE(TabletSpanCheck::check(withPopup));
}

} // namespace
} // namespace gallery
