#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

class MoneyView;

namespace platform {
class Button;
class Control;
class Label;
class TextField;
} // namespace platform

// The scratch-card popup of the top-up screen: the card's serial and code go out
// with the chosen top-up entry. The texts are the server's to check.
class napGate : public CustomUIActionSheetViewController {
public:
    napGate() : CustomUIActionSheetViewController("napGate") {}

    void setMoneyView(std::weak_ptr<MoneyView> host) { m_host = std::move(host); }
    const std::shared_ptr<platform::Label>& lblTitle() const { return m_lblTitle; }
    const std::shared_ptr<platform::TextField>& txfSerial() const { return m_txfSerial; }
    const std::shared_ptr<platform::TextField>& txfID() const { return m_txfID; }

    void viewWillAppear(bool animated) override;
    void doOK();
    void textFieldDoneEditting(platform::Control& field);
    void backGroundHidden();

    static const platform::InterfaceTable& napGateInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return napGateInterfaceTable(); }

private:
    std::weak_ptr<MoneyView> m_host;
    std::shared_ptr<platform::TextField> m_txfSerial;
    std::shared_ptr<platform::TextField> m_txfID;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::Button> m_btnOK;
};
