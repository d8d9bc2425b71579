#pragma once

#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <string_view>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A row for an owned good laid out by an interface file: its picture, name,
// description and amount. The belongings lists build their rows in code and do
// not use it.
class cellAssetsView : public platform::TableViewCell, public platform::InterfaceOwner {
public:
    static constexpr const char* kReuseIdentifier = "cellAssetsView";

    cellAssetsView();
    ~cellAssetsView() override;

    std::string_view className() const override { return "cellAssetsView"; }

    const std::shared_ptr<platform::ImageView>& imgIcon() const { return m_imgIcon; }
    const std::shared_ptr<platform::Label>& lblName() const { return m_lblName; }
    const std::shared_ptr<platform::Label>& lblDescription() const { return m_lblDescription; }
    const std::shared_ptr<platform::Label>& lblAmount() const { return m_lblAmount; }

    static const platform::InterfaceTable& cellAssetsViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return cellAssetsViewInterfaceTable(); }

private:
    std::shared_ptr<platform::ImageView> m_imgIcon;
    std::shared_ptr<platform::Label> m_lblName;
    std::shared_ptr<platform::Label> m_lblDescription;
    std::shared_ptr<platform::Label> m_lblAmount;
};
