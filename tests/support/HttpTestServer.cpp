/*
 * Answers HTTP requests on one background thread, one connection at a time: it reads up to the
 * blank line that ends the headers, looks the path up in the route table, writes the reply and
 * closes the socket. Tests change routes and read the request log from their own thread, so
 * routes, log and held sockets are shared under m_mutex. A silent route parks its socket until
 * answerHeld() or the destructor closes it. One byte in the wake pipe ends the thread, even
 * halfway through a request.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// After a bind to port 0 this yields the port the kernel picked, in host byte order.
std::uint16_t boundPort(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void sendAll(int fd, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

const char* reasonFor(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

HttpTestServer::HttpTestServer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(0);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0 || ::pipe2(m_wakePipe, O_CLOEXEC) != 0)
        throw std::runtime_error("HttpTestServer cannot listen");
    m_port = boundPort(m_listener);
    // Started last, since serve() polls both the listener and the wake pipe.
    m_thread = std::thread([this] { serve(); });
}

HttpTestServer::~HttpTestServer()
{
    const char stop = 'x';
    // Nobody reads this byte, so the pipe stays readable and whichever poll the thread reaches
    // next sees it.
    [[maybe_unused]] ssize_t ignored = ::write(m_wakePipe[1], &stop, 1);
    // Joined before the closes, so the thread cannot use a closed descriptor and m_silentClients
    // needs no lock below.
    m_thread.join();
    for (const auto& held : m_silentClients)
        ::close(held.second);
    ::close(m_listener);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
}

std::string HttpTestServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void HttpTestServer::respond(const std::string& path, int status, std::string body, std::string extraHeaders)
{
    std::lock_guard lock(m_mutex);
    m_routes[path] = Route{status, std::move(body), std::move(extraHeaders), false};
}

void HttpTestServer::neverAnswer(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    m_routes[path] = Route{0, "", "", true};
}

void HttpTestServer::answerHeld(const std::string& path, int status, std::string body)
{
    std::lock_guard lock(m_mutex);
    const Route route{status, std::move(body), "", false};
    m_routes[path] = route;
    const std::string reply = replyFor(route);
    // Still under the lock that set the route: a request was either parked earlier and is answered
    // here, or it finds the new route.
    std::erase_if(m_silentClients, [&](const std::pair<std::string, int>& held) {
        if (held.first != path)
            return false;
        sendAll(held.second, reply);
        ::close(held.second);
        return true;
    });
}

std::vector<std::string> HttpTestServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::uint16_t HttpTestServer::refusedPort()
{
    // Bound but not listening: the kernel refuses connections to it, and no other
    // program can take the port while the socket lives. The socket is kept for the
    // whole test run.
    static const std::uint16_t port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = loopback(0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot reserve a port");
        return boundPort(fd);
    }();
    return port;
}

void HttpTestServer::serve()
{
    for (;;) {
        pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
            answer(client);
    }
}

bool HttpTestServer::readRequestHead(int client, std::string& head)
{
    char buffer[1024];
    // Searches everything read so far, so a blank line split between two reads is still found.
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd fds[2] = {{client, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return false;
        if (fds[1].revents)
            return false;
        // Also reached after an interrupted poll, where both revents are still 0.
        if (!fds[0].revents)
            continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

void HttpTestServer::answer(int client)
{
    std::string head;
    if (!readRequestHead(client, head)) {
        ::close(client);
        return;
    }
    // "GET /path HTTP/1.1"
    const auto firstSpace = head.find(' ');
    const auto secondSpace = head.find(' ', firstSpace + 1);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, giving substr(4, 2), "/a". A query string
    // stays part of the path.
    const std::string path = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);

    Route route;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(path);
        if (auto found = m_routes.find(path); found != m_routes.end())
            route = found->second;
        if (route.silent) {
            // The list now owns the socket, so this return leaves it open.
            m_silentClients.emplace_back(path, client);
            return;
        }
    }
    // Sent from a copy of the route, without the lock, so a slow client doesn't block the test's
    // calls.
    sendAll(client, replyFor(route));
    ::close(client);
}

// extraHeaders goes in as given, so each header in it must bring its own "\r\n".
std::string HttpTestServer::replyFor(const Route& route)
{
    return "HTTP/1.0 " + std::to_string(route.status) + " " + reasonFor(route.status) + "\r\n"
        + "Content-Length: " + std::to_string(route.body.size()) + "\r\n" + route.extraHeaders
        + "Connection: close\r\n\r\n" + route.body;
}

} // namespace testing_support
