#pragma once

#include "app/ConnectOKListener.h"
#include "app/ui/VuroViewController.h"

#include <memory>
#include <optional>
#include <string>

class InputDialog;

namespace platform {
class Button;
class HttpFetch;
class ImageView;
class Label;
class TextField;
} // namespace platform

// The sign-in screen, the root of the navigation stack. Its sign-in action
// tests that the device is online, stores the typed user name and password and
// the stay-signed-in choice, and opens the server list, which connects and signs
// in. It also opens registration, the forgotten-password request, the guide, the
// tell-a-friend screen and the hotline, and switches the language.
class LoginView : public VuroViewController, public ConnectOKListener {
public:
    LoginView();
    ~LoginView() override;

    ShellTraits shellTraits() const override
    {
        return {.backButton = false, .mailBadge = false, .lottoEntry = !isExactly<LoginView>(), .bindsMenuButton = true};
    }

    const std::shared_ptr<platform::TextField>& txvUser() const { return m_txvUser; }
    const std::shared_ptr<platform::TextField>& txvPass() const { return m_txvPass; }
    const std::shared_ptr<platform::Button>& btnSaveLogin() const { return m_btnSaveLogin; }
    const std::shared_ptr<InputDialog>& inputDialog() const { return m_inputDialog; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // Actions of the layout file.
    void doLogin();
    void onSaveLogin();
    void doRegister();
    void forgotPassword();
    void clickHuongDan();
    void tellFriend();
    void callHotline();
    void doChangeLanguage();
    void backGroundHidden();
    void textFieldBeginEditting();
    void textFieldDoneEditting();
    void txtUserDoneEditing();

    void login();
    void loadLanguage();
    void showDialog();
    void onConnectOK() override;
    void onForgotPassword();

    static const platform::InterfaceTable& loginViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return loginViewInterfaceTable(); }

    // How far the form moves up for the keyboard on the phone.
    static constexpr double kKeyboardLift = 70;

private:
    // Steps 1 to 4 of the sign-in and register actions: keyboard away, the
    // waiting dialog, the internet test; `online` runs when the device is online.
    void testInternetThen(void (LoginView::*online)());
    void storeSignIn();
    void openRegistration();
    void setCaptions();
    void showToggle();
    void moveForm(bool up);

    std::shared_ptr<platform::TextField> m_txvUser, m_txvPass;
    std::shared_ptr<platform::Button> m_btnSaveLogin, m_btnRegister1, m_btnLogin, m_btnRegister;
    std::shared_ptr<platform::View> m_comSwitch, m_viewScroll;
    std::shared_ptr<platform::Label> m_lblUsername, m_lblPass, m_lblKeepLogin, m_lblRegister, m_lblForgetPass,
        m_lblHelp, m_lblGuide, m_lblLanguage, m_lblVersion, m_lblEdition;
    std::shared_ptr<platform::ImageView> m_imgChangLanguage, m_imgViewLogin;
    std::shared_ptr<InputDialog> m_inputDialog;
    bool m_isEdit = false;
    // Stay-signed-in is on but no password was kept: the first showing puts
    // the keyboard in the password field rather than signing in.
    bool m_asksForPassword = false;
    // The password the last sign-in kept in the fields; a password change
    // accepted since then replaces it there unless the user typed another.
    std::optional<std::string> m_keptPassword;
    std::unique_ptr<platform::HttpFetch> m_internetTest;
};
