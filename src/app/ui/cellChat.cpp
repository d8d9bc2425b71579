#include "app/ui/cellChat.h"

#include "app/ui/CustomLabel.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/InterfaceTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewTypes.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Room left at the right of the line and between the two stacked labels.
constexpr double kMargin = 2;

// The line is drawn in black (CustomLabel), so every row is a light strip,
// whatever the list lies on.
constexpr platform::Color kRowColour = platform::Color::rgb(246, 241, 226);

// A flowing row's margins at the layout file's size: at its sides, above and
// below its text, and between the name and the line.
constexpr double kFlowSide = 6;
constexpr double kFlowTopBottom = 3;
constexpr double kFlowGap = 6;
// The name takes at most this share of the row; the line keeps the rest.
constexpr double kNameShare = 0.4;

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
    m_factor *= factor;
    m_nameFrame = scaled(m_nameFrame);
    m_contentFrame = scaled(m_contentFrame);
    if (m_lblName)
        m_lblName->setFont(scaledFont(m_lblName->font()));
    if (m_lblContent)
        m_lblContent->setFont(scaledFont(m_lblContent->font()));
    setNeedsLayout();
}

void cellChat::flowWithLook(const Look& look)
{
    m_flowing = true;
    setBackgroundColor(look.row);
    if (m_lblName)
        m_lblName->setTextColor(look.name);
    if (m_lblContent) {
        m_lblContent->setTextColor(look.line);
        m_lblContent->setNumberOfLines(0);
    }
    if (!m_divider) {
        m_divider = std::make_shared<platform::View>();
        m_divider->setUserInteractionEnabled(false);
        contentView().addSubview(m_divider);
    }
    m_divider->setBackgroundColor(look.divider);
    setNeedsLayout();
}

cellChat::Flow cellChat::flowFor(double width) const
{
    Flow flow;
    if (!m_lblName || !m_lblContent)
        return flow;
    const double side = std::round(kFlowSide * m_factor);
    const double top = std::round(kFlowTopBottom * m_factor);
    const double line = std::ceil(m_lblContent->font().sizeOf("a").height);
    const double nameWidth = std::min(std::ceil(m_lblName->font().widthOf(m_lblName->text())), std::floor(width * kNameShare));
    const double contentX = side + nameWidth + std::round(kFlowGap * m_factor);
    const double contentWidth = std::max(0.0, width - contentX - side);
    const double contentHeight = m_lblContent->wrappedHeight(contentWidth);
    flow.name = { side, top, nameWidth, line };
    flow.content = { contentX, top, contentWidth, contentHeight };
    flow.height = top * 2 + std::max(line, contentHeight);
    return flow;
}

double cellChat::heightFor(double width) const { return flowFor(width).height; }

void cellChat::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    if (!m_lblName || !m_lblContent)
        return;
    const platform::Rect row = contentView().bounds();
    if (m_flowing) {
        const Flow flow = flowFor(row.width());
        m_lblName->setFrame(flow.name);
        m_lblContent->setFrame(flow.content);
        if (m_divider)
            m_divider->setFrame({ 0, row.height() - 1, row.width(), 1 });
        return;
    }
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
