#pragma once

#include <memory>
#include <string>
#include <string_view>

class ILobbyScreen;
namespace platform {
class MessageComposer;
}

// What the lobby needs of the application around it: the navigation stack whose
// top screen receives the replies, the screens a reply opens, and the notice
// ticker of the top bar. The application delegate provides it at launch. Used on
// the main thread only.
class ILobbyShell {
public:
    virtual ~ILobbyShell() = default;

    // The screen on top of the navigation stack, when it takes lobby replies.
    virtual std::shared_ptr<ILobbyScreen> topScreen() = 0;
    // Back to the first screen, animated.
    virtual void popToRootScreen() = 0;
    // Ends every game table once the connection that served it is gone: no
    // table clock runs on, and the next join builds its table afresh.
    virtual void closeTables() = 0;
    // Pushes a new screen of `className`, animated: the main menu "MainView" when
    // the sign-in was accepted, the room list "RoomView" when a game was chosen by rooms.
    virtual void pushScreen(std::string_view className) = 0;
    // The two forms of the top bar's notice ticker.
    virtual void startEventWithiOS4(const std::string& text) = 0;
    virtual void startEventWithiOS3(const std::string& text) = 0;

    // The unread-mail button ("email.png" with the count) put on the screen on top
    // when a private message went to the mailbox; any earlier one is removed first.
    virtual void showAlertMessageButton(int unreadCount) = 0;
    virtual void removeAlertMessageButton() = 0;
    // The top bar's badge of the mails not yet seen, redrawn over the screen on top.
    virtual void reloadNewMails() = 0;
    // Whether the game menu's automatic table search is under way (`findAutoPress`).
    virtual bool findAutoPress() = 0;
    // The SMS composer, presented and dismissed by the screen on top, animated.
    virtual void presentMessageComposer(std::shared_ptr<platform::MessageComposer> composer) = 0;
    virtual void dismissMessageComposer() = 0;
};
