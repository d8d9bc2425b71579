#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// A small HTTP/1.0 server on 127.0.0.1 for tests, on a port of its own. Each path
// answers as the test set it up; unknown paths answer 404. A path set to never
// answer reads the request and then holds the connection open, silent, until the
// server stops.
class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    std::uint16_t port() const { return m_port; }
    std::string url(const std::string& path) const;

    void respond(const std::string& path, int status, std::string body, std::string extraHeaders = "");
    void neverAnswer(const std::string& path);
    // Answers the requests for path held so far (by neverAnswer) and closes them;
    // later requests for path get the same answer at once.
    void answerHeld(const std::string& path, int status, std::string body);
    // The paths requested so far, in order.
    std::vector<std::string> requests() const;

    // A port on 127.0.0.1 where nothing listens, so a connection is refused.
    static std::uint16_t refusedPort();

private:
    struct Route {
        int status = 404;
        std::string body;
        std::string extraHeaders;
        bool silent = false;
    };

    void serve();
    void answer(int client);
    static std::string replyFor(const Route& route);
    bool readRequestHead(int client, std::string& head);

    int m_listener = -1;
    int m_wakePipe[2] = {-1, -1};
    std::uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Route> m_routes;
    std::vector<std::string> m_requests;
    std::vector<std::pair<std::string, int>> m_silentClients;
    std::thread m_thread;
};

} // namespace testing_support
