/*
 * Measures, places and paints the bubbles of a two-player table. The width from textWidth goes
 * into placeFor, whose result draw applies to the view; noticeClearOf can shift a notice's frame
 * in between. Measuring and drawing share kTextSize, which keeps the computed width true to the
 * text.
 */
#include "games/common/ui/TwoPlayerBubbleLook.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/ChatBubbles.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextStyle.h"

double TwoPlayerBubbleLook::textWidth(const std::string& text)
{
    return platform::Font::systemFont(kTextSize).widthOf(text);
}

TwoPlayerBubbleLook::Place TwoPlayerBubbleLook::placeFor(int32_t bubble, double w)
{
    const bool pad = Util::isPad();
    const double width = w + kRoom;
    // The notice grows to both sides of a fixed centre. On a phone a text 100 wide gives a width
    // of 150, a left edge at 240 - 75 = 165 and the picture ccchat5.png.
    if (bubble == 2) {
        const platform::Point centre = pad ? platform::Point { 514, 384 } : platform::Point { 240, 160 };
        return { { centre.x - width / 2, centre.y - kNoticeHeight / 2, width, kNoticeHeight },
            width <= 160 ? "ccchat5.png" : "ccchat4.png", { (w + 100) / 2, 14 } };
    }
    // Seat bubbles keep their left edge and grow to the right.
    const platform::Point origin = bubble == 0 ? (pad ? platform::Point { 90, 630 } : platform::Point { 65, 200 })
                                               : (pad ? platform::Point { 90, 40 } : platform::Point { 65, 20 });
    const double shortest = bubble == 0 ? 180 : 160;
    return { { origin.x, origin.y, width, kSeatHeight }, width <= shortest ? "ccchat2.png" : "ccchat1.png",
        { width / 2 + 6, 17 } };
}

platform::Rect TwoPlayerBubbleLook::noticeClearOf(const platform::Rect& notice, const platform::Rect& plank)
{
    if (!notice.intersects(plank))
        return notice;
    platform::Rect above = notice;
    // Only the height changes: with the plank's top at 150, a notice 32 high moves to 150 - 4 - 32
    // = 114.
    above.origin.y = plank.minY() - kNoticeGap - notice.size.height;
    return above;
}

void TwoPlayerBubbleLook::draw(platform::ImageView& bubble, int32_t index, const std::string& text, const Place& place,
    const PictureOf& pictureOf)
{
    auto label = ChatBubbles::labelOf(
        bubble, { platform::Font::systemFont(kTextSize), platform::TextAlignment::Center, false, true });
    label->setText(text);
    label->setFrame({ 0, 0, place.frame.size.width, place.frame.size.height });
    bubble.setFrame(place.frame);
    // The pictures keep their rounded corners and tail at any width.
    bubble.setImage(index == 2 ? pictureOf(place.picture)->stretchable(16, 12) : pictureOf(place.picture)->stretchable(24, 15));
    // Shifts the full-width label off the bubble's middle, so it has to follow setFrame, which
    // would undo it.
    label->setCenter(place.labelCentre);
    if (index != 2)
        label->setTextAlignment(platform::TextAlignment::Left);
}
