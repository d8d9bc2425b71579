#pragma once

#include "lobby/ILobbyShell.h"

class ScreenStack;
class VuroOnlineAppDelegate;

// The lobby's view of the application: the navigation stack, the delegate's top
// bar and its unread-mail badge. Main thread only.
class NavigationLobbyShell final : public ILobbyShell {
public:
    // `delegate` and `screens` outlive the shell.
    NavigationLobbyShell(VuroOnlineAppDelegate& delegate, ScreenStack& screens)
        : m_delegate(delegate), m_screens(screens)
    {
    }

    std::shared_ptr<ILobbyScreen> topScreen() override;
    void popToRootScreen() override;
    void closeTables() override;
    void pushScreen(std::string_view className) override;
    void startEventWithiOS4(const std::string& text) override;
    void startEventWithiOS3(const std::string& text) override;
    void showAlertMessageButton(int unreadCount) override;
    void removeAlertMessageButton() override;
    void reloadNewMails() override;
    bool findAutoPress() override;
    void presentMessageComposer(std::shared_ptr<platform::MessageComposer> composer) override;
    void dismissMessageComposer() override;

    // Where the unread-mail button sits on the screen on top, and its count;
    // the same points on the phone and the tablet.
    static constexpr double kMailButtonX = 400;
    static constexpr double kMailButtonY = 20;
    static constexpr double kMailButtonWidth = 60;
    static constexpr double kMailButtonHeight = 45;
    // The count's label, as tall as the button, from this x in it.
    static constexpr double kMailCountX = 25;

private:
    VuroOnlineAppDelegate& m_delegate;
    ScreenStack& m_screens;
};
