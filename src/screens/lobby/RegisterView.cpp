/*
 * Registers a new account by trying the listed servers in order until one connects. viewDidLoad
 * starts fetching the list, registerAccount checks the fields and stores the credentials, and
 * connectToServer tries one server; onConnectFail moves to the next, and onConnectOK sends the
 * request that m_kindOf names. The forgotten-password request shares this connection path, so
 * m_kindOf must be set before connecting. Because onConnectOK runs on the connection's reading
 * thread, it takes the credentials under a mutex and posts view work to the main thread.
 */
#include "screens/lobby/RegisterView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/lobby/InputDialog.h"
#include "screens/lobby/ServerList.h"
#include "screens/lobby/SignInActions.h"
#include <utility>

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

void setLabel(const std::shared_ptr<platform::Label>& label, const char* key)
{
    if (label)
        label->setText(text(key));
}

void resign(const std::shared_ptr<platform::TextField>& field)
{
    if (field)
        field->resignFirstResponder();
}

// A missing field reads as empty, so a layout without the user field ends in the same message as
// an empty name.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : std::string(); }

} // namespace

VURO_REGISTER_SCREEN(RegisterView)

RegisterView::RegisterView() : VuroViewController("RegisterView") {}

RegisterView::~RegisterView()
{
    // The service holds this screen as its listener, and the scheduled closeDialog captures a bare
    // this. Both must be dropped before the object goes, or they would call into a destroyed
    // screen.
    GlobalService::getInstance().clearConnectOKListener(this);
    platform::RunLoop::main().cancelAll(this);
}

const platform::InterfaceTable& RegisterView::registerViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("RegisterView", &VuroViewController::vuroInterfaceTable())
              .outlet("txvUser", &RegisterView::m_txvUser)
              .outlet("txvPass", &RegisterView::m_txvPass)
              .outlet("txvRePass", &RegisterView::m_txvRePass)
              .outlet("btnRegister", &RegisterView::m_btnRegister)
              .outlet("lblUsername", &RegisterView::m_lblUsername)
              .outlet("lblPass", &RegisterView::m_lblPass)
              .outlet("lblRePass", &RegisterView::m_lblRePass)
              .outlet("lblLogin", &RegisterView::m_lblLogin)
              .outlet("lblForgetPass", &RegisterView::m_lblForgetPass)
              .outlet("lblHelp", &RegisterView::m_lblHelp)
              .outlet("lblTellFriend", &RegisterView::m_lblTellFriend)
              .outlet("lblGuide", &RegisterView::m_lblGuide)
              .outlet("lblLanguage", &RegisterView::m_lblLanguage)
              .outlet("lblVersion", &RegisterView::m_lblVersion)
              .outlet("imgChangLanguage", &RegisterView::m_imgChangLanguage)
              .outlet("imgViewLogin", &RegisterView::m_imgViewLogin)
              .outlet("viewScroll", &RegisterView::m_viewScroll)
              .action("onRegister", &RegisterView::onRegister)
              .action("doLogin", &RegisterView::doLogin)
              .action("forgotPassword", &RegisterView::forgotPassword)
              .action("clickHuongDan", &RegisterView::clickHuongDan)
              .action("tellFriend", &RegisterView::tellFriend)
              .action("callHotline", &RegisterView::callHotline)
              .action("doChangeLanguage", &RegisterView::doChangeLanguage)
              .action("backGroundHidden", &RegisterView::backGroundHidden)
              .action("textField1BeginEditting", &RegisterView::textField1BeginEditting)
              .action("textField2BeginEditting", &RegisterView::textField2BeginEditting)
              .action("txtUserDoneEditing", &RegisterView::txtUserDoneEditing)
              .action("txtPassDoneEditing", &RegisterView::txtPassDoneEditing)
              .action("textFieldDoneEditting", &RegisterView::textFieldDoneEditting);
    return table;
}

void RegisterView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // onForgotPassword uses this dialog without a null test, so it has to be made before any
    // connection can succeed.
    m_inputDialog = ScreenRegistry::make<InputDialog>("InputDialog");
    // The owner argument is what lets cancelAll in the destructor find this task.
    platform::RunLoop::main().schedule(kCloseDialogDelay, [this] { closeDialog(); }, this, "closeDialog");
    // Shown before the fetch starts; the fetch's callback hides it.
    showLoadingScreen();
    detectInfos();
    m_serverIndex = 0;
    loadLanguage();
}

void RegisterView::detectInfos()
{
    m_listServers.clear();
    // Always asked afresh, on a worker thread; the spinner shows meanwhile.
    m_fetch = ServerList::fetch([this](ServerList::Fetched fetched) {
        // A failed reading is only logged. The list taken over below may then be empty, which the
        // user learns from the connection-failed message when registering.
        if (fetched.reading.failure)
            platform::Log::format("exception %s", fetched.reading.failure->c_str());
        m_listServers = std::move(fetched.reading.servers);
        platform::Log::print("finally");
        hideLoadingScreen();
        // A Cancel of the waiting dialog meanwhile ends the registration.
        if (std::exchange(m_registerWaitsForList, false) && UIController::okValue() == DLG_REGISTERING)
            connectToFirstServer();
    });
}

void RegisterView::loadLanguage()
{
    if (m_imgChangLanguage)
        m_imgChangLanguage->setImage(platform::Image::namedOrStandIn(SignInActions::nextLanguageFlag()));
    if (m_imgViewLogin) {
        // The button pictures depend on the language, so each language needs its own pair of
        // frames.
        if (Resources::getInstance().currentLanguage() == "vi")
            SignInActions::animateButton(*m_imgViewLogin, "button_dang_ky.png", "button_dang_ky1.png");
        else
            SignInActions::animateButton(*m_imgViewLogin, "button_register.png", "button_register1.png");
    }
    Resources::getInstance().loadLanguage();
}

void RegisterView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    setCaptions();
}

void RegisterView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    // Focus is given once the screen is up, so the user can type the name at once.
    if (m_txvUser)
        m_txvUser->becomeFirstResponder();
}

void RegisterView::setCaptions()
{
    WindowTitle::setUppercaseTextOfKey("VURO_register");
    setLabel(m_lblUsername, "VURO_nick");
    setLabel(m_lblPass, "VURO_pwd");
    setLabel(m_lblLogin, "VURO_login");
    setLabel(m_lblRePass, "VURO_retypeNewPass");
    setLabel(m_lblForgetPass, "VURO_forgetPass1");
    setLabel(m_lblHelp, "VURO_callHelp");
    setLabel(m_lblTellFriend, "VURO_tellFriend");
    setLabel(m_lblGuide, "VURO_guide");
    if (m_lblVersion) {
        // Without a bundle version the label still shows the word "Version", followed by nothing;
        // a value of 3.0 would give "Version 3.0".
        const auto version = Resources::getInstance().infoDictionary().value("CFBundleVersion", std::string());
        m_lblVersion->setText(Util::format("Version %@", {version}));
    }
    setLabel(m_lblLanguage, "VURO_lang");
}

void RegisterView::closeDialog() { UIController::closeDialog(); }

// The return key in the last field takes the other way in, with false, because
// textFieldDoneEditting has already cleared the editing flags.
void RegisterView::onRegister() { registerAccount(true); }

void RegisterView::registerAccount(bool fromButton)
{
    // Every attempt starts again at the first server, even after an earlier one ran through the
    // whole list.
    m_serverIndex = 0;
    resign(m_txvUser);
    resign(m_txvPass);
    resign(m_txvRePass);
    if (fromButton)
        moveFormBack();

    const std::string userName = textOf(m_txvUser);
    const std::string password = textOf(m_txvPass);
    // Both checks come before anything is stored or connected, so a rejected form leaves the
    // previous credentials untouched.
    if (userName.empty()) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(text("VURO_InputInfo"));
        return;
    }
    if (password != textOf(m_txvRePass)) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(text("VURO_RetypePassInvalid"));
        return;
    }
    // Marks the registration as still wanted. The fetch callback compares against this value
    // before connecting, so it must be set before the early return below.
    UIController::setOkValue(DLG_REGISTERING);
    UIController::startCancelDlg(text("VURO_Registrying"));
    m_kindOf = kForRegistration;
    {
        // Name and password change together under the lock, so the reading thread cannot pair a
        // new name with an old password. The scope ends before connecting, which frees the mutex
        // for onConnectOK.
        std::lock_guard lock(m_credentialsMutex);
        m_userName = userName;
        m_password = password;
    }
    // Tapped before the list arrived: the waiting dialog stays and the first
    // server is tried as soon as the list is there.
    if (m_fetch && m_fetch->isRunning()) {
        // The fetch callback clears this flag before it looks at the dialog's value, so a
        // cancelled attempt does not leave it set.
        m_registerWaitsForList = true;
        return;
    }
    connectToFirstServer();
}

void RegisterView::connectToFirstServer()
{
    // Needed before indexing: the list is empty after a failed fetch.
    if (m_listServers.empty()) {
        showConnectFail();
        return;
    }
    connectToServer(m_listServers[static_cast<std::size_t>(m_serverIndex)]);
}

// The index moves on before the outcome is known, so it always names the next server to try. With
// three servers the first attempt uses entry 0 and leaves 1; after failures with entries 1 and 2
// the index is 3, and onConnectFail gives up.
void RegisterView::connectToServer(const Server& server)
{
    // Address and port are shared settings of the service, so they are set before the connection
    // is opened.
    GlobalService::setIP(server.sIP());
    GlobalService::setPORT(ServerList::portNumber(server.sPORT()));
    ++m_serverIndex;
    SignInActions::connectWith(*this, *this);
}

void RegisterView::showConnectFail()
{
    // Replaces DLG_REGISTERING, so the attempt no longer counts as running.
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(text("VURO_connectFail"));
}

// On the connection's reading thread; reads no view.
void RegisterView::onConnectOK()
{
    auto& service = GlobalService::getInstance();
    service.getInfoWithKey(8);
    // Read atomically, since the main thread writes it.
    switch (m_kindOf.load()) {
    case kForRegistration: {
        std::lock_guard lock(m_credentialsMutex);
        service.requestRegisterWithUsername(m_userName, m_password);
        break;
    }
    case kForForgottenPassword: {
        // The listener is removed here once it has served, while a registration stays subscribed
        // until the screen is destroyed.
        service.clearConnectOKListener(this);
        // A weak pointer lets the screen be closed before the posted block runs; the block then
        // does nothing.
        std::weak_ptr<platform::ViewController> weak = weak_from_this();
        platform::dispatchToMain([weak] {
            if (auto screen = std::static_pointer_cast<RegisterView>(weak.lock()))
                screen->onForgotPassword();
        });
        break;
    }
    default:
        break;
    }
}

// The lobby calls this on the main thread while this screen is on top.
void RegisterView::onConnectFail()
{
    // Index equal to the list size means that each entry has been tried. The cast keeps the
    // comparison between signed values.
    if (m_serverIndex >= static_cast<int32_t>(m_listServers.size())) {
        showConnectFail();
        return;
    }
    connectToServer(m_listServers[static_cast<std::size_t>(m_serverIndex)]);
}

void RegisterView::forgotPassword()
{
    // Set before connecting, because onConnectOK may read it as soon as the connection is up. This
    // way uses one remembered or default server instead of starting at the head of the list.
    m_kindOf = kForForgottenPassword;
    SignInActions::useLastOrDefaultServer();
    SignInActions::connectWith(*this, *this);
}

void RegisterView::onForgotPassword()
{
    if (m_inputDialog->lblTitle())
        m_inputDialog->lblTitle()->setText(text("VURO_forgetPass"));
    // The dialog is laid over this screen as a subview and not pushed, so its viewWillAppear is
    // called by hand.
    view().addSubview(m_inputDialog->rootView());
    m_inputDialog->viewWillAppear(false);
}

void RegisterView::doLogin()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
    // Replaces the registration title that setCaptions put in the window.
    WindowTitle::setText(text("VURO_Vuro"));
}

void RegisterView::clickHuongDan() { SignInActions::openGuide(navigationController()); }

void RegisterView::tellFriend() { SignInActions::openTellFriend(navigationController()); }

void RegisterView::callHotline() { SignInActions::callHotline(); }

void RegisterView::doChangeLanguage()
{
    // The new code, its table and the stored "language".
    Resources::getInstance().changeLanguage();
    // Must follow changeLanguage, because the flag, the button pictures and the captions are all
    // chosen from the current language.
    loadLanguage();
    setCaptions();
}

// A phone's keyboard covers the lower fields, so there the form moves up while
// they are typed in. The desktop types on a keyboard that covers nothing: the
// form stays where it is laid out, whole in the window, and the flags only
// remember how far the typing has come (return in the last field registers).
void RegisterView::moveFormBack() { m_isEdit1 = m_isEdit2 = false; }

void RegisterView::textField1BeginEditting()
{
    if (!Util::isPad())
        m_isEdit1 = true;
}

void RegisterView::textField2BeginEditting()
{
    if (!Util::isPad())
        m_isEdit2 = true;
}

void RegisterView::txtUserDoneEditing()
{
    if (m_txvPass)
        m_txvPass->becomeFirstResponder();
}

void RegisterView::txtPassDoneEditing()
{
    if (m_txvRePass)
        m_txvRePass->becomeFirstResponder();
    // Sets the last-field flag directly, so the next return registers even if the field does not
    // report the start of editing itself.
    textField2BeginEditting();
}

void RegisterView::textFieldDoneEditting()
{
    // On a tablet the return key only clears the flags; registering there takes the button.
    if (Util::isPad()) {
        m_isEdit1 = m_isEdit2 = false;
        return;
    }
    // Saved before the flags are cleared. Return in the password field sets m_isEdit2, so return
    // in the repeat field finds it true and registers; with the flag down, return only ends the
    // editing.
    const bool lastField = m_isEdit2;
    m_isEdit1 = m_isEdit2 = false;
    if (lastField)
        registerAccount(false);
}

void RegisterView::backGroundHidden()
{
    resign(m_txvUser);
    resign(m_txvPass);
    resign(m_txvRePass);
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (delegate && delegate->btnMenu() && delegate->btnMenu()->tag() == 1)
        showMenu();
    // After a background tap the flags are down, so return registers again only once editing has
    // restarted in the last field.
    moveFormBack();
}
