#pragma once

#include <array>
#include <string_view>

namespace platform {
class Control;
class View;
} // namespace platform

// Escape on the desktop closes the frontmost popup shown (a
// CustomUIActionSheetViewController) as its cancel would: it presses the
// popup's shown, enabled button wired to one of kCancelActions. A popup
// without one (a choice that must be made) stays, and so does Escape.
class PopupEscape {
public:
    // The actions the popups' layouts wire to their cancel and close buttons.
    static constexpr std::array<std::string_view, 4> kCancelActions{"slideOut", "close", "onCancel", "doCancel"};

    // Whether a popup in `root` was closed.
    static bool closeFrontmost(platform::View& root);
    // The cancel or close button of the popup whose view is `popup`, if shown.
    static platform::Control* cancelButton(platform::View& popup);
};
