#pragma once

#include "Scenario.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AutomationClient;
class WireFields;
class ClientProcess;
class XInput;

namespace testing_support {
class FakeGameServer;
class HttpTestServer;
class TemporaryDirectory;
} // namespace testing_support

namespace transport {
class Message;
}

// Plays scenarios against the client program: for each, a fresh client process
// (its own settings folder, resources whose configuration points at the fake
// servers here) in the X display of $DISPLAY, the fake game server and web
// server in this process, and the steps one by one (README.md lists them).
class ScenarioRunner {
public:
    struct Options {
        std::filesystem::path client;
        bool tablet = false;
        // Where the screenshots go: <shots>/<scenario>-<name>-<phone|tablet>.png
        std::filesystem::path shots;
        // Every wait gives up after this long.
        double timeout = 20;
        // A client built with sanitizers, which spend several times the
        // processor time of the optimised one: bounds on it are not checked.
        bool sanitized = false;
    };

    explicit ScenarioRunner(Options options);
    ~ScenarioRunner();

    // Runs one scenario; true when every step passed and the client ended well
    // with no sanitizer report. Says what failed, and where, on stderr.
    bool run(const Scenario& scenario);

private:
    struct Run;

    void start(const Scenario& scenario);
    // Starts the client on the run's settings and waits for its socket and window.
    void launch();
    void finish();
    void perform(const Scenario::Step& step);
    void tap(const std::vector<std::string>& words, std::size_t at);
    void drag(const std::vector<std::string>& words);
    void expect(const std::vector<std::string>& words);
    // Where a target (outlet NAME | text T | card N | at X Y) is to be touched,
    // once it can be; `next` is the index after the target's words.
    std::pair<double, double> pointOf(const std::vector<std::string>& words, std::size_t at, std::size_t& next);
    // The size in pixels of the view the last target named (none for `at`).
    std::pair<double, double> m_targetSize;
    // What the client last said of the view the last target named (none for `at`).
    nlohmann::json m_targetAnswer;
    // Notes where a step touched the window (`where`) and what the client said of the target then.
    void noteTouch(const std::string& where);
    nlohmann::json waitFor(const std::string& request, const std::function<bool(const nlohmann::json&)>& done,
        const std::string& what);
    nlohmann::json ask(const std::string& request);
    // The first request `command` whose payload starts with `fields`, in arrival order.
    transport::Message takeRequest(int command, const WireFields& fields);
    void expectNoRequest(int command, const WireFields& fields);
    // Fails when the connection carried more than `most` requests `command` with these fields.
    void expectAtMost(int most, int command, const WireFields& fields);
    // How long the client must send nothing before the requests it sent count as all there.
    static constexpr double kQuietSeconds = 0.5;
    void screenshot(const std::string& name);
    // Lets `seconds` pass untouched and prints the processor time the client
    // used in them, as a percentage of one core, how often its main thread woke
    // and the frames it drew; fails when it drew more than `mostFrames`.
    void measure(const std::string& name, double seconds, std::optional<int> mostFrames);
    // Taps `target` `count` times, kTapSpacingSeconds apart, and prints the
    // processor time each tap cost the client (all its threads): what it used
    // while tapped less what it used, for as long, untouched just before.
    // Fails when a tap cost more than `mostMilliseconds`.
    void measureTaps(const std::string& name, int count, const std::vector<std::string>& target,
        std::optional<double> mostMilliseconds);
    // Time enough for a tap to be handled and its frames drawn before the next.
    static constexpr double kTapSpacingSeconds = 0.3;
    // The frames the client has drawn since it started; nothing when it cannot say.
    std::optional<double> framesDrawn();
    void checkAlive();
    // A step after which the client is meant to have ended.
    static bool endsTheClient(const Scenario::Step& step);
    std::string shotPath(const std::string& name) const;

    Options m_options;
    std::unique_ptr<Run> m_run;
};
