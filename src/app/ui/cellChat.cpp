/*
 * Builds a chat history row by letting the layout loader fill the row's two outlets and then
 * moving the loaded views under its content view. The outlet names in the table must match those
 * in the layout file.
 */
#include "app/ui/cellChat.h"

#include "app/ui/CustomLabel.h"
#include "platform/foundation/Log.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/InterfaceTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewTypes.h"
#include "platform/ui/View.h"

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
    // A failed load is logged and goes no further, so the caller still gets a row, but its labels
    // may be null.
    try {
        for (const auto& view : platform::InterfaceLoader::load("cellChat", *cell))
            cell->contentView().addSubview(view);
    } catch (const std::exception& failure) {
        platform::Log::format("cellChat: %s", failure.what());
    }
    return cell;
}
