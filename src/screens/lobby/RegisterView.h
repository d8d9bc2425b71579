#pragma once

#include "app/ConnectOKListener.h"
#include "app/model/Server.h"
#include "app/ui/VuroViewController.h"
#include "lobby/IRegistrationScreen.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class InputDialog;

namespace platform {
class Button;
class HttpFetch;
class ImageView;
class Label;
class TextField;
} // namespace platform

// Creates an account: checks the two passwords, connects to the first server of
// its own copy of the server list and sends the registration once the server
// accepts the client; a failed connection moves on to the next server. Also
// offers the forgotten-password request, the guide, tell-a-friend, the hotline,
// the language switch and the way back to signing in.
class RegisterView : public VuroViewController, public ConnectOKListener, public IRegistrationScreen {
public:
    RegisterView();
    ~RegisterView() override;

    ShellTraits shellTraits() const override { return {.lottoEntry = !isExactly<RegisterView>()}; }

    const std::shared_ptr<platform::TextField>& txvUser() const { return m_txvUser; }
    const std::shared_ptr<platform::TextField>& txvPass() const { return m_txvPass; }
    const std::shared_ptr<platform::TextField>& txvRePass() const { return m_txvRePass; }
    const std::shared_ptr<InputDialog>& inputDialog() const { return m_inputDialog; }
    const std::vector<Server>& listServers() const { return m_listServers; }
    int32_t serverIndex() const { return m_serverIndex; }
    int32_t kindOf() const { return m_kindOf.load(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // Actions of the layout file. `onRegister` from the button; `registerAccount`
    // is the same action without a sender.
    void onRegister();
    void doLogin();
    void forgotPassword();
    void clickHuongDan();
    void tellFriend();
    void callHotline();
    void doChangeLanguage();
    void backGroundHidden();
    void textField1BeginEditting();
    void textField2BeginEditting();
    void txtUserDoneEditing();
    void txtPassDoneEditing();
    void textFieldDoneEditting();

    void detectInfos();
    void loadLanguage();
    void closeDialog();
    void onConnectOK() override;
    void onConnectFail() override;
    void onForgotPassword();

    static const platform::InterfaceTable& registerViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return registerViewInterfaceTable(); }

    static constexpr double kCloseDialogDelay = 0.5;
    static constexpr int32_t kForRegistration = 0;
    static constexpr int32_t kForForgottenPassword = 1;

private:
    void registerAccount(bool fromButton);
    // Steps 6 and 7 of the register action, once the list is known.
    void connectToFirstServer();
    void connectToServer(const Server& server);
    void showConnectFail();
    void setCaptions();
    void moveFormBack();

    std::shared_ptr<platform::TextField> m_txvUser, m_txvPass, m_txvRePass;
    std::shared_ptr<platform::Button> m_btnRegister;
    std::shared_ptr<platform::Label> m_lblUsername, m_lblPass, m_lblRePass, m_lblLogin, m_lblForgetPass, m_lblHelp,
        m_lblTellFriend, m_lblGuide, m_lblLanguage, m_lblVersion;
    std::shared_ptr<platform::ImageView> m_imgChangLanguage, m_imgViewLogin;
    std::shared_ptr<platform::View> m_viewScroll;
    std::shared_ptr<InputDialog> m_inputDialog;
    // On the phone: a field of the first two (`isEdit1`) or the last
    // (`isEdit2`) has been typed in.
    bool m_isEdit1 = false, m_isEdit2 = false;

    std::vector<Server> m_listServers;
    int32_t m_serverIndex = 0;
    std::atomic<int32_t> m_kindOf { kForRegistration };
    // Taken on the main thread by the register action, sent from the reading thread.
    std::mutex m_credentialsMutex;
    std::string m_userName, m_password;
    std::unique_ptr<platform::HttpFetch> m_fetch;
    // A register action that came while the list was still being fetched.
    bool m_registerWaitsForList = false;
};
