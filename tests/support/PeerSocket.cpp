/*
 * Drives one end of a socket with blocking-style calls that give up at a deadline. Reads first
 * wait in poll and then receive without blocking, so the deadline holds however the bytes are
 * split up. The object owns its descriptor, and -1 marks it as closed or moved from.
 */
#include "support/PeerSocket.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point deadlineAfter(double seconds)
{
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Waits for the descriptor to be readable until the deadline.
bool readable(int fd, Clock::time_point deadline)
{
    for (;;) {
        // Worked out afresh on each pass, so an interrupting signal doesn't extend the wait. Past
        // the deadline the time-out is 0, which still finds data that has already arrived.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{fd, POLLIN, 0};
        const int rc = ::poll(&ready, 1, static_cast<int>(left > 0 ? left : 0));
        if (rc > 0)
            return true;
        if (rc == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

PeerSocket::~PeerSocket()
{
    close();
}

PeerSocket& PeerSocket::operator=(PeerSocket&& other) noexcept
{
    if (this != &other) {
        // The descriptor held so far would leak if it were overwritten while open.
        close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

std::optional<std::vector<std::uint8_t>> PeerSocket::readExactly(std::size_t count, double timeoutSeconds)
{
    std::vector<std::uint8_t> bytes(count);
    std::size_t got = 0;
    // One deadline covers the whole read, not each piece. A count of 0 skips the loop and gives an
    // empty vector.
    const auto deadline = deadlineAfter(timeoutSeconds);
    while (got < count) {
        if (m_fd < 0 || !readable(m_fd, deadline))
            return std::nullopt;
        const ssize_t n = ::recv(m_fd, bytes.data() + got, count - got, MSG_DONTWAIT);
        if (n == 0)
            return std::nullopt;
        if (n < 0) {
            // Poll can report data that is gone by the time of the read, so this goes back to
            // waiting.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

bool PeerSocket::waitForEnd(double timeoutSeconds)
{
    const auto deadline = deadlineAfter(timeoutSeconds);
    std::uint8_t scratch[4096];
    while (m_fd >= 0 && readable(m_fd, deadline)) {
        const ssize_t n = ::recv(m_fd, scratch, sizeof scratch, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            return true;
    }
    return false;
}

bool PeerSocket::writeAll(std::span<const std::uint8_t> bytes)
{
    std::size_t sent = 0;
    while (m_fd >= 0 && sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the other side has closed would raise
        // SIGPIPE and end the test process.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    // Makes even an empty write fail on a closed socket.
    return m_fd >= 0;
}

void PeerSocket::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace testing_support
