/*
 * Builds small view trees by hand and runs the popup panel check on them. popupIn lays a panel
 * with its art and title in the window, fieldIn adds the content under test in the panel's own
 * coordinates, and the test then reads the list of failures. Each failing case expects exactly one
 * failure, so its frame has to break one rule while keeping clear of the others.
 */
#include "gallery/checks/PopupPanelCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Rect;
using platform::View;

// A popup on the lobby's panel art, 300 x 140 at (90, 90): its header band
// ends 34 points down, at y 124.
std::shared_ptr<View> popupIn(View& window, Rect panelFrame = {90, 90, 300, 140})
{
    // The panel's frame is in window coordinates, the frames of its subviews below are relative to
    // the panel.
    auto panel = std::make_shared<View>(panelFrame);
    panel->setOutletName(PopupPanelCheck::kPanel);
    // The art covers the whole panel, so its edges are the panel's edges at every size a test asks
    // for.
    auto art = std::make_shared<platform::ImageView>(Rect{0, 0, panelFrame.size.width, panelFrame.size.height});
    art->setImage(platform::Image::blank({300, 140}, "panel-lobby.png"));
    panel->addSubview(art);
    auto title = std::make_shared<platform::Label>(Rect{20, 8, 260, 24});
    title->setText("Chuyển Zel");
    panel->addSubview(title);
    window.addSubview(panel);
    return panel;
}

std::shared_ptr<platform::TextField> fieldIn(View& panel, Rect frame)
{
    auto field = std::make_shared<platform::TextField>(frame);
    field->setPlaceholder("Tên người nhận");
    panel.addSubview(field);
    return field;
}

TEST(PopupPanelCheck, AFieldRunningFromTheHeaderBandIntoTheBodyFails)
{
    CheckFixture f;
    auto panel = popupIn(*f.window);
    // Runs from y 24 to 54 in the panel, across the band's end at 34.
    fieldIn(*panel, {20, 24, 260, 30});
    const auto failures = PopupPanelCheck::check(*f.window, false);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rule, kBehindHeaderBand);
    EXPECT_EQ(failures[0].view, "TextField \"Tên người nhận\"");
}

TEST(PopupPanelCheck, ContentsBelowTheBandAndInsideThePanelPass)
{
    CheckFixture f;
    auto panel = popupIn(*f.window);
    // Starts at y 40, 6 points under the band's end, and stops at 70 of 140.
    fieldIn(*panel, {20, 40, 260, 30});
    EXPECT_TRUE(PopupPanelCheck::check(*f.window, false).empty());
}

TEST(PopupPanelCheck, ContentPastThePanelsEdgeFails)
{
    CheckFixture f;
    auto panel = popupIn(*f.window);
    // Runs from x 200 to 340 in a panel 300 wide. At y 60 it is clear of the band, so only the
    // edge rule is broken.
    fieldIn(*panel, {200, 60, 140, 30});
    const auto failures = PopupPanelCheck::check(*f.window, false);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rule, kOutsidePanel);
}

TEST(PopupPanelCheck, OnTheTabletAPanelMostlyEmptyAroundItsContentsFails)
{
    platform::Window tablet({1024, 768});
    // A phone-sized form in the middle of a panel the width of the screen.
    auto wide = popupIn(tablet, {0, 100, 1024, 480});
    // The field takes 512 x 60 of a 1024 x 480 panel, about 6% of its area.
    fieldIn(*wide, {256, 140, 512, 60});
    const auto failures = PopupPanelCheck::check(tablet, true);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rule, kPhoneProportions);
    // The same panel is not judged for its room on the phone.
    EXPECT_TRUE(PopupPanelCheck::check(tablet, false).empty());

    platform::Window fitted({1024, 768});
    auto snug = popupIn(fitted, {212, 200, 600, 280});
    // With the title widened below, the contents reach from x 40 to 560 and from y 12 to 240 in a
    // 600 x 280 panel.
    fieldIn(*snug, {40, 90, 520, 150});
    // popupIn adds the art first and the title second. If that order changes, index 1 is no longer
    // a Label and the cast gives null.
    auto wideTitle = std::dynamic_pointer_cast<platform::Label>(snug->subviews()[1]);
    wideTitle->setFrame({40, 12, 520, 50});
    EXPECT_TRUE(PopupPanelCheck::check(fitted, true).empty());
}

} // namespace
} // namespace gallery
