#pragma once

#include "platform/ui/Size.h"

#include <optional>

namespace platform {

class UserDefaults;

// Where the user left the desktop window and how large, in the desktop's
// units, kept in the settings between runs. The size is kept as for the
// landscape screen; an upright window (the falling-block table) keeps its
// width and height swapped.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The placement kept in `settings`, when there is one that a window
    // showing `screen` (in points) can take: no smaller than the window may be
    // (a quarter of the screen) and within the size a desktop may offer.
    // Anything else is logged and left out.
    static std::optional<WindowPlacement> load(const UserDefaults& settings, Size screen);
    void save(UserDefaults& settings) const;

    static constexpr const char* kKey = "desktopWindow";
    // The largest window and the farthest place taken (a wall of screens).
    static constexpr int kMostPixels = 16384;
};

} // namespace platform
