#include "games/common/ui/TwoPlayerBubbleLook.h"

#include "app/ui/CustomLabel.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A seat bubble whose place on one line is taken goes on the fewest lines that
// find a clear place, broken between words, a label a line inside the bubble;
// with no clear place at all it stays on one line. Drawn again, it shows only
// its new lines.
TEST(TwoPlayerBubbleLookTest, WrapsBetweenWordsOverTheFewestLinesThatFindAClearPlace)
{
    const std::string text = "Nước này hay quá bạn ơi";
    const struct {
        int clearFrom;
        std::size_t lines;
    } cases[] = { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 9, 1 } };
    platform::ImageView bubble({ 0, 0, 10, 10 });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearFrom);
        TwoPlayerBubbleLook::draw(
            bubble, 1, text, false,
            [&](double width, int lines) {
                auto place = TwoPlayerBubbleLook::placeFor(1, width, lines);
                place.clear = lines >= c.clearFrom;
                return place;
            },
            [](std::string_view name) { return platform::Image::blank({ 180, 40 }, std::string(name)); });
        std::vector<std::string> shown;
        const platform::Rect inside { 0, 0, bubble.frame().size.width, bubble.frame().size.height };
        for (const auto& child : bubble.subviews()) {
            auto label = std::dynamic_pointer_cast<CustomLabel>(child);
            if (!label || label->isHidden() || label->text().empty())
                continue;
            shown.push_back(label->text());
            const platform::Rect line = label->frame();
            EXPECT_TRUE(line.minY() >= inside.minY() - 4 && line.maxY() <= inside.maxY() + 4 && line.minX() >= 0
                && line.minX() + label->font().sizeOf(label->text()).width <= inside.maxX())
                << label->text();
        }
        ASSERT_EQ(shown.size(), c.lines);
        std::string joined;
        for (const auto& line : shown)
            joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, text);
    }
}

} // namespace

// The seats' bubbles are the same size on both devices: 14-point text, one line
// 40 high and its text's width plus 50; only the tablet's notice is larger.
TEST(TwoPlayerBubbleLookTest, SeatBubblesKeepOneSizeOnBothDevices)
{
    for (const bool pad : { false, true }) {
        platform::Device::setIdiom(pad ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
        for (const int32_t seat : { 0, 1 }) {
            SCOPED_TRACE(std::to_string(seat) + (pad ? " tablet" : " phone"));
            const auto place = TwoPlayerBubbleLook::placeFor(seat, 100, 1, /*onBoard=*/true);
            EXPECT_EQ(place.frame.size, (platform::Size { 150, 40 }));
            platform::ImageView bubble({ 0, 0, 10, 10 });
            TwoPlayerBubbleLook::draw(
                bubble, seat, "Chào bạn", pad, [&](double width, int lines) {
                    return TwoPlayerBubbleLook::placeFor(seat, width, lines, true);
                },
                [](std::string_view name) { return platform::Image::blank({ 180, 40 }, std::string(name)); });
            auto label = std::dynamic_pointer_cast<CustomLabel>(bubble.subviews().front());
            ASSERT_TRUE(label);
            EXPECT_EQ(label->font().pointSize(), 14);
            EXPECT_EQ(bubble.frame().size.height, 40);
        }
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}
