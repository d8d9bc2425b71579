#include "games/common/ui/TwoPlayerBubbleLook.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/ChatBubbles.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

platform::Point padOrPhonePoint(bool pad, platform::Point tablet, platform::Point phone) { return pad ? tablet : phone; }

platform::Font bubbleFont(int32_t index, bool scaled)
{
    return index == 2 ? platform::Font::boldSystemFont(
                            scaled ? TwoPlayerBubbleLook::kNoticeTabletSize : TwoPlayerBubbleLook::kNoticePhoneSize)
                      : platform::Font::systemFont(TwoPlayerBubbleLook::kSeatTextSize);
}

// The step from one line of a bubble to the next.
double bubbleLineStep(int32_t index, bool pad) { return std::ceil(bubbleFont(index, pad).lineHeight()); }

// `text` broken over at most `lines` lines, as narrow as that allows.
std::vector<platform::TextLayout::Line> wrapped(const std::string& text, const platform::Font& font, int lines)
{
    const double oneLine = font.widthOf(text);
    if (lines <= 1)
        return { { text, oneLine } };
    for (double width = std::ceil(oneLine / lines); width < oneLine; width += 4) {
        auto broken = platform::TextLayout::lines(text, font, width);
        if (broken.size() > static_cast<std::size_t>(lines))
            continue;
        // Lines break between words only: a word cut in two reads as two.
        std::string joined;
        for (const auto& line : broken)
            joined += (joined.empty() ? "" : " ") + line.text;
        return joined == text ? broken : std::vector<platform::TextLayout::Line> { { text, oneLine } };
    }
    return { { text, oneLine } };
}

double widest(const std::vector<platform::TextLayout::Line>& lines)
{
    double w = 0;
    for (const auto& line : lines)
        w = std::max(w, line.width);
    return std::ceil(w);
}

// The bubble's labels, one a line: the first is the bubble's own label, the
// others are made as needed; those not needed are emptied and hidden.
std::vector<std::shared_ptr<CustomLabel>> lineLabels(platform::ImageView& bubble, int32_t index, bool scaled, std::size_t count)
{
    std::vector<std::shared_ptr<CustomLabel>> labels {
        ChatBubbles::labelOf(bubble, { bubbleFont(index, scaled), platform::TextAlignment::Center, false, true })
    };
    for (const auto& child : bubble.subviews()) {
        if (auto label = std::dynamic_pointer_cast<CustomLabel>(child); label && label != labels.front())
            labels.push_back(std::move(label));
    }
    while (labels.size() < count) {
        auto label = std::make_shared<CustomLabel>();
        label->setFont(labels.front()->font());
        label->setTextColor(labels.front()->textColor());
        label->setBackgroundColor(platform::Color::clear());
        label->setContentMode(platform::ContentMode::Center);
        bubble.addSubview(label);
        labels.push_back(std::move(label));
    }
    for (std::size_t i = count; i < labels.size(); ++i) {
        labels[i]->setText({});
        labels[i]->setHidden(true);
    }
    return labels;
}

} // namespace

double TwoPlayerBubbleLook::lineStep(int32_t bubble) { return bubbleLineStep(bubble, Util::isPad()); }

TwoPlayerBubbleLook::Place TwoPlayerBubbleLook::placeFor(int32_t bubble, double w, int lines, bool onBoard)
{
    const bool pad = Util::isPad();
    const double extra = (lines - 1) * bubbleLineStep(bubble, pad);
    if (bubble == 2) {
        if (!pad) {
            // In the board's middle, where the table moves it off the pieces.
            const double width = w + 40;
            const double height = 32 + extra;
            return { { 240 - width / 2, 160 - height / 2, width, height }, width <= 160 ? "ccchat5.png" : "ccchat4.png",
                { width - w / 2, height / 2 - 1 } };
        }
        const double width = w + 64;
        const double height = 50 + extra;
        const platform::Point centre = kTabletNoticeCentre;
        return { { centre.x - width / 2, centre.y - height / 2, width, height },
            width <= 224 ? "ccchat5.png" : "ccchat4.png", { width - w / 2, height / 2 - 1 } };
    }
    if (bubble == 1 && !pad && !onBoard) {
        // The phone's board fills the screen's height: the opponent's bubble
        // hangs under its seat in the left column, the tail up at the speaker,
        // as wide as its text; wider than the column it is wrapped.
        const double width = w + 2 * kPhoneColumnTextMargin;
        const double height = 40 + extra;
        return { { kPhoneColumnBubbleOrigin.x, kPhoneColumnBubbleOrigin.y, width, height }, std::string(kColumnBubblePicture),
            { width / 2 + kPhoneColumnTextMargin, 23 + extra / 2 }, width <= kPhoneColumnBubbleWidth };
    }
    // On the tablet the bubbles start right of the seats' frames (20 to 112), not over them.
    const platform::Point origin
        = bubble == 0 ? padOrPhonePoint(pad, { 118, 630 }, { 65, 200 }) : padOrPhonePoint(pad, { 118, 8 }, { 65, 20 });
    // One line keeps room on its right; wrapped lines, which look for a place
    // among the pieces, are as wide as their text and its margins.
    const double limit = bubble == 0 ? 180 : 160;
    const double width = w + (lines > 1 ? 24 : 50);
    const double textLeft = lines > 1 ? 12 : 6;
    return { { origin.x, origin.y, width, kSeatHeight + extra }, width <= limit ? "ccchat2.png" : "ccchat1.png",
        { width / 2 + textLeft, 17 + extra / 2 } };
}

void TwoPlayerBubbleLook::draw(platform::ImageView& bubble, int32_t index, const std::string& text, bool scaled,
    const PlaceOf& placeOf, const PictureOf& pictureOf)
{
    const platform::Font font = bubbleFont(index, scaled);
    std::vector<platform::TextLayout::Line> lines = wrapped(text, font, 1);
    Place place = placeOf(font.sizeOf(text).width, 1);
    for (int count = 2; count <= kMostLines && !place.clear; ++count) {
        auto broken = wrapped(text, font, count);
        if (broken.size() < static_cast<std::size_t>(count))
            break;
        Place tried = placeOf(widest(broken), count);
        if (tried.clear) {
            place = tried;
            lines = std::move(broken);
        }
    }
    const auto labels = lineLabels(bubble, index, scaled, lines.size());
    bubble.setFrame(place.frame);
    if (index == 2)
        bubble.setImage(pictureOf(place.picture)->stretchable(16, 12));
    else if (place.picture == kColumnBubblePicture)
        bubble.setImage(pictureOf(place.picture)->stretchable(24, 24));
    else
        bubble.setImage(pictureOf(place.picture)->stretchable(24, 15));
    // A label draws its text from its left edge: each line's label starts where
    // its line does, in the middle of a notice, past a seat bubble's tail.
    const double step = bubbleLineStep(index, scaled);
    const double lineLeft = place.labelCentre.x - place.frame.size.width / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& label = *labels[i];
        label.setHidden(false);
        label.setTextAlignment(index == 2 ? platform::TextAlignment::Center : platform::TextAlignment::Left);
        if (lines.size() == 1) {
            label.setText(text);
            if (index == 2) {
                label.setFrame({ 0, 0, place.frame.size.width, place.frame.size.height });
                label.setCenter(place.labelCentre);
                break;
            }
            // One line of a seat's bubble stands in the middle of it, the
            // same room either side: the label is as wide as what it draws.
            const double drawn = std::min(std::ceil(label.drawnWidth()) + 2, place.frame.size.width);
            label.setFrame({ 0, 0, drawn, place.frame.size.height });
            label.setCenter({ place.frame.size.width / 2, place.labelCentre.y });
            break;
        }
        const double width = std::ceil(lines[i].width) + 2;
        const double left = index == 2 ? (place.frame.size.width - width) / 2 : lineLeft;
        const double offset = (static_cast<double>(i) - static_cast<double>(lines.size() - 1) / 2) * step;
        label.setText(lines[i].text);
        label.setFrame({ left, place.labelCentre.y + offset - (step + 2) / 2, width, step + 2 });
    }
}
