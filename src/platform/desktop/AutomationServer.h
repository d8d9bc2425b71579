#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

// Lets a UI automation harness ask the running program what it shows. It
// listens on a Unix socket at a path the harness chose (so only processes that
// can reach that path may ask; nothing listens on the network). A request is
// one line of text; its answer is one line. Requests are read on a thread of
// the server's own and answered on the main run loop, which never waits for
// the harness: the handler gets the request and a function to call with the
// answer, then or later (a screenshot answers after the next frame).
//
// A request longer than kMaxRequestBytes is answered with an error line and
// dropped; an answer that does not come within kAnswerTimeoutSeconds is
// answered with an error line.
class AutomationServer {
public:
    using Answer = std::function<void(std::string line)>;
    using Handler = std::function<void(const std::string& request, Answer answer)>;

    static constexpr std::size_t kMaxRequestBytes = 4096;
    static constexpr double kAnswerTimeoutSeconds = 30;

    // Starts listening at `path`; a failure is logged and leaves the server idle.
    // Build and destroy it on the main thread.
    AutomationServer(std::filesystem::path path, Handler handler);
    ~AutomationServer();
    AutomationServer(const AutomationServer&) = delete;
    AutomationServer& operator=(const AutomationServer&) = delete;

    bool isListening() const { return m_listener >= 0; }

    // The answer line of a failed request.
    static std::string errorLine(const std::string& reason);

private:
    struct Shared;

    // Waits until `fd` has something to read; false when the server stops or the
    // wait fails.
    bool waitReadable(int fd) const;
    void serve();
    void serveClient(int client);
    std::string ask(const std::string& request);

    std::filesystem::path m_path;
    int m_listener = -1;
    int m_wakePipe[2] = {-1, -1};
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

} // namespace platform
