#include "games/common/ui/CardBubbleLayout.h"

#include "app/ui/CustomLabel.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// A screen with the five bubbles at their interface-file origins, something
// else added after them, and nothing else.
class BubbleScreen {
public:
    explicit BubbleScreen(platform::Device::Idiom idiom, bool centresOwnText = false) : m_centresOwnText(centresOwnText)
    {
        platform::Device::setIdiom(idiom);
        const bool pad = idiom == platform::Device::Idiom::Pad;
        m_root.setFrame({ 0, 0, pad ? 1024.0 : 480.0, pad ? 768.0 : 320.0 });
        for (size_t bubble = 0; bubble < m_bubbles.size(); ++bubble) {
            m_bubbles[bubble] = std::make_shared<platform::ImageView>();
            m_bubbles[bubble]->setFrame({ origin(bubble), { 100, 30 } });
            m_bubbles[bubble]->setHidden(true);
            m_root.addSubview(m_bubbles[bubble]);
        }
        m_root.addSubview(std::make_shared<platform::View>());
    }
    ~BubbleScreen() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    BubbleScreen(const BubbleScreen&) = delete;
    BubbleScreen& operator=(const BubbleScreen&) = delete;

    static platform::Point origin(size_t bubble) { return { 10.0 + 30 * static_cast<double>(bubble), 50.0 + 20 * static_cast<double>(bubble) }; }

    CardBubbleLayout layout()
    {
        return CardBubbleLayout({ [this]() -> platform::View& { return m_root; },
            [this](int32_t bubble) { return m_bubbles[static_cast<size_t>(bubble)]; },
            [this] { return m_centresOwnText; } });
    }
    platform::ImageView& bubble(size_t index) { return *m_bubbles[index]; }
    CustomLabel& label(size_t index)
    {
        return *std::dynamic_pointer_cast<CustomLabel>(m_bubbles[index]->subviews().front());
    }
    bool onTop(size_t index) const { return m_root.subviews().back() == m_bubbles[index]; }

private:
    bool m_centresOwnText;
    platform::View m_root;
    std::array<std::shared_ptr<platform::ImageView>, CardBubbleLayout::kBubbles> m_bubbles {};
};

// w: the line's width in bold 14 within 260 x 10000.
double boldBubbleWidth(const std::string& line)
{
    return std::ceil(platform::Font::boldSystemFont(14).sizeOf(line, { 260, 10000 }).width);
}

struct BubbleCase {
    const char* what;
    platform::Device::Idiom idiom;
    size_t bubble;
    const char* picture;
};

// Every bubble is 40 high and w + 40 wide, w measured in bold 14 within 260;
// its label is w + 40 wide and 40 high in the regular 14-pt font, at x 20 on
// seat 0 and centred at ((w + 100) / 2, 20) on the others; seats 0, 2 and 3
// stay at their origin, seat 1 ends 55 short of the right edge (x = width
// - (w + 40 + 55)), the system bubble is centred at (240, 140) / (512, 384).
TEST(CardBubbleLayoutTest, EachBubbleTakesItsPictureSizeAndPlace)
{
    const auto phone = platform::Device::Idiom::Phone;
    const auto pad = platform::Device::Idiom::Pad;
    const BubbleCase cases[] = {
        { "seat 0, phone", phone, 0, "friend_chat.png" },
        { "seat 1, phone", phone, 1, "me_chat1.png" },
        { "seat 2, phone", phone, 2, "friend_chat.png" },
        { "seat 3, phone", phone, 3, "friend_chat.png" },
        { "system, phone", phone, 4, "admin_chat.png" },
        { "seat 0, tablet", pad, 0, "friend_chat.png" },
        { "seat 1, tablet", pad, 1, "me_chat1.png" },
        { "seat 3, tablet", pad, 3, "friend_chat.png" },
        { "system, tablet", pad, 4, "admin_chat.png" },
    };
    const std::string line = "Đánh nhanh lên nào!";
    for (const BubbleCase& c : cases) {
        SCOPED_TRACE(c.what);
        BubbleScreen screen(c.idiom);
        CardBubbleLayout layout = screen.layout();
        layout.draw(static_cast<int32_t>(c.bubble), line);
        const double w = boldBubbleWidth(line);
        const platform::ImageView& chat = screen.bubble(c.bubble);
        EXPECT_FALSE(chat.isHidden());
        ASSERT_TRUE(chat.image());
        EXPECT_EQ(chat.image()->name(), c.picture);
        EXPECT_EQ(chat.image()->leftCapWidth(), 24);
        EXPECT_EQ(chat.image()->topCapHeight(), 15);
        EXPECT_DOUBLE_EQ(chat.frame().height(), 40);
        EXPECT_DOUBLE_EQ(chat.frame().width(), w + 40);
        const double screenWidth = c.idiom == pad ? 1024 : 480;
        switch (c.bubble) {
        case 1:
            EXPECT_DOUBLE_EQ(chat.frame().minX(), screenWidth - (w + 40 + 55));
            EXPECT_DOUBLE_EQ(chat.frame().minY(), BubbleScreen::origin(1).y);
            break;
        case 4:
            EXPECT_EQ(chat.center(), (c.idiom == pad ? platform::Point { 512, 384 } : platform::Point { 240, 140 }));
            break;
        default: EXPECT_EQ(chat.frame().origin, BubbleScreen::origin(c.bubble));
        }
        const CustomLabel& label = screen.label(c.bubble);
        EXPECT_EQ(label.text(), line);
        EXPECT_EQ(label.font(), platform::Font::systemFont(14));
        EXPECT_DOUBLE_EQ(label.frame().width(), w + 40);
        EXPECT_DOUBLE_EQ(label.frame().height(), 40);
        if (c.bubble == 0) {
            EXPECT_EQ(label.frame().origin, (platform::Point { 20, 0 }));
            EXPECT_EQ(label.textAlignment(), platform::TextAlignment::Left);
        } else {
            EXPECT_EQ(label.center(), (platform::Point { (w + 100) / 2, 20 }));
            EXPECT_EQ(label.textAlignment(), platform::TextAlignment::Center);
        }
        EXPECT_EQ(screen.onTop(c.bubble), c.bubble == 0 || c.bubble == 4);
    }
}

// The Phỏm table centres the user's own text like the other seats'.
TEST(CardBubbleLayoutTest, ATableThatCentresTheUsersTextCentresItAtTheOthersPlace)
{
    BubbleScreen screen(platform::Device::Idiom::Phone, true);
    CardBubbleLayout layout = screen.layout();
    const std::string line = "Chờ tí";
    layout.draw(0, line);
    const double w = boldBubbleWidth(line);
    EXPECT_EQ(screen.label(0).center(), (platform::Point { (w + 100) / 2, 20 }));
    EXPECT_EQ(screen.label(0).textAlignment(), platform::TextAlignment::Center);
    EXPECT_EQ(screen.bubble(0).frame().origin, BubbleScreen::origin(0));
}

// Each emoticon widens its bubble by 8 points: two by 16.
TEST(CardBubbleLayoutTest, TwoEmoticonsWidenTheBubbleBySixteen)
{
    BubbleScreen screen(platform::Device::Idiom::Phone);
    CardBubbleLayout layout = screen.layout();
    const std::string line = "Vui quá :D :)";
    layout.draw(2, line);
    ASSERT_EQ(screen.label(2).numOfEmos(), 2);
    EXPECT_DOUBLE_EQ(screen.bubble(2).frame().width(), boldBubbleWidth(line) + 16 + 40);
}

// A line wider than 260 is measured within 260, so its bubble is at most
// 260 + 40 wide and, like every bubble, 40 high: the label draws it on one
// line, 40 high, and cuts what passes its right edge.
TEST(CardBubbleLayoutTest, ALineLongerThanTwoHundredSixtyStaysOneLineFortyHigh)
{
    const std::string twoLines = "Ván vừa rồi hay quá, lần này mình xin đi trước nhé, mọi người chờ";
    const std::string manyLines = twoLines + ", " + twoLines + ", " + twoLines;
    for (const std::string& line : { twoLines, manyLines }) {
        SCOPED_TRACE(line);
        BubbleScreen screen(platform::Device::Idiom::Phone);
        CardBubbleLayout layout = screen.layout();
        layout.draw(3, line);
        const CustomLabel& label = screen.label(3);
        EXPECT_DOUBLE_EQ(screen.bubble(3).frame().width(), boldBubbleWidth(line) + 40);
        EXPECT_LE(screen.bubble(3).frame().width(), 260 + 40);
        EXPECT_DOUBLE_EQ(screen.bubble(3).frame().height(), 40);
        EXPECT_EQ(label.numberOfLines(), 1);
        EXPECT_DOUBLE_EQ(label.frame().height(), 40);
    }
}

// The table's notice runs past 260 on one line, within the window less 100, so
// that the refusal's reason is read whole; the bubble stays in the window.
TEST(CardBubbleLayoutTest, ATableNoticeWiderThanTwoHundredSixtyIsDrawnWhole)
{
    const std::string notice = "Bài đánh ra phải cùng loại và lớn hơn.";
    for (const auto idiom : { platform::Device::Idiom::Phone, platform::Device::Idiom::Pad }) {
        BubbleScreen screen(idiom);
        const double window = idiom == platform::Device::Idiom::Pad ? 1024 : 480;
        const double oneLine = std::ceil(platform::Font::boldSystemFont(14).sizeOf(notice).width);
        ASSERT_GT(oneLine, 260);
        CardBubbleLayout layout = screen.layout();
        layout.draw(CardBubbleLayout::kSystemBubble, notice);
        const platform::Rect bubble = screen.bubble(CardBubbleLayout::kSystemBubble).frame();
        EXPECT_DOUBLE_EQ(bubble.width(), oneLine + 40);
        EXPECT_DOUBLE_EQ(bubble.height(), 40);
        EXPECT_GE(bubble.minX(), 0);
        EXPECT_LE(bubble.maxX(), window);
        const CustomLabel& label = screen.label(CardBubbleLayout::kSystemBubble);
        EXPECT_GE(label.frame().width(), platform::Font::systemFont(14).sizeOf(notice).width);
    }
}

} // namespace
