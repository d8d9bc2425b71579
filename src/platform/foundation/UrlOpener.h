#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens web addresses in the desktop's browser. Only http and https addresses
// open; every other scheme (telprompt: included) is refused, as a device without
// a phone refuses it, so the callers' fall-back paths run.
class UrlOpener {
public:
    // Starts a program with these arguments, without a shell; true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    static UrlOpener& shared();

    bool canOpenURL(const std::string& url) const;
    // False when refused or when the browser could not be started.
    bool openURL(const std::string& url);

    // Replaces how the browser is started (tests record the call instead).
    void setLauncherForTesting(Launcher launcher) { m_launcher = std::move(launcher); }

    // Starts `arguments[0]` (looked up in PATH) detached from this process, its
    // output thrown away; true when it was found and started.
    static bool launchDetached(const std::vector<std::string>& arguments);

private:
    Launcher m_launcher = &UrlOpener::launchDetached;
};

} // namespace platform
