/*
 * Builds the labels, pictures, cells and headers that the shop's tables put in their rows. A
 * header is composed from the same picture and label builders the rows use, while a cell is taken
 * from the table's reuse queue first and made only when that has none. Nothing is kept between
 * calls.
 */
#include "screens/shop/ShopCells.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

std::shared_ptr<platform::Label> ShopCells::label(const platform::Rect& frame, const std::string& text,
    const platform::Color& color, double fontSize, platform::TextAlignment alignment)
{
    auto label = std::make_shared<platform::Label>(frame);
    label->setBackgroundColor(platform::Color::clear());
    label->setTextColor(color);
    label->setFont(platform::Font::boldSystemFont(fontSize));
    label->setTextAlignment(alignment);
    label->setText(text);
    return label;
}

std::shared_ptr<platform::ImageView> ShopCells::picture(
    const platform::Rect& frame, std::string_view name, platform::ContentMode mode)
{
    auto view = std::make_shared<platform::ImageView>(frame);
    view->setImage(platform::Image::namedOrStandIn(name));
    view->setContentMode(mode);
    return view;
}

std::shared_ptr<platform::TableViewCell> ShopCells::emptiedCell(
    platform::TableView& table, const std::string& identifier, bool subtitle)
{
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<platform::TableViewCell>(
            subtitle ? platform::TableViewCellStyle::Subtitle : platform::TableViewCellStyle::Default, identifier);
    }
    // Set on reused and new cells alike, so both leave here in the same state.
    cell->setBackgroundColor(platform::Color::clear());
    // A copy of the list, because removeFromSuperview changes the cell's own list of subviews
    // while the loop runs.
    const auto contentViews = cell->contentView().subviews();
    for (const auto& subview : contentViews)
        subview->removeFromSuperview();
    return cell;
}

std::shared_ptr<platform::View> ShopCells::header(
    platform::Size size, std::string_view picture, const std::string& title, double fontSize)
{
    const platform::Rect frame {{0, 0}, size};
    auto view = std::make_shared<platform::View>(frame);
    view->setBackgroundColor(platform::Color::clear());
    // The class name is needed here: the parameter `picture` hides the method of that name. The
    // picture is added before the label, so the title is drawn over it.
    view->addSubview(ShopCells::picture(frame, picture));
    view->addSubview(label(frame, title, platform::Color::white(), fontSize, platform::TextAlignment::Center));
    return view;
}
