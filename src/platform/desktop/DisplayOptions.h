#pragma once

#include "platform/desktop/WindowPlacement.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// How the desktop window is opened.
struct DisplayOptions {
    std::string title = "Vuro Online";
    // Window size as a multiple of the device's screen in points.
    double initialScale = 1;
    // Where the window opens and how large, instead of initialScale and the
    // middle of the desktop (the place is taken only when a display shows it).
    std::optional<WindowPlacement> placement;
    // Writes a PNG of the window here and ends the program: after the first
    // frame, or `screenshotDelay` seconds after start when that is later.
    std::optional<std::filesystem::path> screenshotPath;
    double screenshotDelay = 0;
    // Runs once on the main thread right after the first frame is on screen:
    // for set-up the first screen can do without, so it does not hold the window back.
    std::function<void()> afterFirstFrame;
};

} // namespace platform
