#include "app/UIController.h"
#include "platform/desktop/AutomationQueries.h"
#include "platform/desktop/DesktopLaunch.h"
#include "platform/desktop/EndSignalWaiter.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/sdl/SdlMixerSoundBackend.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "shell/Application.h"
#include "shell/BackKey.h"
#include "shell/BoardAutomation.h"
#include "shell/HandAutomation.h"
#include "shell/PopupEscape.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

// Without a display the client runs on the main loop until it is asked to end
// (SIGINT or SIGTERM).
int runHeadless()
{
    platform::RunLoop& loop = platform::RunLoop::main();
    int status = 0;
    {
        platform::EndSignalWaiter ending([&loop] { loop.post([&loop] { loop.quit(); }); });
        platform::Window window(platform::Device::screenSize());
        try {
            Application application(window);
            loop.run();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "vuro-online: %s\n", error.what());
            status = 1;
        }
    }
    return status;
}

// In a desktop window: the same client, drawn, with mouse, keyboard and sound.
int runInWindow(platform::DesktopLaunch::Arguments arguments)
{
    // The backend opens the audio device only when a sound plays, but it reads
    // every sound file as the client registers it: that waits for the first frame.
    arguments.display.afterFirstFrame = [] {
        UIController::setSoundBackend(std::make_shared<platform::SdlMixerSoundBackend>());
    };
    std::weak_ptr<Application> running;
    platform::DesktopLaunch::Root root;
    platform::Window* shownIn = nullptr;
    root.show = [&](platform::Window& window) -> std::shared_ptr<void> {
        shownIn = &window;
        auto application = std::make_shared<Application>(window);
        running = application;
        return application;
    };
    // Escape presses the top bar's back button while it is shown, but for the main menu's.
    root.backButton = [&]() -> platform::Control* {
        auto application = running.lock();
        return application ? BackKey::button(*application) : nullptr;
    };
    // Escape closes the frontmost popup first.
    root.closePopup = [&] { return shownIn && running.lock() && PopupEscape::closeFrontmost(*shownIn); };
    // The automation's own query of the client: the user's cards at a card table.
    root.automate = [&](platform::AutomationQueries& queries) {
        queries.add("hand", [&](const std::string&, const platform::AutomationQueries::Describe& describe) {
            auto application = running.lock();
            if (!application)
                return nlohmann::json{{"error", "the client is not running"}};
            return HandAutomation::cardsInHand(*application->navigation(), describe);
        });
        // A square of the board table on top: "square COLUMN ROW", from the top left as shown.
        queries.add("square", [&](const std::string& argument, const platform::AutomationQueries::Describe& describe) {
            auto application = running.lock();
            if (!application)
                return nlohmann::json{{"error", "the client is not running"}};
            int column = 0;
            int row = 0;
            const char* end = argument.data() + argument.size();
            auto read = std::from_chars(argument.data(), end, column);
            if (read.ec == std::errc() && read.ptr != end && *read.ptr == ' ')
                read = std::from_chars(read.ptr + 1, end, row);
            else
                read.ec = std::errc::invalid_argument;
            if (read.ec != std::errc() || read.ptr != end)
                return nlohmann::json{{"error", "square COLUMN ROW"}};
            return BoardAutomation::square(*application->navigation(), column, row, describe);
        });
    };
    try {
        return platform::DesktopLaunch(arguments).run(root);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vuro-online: %s\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Before any thread starts: the end signals go to the thread that waits for them.
    platform::EndSignalWaiter::blockEndSignals();
    const auto arguments = platform::DesktopLaunch::parse({argv + 1, argv + argc});
    if (arguments.error) {
        std::fprintf(stderr, "vuro-online: %s\n%s\n", arguments.error->c_str(), platform::DesktopLaunch::usage().c_str());
        return 2;
    }
    if (arguments.help) {
        std::fputs(platform::DesktopLaunch::help().c_str(), stdout);
        return 0;
    }
    if (arguments.configDirectory)
        platform::UserDefaults::setStandardDirectory(*arguments.configDirectory);
    std::printf("vuro-online %s\nResources: %s\n", VURO_VERSION, platform::ResourceDirectory::describe().c_str());
    std::fflush(stdout);
    const int status = arguments.window ? runInWindow(arguments) : runHeadless();
    // The settings written in the background (the mailbox) reach the disk
    // before the program ends, and not from a static object's destructor.
    platform::UserDefaults::standardUserDefaults().synchronize();
    return status;
}
