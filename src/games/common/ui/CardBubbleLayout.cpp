/*
 * Turns one chat text into a placed, visible bubble. draw picks the picture, fills and measures
 * the label, derives the bubble's frame from that width and unhides the view last. The order
 * matters: the text has to be in the label before it is measured, and the frame has to be set
 * before the system bubble is centred. The image view and its parent are fetched through the Table
 * callbacks on each call, and nothing is remembered between draws.
 */
#include "games/common/ui/CardBubbleLayout.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/ChatBubbles.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

#include <cmath>
#include <memory>

const char* CardBubbleLayout::pictureOf(int32_t bubble)
{
    if (bubble == kSystemBubble)
        return "admin_chat.png";
    return bubble == 1 ? "me_chat1.png" : "friend_chat.png";
}

platform::Point CardBubbleLayout::systemCentre(bool pad) { return pad ? platform::Point { 512, 384 } : platform::Point { 240, 140 }; }

void CardBubbleLayout::draw(int32_t bubble, const std::string& text)
{
    auto chat = m_table.bubble(bubble);
    if (!chat)
        return;
    const bool pad = Util::isPad();
    chat->setImage(platform::Image::namedOrStandIn(pictureOf(bubble))->stretchable(kLeftCap, kTopCap));
    const bool leftAligned = bubble == 0 && !(m_table.centresOwnText && m_table.centresOwnText());
    auto label = ChatBubbles::labelOf(*chat,
        { platform::Font::systemFont(kFontSize),
            leftAligned ? platform::TextAlignment::Left : platform::TextAlignment::Center, true,
            bubble == kSystemBubble });
    label->setText(text);

    // On a phone the system bubble may measure up to 480 - 100 = 380, on a pad up to 924; the
    // seats' bubbles stop at 260 on both.
    const double widest = bubble == kSystemBubble ? (pad ? 1024 : 480) - kNoticeInset : kTextWidth;
    const platform::Size measured = platform::Font::boldSystemFont(kFontSize).sizeOf(label->text(), { widest, 10000 });
    // A text measured at 80.3 with two emoticons gives w = 81 + 16 = 97 and a width of 137.
    const double w = std::ceil(measured.width) + kEmoticonWidth * label->numOfEmos();
    const double width = w + kLabelMargin;
    label->setFrame({ kLabelLeft, 0, width, kHeight });
    // Centring at (w + 100) / 2 puts the left edge of a label w + 40 wide at 30, whatever the
    // text's length.
    if (!leftAligned)
        label->setCenter({ (w + 100) / 2, kHeight / 2 });

    // Seats 0, 2 and 3 keep the origin they already have, so their bubbles grow rightward. For
    // seat 1 a width of 137 on a phone gives x = 480 - 192 = 288.
    platform::Rect frame { chat->frame().origin, { width, kHeight } };
    if (bubble == 1)
        frame.origin.x = (pad ? 1024 : 480) - (width + kRightSeatMargin);
    if (bubble == kSystemBubble)
        frame.origin = { 0, 0 };
    chat->setFrame(frame);
    if (bubble == kSystemBubble)
        chat->setCenter(systemCentre(pad));
    if (bubble == 0 || bubble == kSystemBubble)
        m_table.view().bringSubviewToFront(*chat);
    chat->setHidden(false);
}
