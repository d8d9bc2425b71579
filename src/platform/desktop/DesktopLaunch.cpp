/*
 * Turns the command line into an Arguments value and runs one window session from it. parse()
 * stops at the first argument it cannot follow and leaves a message in `error`; run() picks the
 * device, builds the window and its display, and stays in the display's loop until that ends. The
 * settings supply the device and the window's place where the command line leaves them open. Later
 * objects in run() hold references to earlier ones, so the order in which they are declared and
 * reset matters.
 */
#include "platform/desktop/DesktopLaunch.h"

#include "platform/desktop/AutomationQueries.h"
#include "platform/desktop/AutomationServer.h"
#include "platform/desktop/EndSignalWaiter.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

namespace platform {

namespace {

// Reads the whole text as one finite number, or gives nothing: "1.5" gives 1.5, while "", "2x" and
// " 2" are refused. from_chars also accepts "inf" and "nan", hence isfinite(): a nan is neither
// below nor above a limit and would pass the callers' range checks.
std::optional<double> number(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string DesktopLaunch::usage()
{
    return "usage: vuro-online [--config-dir FOLDER] [--window] [--phone | --tablet] [--scale N] "
           "[--screenshot FILE [SECONDS]] [--help]";
}

std::string DesktopLaunch::help()
{
    // The ranges and defaults in this text are written by hand. parse() and DisplayOptions hold
    // the ones that take effect, so both places have to change together.
    return usage() + "\n"
        "\n"
        "  --config-dir FOLDER  where the settings are kept (default $XDG_CONFIG_HOME/vuro-online,\n"
        "                       else ~/.config/vuro-online)\n"
        "  --window             open a window; without it the client runs without one until\n"
        "                       SIGINT or SIGTERM\n"
        "  --phone, --tablet    show the 480 x 320 phone or the 1024 x 768 tablet screen\n"
        "                       (default: the deviceIdiom setting)\n"
        "  --scale N            window size as N times the screen, N from 0.25 to 4 (default 1)\n"
        "  --screenshot FILE [SECONDS]\n"
        "                       open the window, write a PNG of it to FILE (a BMP when FILE ends in\n"
        "                       .bmp) after the first frame\n"
        "                       (or after SECONDS, from 0 to 3600) and end\n"
        "  --help, -h           show this and end\n"
        "\n"
        "VURO_RESOURCES names the resources folder (texts, layouts, pictures, sounds); without it\n"
        "the \"resources\" folder beside the program or one level up is used, then an installed\n"
        "../share/vuro-online, else the source tree's.\n"
        "\n"
        "Keys: Tab and Shift-Tab move between a form's fields, Return submits it, Escape closes\n"
        "the message or popup on top or goes back, Ctrl+Q quits. Without --scale or --screenshot\n"
        "the window opens where it was left, at the size it was given.\n";
}

DesktopLaunch::Arguments DesktopLaunch::parse(const std::vector<std::string>& arguments)
{
    Arguments parsed;
    // The first error ends the loop, so a later one cannot replace its message. --help leaves at
    // once as well, so a result has either help or an error, not both; options before it keep
    // their effect and those after it are not read.
    for (std::size_t i = 0; i < arguments.size() && !parsed.error; ++i) {
        const std::string& a = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        if (a == "--help" || a == "-h") {
            parsed.help = true;
            break;
        } else if (a == "--config-dir") {
            if (!hasNext)
                parsed.error = "--config-dir needs a folder";
            else
                parsed.configDirectory = arguments[++i];
        } else if (a == "--window") {
            parsed.window = true;
        } else if (a == "--phone" || a == "--tablet") {
            // --phone stores false rather than leaving this unset, so run() can tell it from
            // neither option being given. When both are given, the last one wins.
            parsed.tablet = a == "--tablet";
        } else if (a == "--scale") {
            // Stepping i over the value keeps the loop from reading it as an option. A missing
            // value and an unreadable one both end as nullopt and share one message.
            const auto scale = hasNext ? number(arguments[++i]) : std::nullopt;
            if (!scale || *scale < 0.25 || *scale > 4)
                parsed.error = "--scale needs a number from 0.25 to 4";
            else
                parsed.display.initialScale = *scale;
            parsed.scaled = true;
        } else if (a == "--screenshot") {
            if (!hasNext || arguments[i + 1].empty() || arguments[i + 1].starts_with("--")) {
                parsed.error = "--screenshot needs a file name";
                break;
            }
            parsed.window = true;
            parsed.display.screenshotPath = arguments[++i];
            // The seconds are optional: the next argument is taken as them unless it starts with
            // "--". For `--screenshot a.png 2.5 --phone`, i ends on "2.5", the delay becomes 2.5,
            // and --phone is read in the next round.
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                const auto seconds = number(arguments[++i]);
                if (!seconds || *seconds < 0 || *seconds > 3600)
                    parsed.error = "--screenshot takes a number of seconds from 0 to 3600";
                else
                    parsed.display.screenshotDelay = *seconds;
            }
        } else {
            parsed.error = "unknown option " + a;
        }
    }
    return parsed;
}

// Returns what the display's loop returned. It does not look at `help`, `error`, `window` or
// `configDirectory`; acting on those is left to the caller, before this call.
int DesktopLaunch::run(const Root& root)
{
    UserDefaults& settings = UserDefaults::standardUserDefaults();
    if (m_arguments.tablet)
        Device::setIdiom(*m_arguments.tablet ? Device::Idiom::Pad : Device::Idiom::Phone);
    else
        Device::loadIdiom(settings);
    RunLoop::main();
    // Touch delivery takes shared ownership of the window while it runs, so the
    // window must be owned by a shared pointer, as every view is.
    const auto window = std::make_shared<Window>(Device::screenSize());
    window->setBackgroundColor(Color::black());
    window->makeKeyAndVisible();
    // Declared after the window, so it is released before the window on return.
    const std::shared_ptr<void> shown = root.show ? root.show(*window) : nullptr;
    DisplayOptions options = m_arguments.display;
    // A run with --scale or --screenshot neither loads the stored placement nor overwrites it at
    // the end.
    const bool keepsPlacement = !m_arguments.scaled && !options.screenshotPath;
    if (keepsPlacement)
        options.placement = WindowPlacement::load(settings, window->bounds().size);
    SdlDisplay display(*window, std::move(options));
    if (root.backButton)
        display.setBackButton(root.backButton);
    if (root.closePopup)
        display.setPopupCloser(root.closePopup);
    // Both go before the display they ask.
    std::unique_ptr<AutomationQueries> queries;
    // Declared after the queries because its handler holds a reference to them: locals are
    // destroyed in reverse order, so the server goes first.
    std::unique_ptr<AutomationServer> automation;
    const char* socketPath = std::getenv(kAutomationVariable);
    // An empty variable counts as unset, and there is no automation when the window could not be
    // opened.
    if (socketPath && *socketPath && display.isOpen()) {
        queries = std::make_unique<AutomationQueries>(*window, [&display](const Rect& points) { return display.toWindowUnits(points); });
        if (root.automate)
            root.automate(*queries);
        // How many frames the window has drawn: what an idle screen costs.
        queries->add("frames", [&display](const std::string&, const AutomationQueries::Describe&) {
            return nlohmann::json{{"frames", display.framesDrawn()}};
        });
        automation = std::make_unique<AutomationServer>(socketPath, [&display, &queries](const std::string& request, AutomationServer::Answer answer) {
            // A picture is answered later, from the capture's callback, so `answer` is copied into
            // it and the handler returns at once. "shot /tmp/a.png" passes on "/tmp/a.png", the
            // text after the five characters of "shot ".
            if (request.starts_with("shot ")) {
                display.captureNextFrame(request.substr(5), [answer](bool written) {
                    answer(written ? std::string(R"({"written":true})") : AutomationServer::errorLine("the picture was not written"));
                });
                return;
            }
            try {
                // An indent of -1 keeps the reply on one line. The replace handler swaps bytes
                // that are not valid UTF-8 for a replacement character, where dump() would
                // otherwise throw.
                answer(queries->answer(request).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            } catch (const std::exception& error) {
                answer(AutomationServer::errorLine(error.what()));
            }
        });
    }
    std::unique_ptr<EndSignalWaiter> ending;
    if (display.isOpen())
        ending = std::make_unique<EndSignalWaiter>([&display] { display.quitFromAnyThread(); });
    const int status = display.run();
    // Resetting the waiter joins its thread, so no signal can call into the display from here on.
    // The server follows, and only then is the placement read, while the display still exists.
    ending.reset();
    automation.reset();
    if (keepsPlacement) {
        if (const auto placement = display.placement())
            placement->save(settings);
    }
    return status;
}

} // namespace platform
