#include "games/common/ui/TwoPlayerColumn.h"

#include "app/Util.h"
#include "app/ui/RowMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <utility>

// A caption's size on one line and on two: read on the phone, and on the
// tablet the size of the captions of the leave and chat icons above the column.
double TwoPlayerColumn::captionSize() { return Util::isPad() ? 18 : 12; }

double TwoPlayerColumn::wrappedCaptionSize() { return Util::isPad() ? 18 : 12; }

// The smallest size a caption is set on one line before it takes two: still
// read at arm's length, and a phrase kept whole rather than broken.
double TwoPlayerColumn::oneLineFloor() { return Util::isPad() ? 15 : 9; }

// Long captions (Vietnamese ones above all) are set a size smaller until they
// fit their label, down to 8 points.
void TwoPlayerColumn::shrinkCaptionToFit(platform::Label& label, double pointSize)
{
    double size = pointSize;
    while (size > 8 && platform::Font::systemFont(size).sizeOf(label.text()).width > label.bounds().size.width)
        size -= 0.5;
    label.setFont(platform::Font::systemFont(size));
}

void TwoPlayerColumn::fitCaption(
    platform::Label& label, double pointSize, double wrappedSize, double oneLineHeight, bool oneSize)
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
    // The text keeps a margin from the column's sides (the board's frame, the
    // window's edge); a row's caption, at the size of the column's others,
    // keeps a wider one and takes two lines before a smaller size.
    const double margin = oneSize ? (Util::isPad() ? 16 : 12) : (Util::isPad() ? 8 : 4);
    const double floor = oneSize ? pointSize : std::min(pointSize, oneLineFloor());
    for (double size = pointSize; size >= floor; size -= 0.5) {
        if (platform::Font::systemFont(size).sizeOf(label.text()).width <= box.width - margin) {
            oneLine();
            label.setFont(platform::Font::systemFont(size));
            return;
        }
    }
    const platform::Font wrapped = platform::Font::systemFont(wrappedSize);
    const platform::Size two = wrapped.sizeOf(label.text(), { box.width - margin, 1000 });
    if (two.width <= box.width - margin && two.height <= box.height && two.height <= 2.5 * wrapped.lineHeight()) {
        // The two lines balanced: the narrowest width that still keeps them two.
        double width = box.width - margin;
        while (width > 20 && wrapped.sizeOf(label.text(), { width - 1, 1000 }).height <= two.height)
            width -= 1;
        const platform::Rect frame = label.frame();
        label.setFrame({ frame.midX() - std::ceil(width) / 2, frame.origin.y, std::ceil(width), frame.size.height });
        label.setNumberOfLines(2);
        label.setFont(wrapped);
        return;
    }
    oneLine();
    shrinkCaptionToFit(label, wrappedSize);
}

void TwoPlayerColumn::fitCaptionInItsBox(platform::Label& label)
{
    const double size = label.font().pointSize();
    fitCaption(label, size, size, label.bounds().size.height);
}

// The row's caption under its icon says what the button does: a title on the
// button itself would lie over the icon and past the window's edge.
void TwoPlayerColumn::retitle(platform::Label* caption, const std::string& title)
{
    if (!caption)
        return;
    const auto& m = RowMetrics::forDevice();
    const platform::Rect frame = caption->frame();
    // Room for two lines above the next row's icon: a new title ("Vui lòng
    // chờ...") keeps the size of the captions round it on two lines rather
    // than a smaller one on one.
    // A caption set on two balanced lines before is narrower than its column.
    const double width = caption->superview() ? caption->superview()->bounds().size.width : frame.size.width;
    caption->setFrame({ caption->superview() ? 0 : frame.origin.x, frame.origin.y, width, Util::isPad() ? m(28) : 30 });
    caption->setText(title);
    fitCaption(*caption, captionSize(), captionSize(), m(18), true);
}

TwoPlayerColumn::Row TwoPlayerColumn::addPictureAndCaption(platform::View& column, int32_t row,
    std::shared_ptr<const platform::Image> picture, const std::string& captionText, platform::Color captionColour)
{
    // The rows' places are the table's; what a row holds is sized for the
    // device. On the tablet the rows follow the leave and chat icons at their
    // pitch; on the phone the column's three rows share its height. A caption
    // keeps a margin either side and the size of the others, on two lines
    // where one does not hold it ("Đặt mật khẩu bàn" on the phone). The icon and its caption share the column's middle.
    const auto& m = RowMetrics::forDevice();
    const bool pad = Util::isPad();
    double y = (pad ? kTabletRowPitch : kPhoneRowPitch) * row;
    if (!pad) {
        // A row under a caption on two lines starts below it.
        for (const auto& above : column.subviews()) {
            if (dynamic_cast<const platform::Label*>(above.get()))
                y = std::max(y, above->frame().maxY());
        }
    }
    const double width = column.bounds().size.width;
    // On the phone the icons are the size of the leave and chat icons above
    // the column, which leaves a caption room for two lines above the next.
    const double icon = pad ? m(35) : kPhoneIcon;
    auto image = std::make_shared<platform::ImageView>(platform::Rect { (width - icon) / 2, y, icon, icon });
    image->setImage(std::move(picture));
    image->setUserInteractionEnabled(false);
    column.addSubview(image);
    auto caption = std::make_shared<platform::Label>(platform::Rect { 0, y + icon + m(1), width, pad ? m(26) : 30 });
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setTextColor(captionColour);
    caption->setText(captionText);
    fitCaption(*caption, captionSize(), wrappedCaptionSize(), m(18), true);
    caption->setUserInteractionEnabled(false);
    column.addSubview(caption);
    return { y, width, caption, image };
}

std::shared_ptr<platform::Button> TwoPlayerColumn::addButton(platform::View& column, const Row& row, int32_t buttonX,
    const platform::Responder& target, const char* action, std::function<void()> tap)
{
    const auto& m = RowMetrics::forDevice();
    auto button = std::make_shared<platform::Button>(platform::Rect { m(buttonX), row.top, m(80), m(50) });
    button->setShowsTouchWhenHighlighted(true);
    button->setContentHorizontalAlignment(platform::Button::ContentAlignment::Right);
    button->addTarget(target, action, [tap = std::move(tap)](platform::Control&) { tap(); },
        platform::ControlEvent::TouchUpInside);
    column.addSubview(button);
    return button;
}
