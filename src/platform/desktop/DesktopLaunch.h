#pragma once

#include "platform/desktop/DisplayOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AutomationQueries;
class Control;
class Window;

// Starting the program in a desktop window, from its command line:
//   --config-dir FOLDER      where the settings are kept
//   --window                 open the window
//   --phone | --tablet       the device shown (480 x 320 or 1024 x 768 points);
//                            without either, the "deviceIdiom" setting chooses
//   --scale N                window size as N times the device's points
//   --screenshot FILE [SECS] open the window, write a PNG of it (after the first
//                            frame, or after SECS seconds) and end
//   --help | -h              say all this and end
class DesktopLaunch {
public:
    struct Arguments {
        bool window = false;
        bool help = false;
        std::optional<bool> tablet;
        // --scale was given: the window opens at that size, not where the user left it.
        bool scaled = false;
        std::optional<std::string> configDirectory;
        DisplayOptions display;
        // Set when the command line cannot be followed; says why.
        std::optional<std::string> error;
    };

    static Arguments parse(const std::vector<std::string>& arguments);
    static std::string usage();
    // The usage line and what each option does, with the values it takes.
    static std::string help();

    explicit DesktopLaunch(Arguments arguments) : m_arguments(std::move(arguments)) {}

    // What the program shows: `show` puts the first screen in the window
    // (without it the window stays empty) and returns what must live while the
    // window is up, released before the window goes; `backButton` is the
    // screens' back button, which Escape presses, or none; `closePopup`
    // closes the frontmost popup as its cancel would, which Escape tries first;
    // `automate` adds the program's own queries to the UI automation, when it is on.
    struct Root {
        std::function<std::shared_ptr<void>(Window&)> show;
        std::function<Control*()> backButton;
        std::function<bool()> closePopup;
        std::function<void(AutomationQueries&)> automate;
    };

    // The environment variable that turns UI automation on: it names the Unix
    // socket where the program answers (see AutomationServer).
    static constexpr const char* kAutomationVariable = "VURO_AUTOMATION";

    // Opens the window and runs until it closes. Without --scale or
    // --screenshot the window opens where the user left it last time, and its
    // place is kept in the settings when it closes.
    int run(const Root& root = {});

private:
    Arguments m_arguments;
};

} // namespace platform
