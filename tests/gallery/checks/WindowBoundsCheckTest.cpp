/*
 * Tries the check on both sides of its rule: text and a picture that cross a window edge must
 * fail, while content that is clipped, parked outside or only a background must pass. Each test
 * builds its own fixture window and puts the views into it before checking, since a view outside a
 * window is not judged.
 */
#include "gallery/checks/WindowBoundsCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Label;
using platform::Rect;
using platform::View;

std::shared_ptr<Label> labelAt(View& parent, Rect frame, const char* text)
{
    auto label = std::make_shared<Label>(frame);
    label->setText(text);
    parent.addSubview(label);
    return label;
}

TEST(WindowBoundsCheck, FindsTextRunningOffTheWindow)
{
    CheckFixture f;
    auto label = labelAt(*f.window, {430, 10, 200, 24}, "Tiến lên");
    const auto failure = WindowBoundsCheck::check(*label);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rule, kLeavesWindow);
    EXPECT_EQ(failure->view, "Label \"Tiến lên\"");
}

TEST(WindowBoundsCheck, JudgesALabelByItsTextNotItsFrame)
{
    CheckFixture f;
    // A frame wider than the window with its text centred well inside.
    auto label = labelAt(*f.window, {-100, 10, 680, 24}, "Tiến lên");
    label->setTextAlignment(platform::TextAlignment::Center);
    EXPECT_FALSE(WindowBoundsCheck::check(*label));
}

TEST(WindowBoundsCheck, LeavesAloneWhatAClippingParentHidesWhatIsParkedOutsideAndPanels)
{
    CheckFixture f;
    auto list = std::make_shared<View>(Rect{0, 0, 200, 100});
    list->setClipsToBounds(true);
    f.window->addSubview(list);
    // The frame reaches y 390, far below the window, but the list lets nothing show below y 100.
    auto scrolledAway = labelAt(*list, {0, 90, 200, 300}, "Phòng 12");
    // Spans x -300 to -100, so it shares no area with the window and is passed over before any
    // distance is measured.
    auto parked = labelAt(*f.window, {-300, 10, 200, 24}, "Menu");
    // Overhangs the window's left and top by 10 points, yet must pass because a plain background
    // is not content.
    auto felt = std::make_shared<View>(Rect{-10, -10, 500, 340});
    felt->setBackgroundColor(platform::Color::black());
    f.window->addSubview(felt);
    EXPECT_FALSE(WindowBoundsCheck::check(*scrolledAway));
    EXPECT_FALSE(WindowBoundsCheck::check(*parked));
    EXPECT_FALSE(WindowBoundsCheck::check(*felt));
}

TEST(WindowBoundsCheck, FindsAPictureOverTheBottomEdge)
{
    CheckFixture f;
    auto card = std::make_shared<platform::ImageView>(Rect{200, 280, 40, 60});
    card->setImage(platform::Image::blank({40, 60}, "card"));
    f.window->addSubview(card);
    const auto failure = WindowBoundsCheck::check(*card);
    ASSERT_TRUE(failure);
    // The card ends at y 280 + 60 = 340 and the window at 320.
    EXPECT_EQ(failure->detail, "reaches 20 pt past the window's edge");
}

} // namespace
} // namespace gallery
