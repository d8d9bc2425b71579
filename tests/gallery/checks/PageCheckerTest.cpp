/*
 * Tests the two steps of judging a page: collecting failures from a real window, and dropping the
 * excused ones. The first test relies on an opaque panel to take a label out of judgement; the
 * second feeds in failures written by hand, so no window is needed.
 */
#include "gallery/checks/PageChecker.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Color;
using platform::Label;
using platform::Rect;
using platform::View;

TEST(PageChecker, JudgesOnlyTextThatIsOnTopAndKeepsTheRest)
{
    CheckFixture f;
    // A cut label in plain sight, and another cut one under an opaque panel.
    auto seen = std::make_shared<Label>(Rect{10, 10, 40, 24});
    seen->setText("Giới thiệu bạn bè");
    // White against a black picture, so low contrast does not add a second failure.
    seen->setTextColor(Color::white());
    f.window->addSubview(seen);
    auto underneath = std::make_shared<Label>(Rect{10, 200, 40, 24});
    underneath->setText("Giới thiệu bạn bè");
    f.window->addSubview(underneath);
    // Covers y 180 to 280 and is added last, so it hides the label at y 200.
    auto panel = std::make_shared<View>(Rect{0, 180, 480, 100});
    panel->setBackgroundColor(Color::white());
    f.window->addSubview(panel);
    const auto failures = PageChecker::check(*f.window, CheckFixture::pictureOf(Color::black()));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rule, kTextCut);
    EXPECT_EQ(failures[0].view, "Label \"Giới thiệu bạn bè\"");
}

TEST(PageChecker, AnExceptionExcusesItsRuleAndViewOnItsSizeOnly)
{
    // The details are empty because exceptions match on rule and view alone.
    const std::vector<PageFailure> failures = {
        {kTextCut, "Label \"Giới thiệu bạn bè\"", ""},
        {kLowContrast, "Label \"Giới thiệu bạn bè\"", ""},
        {kControlCovered, "Button \"Đánh\"", ""},
    };
    // The first names no size and so holds on both; its view is only the start of the label's
    // description. The second holds on the tablet only.
    const std::vector<PageException> exceptions = {
        {kTextCut, "Label \"Giới thiệu", "known: too narrow"},
        {kControlCovered, "Button", "known: cards over the buttons", PageException::On::Tablet},
    };
    const auto phone = PageChecker::unexcused(failures, exceptions, false);
    // The contrast failure stays although its view matches, since its rule does not; the button's
    // exception does not apply on a phone.
    ASSERT_EQ(phone.size(), 2u);
    EXPECT_EQ(phone[0].rule, kLowContrast);
    EXPECT_EQ(phone[1].rule, kControlCovered);
    const auto tablet = PageChecker::unexcused(failures, exceptions, true);
    ASSERT_EQ(tablet.size(), 1u);
    EXPECT_EQ(tablet[0].rule, kLowContrast);
}

} // namespace
} // namespace gallery
