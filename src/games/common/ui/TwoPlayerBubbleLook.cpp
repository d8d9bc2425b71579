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
        // On the tablet a short notice stands in the left column, under the
        // stake and the lottery button, off the board; a long one at the middle.
        const bool inColumn = pad && w + 50 * k <= kTabletColumnNoticeWidth;
        const platform::Point centre = inColumn ? kTabletColumnNotice : padOrPhonePoint(pad, { 514, 384 }, { 240, 160 });
        return { { centre.x - (w + 50 * k) / 2, centre.y - 16 * k, w + 50 * k, 32 * k },
            w + 50 * k <= 160 * k ? "ccchat5.png" : "ccchat4.png", { (w + 100 * k) / 2, 14 * k } };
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
    const platform::Font font = platform::Font::systemFont(14 * (scaled ? kTabletScale : 1));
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
