#pragma once

#include <memory>
#include <string>

class ILobbyScreen;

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
    // Pushes a new main menu, animated (the sign-in was accepted).
    virtual void pushMainView() = 0;
    // Pushes a new room list, animated (a game was chosen by rooms).
    virtual void pushRoomView() = 0;
    // The two forms of the top bar's notice ticker.
    virtual void startEventWithiOS4(const std::string& text) = 0;
    virtual void startEventWithiOS3(const std::string& text) = 0;
};
