#pragma once

#include <memory>

class VuroOnlineAppDelegate;

namespace platform {
class View;
} // namespace platform

// A popup's layer covers the whole window and takes every touch outside the
// popup's panel. The top bar with its title, balance, back and menu buttons
// lies over the screens; while a popup is shown on the screens this puts the
// bar under them, so that a tap on the bar reaches the popup (which closes or
// stays as a tap anywhere outside its panel makes it), never the back or menu
// button. Once no popup is shown the bar is over the screens again. The
// screens draw nothing of their own under the bar.
class BarUnderPopups {
public:
    // `shell` (with its navigation controller and bar) outlives this.
    explicit BarUnderPopups(VuroOnlineAppDelegate& shell);
    ~BarUnderPopups();
    BarUnderPopups(const BarUnderPopups&) = delete;
    BarUnderPopups& operator=(const BarUnderPopups&) = delete;

    // Puts the bar where it belongs now: run whenever what the screens show changes.
    void place();

private:
    VuroOnlineAppDelegate& m_shell;
    // Where the screens lie; held so that the watch on it is undone however
    // the shell is taken down.
    std::shared_ptr<platform::View> m_screens;
    bool m_barUnder = false;
};
