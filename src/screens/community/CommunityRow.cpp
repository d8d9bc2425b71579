/*
 * Builds the small views that community rows are made of, each returned unattached so the caller
 * picks its parent and the drawing order. A row is emptied with clear, filled with these parts and
 * given its online mark. bubbleSize links the text to the picture behind it: the caller measures
 * first, then uses the result for both the bubble and the label.
 */
#include "screens/community/CommunityRow.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/RowMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>

std::shared_ptr<platform::Label> CommunityRow::label(const platform::Rect& frame, const platform::Font& font,
    const platform::Color& colour, platform::TextAlignment alignment, std::string text)
{
    auto made = std::make_shared<platform::Label>(frame);
    made->setFont(font);
    made->setTextColor(colour);
    // The clear background lets whatever the caller added underneath, such as a bubble, show
    // through.
    made->setBackgroundColor(platform::Color::clear());
    made->setTextAlignment(alignment);
    made->setText(std::move(text));
    return made;
}

std::shared_ptr<platform::ImageView> CommunityRow::avatar(const platform::Rect& frame, int32_t avatarId)
{
    auto made = std::make_shared<platform::ImageView>(frame);
    // The server's pictures come in sizes of their own: each fills the frame
    // it is given, whole.
    made->setContentMode(platform::ContentMode::ScaleAspectFit);
    Resources::getInstance().assignAvatarId(avatarId, made);
    return made;
}

std::shared_ptr<platform::ImageView> CommunityRow::picture(const platform::Rect& frame, const char* name)
{
    auto made = std::make_shared<platform::ImageView>(frame);
    made->setImage(platform::Image::named(name));
    return made;
}

std::shared_ptr<platform::ImageView> CommunityRow::bubble(const platform::Rect& frame, const char* name)
{
    auto made = std::make_shared<platform::ImageView>(frame);
    // When the picture can't be found the view comes back empty, so callers can add it without a
    // check.
    if (auto image = platform::Image::named(name))
        made->setImage(image->stretchable(kBubbleLeftCap, kBubbleTopCap));
    return made;
}

void CommunityRow::setOnlineAccessory(platform::TableViewCell& cell, bool online)
{
    auto image = platform::Image::named(online ? "online.png" : "upline.png");
    // The mark takes the picture's own size, or 16 x 16 when there is none. The size is read here
    // because the image is moved away just below.
    auto mark = std::make_shared<platform::ImageView>(
        platform::Rect {{0, 0}, image ? image->size() : platform::Size {16, 16}});
    mark->setImage(std::move(image));
    cell.setAccessoryView(std::move(mark));
}

std::string CommunityRow::moneyText(int64_t money)
{
    return Util::format("%@ %@", {Util::formatNumber(money), Resources::getInstance().textOrEmpty("VURO_zel")});
}

platform::Size CommunityRow::bubbleSize(
    const std::string& text, const platform::Size& limit, const CustomLabel& label, const RowMetrics& m)
{
    double width = 0;
    double height = 0;
    // An empty text measures 0 x 0 and takes the margin all the same.
    if (!text.empty()) {
        const auto font = m.boldSystemFont(13);
        const auto lines = platform::TextLayout::lines(text, font, limit.width);
        for (const auto& line : lines)
            width = std::max(width, line.width);
        // Lines beyond the limit add no height. With a line height of 16, three lines ask for 48,
        // and a limit of 24 gives 24.
        height = std::min(limit.height, font.lineHeight() * static_cast<double>(lines.size()));
    }
    // On the phone, a widest line of 50 with one emoticon gives 50 + 8 + 20 = 78.
    return {width + m(8) * label.numOfEmos() + m(20), height};
}

void CommunityRow::clear(platform::TableViewCell& cell)
{
    // The loop runs over a copy of the list, since taking a view out changes the list it came
    // from.
    for (auto& view : std::vector(cell.contentView().subviews()))
        view->removeFromSuperview();
    cell.setAccessoryView(nullptr);
}
