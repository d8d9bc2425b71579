#pragma once

class Application;

namespace platform {
class Control;
} // namespace platform

// What Escape presses on the desktop to go back: the top bar's back button,
// except on the main menu. Back from there leaves the signed-in screens for
// the server list and the sign-in screen; signing out is the side menu's
// choice, never a key's, so a run of Escape presses stops on the main menu.
// A tap on the back button still goes back there.
class BackKey {
public:
    // Null where Escape does not go back.
    static platform::Control* button(const Application& application);
};
