#include "app/ui/cellChat.h"

#include "app/ui/CustomLabel.h"
#include "platform/foundation/Log.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/InterfaceTable.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableViewTypes.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <exception>

cellChat::cellChat() : platform::TableViewCell(platform::TableViewCellStyle::Default, kReuseIdentifier) { }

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
    return cell;
}

// One row file serves every history list, from the upright table's 287 points
// to the tablet's widest: the line's box follows its own row, so a line longer
// than the row is cut off by its label, inside the list, on every table.
void cellChat::layoutSubviews()
{
    platform::TableViewCell::layoutSubviews();
    if (!m_lblContent)
        return;
    platform::Rect frame = m_lblContent->frame();
    frame.size.width = std::max(0.0, contentView().bounds().width() - kLineEndMargin - frame.minX());
    m_lblContent->setFrame(frame);
}
