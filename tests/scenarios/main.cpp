// Plays scenarios against the client program under a virtual X server with real
// X input (see README.md):
//
//   scenario_runner --client PATH [--phone | --tablet] [--shots FOLDER] [--timeout SECONDS]
//                   [--own-display] [--sanitized] SCENARIO...
//
// --own-display starts an Xvfb of its own (else $DISPLAY is used). --sanitized
// says the client was built with sanitizers: the processor time bounds of the
// steps, set for an optimised client, are not checked (their figures are still
// printed). Without
// --shots the pictures go to gallery/scenarios in the build folder the runner
// was built in, wherever it is started from. Exits 0 when every scenario passed.
#include "Scenario.h"
#include "ScenarioRunner.h"
#include "VirtualDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ScenarioRunner::Options options;
    options.shots = VURO_SCENARIO_SHOTS;
    bool ownDisplay = false;
    std::vector<std::string> files;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        if (a == "--client" && hasNext)
            options.client = arguments[++i];
        else if (a == "--phone" || a == "--tablet")
            options.tablet = a == "--tablet";
        else if (a == "--shots" && hasNext)
            options.shots = arguments[++i];
        else if (a == "--timeout" && hasNext)
            options.timeout = std::atof(arguments[++i].c_str());
        else if (a == "--own-display")
            ownDisplay = true;
        else if (a == "--sanitized")
            options.sanitized = true;
        else if (!a.starts_with("--"))
            files.push_back(a);
        else {
            std::cerr << "scenario_runner: unknown option " << a << "\n";
            return 2;
        }
    }
    if (options.client.empty() || files.empty() || options.timeout <= 0) {
        std::cerr << "usage: scenario_runner --client PATH [--phone | --tablet] [--shots FOLDER] [--timeout SECONDS] "
                     "[--own-display] [--sanitized] SCENARIO...\n";
        return 2;
    }
    // A client that closes its end while a request is written must not end the runner.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        std::unique_ptr<VirtualDisplay> display;
        if (ownDisplay) {
            display = std::make_unique<VirtualDisplay>(1280, 1024);
            ::setenv("DISPLAY", display->name().c_str(), 1);
        }
        const auto began = std::chrono::steady_clock::now();
        ScenarioRunner runner(options);
        int failed = 0;
        for (const auto& file : files) {
            if (!runner.run(Scenario::load(file)))
                ++failed;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::cout << files.size() - static_cast<std::size_t>(failed) << " of " << files.size() << " scenarios passed ("
                  << (options.tablet ? "tablet" : "phone") << ", " << static_cast<int>(seconds + 0.5) << " s)" << std::endl;
        return failed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "scenario_runner: " << error.what() << "\n";
        return 2;
    }
}
