/*
 * Runs the settings screen, with three switches built in code and a language button and captions
 * taken from the layout. Each switch starts from UIController's value; a flip runs one of the
 * doSave methods, which write the user settings first and UIController second. A change of
 * language loads the new texts before the captions are set again, because setCaptions reads them
 * from Resources at that moment.
 */
#include "screens/lobby/ConfigView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/CustomUISwitch.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "screens/lobby/SignInActions.h"


namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// A null label is skipped, so a layout may leave out a caption without harm to the others.
void setLabel(const std::shared_ptr<platform::Label>& label, const char* key)
{
    if (label)
        label->setText(text(key));
}

void storeSetting(bool on, const char* key)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setBool(on, key);
    settings.synchronize();
}

} // namespace

VURO_REGISTER_SCREEN(ConfigView)

const platform::InterfaceTable& ConfigView::configViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ConfigView", &VuroViewController::vuroInterfaceTable())
              .outlet("switchLanguage", &ConfigView::m_switchLanguage)
              .outlet("lblRung", &ConfigView::m_lblRung)
              .outlet("lblInviting", &ConfigView::m_lblInviting)
              .outlet("lblSound", &ConfigView::m_lblSound)
              .outlet("lblChangLanguage", &ConfigView::m_lblChangLanguage)
              .action("doChangeLanguage", &ConfigView::doChangeLanguage)
              .action("doBack", &ConfigView::doBack);
    return table;
}

std::shared_ptr<CustomUISwitch> ConfigView::makeSwitch(const platform::Rect& frame, void (ConfigView::*action)())
{
    auto control = std::make_shared<CustomUISwitch>(frame);
    control->setFrame(frame);
    // The member pointer lets one handler serve all three switches. It passes no state on, so each
    // doSave method reads the new value back from its own switch member.
    control->addTarget(*this, "save", [this, action](platform::Control&) { (this->*action)(); },
        platform::ControlEvent::ValueChanged);
    view().addSubview(control);
    return control;
}

void ConfigView::viewDidLoad()
{
    showLoadingScreen();
    const bool pad = Util::isPad();
    // The switches must be in their members before a flip can arrive, as the doSave methods use
    // them without a null check.
    m_switchRung = makeSwitch(pad ? kTabletRung : kPhoneRung, &ConfigView::doSaveRung);
    m_switchInviting = makeSwitch(pad ? kTabletInviting : kPhoneInviting, &ConfigView::doSaveInviting);
    m_switchSound = makeSwitch(pad ? kTabletSound : kPhoneSound, &ConfigView::doSaveSound);
    m_switchRung->setOn(UIController::rung());
    m_switchInviting->setOn(UIController::inviting());
    m_switchSound->setOn(UIController::sound());
    loadLanguage();
    VuroViewController::viewDidLoad();
    hideLoadingScreen();
}

void ConfigView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // The title is set through static calls and doBack replaces it, so it is set again on each
    // appearance.
    setCaptions();
}

void ConfigView::setCaptions()
{
    WindowTitle::setUppercaseTextOfKey("VURO_option");
    setLabel(m_lblRung, "VURO_OnRung");
    setLabel(m_lblInviting, "VURO_OnInvite");
    setLabel(m_lblSound, "VURO_Sound");
    setLabel(m_lblChangLanguage, "VURO_language");
    // A switch laid out in the previous language would keep its old captions.
    for (const auto& control : {m_switchRung, m_switchInviting, m_switchSound}) {
        if (control)
            control->updateCaptions();
    }
}

void ConfigView::doSaveRung()
{
    const bool on = m_switchRung->isOn();
    storeSetting(on, "savedRung");
    UIController::setRung(on);
    // Runs for on and off alike, after UIController already holds the new value.
    Util::callRung();
}

void ConfigView::doSaveInviting()
{
    const bool on = m_switchInviting->isOn();
    storeSetting(on, "savedInviting");
    UIController::setInviting(on);
}

void ConfigView::doSaveSound()
{
    const bool on = m_switchSound->isOn();
    storeSetting(on, "savedSound");
    UIController::setSound(on);
    if (on)
        UIController::playMusicBackground();
    else
        UIController::stopMusicBackgrond();
}

void ConfigView::loadLanguage()
{
    // Called on loading and again after each change, so the flag is worked out anew once
    // changeLanguage has switched the language.
    if (m_switchLanguage)
        m_switchLanguage->setBackgroundImage(platform::Image::namedOrStandIn(SignInActions::nextLanguageFlag()));
    Resources::getInstance().loadLanguage();
}

void ConfigView::doChangeLanguage()
{
    // The new code, its table and the stored "language".
    Resources::getInstance().changeLanguage();
    loadLanguage();
    // The language is read after changeLanguage, so the server is sent the new one and not the one
    // just left.
    GlobalService::getInstance().setLanguageForAppWithSubId(1, Resources::getInstance().currentLanguage());
    setCaptions();
}

void ConfigView::doBack()
{
    WindowTitle::setText(text("VURO_Vuro"));
    // Without a navigation controller only the title changes and the screen stays.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}
