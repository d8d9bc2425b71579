#pragma once

#include "platform/foundation/RunLoop.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace platform {

// A TCP connection to host:port seen as a pair of streams, input and output.
//
// open() resolves the host and connects in the background; the progress is
// reported as events posted to the run loop given to setEventHandler (the loop of
// the thread that connects): open completed, bytes available, can accept bytes,
// error, end. As with the platform streams this replaces, "bytes available" and
// "can accept bytes" are reported once and again only after a read or a write.
//
// read() and write() block until they can make progress; they are meant for
// worker threads. close() may be called from any thread: it makes every blocked
// read, write and wait return at once and stops the events. The socket itself
// is released only when the last owner lets go, so a thread still inside read()
// never sees its descriptor reused.
//
// Always held by std::shared_ptr (see create); the run loop must outlive it.
class SocketStream : public std::enable_shared_from_this<SocketStream> {
public:
    enum class Direction { Input, Output };
    enum class Event { OpenCompleted, HasBytesAvailable, CanAcceptBytes, ErrorOccurred, EndEncountered };
    enum class Status { NotOpen, Opening, Open, AtEnd, Closed, Error };
    using EventHandler = std::function<void(Direction, Event)>;

    static std::shared_ptr<SocketStream> create(std::string host, std::uint16_t port);
    ~SocketStream();
    SocketStream(const SocketStream&) = delete;
    SocketStream& operator=(const SocketStream&) = delete;

    // Call before open(). Events run on `loop`'s thread, never after close().
    void setEventHandler(RunLoop& loop, EventHandler handler);
    // Starts resolving and connecting. False when it could not be started.
    bool open();
    void close();

    Status status(Direction direction) const;
    // The system error of the failure that put a direction in Error (0 if none).
    int errorCode() const;

    // Up to `max` bytes, waiting until at least one arrives: the count, 0 at the
    // end of the input, -1 on an error, before the open completed, or after close().
    ssize_t read(std::uint8_t* buffer, std::size_t max);
    // Writes some of the bytes, waiting until there is room: the count written,
    // -1 on an error, before the open completed, or after close().
    ssize_t write(const std::uint8_t* bytes, std::size_t size);

private:
    SocketStream(std::string host, std::uint16_t port);

    void monitor();
    bool resolveAndConnect();
    void watchConnection();
    // Waits until `fd` is ready for `events` or close() is called: false on close.
    bool waitFor(int fd, short events) const;
    void post(Direction direction, Event event);
    void fail(Direction direction, int error);
    void rearm(bool input);

    const std::string m_host;
    const std::uint16_t m_port;

    mutable std::mutex m_mutex;
    int m_fd = -1;
    Status m_input = Status::NotOpen;
    Status m_output = Status::NotOpen;
    int m_error = 0;
    bool m_inputArmed = false;
    bool m_outputArmed = false;
    std::uint64_t m_inputRearms = 0; // reads so far, to tell a stale readiness from a fresh one
    std::uint64_t m_outputRearms = 0;
    RunLoop* m_loop = nullptr;
    EventHandler m_handler;

    std::atomic<bool> m_closed{false};
    int m_closeFd = -1; // signalled once by close(); every wait polls it
    int m_rearmFd = -1; // signalled when a read or write asks for the next event
    std::thread m_monitor;
};

} // namespace platform
