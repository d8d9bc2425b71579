/*
 * Talks to the client over a Unix stream socket in lines: connect() retries until the socket
 * answers, then ask() sends one request and waits for the next full line. Bytes received beyond
 * that line stay in m_pending for the following call. A failed exchange in ask() comes back as a
 * JSON object with an error entry and is not thrown, so callers look for that key.
 */
#include "AutomationClient.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

AutomationClient::~AutomationClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool AutomationClient::connect(const std::filesystem::path& socket, double seconds, const std::function<bool()>& stillWorthIt)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = socket.string();
    // The path must leave room for its closing zero: with the 108 bytes of sun_path on Linux, 107
    // characters fit and 108 are refused.
    if (name.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    // A client started again answers on a new connection.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    // Half an answer from the old connection must not become the start of the first answer on the
    // new one.
    m_pending.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline && stillWorthIt()) {
        // A fresh socket for each try, because the state of one whose connect failed is not to be
        // relied on.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            m_fd = fd;
            return true;
        }
        if (fd >= 0)
            ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

nlohmann::json AutomationClient::ask(const std::string& request, double seconds)
{
    if (m_fd < 0)
        return {{"error", "not connected"}};
    const std::string line = request + "\n";
    std::size_t sent = 0;
    while (sent < line.size()) {
        // One send may take only part of the line, so the loop goes on from what was sent.
        // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that would end the
        // harness.
        const ssize_t n = ::send(m_fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {{"error", "the client closed the automation socket"}};
        sent += static_cast<std::size_t>(n);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const auto end = m_pending.find('\n');
        if (end != std::string::npos) {
            const std::string answer = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            try {
                return nlohmann::json::parse(answer);
            } catch (const std::exception&) {
                return {{"error", "not an answer: " + answer}};
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {{"error", "no answer in time to \"" + request + "\""}};
        pollfd fd{m_fd, POLLIN, 0};
        // A timeout and an interrupted poll both go round again, where the deadline decides.
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return {{"error", "the client closed the automation socket"}};
        }
        m_pending.append(chunk, static_cast<std::size_t>(n));
    }
}
