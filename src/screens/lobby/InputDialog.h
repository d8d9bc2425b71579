#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

namespace platform {
class Button;
class Label;
class TextField;
} // namespace platform

// The small popup that asks for the user name of a forgotten-password request.
// Confirming stores the name and asks, in a two-button dialog (kind 8), whether
// to request the password by SMS.
class InputDialog : public CustomUIActionSheetViewController {
public:
    InputDialog() : CustomUIActionSheetViewController("InputDialog") {}

    const std::shared_ptr<platform::TextField>& txtInput() const { return m_txtInput; }
    const std::shared_ptr<platform::Label>& lblTitle() const { return m_lblTitle; }
    const std::shared_ptr<platform::Button>& btnCancel() const { return m_btnCancel; }

    void viewWillAppear(bool animated) override;

    void doOK();
    void onCancel();
    void textFieldDoneEditting();
    void doBeginEditText();

    // Where the panel stands while the name is typed.
    static constexpr double kPhoneTop = 30;
    static constexpr double kTabletTop = 200;

    static const platform::InterfaceTable& inputDialogInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return inputDialogInterfaceTable(); }

private:
    std::shared_ptr<platform::TextField> m_txtInput;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::Button> m_btnCancel;
};
