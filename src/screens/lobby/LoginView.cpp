/*
 * Drives the sign-in form, from restoring the stored name and password to opening the server list.
 * Signing in and registering both go through testInternetThen, which shows a waiting dialog and
 * runs the next step only when the device is online. Asking for a forgotten password takes another
 * path: it connects first, is called back on the reading thread, and returns to the main thread to
 * show the popup. The tag of m_btnSaveLogin, 1 for on and 0 for off, holds the stay-signed-in
 * state that the other methods read.
 */
#include "screens/lobby/LoginView.h"

#include "app/DialogKind.h"
#include "app/ScreenRegistry.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/lobby/InputDialog.h"
#include "screens/lobby/SignInActions.h"

#include <utility>

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

bool isVietnamese() { return Resources::getInstance().currentLanguage() == "vi"; }

void setLabel(const std::shared_ptr<platform::Label>& label, const char* key)
{
    if (label)
        label->setText(text(key));
}

} // namespace

VURO_REGISTER_SCREEN(LoginView)

LoginView::LoginView() : VuroViewController("LoginView") {}

// The form takes itself out as connection listener, because a listener left registered after
// destruction would be called on a dead object.
LoginView::~LoginView() { GlobalService::getInstance().clearConnectOKListener(this); }

const platform::InterfaceTable& LoginView::loginViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("LoginView", &VuroViewController::vuroInterfaceTable())
              .outlet("txvUser", &LoginView::m_txvUser)
              .outlet("txvPass", &LoginView::m_txvPass)
              .outlet("btnSaveLogin", &LoginView::m_btnSaveLogin)
              .outlet("btnRegister1", &LoginView::m_btnRegister1)
              .outlet("btnLogin", &LoginView::m_btnLogin)
              .outlet("btnRegister", &LoginView::m_btnRegister)
              .outlet("comSwitch", &LoginView::m_comSwitch)
              .outlet("viewScroll", &LoginView::m_viewScroll)
              .outlet("lblUsername", &LoginView::m_lblUsername)
              .outlet("lblPass", &LoginView::m_lblPass)
              .outlet("lblKeepLogin", &LoginView::m_lblKeepLogin)
              .outlet("lblRegister", &LoginView::m_lblRegister)
              .outlet("lblForgetPass", &LoginView::m_lblForgetPass)
              .outlet("lblHelp", &LoginView::m_lblHelp)
              .outlet("lblGuide", &LoginView::m_lblGuide)
              .outlet("lblLanguage", &LoginView::m_lblLanguage)
              .outlet("lblVersion", &LoginView::m_lblVersion)
              .outlet("lblEdition", &LoginView::m_lblEdition)
              .outlet("imgChangLanguage", &LoginView::m_imgChangLanguage)
              .outlet("imgViewLogin", &LoginView::m_imgViewLogin)
              .action("doLogin", &LoginView::doLogin)
              .action("onSaveLogin", &LoginView::onSaveLogin)
              .action("doRegister", &LoginView::doRegister)
              .action("forgotPassword", &LoginView::forgotPassword)
              .action("clickHuongDan", &LoginView::clickHuongDan)
              .action("tellFriend", &LoginView::tellFriend)
              .action("callHotline", &LoginView::callHotline)
              .action("doChangeLanguage", &LoginView::doChangeLanguage)
              .action("backGroundHidden", &LoginView::backGroundHidden)
              .action("textFieldBeginEditting", &LoginView::textFieldBeginEditting)
              .action("textFieldDoneEditting", &LoginView::textFieldDoneEditting)
              .action("txtUserDoneEditing", &LoginView::txtUserDoneEditing);
    return table;
}

void LoginView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    loadLanguage();
    // Made once and reused by onForgotPassword, which relies on this having run.
    m_inputDialog = ScreenRegistry::make<InputDialog>("InputDialog");

    auto& settings = platform::UserDefaults::standardUserDefaults();
    const bool staySignedIn = settings.boolForKey("savednextLogin");
    if (m_btnSaveLogin)
        m_btnSaveLogin->setTag(staySignedIn ? 1 : 0);
    showToggle();
    // With the switch off the form stays empty and no automatic sign-in is queued.
    if (!staySignedIn)
        return;
    if (m_txvUser)
        m_txvUser->setText(settings.stringForKey("uname").value_or(""));
    const auto saved = platform::CredentialStore::shared().passwordForName(platform::CredentialStore::password);
    if (!saved) {
        // Without the desktop's password store the last run's password went
        // with it: a sign-in now would carry a password the user never gave.
        // The form asks for it.
        m_asksForPassword = true;
        // The name is already filled in. viewDidAppear clears the flag as it reads it, so the
        // keyboard is handed over once and not on each return to the form.
        return;
    }
    if (m_txvPass)
        m_txvPass->setText(*saved);
    // Once the loading has finished: the automatic sign-in of this launch.
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    // The queued call holds only a weak pointer, so it does nothing if the form is gone by the
    // time it runs.
    platform::dispatchToMain([weak] {
        if (auto screen = std::static_pointer_cast<LoginView>(weak.lock()))
            screen->login();
    });
}

void LoginView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    setCaptions();
    // A password changed since the last sign-in (the profile's change request)
    // replaces the old one the form still holds, which the server now refuses.
    if (m_txvPass && m_keptPassword && m_txvPass->text() == *m_keptPassword) {
        // Reached only while the field still shows the kept password, so one typed by hand is left
        // alone. If the form holds "a" and the store now has "b", both the field and
        // m_keptPassword become "b"; if the store has none, nothing changes.
        const auto saved = platform::CredentialStore::shared().passwordForName(platform::CredentialStore::password);
        if (saved && saved != m_keptPassword) {
            m_txvPass->setText(*saved);
            m_keptPassword = saved;
        }
    }
}

void LoginView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // The stored flag is true once a first run has happened, not while it is under way.
    if (!settings.boolForKey("firstTimeRun")) {
        // On the very first run stay-signed-in starts on.
        if (m_btnSaveLogin)
            m_btnSaveLogin->setTag(1);
        settings.setBool(true, "firstTimeRun");
        settings.synchronize();
    }
    WindowTitle::setText(text("VURO_VuroLogScreen"));
    setLabel(m_lblEdition, "VURO_versionText");
    // The first-run branch may have changed the tag since viewDidLoad drew the switch, so it is
    // drawn again.
    showToggle();
    // The field takes the keyboard once the form is in the window; a name
    // left empty is asked for first.
    if (std::exchange(m_asksForPassword, false) && m_txvUser && m_txvPass)
        (m_txvUser->text().empty() ? m_txvUser : m_txvPass)->becomeFirstResponder();
}

void LoginView::setCaptions()
{
    setLabel(m_lblUsername, "VURO_nick");
    setLabel(m_lblPass, "VURO_pwd");
    setLabel(m_lblKeepLogin, "VURO_keepNext");
    setLabel(m_lblRegister, "VURO_register");
    if (m_btnRegister1)
        m_btnRegister1->setTitle(text("VURO_register"));
    setLabel(m_lblForgetPass, "VURO_forgetPass1");
    setLabel(m_lblHelp, "VURO_callHelp");
    setLabel(m_lblGuide, "VURO_guide");
    setLabel(m_lblLanguage, "VURO_lang");
    if (m_lblVersion) {
        // A missing version falls back to an empty string, leaving just the "Version: " prefix;
        // "1.2" would show as "Version: 1.2".
        const auto version = Resources::getInstance().infoDictionary().value("CFBundleVersion", std::string());
        m_lblVersion->setText(Util::format("Version: %@", {version}));
    }
}

void LoginView::showToggle()
{
    if (!m_btnSaveLogin)
        return;
    const bool on = m_btnSaveLogin->tag() == 1;
    // Language and state together choose the picture: Vietnamese and on gives on.png, another
    // language and off gives off1.png.
    const char* picture = isVietnamese() ? (on ? "on.png" : "off.png") : (on ? "on1.png" : "off1.png");
    m_btnSaveLogin->setBackgroundImage(platform::Image::namedOrStandIn(picture));
}

void LoginView::loadLanguage()
{
    if (m_imgChangLanguage)
        m_imgChangLanguage->setImage(platform::Image::namedOrStandIn(SignInActions::nextLanguageFlag()));
    if (m_imgViewLogin) {
        if (isVietnamese())
            SignInActions::animateButton(*m_imgViewLogin, "button_dang_nhap.png", "button_dang_nhap1.png");
        else
            SignInActions::animateButton(*m_imgViewLogin, "button_login.png", "button_login1.png");
    }
    // Captions are not set here. viewWillAppear and doChangeLanguage call setCaptions afterwards,
    // when the table has been loaded.
    Resources::getInstance().loadLanguage();
}

void LoginView::showDialog() { UIController::startNilDlg(text("VURO_checkNetwork")); }

// Runs the member function `online` on this form if the connection test succeeds. Otherwise it
// reports the missing connection and stops, so nothing is stored and no screen is opened.
void LoginView::testInternetThen(void (LoginView::*online)())
{
    showDialog();
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    // The result is kept in m_internetTest, where a later test replaces it. The callback locks a
    // weak pointer first, so an answer that arrives after the form has closed is dropped.
    m_internetTest = Util::testInternetConnection([weak, online](bool isOnline) {
        auto screen = std::static_pointer_cast<LoginView>(weak.lock());
        if (!screen)
            return;
        if (!isOnline) {
            UIController::setOkValue(DLG_NONE);
            UIController::startOKDlg(text("VURO_noInternet"));
            return;
        }
        ((*screen).*online)();
    });
}

// The automatic sign-in, the login button and the password field's done action all come through
// here. Only the keyboard is dropped at this point; the fields are read in storeSignIn, after the
// test, so a text changed in between is the one that counts.
void LoginView::login()
{
    if (m_txvUser)
        m_txvUser->resignFirstResponder();
    if (m_txvPass)
        m_txvPass->resignFirstResponder();
    testInternetThen(&LoginView::storeSignIn);
}

void LoginView::storeSignIn()
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // The name and password are stored even when the switch is off. The switch only decides
    // whether viewDidLoad reads them back at the next load.
    settings.setString(m_txvUser ? m_txvUser->text() : std::string(), "uname");
    platform::CredentialStore::shared().setPassword(
        m_txvPass ? m_txvPass->text() : std::string(), platform::CredentialStore::password);
    const bool staySignedIn = m_btnSaveLogin && m_btnSaveLogin->tag() == 1;
    settings.setBool(staySignedIn, "savednextLogin");
    m_keptPassword.reset();
    if (!staySignedIn) {
        // The fields may be emptied only after their texts have been stored above; the other way
        // round, empty strings would be saved.
        if (m_txvUser)
            m_txvUser->setText("");
        if (m_txvPass)
            m_txvPass->setText("");
    } else if (m_txvPass) {
        // Remembered so that viewWillAppear can tell this password from one typed later.
        m_keptPassword = m_txvPass->text();
    }
    settings.synchronize();
    // The waiting dialog stays up until the server list closes it.
    SignInActions::open(navigationController(), "ServerView");
}

void LoginView::onSaveLogin()
{
    if (!m_btnSaveLogin)
        return;
    // Only the tag flips here. The setting is written by storeSignIn, so a change not followed by
    // a sign-in is not remembered.
    m_btnSaveLogin->setTag(m_btnSaveLogin->tag() == 1 ? 0 : 1);
    showToggle();
}

void LoginView::doLogin() { login(); }

void LoginView::doRegister() { testInternetThen(&LoginView::openRegistration); }

void LoginView::openRegistration()
{
    SignInActions::open(navigationController(), "RegisterView");
}

void LoginView::forgotPassword()
{
    // The server has to be chosen before the connection opens. The request then continues in
    // onConnectOK, without the connection test that login uses.
    SignInActions::useLastOrDefaultServer();
    SignInActions::connectWith(*this, *this);
}

// On the connection's reading thread.
void LoginView::onConnectOK()
{
    auto& service = GlobalService::getInstance();
    service.getInfoWithKey(8);
    // The listener serves one connection only; left in place, a later connection would bring the
    // popup up again.
    service.clearConnectOKListener(this);
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    // Views are handled on the main thread, so the popup is opened from there, and only if the
    // form still exists.
    platform::dispatchToMain([weak] {
        if (auto screen = std::static_pointer_cast<LoginView>(weak.lock()))
            screen->onForgotPassword();
    });
}

void LoginView::onForgotPassword()
{
    view().addSubview(m_inputDialog->rootView());
    // Called by hand because the popup is added as a subview: this sets its title, gives its field
    // the keyboard and moves the panel into place.
    m_inputDialog->viewWillAppear(false);
}

void LoginView::clickHuongDan() { SignInActions::openGuide(navigationController()); }

void LoginView::tellFriend() { SignInActions::openTellFriend(navigationController()); }

void LoginView::callHotline() { SignInActions::callHotline(); }

void LoginView::doChangeLanguage()
{
    // The new code, its table and the stored "language".
    Resources::getInstance().changeLanguage();
    // Each picture and text below is looked up by the current language, so the change has to come
    // first. The form is already on screen, so what the appearance methods normally set is
    // repeated here.
    loadLanguage();
    showToggle();
    WindowTitle::setText(text("VURO_VuroLogScreen"));
    setLabel(m_lblEdition, "VURO_versionText");
    setCaptions();
}

void LoginView::moveForm(bool up)
{
    // The move is relative, so m_isEdit keeps it from being applied twice: going from the name to
    // the password asks for up again and is ignored. Tablets never move the form.
    if (Util::isPad() || !m_viewScroll || m_isEdit == up)
        return;
    platform::View::beginAnimations(up ? "formUp" : "formDown");
    const platform::Point centre = m_viewScroll->center();
    // The same distance is taken off and added back, so one move up and one move down return the
    // form to where it started.
    m_viewScroll->setCenter({centre.x, centre.y + (up ? -kKeyboardLift : kKeyboardLift)});
    platform::View::commitAnimations();
    m_isEdit = up;
}

void LoginView::textFieldBeginEditting() { moveForm(true); }

void LoginView::txtUserDoneEditing()
{
    // The form stays raised, since editing carries on in the password field.
    if (m_txvPass)
        m_txvPass->becomeFirstResponder();
}

void LoginView::textFieldDoneEditting()
{
    if (m_txvPass)
        m_txvPass->resignFirstResponder();
    login();
    // login() returns once the connection test has been started, so the form comes down without
    // waiting for the answer.
    moveForm(false);
}

void LoginView::backGroundHidden()
{
    if (m_txvUser)
        m_txvUser->resignFirstResponder();
    if (m_txvPass)
        m_txvPass->resignFirstResponder();
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    // showMenu is called only while the menu button's tag is 1, so a tap on the background at
    // other times leaves the menu alone.
    if (delegate && delegate->btnMenu() && delegate->btnMenu()->tag() == 1)
        showMenu();
    // Has no effect when the form is already down, so a tap outside editing does not shift it.
    moveForm(false);
}
