/*
 * Exercises the reach check on small view trees built in a 480 by 320 window, with no picture
 * involved. Each test stacks siblings so that a known view takes the touch at a control's centre,
 * then expects either a failure or one of the exemptions. Subviews added later lie in front, so
 * the order of the addSubview calls is part of each case. Several tests change one property and
 * check again, to show that this property alone decides the outcome.
 */
#include "gallery/checks/ControlReachCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Button;
using platform::Rect;
using platform::View;

// The frame is in the parent's coordinates, and the button goes in front of what the parent
// already holds. The title matters: a button that draws nothing is passed over by the check.
std::shared_ptr<Button> buttonAt(View& parent, Rect frame, const char* title)
{
    auto button = std::make_shared<Button>();
    button->setFrame(frame);
    button->setTitle(title);
    parent.addSubview(button);
    return button;
}

TEST(ControlReachCheck, FindsAButtonCoveredAtItsCentre)
{
    CheckFixture f;
    auto button = buttonAt(*f.window, {100, 100, 80, 40}, "Đánh");
    // Spans 120,90 to 180,170, so it holds the button's centre at 140,120 but is far too small to
    // count as a layer over the window.
    auto card = std::make_shared<View>(Rect{120, 90, 60, 80});
    f.window->addSubview(card);
    const auto failure = ControlReachCheck::check(*button, *f.window);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rule, kControlCovered);
    EXPECT_EQ(failure->view, "Button \"Đánh\"");
    EXPECT_EQ(failure->detail, "a touch at its centre goes to View at 120,90 60x80");
}

TEST(ControlReachCheck, PassesAButtonReachedThroughItsOwnChildOrPastACorner)
{
    CheckFixture f;
    auto button = buttonAt(*f.window, {100, 100, 80, 40}, "Đánh");
    // A card over a corner only, and a label that takes no touches over the centre.
    f.window->addSubview(std::make_shared<View>(Rect{170, 130, 60, 80}));
    // The caption has the button's exact frame and lies in front of it, so the case passes only if
    // the hit test goes through the label.
    auto caption = std::make_shared<platform::Label>(Rect{100, 100, 80, 40});
    caption->setText("Bỏ lượt");
    f.window->addSubview(caption);
    EXPECT_FALSE(ControlReachCheck::check(*button, *f.window));
}

TEST(ControlReachCheck, FindsAButtonOutsideItsParentsBoundsThatNothingReaches)
{
    CheckFixture f;
    auto bar = std::make_shared<View>(Rect{0, 0, 100, 40});
    f.window->addSubview(bar);
    // The button's centre is at 140,20 while the bar ends at x 100. The bar does not pass the
    // touch on, so it falls to the window, an ancestor of the button, which gives this case its
    // own message.
    auto button = buttonAt(*bar, {120, 0, 40, 40}, "Gửi");
    const auto failure = ControlReachCheck::check(*button, *f.window);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->detail, "its centre lies outside a parent's bounds, so a touch there goes to Window at 0,0 480x320");
}

TEST(ControlReachCheck, LeavesControlsUnderAWholeWindowLayerDisabledHiddenOrUnseen)
{
    CheckFixture f;
    // A tap area that draws nothing, behind a panel.
    auto tapArea = std::make_shared<Button>();
    tapArea->setFrame({10, 10, 300, 200});
    f.window->addSubview(tapArea);
    // A dimmed backdrop under a popup.
    auto backdrop = std::make_shared<Button>();
    // Filling the window is enough for the check to leave the backdrop alone before it tries a
    // touch, whatever lies in front.
    backdrop->setFrame({0, 0, 480, 320});
    backdrop->setBackgroundColor(platform::Color{0, 0, 0, 0.4});
    f.window->addSubview(backdrop);
    auto panel = std::make_shared<View>(Rect{40, 40, 400, 240});
    panel->setBackgroundColor(platform::Color::white());
    f.window->addSubview(panel);
    auto under = buttonAt(*f.window, {100, 100, 80, 40}, "Đánh");
    auto disabled = buttonAt(*f.window, {300, 100, 80, 40}, "Xếp");
    disabled->setEnabled(false);
    auto hidden = buttonAt(*f.window, {300, 200, 80, 40}, "Chia");
    hidden->setHidden(true);
    auto dimming = std::make_shared<View>(Rect{0, 0, 480, 320});
    dimming->setBackgroundColor(platform::Color{0, 0, 0, 0.5});
    f.window->addSubview(dimming);
    // Lies over the centres of the disabled and the hidden button, 340,120 and 340,220, so a touch
    // there reaches neither of them.
    f.window->addSubview(std::make_shared<View>(Rect{290, 90, 100, 160}));
    EXPECT_FALSE(ControlReachCheck::check(*tapArea, *f.window));
    EXPECT_FALSE(ControlReachCheck::check(*backdrop, *f.window));
    EXPECT_FALSE(ControlReachCheck::check(*under, *f.window));
    EXPECT_FALSE(ControlReachCheck::check(*disabled, *f.window));
    EXPECT_FALSE(ControlReachCheck::check(*hidden, *f.window));
}

TEST(ControlReachCheck, LeavesControlsUnderALayerOverTheirWholeStage)
{
    CheckFixture f;
    // An upright stage in the middle of the window, with a popup's layer over all of it.
    auto stage = std::make_shared<View>(Rect{130, 0, 220, 320});
    f.window->addSubview(stage);
    auto start = buttonAt(*stage, {20, 20, 80, 30}, "Bắt đầu");
    // The nearest ancestor shared with the button is the stage, so the layer is measured against
    // the stage's box and need not fill the window.
    auto layer = std::make_shared<View>(Rect{0, 0, 220, 320});
    layer->setBackgroundColor(platform::Color{0, 0, 0, 0.5});
    stage->addSubview(layer);
    EXPECT_FALSE(ControlReachCheck::check(*start, *f.window));
    // A smaller panel over part of the stage does cover it.
    layer->setFrame({0, 0, 220, 100});
    // The layer now ends at y 100. It still holds the button's centre, 190,35 in the window, but
    // no longer spans the stage, so the exemption is gone.
    EXPECT_TRUE(ControlReachCheck::check(*start, *f.window));
}

TEST(ControlReachCheck, LeavesControlsUnderAShadeBehindAPanelInFrontOfIt)
{
    CheckFixture f;
    auto tile = buttonAt(*f.window, {380, 100, 80, 40}, "Xếp hạng");
    auto menu = std::make_shared<View>(Rect{360, 30, 120, 290});
    menu->setBackgroundColor(platform::Color::black());
    f.window->addSubview(menu);
    // The menu over the tile, with nothing between: the tile is covered.
    EXPECT_TRUE(ControlReachCheck::check(*tile, *f.window));
    // A shade over the whole window under the menu puts the tile out of reach on purpose.
    auto shade = std::make_shared<Button>();
    shade->setFrame({0, 0, 480, 320});
    shade->setBackgroundColor(platform::Color{0, 0, 0, 0.4});
    // The order becomes tile, shade, menu. The menu still takes the touch at 420,120, so the pass
    // has to come from finding the shade among the siblings between the two.
    f.window->insertSubviewBelow(shade, *menu);
    EXPECT_FALSE(ControlReachCheck::check(*tile, *f.window));
    // A shade over part of the window does not.
    shade->setFrame({0, 0, 300, 320});
    // The shade still stands between them but ends at x 300, short of the window's 480.
    EXPECT_TRUE(ControlReachCheck::check(*tile, *f.window));
}

TEST(ControlReachCheck, LeavesControlsUnderAnOpenSideMenu)
{
    CheckFixture f;
    auto tile = buttonAt(*f.window, {380, 100, 80, 40}, "Xếp hạng");
    auto menu = std::make_shared<View>(Rect{360, 30, 120, 290});
    menu->setBackgroundColor(platform::Color::black());
    f.window->addSubview(menu);
    auto entry = buttonAt(*menu, {0, 60, 120, 45}, "Góp ý");
    EXPECT_TRUE(ControlReachCheck::check(*tile, *f.window)) << "any panel over the tile covers it";
    // The touch at 420,120 lands on the entry, which spans 360,90 to 480,135 in the window, so the
    // check has to climb from the entry to its parent to find this name.
    menu->setOutletName("viewMenu");
    EXPECT_FALSE(ControlReachCheck::check(*tile, *f.window));
    // The entry passes for another reason: the touch at its centre reaches it.
    EXPECT_FALSE(ControlReachCheck::check(*entry, *f.window));
}

} // namespace
} // namespace gallery
