#pragma once

#include "app/ui/VuroViewController.h"
#include "platform/ui/Rect.h"

#include <memory>

class CustomUISwitch;

namespace platform {
class Button;
class Label;
} // namespace platform

// The settings: vibration, invitations and sound switched on or off at once (in
// the class-level settings and the user settings), and the language switch,
// which the server also learns of (command 100).
class ConfigView : public VuroViewController {
public:
    ConfigView() : VuroViewController("ConfigView") {}

    ShellTraits shellTraits() const override { return {.menuButton = false}; }

    const std::shared_ptr<CustomUISwitch>& switchRung() const { return m_switchRung; }
    const std::shared_ptr<CustomUISwitch>& switchInviting() const { return m_switchInviting; }
    const std::shared_ptr<CustomUISwitch>& switchSound() const { return m_switchSound; }
    const std::shared_ptr<platform::Button>& switchLanguage() const { return m_switchLanguage; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void doSaveRung();
    void doSaveInviting();
    void doSaveSound();
    void doChangeLanguage();
    void doBack();
    void loadLanguage();

    static const platform::InterfaceTable& configViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return configViewInterfaceTable(); }

    // The switches' frames on the phone and on the tablet.
    static constexpr platform::Rect kPhoneRung{360, 40, 100, 24};
    static constexpr platform::Rect kPhoneInviting{360, 80, 100, 24};
    static constexpr platform::Rect kPhoneSound{360, 120, 100, 24};
    static constexpr platform::Rect kTabletRung{610, 260, 100, 24};
    static constexpr platform::Rect kTabletInviting{610, 300, 100, 24};
    static constexpr platform::Rect kTabletSound{610, 340, 100, 24};

private:
    std::shared_ptr<CustomUISwitch> makeSwitch(const platform::Rect& frame, void (ConfigView::*action)());
    void setCaptions();

    std::shared_ptr<CustomUISwitch> m_switchRung, m_switchInviting, m_switchSound;
    std::shared_ptr<platform::Button> m_switchLanguage;
    std::shared_ptr<platform::Label> m_lblRung, m_lblInviting, m_lblSound, m_lblChangLanguage;
};
