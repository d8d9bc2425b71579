#pragma once

#include "gallery/checks/PageFailure.h"

#include <optional>

namespace platform {
class View;
}

namespace gallery {

// A top bar in the window whose title says nothing: the bar (the view named
// "viewTopBar") is shown inside the window, and neither its title
// ("lblWindowTitle") nor a notice scrolling in its place ("lblServerInfo")
// shows a text.
class TopBarTitleCheck {
public:
    static constexpr const char* kBar = "viewTopBar";
    static constexpr const char* kTitle = "lblWindowTitle";
    static constexpr const char* kNotice = "lblServerInfo";
    static std::optional<PageFailure> check(const platform::View& window);
};

} // namespace gallery
