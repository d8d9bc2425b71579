/*
 * Plays a scenario against a real client process, with fake game and web servers on one side and X
 * input and the automation socket on the other. run() builds a Run with start(), hands each step
 * to perform() and reports the outcome. waitFor() repeats a question to the client until the
 * answer suits or the time is up; takeRequest() does the like for requests the server has
 * received. A step fails by throwing, and run() catches it. m_run holds the state of the current
 * scenario and is reset at its end, so the step methods work only inside run().
 */
#include "ScenarioRunner.h"

#include "AutomationClient.h"
#include "ClientProcess.h"
#include "WireFields.h"
#include "XInput.h"

#include "support/FakeGameServer.h"
#include "support/HttpTestServer.h"
#include "support/TemporaryDirectory.h"
#include "transport/Message.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A step that did not pass, with why.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Clock = std::chrono::steady_clock;

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "2s" ends early and is refused, as is an empty text. The failure uses "what" to name the word's
// part in the step.
double number(const std::string& text, const std::string& what)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw StepFailed(what + " must be a number, not \"" + text + "\"");
    return value;
}

// As number(), for int: "1.5" stops at the point and is refused, and a value too large for int
// comes back as an error and is not wrapped round.
int integer(const std::string& text, const std::string& what)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw StepFailed(what + " must be a whole number, not \"" + text + "\"");
    return value;
}

// Gives the word at a place or fails the step with what was missing there. The result refers into
// the vector, so it lives only as long as that does.
const std::string& word(const std::vector<std::string>& words, std::size_t at, const std::string& what)
{
    if (at >= words.size())
        throw StepFailed("missing " + what);
    return words[at];
}

// A view counts as there when it is found and visible. The view entry is read only once found is
// true, and a missing found or visible counts as no.
bool isViewThere(const nlohmann::json& answer)
{
    return answer.value("found", false) && answer["view"].value("visible", false);
}

// The defaults lean towards no: an answer that leaves out enabled, hittable or moving is not taken
// as ready for a tap.
bool isTappable(const nlohmann::json& answer)
{
    if (!isViewThere(answer))
        return false;
    const auto& view = answer["view"];
    return view.value("enabled", false) && view.value("hittable", false) && !view.value("moving", true);
}

// Rounded to whole numbers for the messages; the touches themselves keep the unrounded point.
std::string windowPoint(double x, double y)
{
    return std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
}

std::string lastLines(const fs::path& file, std::size_t count)
{
    std::ifstream in(file);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > count)
            lines.pop_front();
    }
    std::string text;
    for (const auto& line : lines)
        text += "    | " + line + "\n";
    return text;
}

// Lines of the client's output that a sanitizer wrote.
std::vector<std::string> sanitizerReports(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) {
        // One condition covers the four marks, so a line is added once even if it holds several.
        if (line.find("ERROR: AddressSanitizer") != std::string::npos || line.find("ERROR: LeakSanitizer") != std::string::npos
            || line.find("runtime error:") != std::string::npos || line.find("WARNING: ThreadSanitizer") != std::string::npos)
            found.push_back(line);
    }
    return found;
}

// A resource folder like the client's own whose configuration points at `values`.
void makeResources(const fs::path& shipped, const fs::path& folder, const nlohmann::json& values)
{
    // Links stand for the shipped files, so nothing but the configuration is written anew. The
    // config folder is a real one because a single file in it has to differ; its other files are
    // linked one by one.
    fs::create_directories(folder / "config");
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "config")
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(shipped / "config")) {
        if (entry.path().filename() != "VuroOnlineConfig.json")
            fs::create_symlink(entry.path(), folder / "config" / entry.path().filename());
    }
    std::ifstream in(shipped / "config" / "VuroOnlineConfig.json");
    auto config = nlohmann::json::parse(in);
    // Entries in "values" replace those of the same name; the rest of the shipped configuration
    // stays.
    config.update(values);
    std::ofstream(folder / "config" / "VuroOnlineConfig.json") << config.dump(2);
}

fs::path shippedResources(const fs::path& client)
{
    // A folder named in the environment wins and is used as it is, without a look for the
    // configuration in it.
    if (const char* named = std::getenv("VURO_RESOURCES"))
        return named;
    // The source tree's, found from the build folder (build/<preset>/vuro-online).
    for (fs::path folder = fs::absolute(client).parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        // For a client at /src/build/debug/vuro-online this looks in /src/build/debug, /src/build
        // and then /src, and stops at the first folder that has the configuration.
        if (fs::exists(folder / "resources" / "config" / "VuroOnlineConfig.json"))
            return folder / "resources";
    }
    throw std::runtime_error("no resources folder found; set VURO_RESOURCES");
}

} // namespace

// What one scenario needs, made new for each. Members are destroyed from last to first, so their
// order matters: the client is ended before the servers go, the chatter threads are stopped and
// joined while the server they refer to still exists, and the folder with the logs and the socket
// outlasts them all.
struct ScenarioRunner::Run {
    std::string scenario;
    testing_support::TemporaryDirectory folder;
    testing_support::FakeGameServer server;
    // The server's steady talk of `send every`, one thread each; goes before the server.
    std::vector<std::jthread> chatter;
    testing_support::HttpTestServer http;
    std::unique_ptr<ClientProcess> client;
    // What each launch of the client gets, and how many there were.
    std::map<std::string, std::string> environment;
    // Numbers the log files, so a restart does not overwrite the log of the launch before.
    int launches = 0;
    AutomationClient automation;
    std::unique_ptr<XInput> input;
    // Requests read from the server and not yet expected by a step, oldest first.
    std::deque<transport::Message> unclaimed;
    // Every request of the current connection, expected or not, in arrival order.
    std::vector<transport::Message> received;
    // The path of the newest picture a step has had written; empty while there is none, and then
    // left out of the failure report.
    std::string lastShot;
    // The last tap or drag: where it went, when, and what the client said of its
    // target just before. A step that waits on a tap's effect fails later than
    // the tap; this tells whether the tap went where the target was.
    std::string lastTouch;
    Clock::time_point lastTouchAt;
};

ScenarioRunner::ScenarioRunner(Options options) : m_options(std::move(options)) { }

// Defaulted here, below the definition of Run, because deleting the Run behind the pointer needs
// the complete type.
ScenarioRunner::~ScenarioRunner() = default;

// Scenario, name and form together keep pictures apart: scenario "login" with the name "start"
// gives login-start-phone.png, or login-start-tablet.png for a tablet.
std::string ScenarioRunner::shotPath(const std::string& name) const
{
    return (m_options.shots / (m_run->scenario + "-" + name + (m_options.tablet ? "-tablet.png" : "-phone.png"))).string();
}

void ScenarioRunner::start(const Scenario& scenario)
{
    m_run = std::make_unique<Run>();
    m_run->scenario = scenario.name();
    auto& run = *m_run;
    run.http.respond("/probe.txt", 200, "ok");
    run.http.respond("/servers.txt", 200, "Test|" + run.server.host() + ":" + std::to_string(run.server.port()));
    for (const char* page : {"/event.html", "/term.html", "/guide.html"})
        run.http.respond(page, 200, "<html><body><p>Vuro Online</p></body></html>");
    const fs::path resources = run.folder / "resources";
    makeResources(shippedResources(m_options.client), resources,
        {{"Server", run.server.host()}, {"Port", run.server.port()}, {"LinkServer", run.http.url("/servers.txt")},
            {"LinkEvent", run.http.url("/event.html")}, {"LinkTerm", run.http.url("/term.html")},
            {"LinkGuide", run.http.url("/guide.html")}, {"InternetProbe", run.http.url("/probe.txt")}});
    // The desktop's browser opener is a stand-in that notes the address, so a
    // tile that opens a page behaves the same on every machine and starts no browser.
    const fs::path tools = run.folder / "bin";
    fs::create_directories(tools);
    {
        // The inner block closes the script, so it is complete on disk before it can be run.
        std::ofstream opener(tools / "xdg-open");
        opener << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << (run.folder / "opened.txt").string() << "\"\n";
    }
    fs::permissions(tools / "xdg-open", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const char* path = std::getenv("PATH");
    const fs::path socket = run.folder / "automation.sock";
    run.environment = {
        {"PATH", tools.string() + ":" + (path ? path : "/usr/bin:/bin")},
        {"VURO_AUTOMATION", socket.string()},
        {"VURO_RESOURCES", resources.string()},
        // No desktop session here: the client keeps this run's passwords in memory.
        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        {"SDL_AUDIODRIVER", "dummy"},
    };
    // One settings folder for all launches of the scenario: what the client saves there is still
    // in place after a restart.
    fs::create_directories(run.folder / "settings");
    launch();
}

// Starts the client and returns once it can be driven: its socket has accepted a connection and
// its window is found. A restart comes through here again, so whatever belongs to one process is
// made anew, while servers, settings and environment are kept.
void ScenarioRunner::launch()
{
    auto& run = *m_run;
    const fs::path socket = run.environment.at("VURO_AUTOMATION");
    // A client that ended leaves no socket behind; one killed might.
    std::error_code ignored;
    fs::remove(socket, ignored);
    ++run.launches;
    const std::string log = run.launches == 1 ? "client.log" : "client-" + std::to_string(run.launches) + ".log";
    run.client = std::make_unique<ClientProcess>(m_options.client,
        std::vector<std::string>{"--window", m_options.tablet ? "--tablet" : "--phone", "--config-dir", (run.folder / "settings").string()},
        run.environment, run.folder / log);
    // Starting gets three times the usual time, but a client that has ended is not waited for. The
    // same isRunning() call records its status, which howItEnded() then puts in the message.
    if (!run.automation.connect(socket, m_options.timeout * 3, [&] { return run.client->isRunning(); }))
        throw StepFailed("the client did not answer at its automation socket (" + run.client->howItEnded() + ")");
    // The window may appear some time after the socket answers, so it is looked for by process id
    // until the deadline.
    run.input = std::make_unique<XInput>();
    const auto deadline = Clock::now() + std::chrono::duration<double>(m_options.timeout);
    while (!run.input->findWindowOf(run.client->pid())) {
        if (Clock::now() > deadline)
            throw StepFailed("the client's window did not appear");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Returns true only when the steps passed, the client ended with status 0 and no sanitizer line is
// in its last output. The Run is destroyed on both paths out, which also kills a client that still
// runs.
bool ScenarioRunner::run(const Scenario& scenario)
{
    const auto began = Clock::now();
    std::string failure;
    // Null while no step is to blame: during start(), and again after the last step, so a failure
    // at either end is reported without a place in the file.
    const Scenario::Step* failedStep = nullptr;
    try {
        start(scenario);
        for (const auto& step : scenario.steps()) {
            failedStep = &step;
            perform(step);
            // checkAlive() would fail a step whose very purpose is that the client ends.
            if (!endsTheClient(step))
                checkAlive();
        }
        failedStep = nullptr;
        // A scenario may have ended the client itself; then the signal is left out and only the
        // way it ended is judged.
        if (m_run->client->isRunning() && !m_run->client->terminate(m_options.timeout))
            throw StepFailed("the client did not end on SIGTERM at the scenario's end");
        if (!m_run->client->endedWell())
            throw StepFailed("the client ended with " + m_run->client->howItEnded());
    } catch (const std::exception& error) {
        // Catches more than StepFailed: a JSON answer of an unexpected shape or a folder that
        // could not be made also ends up as this text.
        failure = error.what();
    }
    // Either may be missing when start() failed early. On the good path the client has ended by
    // now, which matters because leaks are reported as a process exits.
    if (m_run && m_run->client) {
        const auto reports = sanitizerReports(m_run->client->output());
        // An earlier failure keeps its own message; a report alone is enough to fail an otherwise
        // good run.
        if (failure.empty() && !reports.empty())
            failure = "the sanitizers reported: " + reports.front();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    if (failure.empty()) {
        std::cout << "PASS " << scenario.name() << " (" << static_cast<int>(seconds + 0.5) << " s)" << std::endl;
        m_run.reset();
        return true;
    }
    std::cerr << "FAIL " << scenario.name() << (m_options.tablet ? " (tablet)" : " (phone)");
    if (failedStep)
        std::cerr << " at " << failedStep->where() << ": " << failedStep->source;
    std::cerr << "\n  " << failure << "\n";
    if (m_run && m_run->client) {
        if (m_run->client->isRunning()) {
            const std::string shot = shotPath("failed");
            // Asked straight through the socket and not through ask(): that one throws, and
            // nothing here would catch it.
            if (m_run->automation.ask("shot " + shot, 10).value("written", false))
                std::cerr << "  screenshot at the failure: " << shot << "\n";
        }
        if (!m_run->lastShot.empty())
            std::cerr << "  last screenshot of the scenario: " << m_run->lastShot << "\n";
        if (!m_run->lastTouch.empty())
            std::cerr << "  the last touch, " << static_cast<int>(std::chrono::duration<double>(Clock::now() - m_run->lastTouchAt).count() + 0.5)
                      << " s before the failure: " << m_run->lastTouch << "\n";
        std::cerr << "  the client (" << m_run->client->howItEnded() << ") wrote last:\n"
                  << lastLines(m_run->client->output(), 150);
    }
    std::cerr.flush();
    m_run.reset();
    return false;
}

// The steps after which a missing client is right: "terminate" and "expect end". A restart is not
// one of them, as it leaves a new client running.
bool ScenarioRunner::endsTheClient(const Scenario::Step& step)
{
    const auto& words = step.words;
    return words.front() == "terminate" || (words.size() > 1 && words[0] == "expect" && words[1] == "end");
}

// Called between waits as well as between steps, so that a crash is reported soon and with its
// status, not as a timeout later on.
void ScenarioRunner::checkAlive()
{
    if (!m_run->client->isRunning())
        throw StepFailed("the client ended (" + m_run->client->howItEnded() + ")");
}

// An error from the socket may be only the sign of a client that has ended, so that is checked
// first and gives the better message.
nlohmann::json ScenarioRunner::ask(const std::string& request)
{
    auto answer = m_run->automation.ask(request);
    if (answer.contains("error")) {
        checkAlive();
        throw StepFailed("the client could not answer \"" + request + "\": " + answer["error"].get<std::string>());
    }
    return answer;
}

// Asks again every 50 ms until "done" accepts the answer, and returns that answer. "done" sees the
// answers in turn, so it may remember the last one, as the checks for a target standing still do.
// The clock is looked at only after an answer, so there is at least one try.
nlohmann::json ScenarioRunner::waitFor(
    const std::string& request, const std::function<bool(const nlohmann::json&)>& done, const std::string& what)
{
    const auto deadline = Clock::now() + std::chrono::duration<double>(m_options.timeout);
    for (;;) {
        checkAlive();
        auto answer = ask(request);
        if (done(answer))
            return answer;
        // The replace handler keeps dump() from throwing on text that is not valid UTF-8, which
        // would hide the timeout.
        if (Clock::now() > deadline)
            throw StepFailed("timed out after " + std::to_string(static_cast<int>(m_options.timeout)) + " s waiting for "
                + what + "; last answer: " + answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void ScenarioRunner::screenshot(const std::string& name)
{
    fs::create_directories(m_options.shots);
    // What a person would look at: the screen once it has stopped moving, or
    // after a few seconds of a screen that never does (a blinking button).
    const auto settled = Clock::now() + std::chrono::seconds(3);
    while (ask("screen").value("moving", false) && Clock::now() < settled)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string path = shotPath(name);
    // One more try: under load the frame that carries the picture can miss the
    // client's own time for an answer.
    auto answer = m_run->automation.ask("shot " + path);
    // The first question went straight to the socket, since ask() would have thrown on an error
    // and left no second try. A client that has ended is told apart before that try.
    if (!answer.value("written", false)) {
        checkAlive();
        answer = m_run->automation.ask("shot " + path);
    }
    if (!answer.value("written", false))
        throw StepFailed("the screenshot " + path + " was not written; the client answered "
            + answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    m_run->lastShot = path;
}

// Finds the point in the window that a target names, waiting until it can be touched. "at" is the
// place of the target's first word, and "next" is set to the place after its last, which callers
// compare with the end of the step. As a side result m_targetSize and m_targetAnswer describe this
// target, for drag() and noteTouch(), until the next call.
std::pair<double, double> ScenarioRunner::pointOf(const std::vector<std::string>& words, std::size_t at, std::size_t& next)
{
    const std::string& kind = word(words, at, "a target (outlet, action, text, card, square or at)");
    // Cleared first, because a target given as "at X Y" sets neither: it must not inherit the size
    // or the answer of an earlier one.
    m_targetSize = {0, 0};
    m_targetAnswer = nullptr;
    // A frame is x, y, width, height: 100, 40, 60, 20 has its centre at 130, 50.
    const auto centre = [this](const nlohmann::json& view) {
        const auto& f = view["frame"];
        m_targetSize = {f[2].get<double>(), f[3].get<double>()};
        return std::pair{f[0].get<double>() + f[2].get<double>() / 2, f[1].get<double>() + f[3].get<double>() / 2};
    };
    if (kind == "outlet" || kind == "text" || kind == "action") {
        const std::string& name = word(words, at + 1, "the " + kind);
        next = at + 2;
        // Shown, enabled, uncovered, and standing still between two looks.
        nlohmann::json frameBefore;
        const auto answer = waitFor(kind + " " + name, [&](const nlohmann::json& a) {
            if (!isTappable(a))
                return false;
            // Stores the new frame and compares it with the one before. The first look compares
            // with null and fails, so a target is accepted on the second look at the earliest.
            return std::exchange(frameBefore, a["view"]["frame"]) == a["view"]["frame"];
        }, kind + " \"" + name + "\" to be shown, enabled, uncovered and still");
        m_targetAnswer = answer["view"];
        return centre(answer["view"]);
    }
    if (kind == "card") {
        const int index = integer(word(words, at + 1, "the card's place in the hand"), "a card's place");
        next = at + 2;
        // Dealt: in the hand, shown, and standing still between two looks (a card
        // still flying in from the deck is not where its frame says).
        nlohmann::json frameBefore;
        const auto answer = waitFor("hand", [&](const nlohmann::json& hand) {
            // Places count from 0, and the range is checked in each look because the hand may
            // still be filling.
            if (index < 0 || static_cast<int>(hand["cards"].size()) <= index)
                return false;
            const auto& view = hand["cards"][static_cast<std::size_t>(index)]["view"];
            if (!view.value("visible", false) || view.value("moving", true))
                return false;
            return std::exchange(frameBefore, view["frame"]) == view["frame"];
        }, "a card at place " + std::to_string(index) + " in the hand, dealt and still");
        const auto& cards = answer["cards"];
        m_targetAnswer = cards[static_cast<std::size_t>(index)]["view"];
        const auto& frame = cards[static_cast<std::size_t>(index)]["view"]["frame"];
        const double x = frame[0].get<double>(), y = frame[1].get<double>();
        double width = frame[2].get<double>();
        // Cards overlap: the part of this card shown is up to where the next one begins.
        if (static_cast<std::size_t>(index) + 1 < cards.size()) {
            const double nextX = cards[static_cast<std::size_t>(index) + 1]["view"]["frame"][0].get<double>();
            // With a card at x 100 that is 60 wide and the next one at 120, 20 are left and the
            // touch goes to x 110. A next card that does not start further right leaves the full
            // width.
            if (nextX > x)
                width = std::min(width, nextX - x);
        }
        // The shown width is stored, so a drag "by" is measured in what can be seen of the card.
        m_targetSize = {width, frame[3].get<double>()};
        // `card N top`: along the card's top edge, a fortieth of its height in.
        if (at + 2 < words.size() && words[at + 2] == "top") {
            next = at + 3;
            // For a card 80 high this is 2 below its top edge.
            return {x + width / 2, y + frame[3].get<double>() / 40};
        }
        return {x + width / 2, y + frame[3].get<double>() / 2};
    }
    if (kind == "square") {
        const int column = integer(word(words, at + 1, "the square's column"), "a column");
        const int row = integer(word(words, at + 2, "the square's row"), "a row");
        next = at + 3;
        const std::string request = "square " + std::to_string(column) + " " + std::to_string(row);
        // On a board that is shown, reachable and standing still between two looks.
        nlohmann::json placeBefore;
        const auto answer = waitFor(request, [&](const nlohmann::json& a) {
            if (!a.contains("table") || !a.value("reachable", false) || !isViewThere(a) || a["view"].value("moving", true))
                return false;
            // Frame and fractions are compared together, so a change in either one counts as
            // movement.
            nlohmann::json place{a["view"]["frame"], a["at"]};
            return std::exchange(placeBefore, place) == place;
        }, request + " of a board table to be shown, reachable and still");
        const auto& f = answer["view"]["frame"];
        m_targetSize = {f[2].get<double>(), f[3].get<double>()};
        m_targetAnswer = answer;
        // The answer gives the square as fractions of the board: 0.25, 0.5 in a frame 20, 100,
        // 320, 320 is the point 100, 260.
        return {f[0].get<double>() + answer["at"][0].get<double>() * f[2].get<double>(),
            f[1].get<double>() + answer["at"][1].get<double>() * f[3].get<double>()};
    }
    if (kind == "at") {
        // Plain window coordinates: nothing is asked of the client and nothing is waited for.
        next = at + 3;
        return {number(word(words, at + 1, "x"), "x"), number(word(words, at + 2, "y"), "y")};
    }
    throw StepFailed("unknown target \"" + kind + "\"");
}

// Words left over are refused before any input is sent, so a mistyped step touches nothing. The
// touch is noted before it is made, so that the report has it even if the input fails.
void ScenarioRunner::tap(const std::vector<std::string>& words, std::size_t at)
{
    std::size_t next = 0;
    const auto [x, y] = pointOf(words, at, next);
    if (next != words.size())
        throw StepFailed("unexpected words after the target");
    noteTouch("a tap at " + windowPoint(x, y));
    m_run->input->tap(x, y);
}

// Keeps the touch for the failure report, with the answer pointOf() stored last. For a drag "to" a
// second target that is the answer about the end point; when the last target was given by
// coordinates there is none.
void ScenarioRunner::noteTouch(const std::string& where)
{
    m_run->lastTouch = where;
    if (!m_targetAnswer.is_null())
        m_run->lastTouch += ", when the client said of its target "
            + m_targetAnswer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    m_run->lastTouchAt = Clock::now();
}

// Both ends are worked out before any input is sent. "to" calls pointOf() a second time, which
// replaces the stored size and answer, while "by" uses the size of the start.
void ScenarioRunner::drag(const std::vector<std::string>& words)
{
    std::size_t next = 0;
    const auto from = pointOf(words, 1, next);
    const std::string& how = word(words, next, "to or by");
    std::pair<double, double> to;
    std::size_t end = 0;
    if (how == "to") {
        to = pointOf(words, next + 1, end);
    } else if (how == "by") {
        // In parts of the target's width and height: the same swipe at any size.
        const auto [width, height] = m_targetSize;
        if (width <= 0 || height <= 0)
            throw StepFailed("drag by needs a target with a size (not at X Y)");
        // From 150, 300 on a target 200 wide, "by -0.5 0" ends at 50, 300.
        to = {from.first + number(word(words, next + 1, "dx"), "dx") * width,
            from.second + number(word(words, next + 2, "dy"), "dy") * height};
        end = next + 3;
    } else {
        throw StepFailed("drag A to B | drag A by DX DY");
    }
    if (end != words.size())
        throw StepFailed("unexpected words after the drag's end");
    noteTouch("a drag from " + windowPoint(from.first, from.second) + " to " + windowPoint(to.first, to.second));
    m_run->input->drag(from.first, from.second, to.first, to.second);
}

// Removes and returns the oldest unclaimed request with this command and matching fields, waiting
// for new ones until the time is up. Requests passed over stay in the list, so steps may claim
// them in an order other than that of arrival.
transport::Message ScenarioRunner::takeRequest(int command, const WireFields& fields)
{
    auto& run = *m_run;
    const auto deadline = Clock::now() + std::chrono::duration<double>(m_options.timeout);
    for (;;) {
        const auto found = std::find_if(run.unclaimed.begin(), run.unclaimed.end(),
            [&](const transport::Message& m) { return m.commandId() == command && !fields.mismatchIn(m.data()); });
        if (found != run.unclaimed.end()) {
            transport::Message request = *found;
            run.unclaimed.erase(found);
            return request;
        }
        checkAlive();
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0) {
            // The report lists what is still unclaimed. A request with the right command is there
            // only because a field differed, so mismatchIn() has a text to give.
            std::string seen;
            for (const auto& m : run.unclaimed) {
                seen += " " + std::to_string(m.commandId());
                if (m.commandId() == command)
                    seen += " (" + *fields.mismatchIn(m.data()) + "; payload " + WireFields::hex(m.data()) + ")";
            }
            throw StepFailed("timed out after " + std::to_string(static_cast<int>(m_options.timeout)) + " s waiting for request "
                + std::to_string(command) + " with the fields given; requests not yet expected:" + (seen.empty() ? " none" : seen));
        }
        // Waits in slices of at most half a second, so checkAlive() gets its turn. Each request
        // goes to both lists: "unclaimed" shrinks as steps take from it, while "received" keeps
        // its copy for counting. The copy has to come before the move.
        if (auto request = run.server.nextRequest(std::min(left, 0.5))) {
            run.received.push_back(*request);
            run.unclaimed.push_back(std::move(*request));
        }
    }
}

// Requests arrive in the order the client sent them: once a later request has
// been taken, every request sent before it is among those received.
void ScenarioRunner::expectNoRequest(int command, const WireFields& fields)
{
    auto& run = *m_run;
    while (auto request = run.server.nextRequest(0)) {
        run.received.push_back(*request);
        run.unclaimed.push_back(std::move(*request));
    }
    // A request claimed by an earlier step no longer counts here.
    for (const auto& m : run.unclaimed) {
        if (m.commandId() == command && !fields.mismatchIn(m.data()))
            throw StepFailed("request " + std::to_string(command) + " was sent (payload " + WireFields::hex(m.data()) + ")");
    }
}

// Counts in "received", so requests already claimed by other steps count too. The count reaches
// back to the last "wait client" step, which empties that list.
void ScenarioRunner::expectAtMost(int most, int command, const WireFields& fields)
{
    auto& run = *m_run;
    // What the client sent until it has been quiet for a moment.
    while (auto request = run.server.nextRequest(kQuietSeconds)) {
        run.received.push_back(*request);
        run.unclaimed.push_back(std::move(*request));
    }
    checkAlive();
    const auto count = std::count_if(run.received.begin(), run.received.end(),
        [&](const transport::Message& m) { return m.commandId() == command && !fields.mismatchIn(m.data()); });
    if (count > most)
        throw StepFailed(std::to_string(count) + " requests " + std::to_string(command)
            + " with the fields given on this connection, expected at most " + std::to_string(most));
}

// Each branch checks one kind of expectation, chosen by the second word. The longer form "outlet A
// by outlet B" is told by its word count and has to stand before the plain "outlet", which would
// otherwise take it. The branches on what is shown wait through waitFor(); those on requests use
// the methods above or look through the lists themselves.
void ScenarioRunner::expect(const std::vector<std::string>& words)
{
    const std::string& what = word(words, 1, "what to expect");
    // The words from a place on. A place past the end gives an empty list, which for a request
    // means that no fields were given.
    const auto rest = [&](std::size_t from) { return std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(std::min(from, words.size())), words.end()); };
    if (what == "end") {
        if (words.size() != 4 || words[2] != "within")
            throw StepFailed("expect end within SECONDS");
        const std::string& seconds = words[3];
        // No signal is sent: the client has to end by itself, and with status 0.
        if (!m_run->client->waitForEnd(number(seconds, "the time allowed")))
            throw StepFailed("the client still runs " + seconds + " s later");
        if (!m_run->client->endedWell())
            throw StepFailed("the client ended with " + m_run->client->howItEnded());
    } else if (what == "browser") {
        // The stand-in opener notes each address it is given, one a line.
        const std::string& page = word(words, 2, "the page's path");
        const auto deadline = Clock::now() + std::chrono::duration<double>(m_options.timeout);
        for (;;) {
            // Opened anew for each look, since the file appears only with the first page. A file
            // that is not there reads as having no lines.
            std::ifstream opened(m_run->folder / "opened.txt");
            std::string line;
            while (std::getline(opened, line)) {
                // Compared from the end, because the host and port in front belong to this run's
                // web server: "/guide.html" is enough.
                if (line.size() >= page.size() && line.compare(line.size() - page.size(), page.size(), page) == 0)
                    return;
            }
            if (Clock::now() > deadline)
                throw StepFailed("the browser was not asked for a page ending in " + page);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    } else if (what == "screen") {
        const std::string& name = word(words, 2, "the screen's class");
        waitFor("screen", [&](const nlohmann::json& a) { return a["screen"] == name; }, "screen " + name + " on top");
    } else if (what == "text") {
        const std::string& text = word(words, 2, "the text");
        waitFor("text " + text, isViewThere, "\"" + text + "\" to be shown");
    } else if (what == "no") {
        const std::string& kind = word(words, 2, "text or alert");
        if (kind == "text") {
            const std::string& text = word(words, 3, "the text");
            // A view that is found but not visible counts as gone as well.
            waitFor("text " + text, [](const nlohmann::json& a) { return !isViewThere(a); }, "\"" + text + "\" to go");
        } else if (kind == "alert") {
            waitFor("alerts", [](const nlohmann::json& a) { return a["alerts"].empty(); }, "no alert to be shown");
        } else if (kind == "request") {
            // This looks once and does not wait, so it belongs after a step that has claimed a
            // later request.
            const int command = integer(word(words, 3, "the command id"), "a command id");
            expectNoRequest(command, WireFields(rest(4)));
        } else if (kind == "other" && word(words, 3, "request") == "request") {
            // After an expected request: what the client sent before it has
            // arrived too, so nothing unexpected is left over.
            // `except CMD...` names requests the screens may send meanwhile.
            std::vector<int> allowed;
            // "except" needs at least one id after it: with exactly five words it stands alone and
            // is refused.
            if (words.size() > 4) {
                if (words[4] != "except" || words.size() == 5)
                    throw StepFailed("expect no other request [except CMD...]");
                for (std::size_t i = 5; i < words.size(); ++i)
                    allowed.push_back(integer(words[i], "a command id"));
            }
            auto& run = *m_run;
            while (auto request = run.server.nextRequest(0)) {
                run.received.push_back(*request);
                run.unclaimed.push_back(std::move(*request));
            }
            std::string seen;
            // Without "except" the allowed list is empty, and one leftover request is enough to
            // fail.
            for (const auto& m : run.unclaimed) {
                if (std::find(allowed.begin(), allowed.end(), m.commandId()) == allowed.end())
                    seen += " " + std::to_string(m.commandId()) + " (payload " + WireFields::hex(m.data()) + ")";
            }
            if (!seen.empty())
                throw StepFailed("requests no step expected were sent:" + seen);
        } else {
            throw StepFailed("expect no text T | expect no alert | expect no request CMD FIELD... | expect no other request [except CMD...]");
        }
    } else if (what == "colour" && words.size() == 9 && words[5] == "only" && words[6] == "by" && words[7] == "outlet") {
        // The window shows the colour, and only by the outlet: every pixel of it
        // lies less than the outlet's larger side from its frame (one marker by
        // a seat, none left anywhere else), as the X server shows the window.
        const int red = integer(words[2], "red"), green = integer(words[3], "green"), blue = integer(words[4], "blue");
        const std::string& name = words[8];
        waitFor("outlet " + name, [&](const nlohmann::json& a) {
            if (!isViewThere(a) || a["view"].value("moving", true))
                return false;
            const auto& f = a["view"]["frame"];
            const double x = f[0].get<double>(), y = f[1].get<double>(), w = f[2].get<double>(), h = f[3].get<double>();
            const double reach = std::max(w, h);
            const auto pixels = m_run->input->pixelsOfColour(red, green, blue, 12);
            const auto away = std::find_if(pixels.begin(), pixels.end(), [&](const std::pair<int, int>& p) {
                // The gap is 0 while the pixel lies within the frame's span on that axis: for a
                // frame from 100 to 140, a pixel at 120 gives 0 and one at 150 gives 10.
                const double gapX = std::max({0.0, x - p.first, p.first - (x + w)});
                const double gapY = std::max({0.0, y - p.second, p.second - (y + h)});
                // For a 40 by 20 frame the reach is 40: a pixel 30 to the side and 40 below is 50
                // away and fails the check.
                return std::hypot(gapX, gapY) >= reach;
            });
            // Finding no pixel is a failure too, or a missing marker would pass.
            return !pixels.empty() && away == pixels.end();
        }, "the colour " + words[2] + " " + words[3] + " " + words[4] + " only by outlet " + name);
    } else if (what == "outlet" && words.size() == 6 && words[3] == "by" && words[4] == "outlet") {
        // The outlet lies beside the other, still: the gap between their frames
        // is less than its own smaller side.
        const std::string& name = words[2];
        const std::string& other = words[5];
        const auto frameOf = [](const nlohmann::json& a) {
            const auto& f = a["view"]["frame"];
            return std::array<double, 4>{f[0].get<double>(), f[1].get<double>(), f[2].get<double>(), f[3].get<double>()};
        };
        // The first outlet has to stand still; of the other it is asked only that it is shown.
        waitFor("outlet " + name, [&](const nlohmann::json& a) {
            if (!isViewThere(a) || a["view"].value("moving", true))
                return false;
            const auto near = ask("outlet " + other);
            if (!isViewThere(near))
                return false;
            const auto m = frameOf(a), o = frameOf(near);
            // Frames that overlap on an axis have a gap of 0 there. An outlet 30 by 20 ending at x
            // 130, level with one starting at 145, is 15 away, less than its smaller side of 20,
            // and passes.
            const double gapX = std::max({0.0, o[0] - (m[0] + m[2]), m[0] - (o[0] + o[2])});
            const double gapY = std::max({0.0, o[1] - (m[1] + m[3]), m[1] - (o[1] + o[3])});
            return std::hypot(gapX, gapY) < std::min(m[2], m[3]);
        }, "outlet " + name + " to lie by outlet " + other);
    } else if (what == "outlet") {
        const std::string& name = word(words, 2, "the outlet");
        const std::string& state = word(words, 3, "visible, hidden, enabled or disabled");
        // The defaults make an answer without the enabled entry neither enabled nor disabled, so
        // both of those waits go on. A hidden outlet is neither as well.
        const std::map<std::string, std::function<bool(const nlohmann::json&)>> states{
            {"visible", isViewThere},
            {"hidden", [](const nlohmann::json& a) { return !isViewThere(a); }},
            {"enabled", [](const nlohmann::json& a) { return isViewThere(a) && a["view"].value("enabled", false); }},
            {"disabled", [](const nlohmann::json& a) { return isViewThere(a) && !a["view"].value("enabled", true); }},
        };
        const auto check = states.find(state);
        if (check == states.end())
            throw StepFailed("an outlet is expected visible, hidden, enabled or disabled");
        waitFor("outlet " + name, check->second, "outlet " + name + " to be " + state);
    } else if (what == "alert") {
        const std::string& text = word(words, 2, "the alert's title or message");
        waitFor("alerts", [&](const nlohmann::json& a) {
            // Looks only at the last alert in the list and wants the whole title or message, not a
            // part. The empty check has to come first, as back() needs an entry.
            return !a["alerts"].empty() && (a["alerts"].back()["message"] == text || a["alerts"].back()["title"] == text);
        }, "an alert saying \"" + text + "\"");
    } else if (what == "hand") {
        if (words.size() == 4 && words[2] == "count") {
            const auto count = static_cast<std::size_t>(integer(words[3], "the count"));
            waitFor("hand", [&](const nlohmann::json& a) { return a["cards"].size() == count; }, std::to_string(count) + " cards in hand");
        } else {
            std::vector<int> ids;
            for (const auto& id : rest(2))
                ids.push_back(integer(id, "a card id"));
            // Ids and their order must both agree; "expect hand" with no ids waits for an empty
            // hand.
            waitFor("hand", [&](const nlohmann::json& a) {
                std::vector<int> shown;
                for (const auto& card : a["cards"])
                    shown.push_back(card["id"].get<int>());
                return shown == ids;
            }, "the hand to hold the cards given, in order");
        }
    } else if (what == "selected") {
        std::vector<int> places;
        for (const auto& place : rest(2))
            places.push_back(integer(place, "a card's place"));
        // The raised places are gathered from the lowest up, so the step has to list them in
        // rising order. With none given, no card may be raised.
        waitFor("hand", [&](const nlohmann::json& a) {
            std::vector<int> raised;
            for (std::size_t i = 0; i < a["cards"].size(); ++i) {
                if (a["cards"][i].value("selected", false))
                    raised.push_back(static_cast<int>(i));
            }
            return raised == places;
        }, "exactly the cards at the places given to be raised");
    } else if (what == "request") {
        // Claims the request: a second expectation of the same command needs a second request.
        const int command = integer(word(words, 2, "the command id"), "a command id");
        takeRequest(command, WireFields(rest(3)));
    } else if (what == "at") {
        if (word(words, 2, "most") != "most" || (word(words, 4, "requests") != "requests" && words[4] != "request"))
            throw StepFailed("expect at most N requests CMD FIELD...");
        const int most = integer(word(words, 3, "the most requests"), "a count");
        const int command = integer(word(words, 5, "the command id"), "a command id");
        expectAtMost(most, command, WireFields(rest(6)));
    } else {
        throw StepFailed("unknown expectation \"" + what + "\"");
    }
}

// Goes past ask(), so that a client that does not give its frame count yields nothing instead of
// failing the step.
std::optional<double> ScenarioRunner::framesDrawn()
{
    const auto answer = m_run->automation.ask("frames");
    if (!answer.contains("frames") || !answer["frames"].is_number())
        return std::nullopt;
    return answer["frames"].get<double>();
}

// Prints one MEASURE line on how busy the client is when left alone for the given seconds. The
// line comes before the check of "mostFrames", so the figures are seen even when the bound fails.
void ScenarioRunner::measure(const std::string& name, double seconds, std::optional<int> mostFrames)
{
    if (seconds <= 0)
        throw StepFailed("a measure lasts a positive number of seconds");
    // Nothing is asked of the client in between: the automation's questions
    // would wake it.
    const auto framesBefore = framesDrawn();
    // The frame count is asked before this reading and, at the end, after the last one, so the
    // cost of answering stays out of the processor time measured.
    const auto cpuBefore = m_run->client->cpuSeconds();
    const auto wakeUpsBefore = m_run->client->mainThreadWakeUps();
    const auto began = Clock::now();
    const auto until = began + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        // This asks the kernel and not the client, so it does not disturb the measure.
        checkAlive();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto cpuAfter = m_run->client->cpuSeconds();
    const auto wakeUpsAfter = m_run->client->mainThreadWakeUps();
    // The rates use the time that really passed, as the loop may run a little over.
    const double wall = std::chrono::duration<double>(Clock::now() - began).count();
    const auto framesAfter = framesDrawn();
    if (!cpuBefore || !cpuAfter)
        throw StepFailed("the client's processor time could not be read from /proc");
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(2);
    // 0.3 s of processor time in 10 s gives 3.00. All threads count, so the figure can pass 100.
    line << "MEASURE " << m_run->scenario << " " << name << " " << (m_options.tablet ? "tablet" : "phone")
         << " cpu_percent=" << (*cpuAfter - *cpuBefore) / wall * 100 << " seconds=" << wall;
    if (wakeUpsBefore && wakeUpsAfter)
        line << " wake_ups_per_second=" << static_cast<double>(*wakeUpsAfter - *wakeUpsBefore) / wall;
    if (framesBefore && framesAfter)
        line << " frames=" << static_cast<long long>(*framesAfter - *framesBefore)
             << " frames_per_second=" << (*framesAfter - *framesBefore) / wall;
    std::cout << line.str() << std::endl;
    if (mostFrames) {
        if (!framesBefore || !framesAfter)
            throw StepFailed("the client did not say how many frames it drew");
        if (*framesAfter - *framesBefore > *mostFrames) {
            std::ostringstream why;
            why << "the client drew " << *framesAfter - *framesBefore << " frames in " << wall << " s, more than " << *mostFrames;
            throw StepFailed(why.str());
        }
    }
}

// Finds what one tap costs: the processor time of "count" taps, less what the client uses in as
// long a time untouched, divided by "count". The target is looked up once, before the timing
// starts, as questions to the client would add to the cost.
void ScenarioRunner::measureTaps(const std::string& name, int count, const std::vector<std::string>& target,
    std::optional<double> mostMilliseconds)
{
    if (count <= 0)
        throw StepFailed("a tap measure taps a positive number of times");
    std::size_t next = 0;
    const auto [x, y] = pointOf(target, 0, next);
    if (next != target.size())
        throw StepFailed("unexpected words after the target");
    // A card's raised state tells afterwards that every tap landed.
    std::optional<std::size_t> card;
    // To be called only when "card" is set, which both uses below make sure of.
    const auto raised = [&] { return ask("hand")["cards"].at(*card).value("selected", false); };
    if (target.front() == "card")
        card = static_cast<std::size_t>(integer(target.at(1), "a card's place"));
    const bool raisedBefore = card && raised();
    const auto spacing = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kTapSpacingSeconds));
    // Sleeps in short pieces and shortens the last one, so it ends close to "until" and still
    // notices a client that has ended.
    const auto letPass = [&](Clock::time_point until) {
        while (Clock::now() < until) {
            checkAlive();
            std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(20), until - Clock::now()));
        }
    };
    const auto cpu = [&] {
        const auto seconds = m_run->client->preciseCpuSeconds();
        if (!seconds)
            throw StepFailed("the client's processor time could not be read from /proc");
        return *seconds;
    };
    // What the questions above woke settles; then as long untouched as the taps
    // will take, and the taps, each given its spacing to be handled and drawn.
    // The frames drawn are asked at the start of each part, before its
    // processor time is read, and at the end, after: what answering costs
    // falls outside the parts, or among the taps' (a fraction of a millisecond).
    letPass(Clock::now() + spacing);
    const auto framesBefore = framesDrawn();
    const auto idleBegan = Clock::now();
    const double idleCpuBefore = cpu();
    letPass(idleBegan + spacing * count);
    const double idleCpu = cpu() - idleCpuBefore;
    const auto tapsBegan = Clock::now();
    const double idleWall = std::chrono::duration<double>(tapsBegan - idleBegan).count();
    const double tapsCpuBefore = cpu();
    const auto framesBetween = framesDrawn();
    for (int i = 0; i < count; ++i) {
        m_run->input->tap(x, y);
        // Counted from the start of the taps and not from the last one, so small delays do not add
        // up over the series.
        letPass(tapsBegan + spacing * (i + 1));
    }
    const double tapsCpu = cpu() - tapsCpuBefore;
    const double tapsWall = std::chrono::duration<double>(Clock::now() - tapsBegan).count();
    const auto framesAfter = framesDrawn();
    // The idle use is scaled to the length of the tapping part. With 0.50 s of processor time
    // while tapping, 0.20 s idle, both over 10 s, and 20 taps, this is 0.30 / 20 * 1000 = 15 ms a
    // tap.
    const double perTap = (tapsCpu - idleCpu * tapsWall / idleWall) / count * 1000;
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(2);
    line << "MEASURE " << m_run->scenario << " " << name << " " << (m_options.tablet ? "tablet" : "phone")
         << " cpu_ms_per_tap=" << perTap << " taps=" << count << " tapping_cpu_ms=" << tapsCpu * 1000
         << " idle_cpu_ms=" << idleCpu * 1000 << " idle_cpu_percent=" << idleCpu / idleWall * 100
         << " seconds=" << tapsWall;
    if (framesBefore && framesBetween && framesAfter)
        line << " idle_frames=" << static_cast<long long>(*framesBetween - *framesBefore)
             << " tapping_frames=" << static_cast<long long>(*framesAfter - *framesBetween);
    std::cout << line.str() << std::endl;
    // Each tap is to turn the card's state over, so an odd count must leave it changed and an even
    // one as it was: a lowered card has to be raised after 5 taps.
    if (card && raised() != (raisedBefore != (count % 2 == 1)))
        throw StepFailed("the card's raised state shows that not every one of the " + std::to_string(count) + " taps landed");
    // A sanitizer's checks take processor time of their own, so the bound would not mean the same
    // there.
    if (mostMilliseconds && m_options.sanitized) {
        std::cout << "  (a sanitized client: the bound of " << *mostMilliseconds << " ms is not checked)" << std::endl;
    } else if (mostMilliseconds && perTap > *mostMilliseconds) {
        std::ostringstream why;
        why.setf(std::ios::fixed);
        why.precision(2);
        why << "a tap cost the client " << perTap << " ms of processor time, more than " << *mostMilliseconds << " ms";
        throw StepFailed(why.str());
    }
}

// Carries out one step, chosen by its first word. Forms that share a first word are tried from the
// special to the plain: "send every" before "send", "measure taps" before "measure". The failures
// thrown here do not name the step; run() adds its place in the file.
void ScenarioRunner::perform(const Scenario::Step& step)
{
    const auto& words = step.words;
    const std::string& verb = words.front();
    auto& run = *m_run;
    if (verb == "tap") {
        tap(words, 1);
    } else if (verb == "drag") {
        drag(words);
    } else if (verb == "type") {
        const std::string& text = word(words, 1, "the text");
        // Without a focused field the letters would have nowhere to go.
        waitFor("focus", [](const nlohmann::json& a) { return !a["focus"].is_null(); }, "a field to take the keyboard");
        if (!run.input->type(text))
            throw StepFailed("only printable ASCII can be typed");
    } else if (verb == "key") {
        if (!run.input->key(word(words, 1, "the key's name")))
            throw StepFailed("no such key \"" + words[1] + "\"");
    } else if (verb == "expect") {
        expect(words);
    } else if (verb == "wait") {
        const std::string& what = word(words, 1, "what to wait for");
        if (what == "request") {
            // The same as "expect request" with no fields, so the command id alone decides.
            expect({"expect", "request", word(words, 2, "the command id")});
        } else if (what == "client") {
            if (!run.server.waitForClient(m_options.timeout))
                throw StepFailed("timed out waiting for the client to connect to the game server");
            // A new connection starts with empty lists, so requests already listed from an earlier
            // one satisfy no later step and are not counted by "at most".
            run.unclaimed.clear();
            run.received.clear();
        } else if (what == "closed") {
            if (!run.server.waitForClientToClose(m_options.timeout))
                throw StepFailed("timed out waiting for the client to close its connection");
        } else {
            throw StepFailed("wait request N | wait client | wait closed");
        }
    } else if (verb == "send" && words.size() > 1 && words[1] == "every") {
        const double seconds = number(word(words, 2, "seconds"), "the interval");
        std::size_t at = 3;
        // The word "reply" is optional and only moves the command id one place on.
        if (word(words, at, "reply") == "reply")
            ++at;
        const int command = integer(word(words, at, "the command id"), "a command id");
        const WireFields fields(std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(at + 1), words.end()));
        // Made once, before the thread starts; each round sends this same message.
        const auto message = fields.message(static_cast<std::int16_t>(command));
        const auto interval = std::chrono::duration<double>(seconds);
        // The thread refers to the server but owns copies of the message and the interval, because
        // this step's locals are gone while it runs on. Destroying the jthread asks it to stop and
        // joins it.
        run.chatter.emplace_back([&server = run.server, message, interval](std::stop_token stop) {
            std::mutex mutex;
            std::condition_variable_any asleep;
            std::unique_lock lock(mutex);
            // Sends at once and then after each interval. A failed send ends the thread, and a
            // stop request wakes the wait early, so the end of a scenario does not wait out a long
            // interval.
            while (server.send(message) && !asleep.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) {
            }
        });
    } else if (verb == "send") {
        std::size_t at = 1;
        if (word(words, at, "reply") == "reply")
            ++at;
        const int command = integer(word(words, at, "the command id"), "a command id");
        const WireFields fields(std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(at + 1), words.end()));
        if (!run.server.send(fields.message(static_cast<std::int16_t>(command))))
            throw StepFailed("the reply could not be sent (no client connected)");
    } else if (verb == "drop") {
        run.server.dropClient();
    } else if (verb == "screenshot") {
        screenshot(word(words, 1, "the screenshot's name"));
    } else if (verb == "pause") {
        const double seconds = number(word(words, 1, "seconds"), "the pause");
        // Waits in short pieces, so that a client that ends during the pause is reported at this
        // step and not at the next.
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            checkAlive();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    } else if (verb == "measure" && words.size() > 5 && words[1] == "taps" && words[4] == "on") {
        // measure taps NAME N on TARGET [at most MS ms]
        std::vector<std::string> target(words.begin() + 5, words.end());
        std::optional<double> mostMilliseconds;
        // The bound is looked for from the end, because a target can itself start with "at". "card
        // 3 at most 5 ms" gives the target "card 3" and the bound 5. More than four words are
        // needed, so that something is left as the target.
        if (target.size() > 4 && target[target.size() - 4] == "at" && target[target.size() - 3] == "most"
            && target.back() == "ms") {
            mostMilliseconds = number(target[target.size() - 2], "the most milliseconds");
            target.resize(target.size() - 4);
        }
        measureTaps(words[2], integer(words[3], "the number of taps"), target, mostMilliseconds);
    } else if (verb == "measure") {
        std::optional<int> mostFrames;
        // Three words without a bound, or seven with one; other lengths are refused.
        if (words.size() == 7 && words[3] == "at" && words[4] == "most" && (words[6] == "frames" || words[6] == "frame"))
            mostFrames = integer(words[5], "the most frames");
        else if (words.size() != 3)
            throw StepFailed("measure NAME SECONDS [at most N frames]");
        measure(words[1], number(words[2], "the measure's length"), mostFrames);
    } else if (verb == "restart") {
        // As a user quits and starts the program again: the same settings, the
        // same fake servers, a new process.
        if (words.size() != 1)
            throw StepFailed("restart takes no words");
        if (!run.client->terminate(m_options.timeout))
            throw StepFailed("the client still runs " + std::to_string(static_cast<int>(m_options.timeout)) + " s after SIGTERM");
        if (!run.client->endedWell())
            throw StepFailed("the client ended with " + run.client->howItEnded() + " on SIGTERM");
        // Checked now, because run() reads only the output of the last launch.
        if (const auto reports = sanitizerReports(run.client->output()); !reports.empty())
            throw StepFailed("the sanitizers reported before the restart: " + reports.front());
        // The old input was set on the window of the process that has ended; launch() makes one
        // for the new window.
        run.input.reset();
        launch();
    } else if (verb == "terminate") {
        if (words.size() != 3 || words[1] != "within")
            throw StepFailed("terminate within SECONDS");
        const double seconds = number(words[2], "the time allowed");
        const auto began = Clock::now();
        if (!run.client->terminate(seconds))
            throw StepFailed("the client still runs " + words[2] + " s after SIGTERM");
        if (!run.client->endedWell())
            throw StepFailed("the client ended with " + run.client->howItEnded() + " on SIGTERM");
        std::cout << "  ended " << std::chrono::duration<double>(Clock::now() - began).count() << " s after SIGTERM" << std::endl;
    } else {
        throw StepFailed("unknown step \"" + verb + "\"");
    }
}
