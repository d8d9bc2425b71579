#pragma once

#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string_view>

class CustomLabel;
namespace platform {
class Label;
}

// A row of a table's chat history: who spoke, and the line with its emoticons
// drawn as pictures. Rows come from the layout file "cellChat", one file for
// every device, which places and colours the two labels; the row adds nothing
// of its own.
class cellChat : public platform::TableViewCell, public platform::InterfaceOwner {
public:
    static constexpr const char* kReuseIdentifier = "CellHistoryChat";

    cellChat();
    ~cellChat() override;

    // A new row from the layout file; a file that lacks a label leaves that
    // outlet null.
    static std::shared_ptr<cellChat> loadFromInterface();

    std::string_view className() const override { return "cellChat"; }

    const std::shared_ptr<platform::Label>& lblName() const { return m_lblName; }
    const std::shared_ptr<CustomLabel>& lblContent() const { return m_lblContent; }

    static const platform::InterfaceTable& cellChatInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return cellChatInterfaceTable(); }

private:
    std::shared_ptr<platform::Label> m_lblName;
    std::shared_ptr<CustomLabel> m_lblContent;
};
