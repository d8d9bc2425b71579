#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class ImageView;
class Label;
class TableView;
class TableViewCell;
class View;
} // namespace platform

// The pieces the shop, money and lottery tables build their rows from: labels on
// a clear background in a bold system font, and pictures.
class ShopCells {
public:
    static std::shared_ptr<platform::Label> label(const platform::Rect& frame, const std::string& text,
        const platform::Color& color, double fontSize, platform::TextAlignment alignment = platform::TextAlignment::Left);
    static std::shared_ptr<platform::ImageView> picture(
        const platform::Rect& frame, std::string_view name, platform::ContentMode mode = platform::ContentMode::ScaleToFill);
    // A reused cell of `identifier` with its content emptied, or a new one.
    static std::shared_ptr<platform::TableViewCell> emptiedCell(
        platform::TableView& table, const std::string& identifier, bool subtitle = false);
    // A clear header of `size` with the picture behind a centred white title.
    static std::shared_ptr<platform::View> header(platform::Size size, std::string_view picture, const std::string& title,
        double fontSize);
};
