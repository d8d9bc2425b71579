/*
 * Runs a TCP connection on a monitor thread that resolves the name, connects and then polls the
 * socket, while read() and write() use the socket directly from the caller's thread. Two eventfds
 * wake the sleepers: the close one is never drained, so it stays readable and ends every later
 * wait, while the re-arm one is drained by the monitor. Statuses, descriptor, error and arming
 * flags are shared under m_mutex; m_closed is atomic and is also checked without it. Events go
 * through post() to the run loop, and are dropped if no handler was set before open().
 */
#include "platform/net/SocketStream.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Adds 1 to the eventfd's counter, which keeps it readable until drained. Signals add up: two
// before a drain leave 2, and one drain clears both.
void signal(int eventFd)
{
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(eventFd, &one, sizeof one);
}

// Reading takes the whole counter and resets it to zero. The descriptors are non-blocking, so
// draining an unsignalled one returns at once.
void drain(int eventFd)
{
    std::uint64_t count;
    [[maybe_unused]] ssize_t got = ::read(eventFd, &count, sizeof count);
}

// Waits without a time limit, so a caller that must notice close() has to include the close
// descriptor in `fds`. An interrupted poll() is simply started again.
int pollRetrying(pollfd* fds, nfds_t count)
{
    for (;;) {
        const int ready = ::poll(fds, count, -1);
        if (ready >= 0 || errno != EINTR)
            return ready;
    }
}

// The outcome of a name look-up. getaddrinfo cannot be interrupted, so it runs
// on a thread of its own that owns this record with the waiting side; a close
// stops the wait at once and leaves the look-up to finish alone.
struct Resolution {
    Resolution() : doneFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    // Runs when both the look-up thread and the waiting side have let go, so a late look-up still
    // has a valid descriptor to signal.
    ~Resolution()
    {
        if (doneFd >= 0)
            ::close(doneFd);
    }

    // A copy by value, because the list from getaddrinfo is freed on the look-up thread.
    struct Address {
        sockaddr_storage storage;
        socklen_t length;
    };

    std::mutex mutex;
    std::vector<Address> addresses;
    std::string failure;
    const int doneFd;
};

} // namespace

// The constructor is private, which rules out std::make_shared. The shared owner is needed by
// weak_from_this() in post().
std::shared_ptr<SocketStream> SocketStream::create(std::string host, std::uint16_t port)
{
    return std::shared_ptr<SocketStream>(new SocketStream(std::move(host), port));
}

SocketStream::SocketStream(std::string host, std::uint16_t port)
    : m_host(std::move(host))
    , m_port(port)
    , m_closeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_rearmFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

SocketStream::~SocketStream()
{
    // The order matters: close() wakes the monitor, the join waits for it to leave, and only then
    // are the descriptors it polls released.
    close();
    if (m_monitor.joinable())
        m_monitor.join();
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_closeFd >= 0)
        ::close(m_closeFd);
    if (m_rearmFd >= 0)
        ::close(m_rearmFd);
}

void SocketStream::setEventHandler(RunLoop& loop, EventHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_loop = &loop;
    m_handler = std::move(handler);
}

bool SocketStream::open()
{
    {
        std::lock_guard lock(m_mutex);
        // A stream opens once only: after a failure or a close the status is no longer NotOpen. A
        // failed eventfd from the constructor is also caught here.
        if (m_input != Status::NotOpen || m_closeFd < 0 || m_rearmFd < 0 || m_closed)
            return false;
        // Set before the thread starts, so that it cannot overwrite an Open or Error set by the
        // monitor.
        m_input = m_output = Status::Opening;
    }
    try {
        m_monitor = std::thread([this] { monitor(); });
    } catch (const std::system_error& error) {
        Log::format("SocketStream: cannot start a thread: %s", error.what());
        std::lock_guard lock(m_mutex);
        m_input = m_output = Status::Error;
        return false;
    }
    return true;
}

void SocketStream::close()
{
    // Only the first call goes on. The flag is set before the signal, so whoever wakes up finds it
    // set.
    if (m_closed.exchange(true))
        return;
    if (m_closeFd >= 0)
        signal(m_closeFd);
    std::lock_guard lock(m_mutex);
    // Ends the connection for the server at once; the descriptor stays valid
    // until the last owner lets go, so a thread inside read() cannot misuse it.
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
    m_input = m_output = Status::Closed;
}

SocketStream::Status SocketStream::status(Direction direction) const
{
    std::lock_guard lock(m_mutex);
    return direction == Direction::Input ? m_input : m_output;
}

int SocketStream::errorCode() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

void SocketStream::post(Direction direction, Event event)
{
    RunLoop* loop;
    {
        std::lock_guard lock(m_mutex);
        loop = m_loop;
    }
    if (!loop || m_closed)
        return;
    // The queued event holds only a weak pointer, so it does not keep the stream alive, and
    // m_closed is checked again because close() may come before the loop runs it.
    loop->post([weak = weak_from_this(), direction, event] {
        auto self = weak.lock();
        if (!self || self->m_closed)
            return;
        // Copied so that it is called without the lock: a handler may call status() or read(),
        // which take the same mutex.
        EventHandler handler;
        {
            std::lock_guard lock(self->m_mutex);
            handler = self->m_handler;
        }
        if (handler)
            handler(direction, event);
    });
}

void SocketStream::fail(Direction direction, int error)
{
    std::lock_guard lock(m_mutex);
    // Keeps Closed from turning into Error when close() itself made the call fail.
    if (m_closed)
        return;
    m_error = error;
    (direction == Direction::Input ? m_input : m_output) = Status::Error;
}

void SocketStream::rearm(bool input)
{
    std::lock_guard lock(m_mutex);
    // Counted even when already armed: the watcher may be about to disarm for a
    // readiness it saw before this read or write, and must not.
    ++(input ? m_inputRearms : m_outputRearms);
    bool& armed = input ? m_inputArmed : m_outputArmed;
    if (armed)
        return;
    // The monitor may be asleep in a poll() that leaves this direction out; the signal makes it
    // build its event set again.
    armed = true;
    signal(m_rearmFd);
}

bool SocketStream::waitFor(int fd, short events) const
{
    pollfd fds[2] = {{fd, events, 0}, {m_closeFd, POLLIN, 0}};
    pollRetrying(fds, 2);
    // Judged by the flag, not by which descriptor woke. Errors and hang-ups on `fd` also count as
    // ready, and the caller's next system call tells which it was.
    return !m_closed;
}

void SocketStream::monitor()
{
    if (resolveAndConnect())
        watchConnection();
}

bool SocketStream::resolveAndConnect()
{
    auto resolution = std::make_shared<Resolution>();
    if (resolution->doneFd < 0) {
        fail(Direction::Input, errno);
        post(Direction::Input, Event::ErrorOccurred);
        return false;
    }
    try {
        // Captures copies and the shared record but not `this`, because the detached thread may
        // outlive the stream.
        std::thread([resolution, host = m_host, port = std::to_string(m_port)] {
            addrinfo hints{};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
            addrinfo* found = nullptr;
            const int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
            {
                std::lock_guard lock(resolution->mutex);
                if (rc != 0)
                    resolution->failure = ::gai_strerror(rc);
                for (addrinfo* entry = found; entry; entry = entry->ai_next) {
                    Resolution::Address address{{}, entry->ai_addrlen};
                    std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
                    resolution->addresses.push_back(address);
                }
            }
            if (found)
                ::freeaddrinfo(found);
            // Signalled after the record is filled and unlocked, so the waiter finds the complete
            // result.
            signal(resolution->doneFd);
        }).detach();
    } catch (const std::system_error& error) {
        fail(Direction::Input, error.code().value());
        post(Direction::Input, Event::ErrorOccurred);
        return false;
    }

    if (!waitFor(resolution->doneFd, POLLIN))
        return false;
    std::vector<Resolution::Address> addresses;
    {
        std::lock_guard lock(resolution->mutex);
        if (!resolution->failure.empty())
            Log::format("SocketStream: cannot resolve %s: %s", m_host.c_str(), resolution->failure.c_str());
        addresses = resolution->addresses;
    }

    // Stays the reported error when the address list is empty, as after a failed look-up.
    int lastError = EHOSTUNREACH;
    for (const auto& [storage, length] : addresses) {
        const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        {
            // close() sets m_closed before it takes this lock. So either the flag is seen here, or
            // close() finds m_fd and shuts it down.
            std::lock_guard lock(m_mutex);
            if (m_closed) {
                ::close(fd);
                return false;
            }
            m_fd = fd;
        }
        int error = 0;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&storage), length) != 0) {
            error = errno;
            // A non-blocking connect finishes later: the socket turns writable and SO_ERROR holds
            // the outcome. 0 means connected; ECONNREFUSED, for example, moves on to the next
            // address.
            if (error == EINPROGRESS) {
                if (!waitFor(fd, POLLOUT))
                    return false;
                socklen_t size = sizeof error;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            }
        }
        if (error == 0) {
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            {
                std::lock_guard lock(m_mutex);
                if (m_closed)
                    return false;
                m_input = m_output = Status::Open;
                // Both start armed, so the first readiness of each direction is reported without a
                // read or write before it.
                m_inputArmed = m_outputArmed = true;
            }
            post(Direction::Input, Event::OpenCompleted);
            post(Direction::Output, Event::OpenCompleted);
            return true;
        }
        lastError = error;
        // m_fd is cleared under the same lock that closes the descriptor, so close() cannot shut
        // down a number that is already released.
        std::lock_guard lock(m_mutex);
        m_fd = -1;
        ::close(fd);
        if (m_closed)
            return false;
    }

    {
        std::lock_guard lock(m_mutex);
        if (m_closed)
            return false;
        m_error = lastError;
        m_input = m_output = Status::Error;
    }
    post(Direction::Input, Event::ErrorOccurred);
    post(Direction::Output, Event::ErrorOccurred);
    return false;
}

// Reports readiness once per arming, and the end or an error of the input once,
// then stops. A read re-arms "bytes available", a write "can accept bytes", so
// the loop sleeps in poll() while nothing changes.
void SocketStream::watchConnection()
{
    bool hungUp = false;
    for (;;) {
        short events;
        std::uint64_t inputRearms, outputRearms;
        {
            // The counters are taken together with the flags. If inputRearms is 4 here and a read
            // makes it 5 during the poll, the input stays armed below.
            std::lock_guard lock(m_mutex);
            events = static_cast<short>((m_inputArmed ? POLLIN : 0) | (m_outputArmed ? POLLOUT : 0));
            inputRearms = m_inputRearms;
            outputRearms = m_outputRearms;
        }
        // A hung-up socket reports POLLHUP whatever is asked: look at it again
        // only once a read wants to hear about the input.
        const bool watchSocket = events != 0 && !(hungUp && !(events & POLLIN));
        // poll() skips a negative descriptor, so an unwatched socket leaves just the two eventfds
        // to wake the loop.
        pollfd fds[3] = {{watchSocket ? m_fd : -1, events, 0}, {m_closeFd, POLLIN, 0}, {m_rearmFd, POLLIN, 0}};
        pollRetrying(fds, 3);
        if (m_closed)
            return;
        // Drained before the flags are read again at the top. rearm() sets its flag before
        // signalling, so no request is lost.
        if (fds[2].revents)
            drain(m_rearmFd);
        const short ready = fds[0].revents;
        // poll() reports POLLERR even when it was not asked for. EIO stands in when the socket
        // holds no pending error.
        if (ready & POLLERR) {
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size);
            fail(Direction::Input, error ? error : EIO);
            post(Direction::Input, Event::ErrorOccurred);
            return;
        }
        if (ready & POLLHUP)
            hungUp = true;
        if (ready & (POLLIN | POLLHUP)) {
            // Peek rather than count what is buffered: a reading thread may have
            // taken the bytes since poll() saw them, and only a real end gives 0.
            std::uint8_t next;
            const ssize_t peeked = ::recv(m_fd, &next, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked > 0) {
                {
                    std::lock_guard lock(m_mutex);
                    if (m_inputRearms == inputRearms)
                        m_inputArmed = false;
                }
                post(Direction::Input, Event::HasBytesAvailable);
            } else if (peeked == 0) {
                {
                    std::lock_guard lock(m_mutex);
                    // Only Open moves to AtEnd, so a Closed set meanwhile is kept.
                    if (m_input == Status::Open)
                        m_input = Status::AtEnd;
                }
                post(Direction::Input, Event::EndEncountered);
                // Ends the monitor, so no further "can accept bytes" is reported after the end of
                // the input.
                return;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                fail(Direction::Input, errno);
                post(Direction::Input, Event::ErrorOccurred);
                return;
            }
        }
        if (ready & POLLOUT) {
            {
                std::lock_guard lock(m_mutex);
                if (m_outputRearms == outputRearms)
                    m_outputArmed = false;
            }
            post(Direction::Output, Event::CanAcceptBytes);
        }
    }
}

ssize_t SocketStream::read(std::uint8_t* buffer, std::size_t max)
{
    int fd;
    {
        std::lock_guard lock(m_mutex);
        if (m_input == Status::AtEnd)
            return 0;
        // Error still lets a read through to the socket, unlike write(), which needs Open.
        if (m_input != Status::Open && m_input != Status::Error)
            return -1;
        fd = m_fd;
    }
    for (;;) {
        if (m_closed)
            return -1;
        // Never blocks in recv() itself: the waiting is left to waitFor(), which also watches for
        // close().
        const ssize_t got = ::recv(fd, buffer, max, MSG_DONTWAIT);
        if (got > 0) {
            rearm(true);
            return got;
        }
        if (got == 0) {
            // The shutdown in close() makes recv() return 0 too; this tells it from the server's
            // end.
            if (m_closed)
                return -1;
            // A read of 0 bytes also returns 0, which says nothing about the end.
            if (max > 0) {
                std::lock_guard lock(m_mutex);
                if (m_input == Status::Open)
                    m_input = Status::AtEnd;
            }
            return 0;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(fd, POLLIN))
                return -1;
            continue;
        }
        fail(Direction::Input, errno);
        return -1;
    }
}

ssize_t SocketStream::write(const std::uint8_t* bytes, std::size_t size)
{
    int fd;
    {
        std::lock_guard lock(m_mutex);
        if (m_output != Status::Open)
            return -1;
        fd = m_fd;
    }
    for (;;) {
        if (m_closed)
            return -1;
        // Without MSG_NOSIGNAL, writing to a broken connection would raise SIGPIPE instead of
        // returning EPIPE. A partial count is normal: of 1000 bytes 300 may be taken, and the
        // caller sends the other 700.
        const ssize_t sent = ::send(fd, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            rearm(false);
            return sent;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(fd, POLLOUT))
                return -1;
            continue;
        }
        fail(Direction::Output, errno);
        return -1;
    }
}

} // namespace platform
