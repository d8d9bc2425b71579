#include "gallery/checks/OverlayCoverCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace gallery {
namespace {

using platform::Image;
using platform::ImageView;
using platform::Label;
using platform::Rect;
using platform::View;

std::shared_ptr<Label> seatName(View& parent, Rect frame)
{
    auto name = std::make_shared<Label>(frame);
    name->setText("Bình");
    name->setOutletName("lblName1");
    parent.addSubview(name);
    return name;
}

std::shared_ptr<ImageView> bubbleAt(View& parent, Rect frame)
{
    auto bubble = std::make_shared<ImageView>(frame);
    bubble->setImage(Image::blank({60, 30}, "friend_chat.png"));
    parent.addSubview(bubble);
    return bubble;
}

TEST(OverlayCoverCheck, ABubbleOverASeatsNameOrAButtonFails)
{
    CheckFixture f;
    seatName(*f.window, {100, 100, 60, 16});
    auto button = std::make_shared<platform::Button>(Rect{300, 200, 80, 30});
    button->setTitle("Đánh");
    button->setBackgroundImage(Image::blank({80, 30}, "btn-lobby.png"));
    f.window->addSubview(button);
    bubbleAt(*f.window, {90, 95, 120, 40});
    auto pill = std::make_shared<Label>(Rect{290, 190, 120, 30});
    pill->setText("Bạn thắng!");
    pill->setBackgroundColor(platform::Color::white());
    pill->setOutletName("lblResultPill");
    f.window->addSubview(pill);

    const auto failures = OverlayCoverCheck::check(*f.window);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].rule, kOverlayCovers);
    EXPECT_EQ(failures[0].detail, "it covers Label \"Bình\"");
    EXPECT_EQ(failures[1].view, "Label \"Bạn thắng!\"");
    EXPECT_EQ(failures[1].detail, "it covers Button \"Đánh\"");
}

TEST(OverlayCoverCheck, ABubbleBesideTheSeatOrBehindItsNamePasses)
{
    CheckFixture f;
    seatName(*f.window, {100, 100, 60, 16});
    bubbleAt(*f.window, {100, 120, 120, 40}); // below the name, touching
    EXPECT_TRUE(OverlayCoverCheck::check(*f.window).empty());

    CheckFixture g;
    bubbleAt(*g.window, {90, 95, 120, 40});
    seatName(*g.window, {100, 100, 60, 16}); // drawn in front of the bubble
    EXPECT_TRUE(OverlayCoverCheck::check(*g.window).empty());
}

} // namespace
} // namespace gallery
