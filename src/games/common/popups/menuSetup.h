#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Button;
}

// The owner's set-up of a card or Phỏm table: leads on to the stake, the number
// of players or the password.
class menuSetup : public CustomUIActionSheetViewController {
public:
    menuSetup() : CustomUIActionSheetViewController("menuSetup") { }

    void viewWillAppear(bool animated) override;
    void doSetupMoney();
    void doSetupPlayer();
    void doSetupPassword();

    const std::shared_ptr<platform::Button>& btnCuoc() const { return m_btnCuoc; }

    static const platform::InterfaceTable& menuSetupInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuSetupInterfaceTable(); }

private:
    std::shared_ptr<platform::Button> m_btnCuoc, m_btnSoNguoi, m_btnPass;
};
