#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Point.h"

#include <cstdint>
#include <memory>

namespace platform {
class Button;
class Control;
class Label;
class TextField;
} // namespace platform

// The popup that sends money to another player by nick. Each showing starts
// with empty fields; the amount must be at least 10,000.
class TransferMoneyView : public CustomUIActionSheetViewController {
public:
    static constexpr int32_t kLowestAmount = 10000;
    // Shown in Vietnamese whatever the language.
    static constexpr const char* kBadAmount = "Số tiền không hợp lệ";

    TransferMoneyView() : CustomUIActionSheetViewController("TransferMoneyView") {}

    const std::shared_ptr<platform::TextField>& txtName() const { return m_txtName; }
    const std::shared_ptr<platform::TextField>& txtMoney() const { return m_txtMoney; }
    const std::shared_ptr<platform::Label>& lblTitle() const { return m_lblTitle; }

    void viewWillAppear(bool animated) override;
    void doTransferMoney();
    void onCancel() { slideOut(); }
    void textFieldDoneEditting(platform::Control& field);
    void doBeginEditText();

    static const platform::InterfaceTable& transferMoneyInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return transferMoneyInterfaceTable(); }

private:
    void raiseSheet();

    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtMoney;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::Button> m_btnOK;
    std::shared_ptr<platform::Button> m_btnCancel;
    bool m_isModed = false;
    platform::Point m_oldOrigin;
};
