/*
 * Builds the views of a column of rows and fits their texts. rowTop places pictures and captions
 * by row number, while a button takes its frame from the caller. The add methods hand each new
 * view to the column, and captions and buttons are also returned for later changes. The two
 * caption fitters measure the text the label holds at that moment, so the text must be set before
 * they run.
 */
#include "games/common/ui/TwoPlayerColumn.h"

#include "app/Util.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Control.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Row 2 starts at 130 on the phone and at 390 on the tablet.
double TwoPlayerColumn::rowTop(int32_t row) { return (Util::isPad() ? kTabletRowPitch : kPhoneRowPitch) * row; }

void TwoPlayerColumn::addPicture(platform::View& column, int32_t row, std::shared_ptr<const platform::Image> picture)
{
    auto image = std::make_shared<platform::ImageView>(platform::Rect { kPictureLeft, rowTop(row), kPictureSize, kPictureSize });
    image->setImage(std::move(picture));
    column.addSubview(image);
}

std::shared_ptr<platform::Label> TwoPlayerColumn::addCaption(
    platform::View& column, int32_t row, const std::string& captionText, platform::Color colour)
{
    // The offset 37 leaves two points free under the 35-point picture.
    auto caption = std::make_shared<platform::Label>(platform::Rect { 0, rowTop(row) + 37, 80, 18 });
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setTextColor(colour);
    caption->setFont(platform::Font::systemFont(kCaptionSize));
    caption->setText(captionText);
    column.addSubview(caption);
    return caption;
}

std::shared_ptr<platform::Button> TwoPlayerColumn::addButton(platform::View& column, const platform::Rect& frame,
    const platform::Responder& target, const char* action, std::function<void()> tap)
{
    auto button = std::make_shared<platform::Button>(frame);
    button->setContentMode(platform::ContentMode::Center);
    button->setContentHorizontalAlignment(platform::Button::ContentAlignment::Right);
    button->setShowsTouchWhenHighlighted(true);
    // The handler calls `tap` without a check, so it must hold a function.
    button->addTarget(target, action, [tap = std::move(tap)](platform::Control&) { tap(); },
        platform::ControlEvent::TouchUpInside);
    column.addSubview(button);
    return button;
}

double TwoPlayerColumn::titleSize() { return Util::isPad() ? kTabletTitleSize : kPhoneTitleSize; }

void TwoPlayerColumn::setTitleBesidePicture(platform::Button& button, double roomRight)
{
    constexpr double kPictureRight = kPictureLeft + kPictureSize;
    constexpr double kGap = 2;
    platform::Label& title = button.titleLabel();
    title.setFont(platform::Font::boldSystemFont(titleSize()));
    title.setNumberOfLines(2);
    title.setLineBreakMode(platform::LineBreakMode::WordWrap);
    const platform::Rect frame = button.frame();
    const double right = roomRight - kTitleEdgeMargin;
    // The title would start at 62 (25 + 35 + 2). With `roomRight` 98 it would end at 92, which
    // just gives the 30 points needed; with 97 the insets stay as they were, though font, wrapping
    // and line count are already set.
    if (right - kPictureRight - kGap < kMinTitleRoom)
        return;
    // Insets are relative to the button, so column positions are converted by its frame. For a
    // button at x 0, 80 wide and 65 high, with `roomRight` 100, they are left 62, bottom 30 and
    // right -14: the negative value lets the title run past the button's edge, and the bottom one
    // keeps it in the top 35 points.
    button.setTitleEdgeInsets({ 0, kPictureRight + kGap - frame.origin.x, frame.size.height - kPictureSize,
        frame.maxX() - right });
}

void TwoPlayerColumn::shrinkCaptionToFit(platform::Label& label, double pointSize)
{
    double size = pointSize;
    // At 8 points the loop ends even if the text is still too wide; a `pointSize` of 8 or less is
    // used as given.
    while (size > 8 && platform::Font::systemFont(size).sizeOf(label.text()).width > label.bounds().size.width)
        size -= 0.5;
    label.setFont(platform::Font::systemFont(size));
}

void TwoPlayerColumn::fitCaption(platform::Label& label, double pointSize, double wrappedSize, double oneLineHeight)
{
    // One line at the full size, else one line a little smaller, else two
    // lines at the smaller size, else as small as one line needs. A one-line
    // caption keeps to its own height.
    const platform::Size box = label.bounds().size;
    const auto oneLine = [&] {
        label.setNumberOfLines(1);
        const platform::Rect frame = label.frame();
        label.setFrame({ frame.origin.x, frame.origin.y, frame.size.width, oneLineHeight });
    };
    const double margin = Util::isPad() ? 8 : 4;
    // Capping the floor at `pointSize` makes sure that the full size is tried at least once. On
    // the phone, 12 is tried down to 9 in half points, while 8 is tried only as 8.
    const double floor = std::min(pointSize, Util::isPad() ? 15.0 : 9.0);
    for (double size = pointSize; size >= floor; size -= 0.5) {
        if (platform::Font::systemFont(size).sizeOf(label.text()).width <= box.width - margin) {
            oneLine();
            label.setFont(platform::Font::systemFont(size));
            return;
        }
    }
    const platform::Font wrapped = platform::Font::systemFont(wrappedSize);
    // The height of 1000 leaves the wrapping practically unlimited, so the measured height tells
    // the number of lines. At a line height of 12 the limit is 30: two lines (24) pass, three (36)
    // do not.
    const platform::Size two = wrapped.sizeOf(label.text(), { box.width - margin, 1000 });
    if (two.width <= box.width - margin && two.height <= box.height && two.height <= 2.5 * wrapped.lineHeight()) {
        // The two lines balanced: the narrowest width that still keeps them two.
        double width = box.width - margin;
        // Narrows a point at a time until one point less would add a line, which evens out the two
        // lines.
        while (width > 20 && wrapped.sizeOf(label.text(), { width - 1, 1000 }).height <= two.height)
            width -= 1;
        const platform::Rect frame = label.frame();
        // Narrowing around midX keeps the caption centred where it was.
        label.setFrame({ frame.midX() - std::ceil(width) / 2, frame.origin.y, std::ceil(width), frame.size.height });
        label.setNumberOfLines(2);
        label.setFont(wrapped);
        return;
    }
    oneLine();
    shrinkCaptionToFit(label, wrappedSize);
}
