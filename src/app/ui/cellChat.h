#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string_view>

class CustomLabel;
namespace platform {
class Label;
class View;
}

// A row of a table's chat history: who spoke, and the line with its emoticons
// drawn as pictures. Rows come from the layout file "cellChat", one file for
// every device, which lays the two labels out side by side; a row tall enough
// for two lines shows the name above the line instead. A flowing row reads as a
// chat: the name, then the line just after it, broken over as many lines
// beside it as it needs, on a row as tall as its text.
class cellChat : public platform::TableViewCell, public platform::InterfaceOwner {
public:
    static constexpr const char* kReuseIdentifier = "CellHistoryChat";

    cellChat();
    ~cellChat() override;

    // A new row from the layout file; a file that lacks a label leaves that
    // outlet null.
    static std::shared_ptr<cellChat> loadFromInterface();
    // The row's labels and their text `factor` times the layout file's, for a
    // history list on a larger device.
    void scaleLabels(double factor);

    struct Look {
        platform::Color row;
        platform::Color name;
        platform::Color line;
        platform::Color divider;
    };
    // Makes the row a flowing one, in these colours.
    void flowWithLook(const Look& look);
    // The height of a flowing row `width` wide with the texts it holds.
    double heightFor(double width) const;

    std::string_view className() const override { return "cellChat"; }

    const std::shared_ptr<platform::Label>& lblName() const { return m_lblName; }
    const std::shared_ptr<CustomLabel>& lblContent() const { return m_lblContent; }

    static const platform::InterfaceTable& cellChatInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return cellChatInterfaceTable(); }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> m_lblName;
    std::shared_ptr<CustomLabel> m_lblContent;
    // Where the file puts the labels in a flat row.
    platform::Rect m_nameFrame;
    platform::Rect m_contentFrame;
    // What the labels were scaled by: a flowing row's margins follow it.
    double m_factor = 1;
    bool m_flowing = false;
    std::shared_ptr<platform::View> m_divider;

    struct Flow {
        platform::Rect name;
        platform::Rect content;
        double height = 0;
    };
    Flow flowFor(double width) const;
};
