#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Label;
}

// A sheet with one label, which the tables' kick by tag slides out.
class menuAuto : public CustomUIActionSheetViewController {
public:
    menuAuto() : CustomUIActionSheetViewController("menuAuto") { }

    // Without a message in its label the sheet does not open: a blank box with
    // only "OK" tells a player nothing.
    void slideIn() override;

    const std::shared_ptr<platform::View>& getActionSheetView() const { return actionSheetView(); }
    void doHideView() { slideOut(); }
    const std::shared_ptr<platform::Label>& lblColor() const { return m_lblColor; }
    void setLblColor(std::shared_ptr<platform::Label> label) { m_lblColor = std::move(label); }

    static const platform::InterfaceTable& menuAutoInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuAutoInterfaceTable(); }

private:
    std::shared_ptr<platform::Label> m_lblColor;
};
