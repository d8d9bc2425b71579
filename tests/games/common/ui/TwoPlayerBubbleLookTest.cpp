/*
 * Checks where the two-player chat bubbles and the notice stand, and which picture each takes.
 * placeFor turns a bubble number and a text width into a frame, a label centre and a picture name,
 * and draw applies that place to an image view. Bubbles 0 and 1 belong to the user and the
 * opponent, 2 is the notice. The frame depends on the device idiom, a global setting, so it is set
 * before placeFor is called.
 */
#include "games/common/ui/TwoPlayerBubbleLook.h"

#include "app/ui/CustomLabel.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

// Every bubble is one line of 14-point system text, its text's width plus 50
// wide: the seats' 40 high at (65, 200) and (65, 20) on the phone, (90, 630)
// and (90, 40) on the tablet; the notice 32 high centred at (240, 160) and
// (514, 384).
TEST(TwoPlayerBubbleLookTest, BubblesStandWhereTheTableSaysOnBothDevices)
{
    // A text 100 wide makes a bubble 150 wide. The notice's corner follows from its centre: on the
    // phone 240 - 75 = 165 and 160 - 16 = 144. The label centres are in the bubble's own
    // coordinates and off its middle: (81, 17) where the middle is (75, 20).
    const struct {
        bool pad;
        int32_t bubble;
        platform::Rect frame;
        platform::Point labelCentre;
    } cases[] = {
        { false, 0, { 65, 200, 150, 40 }, { 81, 17 } },
        { false, 1, { 65, 20, 150, 40 }, { 81, 17 } },
        { false, 2, { 165, 144, 150, 32 }, { 100, 14 } },
        { true, 0, { 90, 630, 150, 40 }, { 81, 17 } },
        { true, 1, { 90, 40, 150, 40 }, { 81, 17 } },
        { true, 2, { 439, 368, 150, 32 }, { 100, 14 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bubble) + (c.pad ? " tablet" : " phone"));
        platform::Device::setIdiom(c.pad ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
        const auto place = TwoPlayerBubbleLook::placeFor(c.bubble, 100);
        EXPECT_EQ(place.frame, c.frame);
        EXPECT_EQ(place.labelCentre, c.labelCentre);
        // Starts at a size no case expects, so a matching frame can only come from draw.
        platform::ImageView bubble({ 0, 0, 10, 10 });
        // The picture source is passed in, so a blank image stands in for the real file.
        TwoPlayerBubbleLook::draw(bubble, c.bubble, "Chào bạn", place,
            [](std::string_view name) { return platform::Image::blank({ 180, 40 }, std::string(name)); });
        EXPECT_EQ(bubble.frame(), c.frame);
        auto label = std::dynamic_pointer_cast<CustomLabel>(bubble.subviews().front());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->font(), platform::Font::systemFont(14));
        EXPECT_EQ(label->frame().size, c.frame.size);
        EXPECT_EQ(label->center(), c.labelCentre);
        EXPECT_EQ(label->textAlignment(), c.bubble == 2 ? platform::TextAlignment::Center : platform::TextAlignment::Left);
    }
    // The idiom outlives the test, so the phone is put back for those that run later.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// The short picture up to 180 points wide for the user's bubble, 160 for the
// opponent's and the notice; the long one above.
TEST(TwoPlayerBubbleLookTest, BubblesTakeTheLongPictureAboveTheirLimit)
{
    // The limit applies to the whole bubble, text plus 50: for the user 130 gives 180 and stays
    // short, 131 gives 181 and turns long; for the other two the change comes after 110.
    const struct {
        int32_t bubble;
        double textWidth;
        const char* picture;
    } cases[] = {
        { 0, 130, "ccchat2.png" }, { 0, 131, "ccchat1.png" }, { 1, 110, "ccchat2.png" }, { 1, 111, "ccchat1.png" },
        { 2, 110, "ccchat5.png" }, { 2, 111, "ccchat4.png" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bubble) + " " + std::to_string(c.textWidth));
        EXPECT_EQ(TwoPlayerBubbleLook::placeFor(c.bubble, c.textWidth).picture, c.picture);
    }
}

} // namespace
