#include "games/common/ui/TwoPlayerBubbleLook.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/ChatBubbles.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextStyle.h"

namespace {

platform::Point padOrPhonePoint(bool pad, platform::Point tablet, platform::Point phone) { return pad ? tablet : phone; }

} // namespace

TwoPlayerBubbleLook::Place TwoPlayerBubbleLook::placeFor(int32_t bubble, double w)
{
    const bool pad = Util::isPad();
    const double k = pad ? kTabletScale : 1;
    if (bubble == 2) {
        // The phone's board fills the screen's height: the notice starts in its
        // middle, and the table moves it off the pieces.
        const double width = w + (pad ? 64 : 40);
        const double height = pad ? 50 : 32;
        const platform::Point centre = padOrPhonePoint(pad, kTabletNoticeCentre, { 240, 160 });
        return { { centre.x - width / 2, centre.y - height / 2, width, height },
            width <= (pad ? 224 : 160) ? "ccchat5.png" : "ccchat4.png", { width - w / 2, height / 2 - 1 } };
    }
    // On the tablet the bubbles start right of the seats' frames (20 to 112), not over them.
    const platform::Point origin
        = bubble == 0 ? padOrPhonePoint(pad, { 118, 630 }, { 65, 200 }) : padOrPhonePoint(pad, { 118, 8 }, { 65, 20 });
    const double limit = (bubble == 0 ? 180 : 160) * k;
    return { { origin.x, origin.y, w + 50 * k, 40 * k }, w + 50 * k <= limit ? "ccchat2.png" : "ccchat1.png",
        { (w + 50 * k) / 2 + 6 * k, 17 * k } };
}

void TwoPlayerBubbleLook::draw(platform::ImageView& bubble, int32_t index, const std::string& text, bool scaled,
    const PlaceOf& placeOf, const PictureOf& pictureOf)
{
    const platform::Font font = index == 2
        ? platform::Font::boldSystemFont(scaled ? kNoticeTabletSize : kNoticePhoneSize)
        : platform::Font::systemFont(14 * (scaled ? kTabletScale : 1));
    auto label = ChatBubbles::labelOf(bubble, { font, platform::TextAlignment::Center, false, true });
    label->setText(text);
    const double w = label->font().sizeOf(text).width;
    const Place place = placeOf(w);
    label->setFrame({ 0, 0, place.frame.size.width, place.frame.size.height });
    bubble.setFrame(place.frame);
    if (index == 2) {
        bubble.setImage(pictureOf(place.picture)->stretchable(16, 12));
    } else {
        bubble.setImage(pictureOf(place.picture)->stretchable(24, 15));
        label->setTextAlignment(platform::TextAlignment::Left);
    }
    label->setCenter(place.labelCentre);
}
