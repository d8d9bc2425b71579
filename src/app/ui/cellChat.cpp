#include "app/ui/cellChat.h"

#include "app/ui/CustomLabel.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/InterfaceTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewTypes.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Room left at the right of the line and between the two stacked labels.
constexpr double kMargin = 2;

// The line is drawn in black (CustomLabel), so every row is a light strip,
// whatever the list lies on.
constexpr platform::Color kRowColour = platform::Color::rgb(246, 241, 226);

} // namespace

cellChat::cellChat() : platform::TableViewCell(platform::TableViewCellStyle::Default, kReuseIdentifier)
{
    setBackgroundColor(kRowColour);
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

cellChat::~cellChat() = default;

const platform::InterfaceTable& cellChat::cellChatInterfaceTable()
{
    static const platform::InterfaceTable table = platform::InterfaceTable("cellChat")
                                                      .outlet("lblName", &cellChat::m_lblName)
                                                      .outlet("lblContent", &cellChat::m_lblContent);
    return table;
}

std::shared_ptr<cellChat> cellChat::loadFromInterface()
{
    auto cell = std::make_shared<cellChat>();
    try {
        for (const auto& view : platform::InterfaceLoader::load("cellChat", *cell))
            cell->contentView().addSubview(view);
    } catch (const std::exception& failure) {
        platform::Log::format("cellChat: %s", failure.what());
    }
    if (cell->m_lblName)
        cell->m_nameFrame = cell->m_lblName->frame();
    if (cell->m_lblContent)
        cell->m_contentFrame = cell->m_lblContent->frame();
    cell->setNeedsLayout();
    return cell;
}

void cellChat::scaleLabels(double factor)
{
    const auto scaled = [factor](const platform::Rect& frame) {
        return platform::Rect { frame.origin.x * factor, frame.origin.y * factor, frame.size.width * factor,
            frame.size.height * factor };
    };
    const auto scaledFont = [factor](const platform::Font& font) {
        return font.isBold() ? platform::Font::boldSystemFont(font.pointSize() * factor)
                             : platform::Font::systemFont(font.pointSize() * factor);
    };
    m_nameFrame = scaled(m_nameFrame);
    m_contentFrame = scaled(m_contentFrame);
    if (m_lblName)
        m_lblName->setFont(scaledFont(m_lblName->font()));
    if (m_lblContent)
        m_lblContent->setFont(scaledFont(m_lblContent->font()));
    setNeedsLayout();
}

void cellChat::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    if (!m_lblName || !m_lblContent)
        return;
    const platform::Rect row = contentView().bounds();
    const double nameLine = std::ceil(m_lblName->font().lineHeight());
    const double contentLine = std::ceil(m_lblContent->font().lineHeight());
    if (row.height() >= nameLine + contentLine + kMargin) {
        const double x = m_nameFrame.origin.x;
        const double width = std::max(0.0, row.width() - x - kMargin);
        const double top = std::floor((row.height() - nameLine - contentLine) / 2);
        m_lblName->setFrame({ x, top, width, nameLine });
        m_lblContent->setFrame({ x, top + nameLine, width, contentLine });
        return;
    }
    m_lblName->setFrame({ m_nameFrame.origin.x, 0, m_nameFrame.size.width, row.height() });
    const double x = m_contentFrame.origin.x;
    m_lblContent->setFrame({ x, 0, std::max(0.0, row.width() - x - kMargin), row.height() });
}
