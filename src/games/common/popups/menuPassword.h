#pragma once

#include <string>

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Control;
class ImageView;
class Label;
class TextField;
} // namespace platform

// The table's password, sent as typed (an empty text clears it).
class menuPassword : public CustomUIActionSheetViewController {
public:
    // The falling-block table loads its upright variant of the layout.
    explicit menuPassword(std::string interfaceName = "menuPassword") : CustomUIActionSheetViewController(std::move(interfaceName)) { }

    void viewWillAppear(bool animated) override;
    void doBeginEditText(platform::Control& field);
    void textFieldDoneEditting(platform::Control& field);
    void doSave();
    void doCancel() { slideOut(); }

    const std::shared_ptr<platform::TextField>& txtPassword() const { return m_txtPassword; }

    static const platform::InterfaceTable& menuPasswordInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuPasswordInterfaceTable(); }

private:
    std::shared_ptr<platform::TextField> m_txtPassword;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::ImageView> m_imgBg, m_imgTextField;
};
