#pragma once

#include "app/model/User.h"
#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Label;
class TextField;
} // namespace platform

// The password change: the old password is checked against the stored sign-in
// copy, the new one must be typed twice alike and not be empty; then the change
// goes to the server, whose answer the lobby shows.
class ChangePassView : public CustomUIActionSheetViewController {
public:
    ChangePassView() : CustomUIActionSheetViewController("ChangePassView") {}

    const std::shared_ptr<platform::Label>& lblTitle() const { return m_lblTitle; }
    const std::shared_ptr<platform::TextField>& txtOldPass() const { return m_txtOldPass; }
    const std::shared_ptr<platform::TextField>& txtNewPass() const { return m_txtNewPass; }
    const std::shared_ptr<platform::TextField>& txtConfirmNewPass() const { return m_txtConfirmNewPass; }
    // The profile record of the fields panel; the change is written into it.
    const std::shared_ptr<User>& userData() const { return m_userData; }
    void setUserData(std::shared_ptr<User> user) { m_userData = std::move(user); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void doChangePass();
    void textFieldDoneEditting(platform::Control& sender);
    void doBeginEditText();
    void onCancel() { slideOut(); }

    static const platform::InterfaceTable& changePassViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return changePassViewInterfaceTable(); }

    // Right under the phone's 30-point top bar, which lies under a shown popup.
    static constexpr double kPhonePanelY = 30;
    static constexpr double kTabletPanelY = 200;

private:
    void moveAboveKeyboard();

    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::TextField> m_txtOldPass, m_txtNewPass, m_txtConfirmNewPass;
    std::shared_ptr<User> m_userData;
    bool m_isModed = false;
};
