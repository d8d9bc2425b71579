/*
 * Takes one top bar through its states, changing its title and notice between calls of the check,
 * and then tries a window with no bar and one whose bar has slid out.
 */
#include "gallery/checks/TopBarTitleCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gallery {
namespace {

using platform::Label;
using platform::Rect;
using platform::View;

// Keeps handles to the views so that a test can change them once they are in the window.
struct Bar {
    std::shared_ptr<View> bar;
    std::shared_ptr<Label> title;
    std::shared_ptr<Label> notice;
};

Bar barIn(View& window)
{
    Bar b{std::make_shared<View>(Rect{0, 0, 480, 30}), std::make_shared<Label>(Rect{0, 0, 480, 30}),
        std::make_shared<Label>(Rect{0, 3, 200, 24})};
    b.bar->setOutletName(TopBarTitleCheck::kBar);
    b.title->setOutletName(TopBarTitleCheck::kTitle);
    b.notice->setOutletName(TopBarTitleCheck::kNotice);
    // The notice starts hidden, so at first only the title can satisfy the check.
    b.notice->setHidden(true);
    b.bar->addSubview(b.title);
    b.bar->addSubview(b.notice);
    window.addSubview(b.bar);
    return b;
}

TEST(TopBarTitleCheck, ABarInTheWindowShowsATitleOrANoticeInItsPlace)
{
    CheckFixture f;
    auto b = barIn(*f.window);
    // Spaces alone are no title.
    b.title->setText("  ");
    const auto failure = TopBarTitleCheck::check(*f.window);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rule, kNoTitle);
    EXPECT_EQ(failure->view, "top bar");

    b.title->setText("CỬA HÀNG");
    EXPECT_FALSE(TopBarTitleCheck::check(*f.window));

    // The title keeps its text but is no longer shown, and the notice is still hidden, so the bar
    // fails again.
    b.title->setHidden(true);
    EXPECT_TRUE(TopBarTitleCheck::check(*f.window));
    b.notice->setText("Sự kiện: nạp thẻ được tặng 10%");
    b.notice->setHidden(false);
    EXPECT_FALSE(TopBarTitleCheck::check(*f.window));
}

TEST(TopBarTitleCheck, ABarSlidOutOfTheWindowOrAWindowWithoutOneIsNotJudged)
{
    CheckFixture f;
    EXPECT_FALSE(TopBarTitleCheck::check(*f.window));
    auto b = barIn(*f.window);
    // Centred at y -20, the 30-point bar covers y -35 to -5, wholly above the window.
    b.bar->setCenter({240, -20});
    EXPECT_FALSE(TopBarTitleCheck::check(*f.window));
}

} // namespace
} // namespace gallery
