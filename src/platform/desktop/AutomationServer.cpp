/*
 * Takes text requests from a Unix socket on a thread of its own and has the handler answer them on
 * the main run loop. The constructor opens the socket and starts serve(), which accepts one client
 * at a time; serveClient() cuts the bytes into lines, and ask() carries a line to the main loop
 * and waits for its reply. The two threads meet in Shared, whose mutex guards the replies and the
 * stopping flag. The destructor has to end both kinds of waiting, in poll and on the condition
 * variable, before it can join the thread.
 */
#include "platform/desktop/AutomationServer.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

// Held by shared_ptr, as a closure queued on the main loop or an answer function the handler kept
// may outlive the server.
struct AutomationServer::Shared {
    std::mutex mutex;
    std::condition_variable answered;
    bool stopping = false;
    // Read and cleared on the main thread only.
    Handler handler;
};

namespace {

bool writeAll(int fd, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a client that has gone away into an error here; without it SIGPIPE
        // could end the whole program.
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string AutomationServer::errorLine(const std::string& reason)
{
    // Without indentation the JSON stays on one line, and bytes that are not valid UTF-8 are
    // replaced, where the default would throw.
    return nlohmann::json{{"error", reason}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AutomationServer::AutomationServer(std::filesystem::path path, Handler handler)
    : m_path(std::move(path)), m_shared(std::make_shared<Shared>())
{
    m_shared->handler = std::move(handler);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = m_path.string();
    if (name.empty() || name.size() >= sizeof(address.sun_path)) {
        Log::format("Automation: the socket path must have 1 to %zu bytes", sizeof(address.sun_path) - 1);
        return;
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        Log::format("Automation: no socket (%s)", std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 1) != 0) {
        Log::format("Automation: cannot listen at %s (%s)", name.c_str(), std::strerror(errno));
        ::close(fd);
        return;
    }
    // Set before the thread starts, since serve() polls it at once; on the failure paths above it
    // stays -1 and no thread runs.
    m_listener = fd;
    Log::format("Automation: answering at %s", name.c_str());
    m_thread = std::thread([this] { serve(); });
}

AutomationServer::~AutomationServer()
{
    {
        // Under the lock, so that ask() cannot miss the change between testing its condition and
        // going to sleep.
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->answered.notify_all();
    // The byte is never read, so the pipe stays readable and ends the client's loop as well as the
    // accepting one.
    if (m_wakePipe[1] >= 0) {
        const char stop = 0;
        [[maybe_unused]] const auto written = ::write(m_wakePipe[1], &stop, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0) {
        ::close(m_listener);
        // Closing a Unix socket leaves its file behind, and a later bind to the same path would
        // fail on it.
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    for (int fd : m_wakePipe) {
        if (fd >= 0)
            ::close(fd);
    }
    // Requests still queued on the main loop find no handler and answer nothing.
    m_shared->handler = nullptr;
}

bool AutomationServer::waitReadable(int fd) const
{
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // The wake pipe speaks only when the server stops.
        return !fds[1].revents && fds[0].revents;
    }
}

void AutomationServer::serve()
{
    while (waitReadable(m_listener)) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            serveClient(client);
            ::close(client);
        }
    }
}

void AutomationServer::serveClient(int client)
{
    std::string pending;
    bool discarding = false; // inside a request that was too long
    char chunk[4096];
    while (waitReadable(client)) {
        const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        pending.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string request = pending.substr(0, end);
            pending.erase(0, end + 1);
            // This newline ends a request already answered with an error, so only its tail is
            // dropped. With full chunks, a line of 10000 bytes passes the limit at 8192, is
            // cleared and answered, and its last 1808 bytes end here.
            if (std::exchange(discarding, false))
                continue;
            if (!request.empty() && request.back() == '\r')
                request.pop_back();
            if (request.size() > kMaxRequestBytes) {
                if (!writeAll(client, errorLine("request too long") + "\n"))
                    return;
                continue;
            }
            if (!writeAll(client, ask(request) + "\n"))
                return;
        }
        if (pending.size() > kMaxRequestBytes) {
            pending.clear();
            if (!discarding && !writeAll(client, errorLine("request too long") + "\n"))
                return;
            discarding = true;
        }
    }
}

std::string AutomationServer::ask(const std::string& request)
{
    // Each request has its own reply: an answer that comes after the timeout lands in an abandoned
    // one and cannot be taken for the next request's.
    auto reply = std::make_shared<std::optional<std::string>>();
    const auto shared = m_shared;
    RunLoop::main().post([shared, reply, request] {
        if (!shared->handler)
            return;
        shared->handler(request, [shared, reply](std::string line) {
            {
                std::lock_guard lock(shared->mutex);
                // The first answer counts; a handler that answers twice changes nothing.
                if (*reply)
                    return;
                *reply = std::move(line);
            }
            shared->answered.notify_all();
        });
    });
    std::unique_lock lock(m_shared->mutex);
    // Waiting releases the lock, which the answer function needs. The stopping flag matters
    // because the destructor blocks the main thread in join, where no queued request could run.
    const bool done = m_shared->answered.wait_for(lock, std::chrono::duration<double>(kAnswerTimeoutSeconds),
        [&] { return reply->has_value() || m_shared->stopping; });
    if (!done || !reply->has_value())
        return errorLine(m_shared->stopping ? "the program is ending" : "no answer in time");
    return **reply;
}

} // namespace platform
