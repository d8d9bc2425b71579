#pragma once

#include "lobby/ILobbyShell.h"

class VuroOnlineAppDelegate;

// The lobby's view of the application: the delegate's navigation stack, its top
// bar and its unread-mail badge. Main thread only.
class NavigationLobbyShell final : public ILobbyShell {
public:
    // `delegate` outlives the shell.
    explicit NavigationLobbyShell(VuroOnlineAppDelegate& delegate) : m_delegate(delegate) {}

    std::shared_ptr<ILobbyScreen> topScreen() override;
    void popToRootScreen() override;
    void pushMainView() override;
    void pushRoomView() override;
    void startEventWithiOS4(const std::string& text) override;
    void startEventWithiOS3(const std::string& text) override;
    void showAlertMessageButton(int unreadCount) override;
    void removeAlertMessageButton() override;
    void reloadNewMails() override;
    bool findAutoPress() override;
    void presentMessageComposer(std::shared_ptr<platform::MessageComposer> composer) override;
    void dismissMessageComposer() override;

    // Where the unread-mail button sits on the screen on top, and its count.
    static constexpr double kMailButtonX = 400;
    static constexpr double kMailButtonY = 20;
    static constexpr double kMailButtonWidth = 60;
    static constexpr double kMailButtonHeight = 45;

private:
    VuroOnlineAppDelegate& m_delegate;
};
