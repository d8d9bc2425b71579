#include "transport/MobileClient.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/SocketStream.h"
#include "transport/IMessageListener.h"
#include "transport/MobileClientException.h"
#include "platform/foundation/NamedException.h"
#include "transport/TEA.h"

#include <array>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

namespace transport {

using platform::Log;
using platform::NamedException;
using platform::SocketStream;

namespace {

constexpr std::uint8_t kFrameMarker = 0x01;
constexpr std::size_t kReadAhead = 64 * 1024;

std::int32_t bigEndianInt(const std::uint8_t* bytes)
{
    return static_cast<std::int32_t>(std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16
        | std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]));
}

void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

// What belongs to one connection attempt. The threads of a connection hold it,
// so a thread that outlives its connection never touches the next one.
struct MobileClient::Connection {
    std::shared_ptr<SocketStream> stream;
    std::atomic<bool> cancelled{false};
    std::uint64_t generation = 0;
    bool handshakeStarted = false; // main thread only
    std::atomic<bool> reading{false}; // the reading thread has been started
    // Set by the handshake thread before the reading and writing threads start.
    std::optional<TEA> tea;
};

// Reads the input stream through a buffer, so a frame costs a system call only
// when the buffer runs dry, and collects partial reads into whole fields.
class MobileClient::FrameReader {
public:
    FrameReader(MobileClient& client, SocketStream& stream) : m_client(client), m_stream(stream), m_buffer(kReadAhead) {}

    // Copies up to `count` bytes into `dest`, reading as needed; fewer than
    // `count` means the stream failed, ended or was closed.
    std::size_t read(std::uint8_t* dest, std::size_t count)
    {
        std::size_t done = 0;
        while (done < count) {
            if (m_begin == m_end && !refill())
                break;
            const std::size_t take = std::min(count - done, m_end - m_begin);
            std::copy_n(m_buffer.data() + m_begin, take, dest + done);
            m_begin += take;
            done += take;
        }
        return done;
    }

private:
    bool refill()
    {
        m_client.m_flags.fetch_and(static_cast<std::uint16_t>(~BytesAvailable));
        const ssize_t got = m_stream.read(m_buffer.data(), m_buffer.size());
        if (got <= 0)
            return false;
        m_begin = 0;
        m_end = static_cast<std::size_t>(got);
        return true;
    }

    MobileClient& m_client;
    SocketStream& m_stream;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

MobileClient& MobileClient::getInstance()
{
    // Never destroyed: its threads may still be ending when the program exits.
    static MobileClient* instance = new MobileClient();
    return *instance;
}

void MobileClient::shutDown()
{
    m_listener.store(nullptr);
    {
        std::lock_guard lock(m_mutex);
        m_flags.store(0);
    }
    closeConnection(nullptr);
    // A thread may start another while it ends; join until none is left.
    while (joinFinishedThreads(true) > 0) {
    }
}

void MobileClient::resetForTesting()
{
    auto& client = getInstance();
    client.shutDown();
    {
        std::lock_guard lock(client.m_queueMutex);
        client.m_writeQueue.clear();
    }
    client.setClosingHookForTesting(nullptr);
    client.setKeyClockForTesting(nullptr);
    client.setReadingHookForTesting(nullptr);
    client.m_connectStatus.store(Idle);
    client.m_countOfSentSize.store(0);
    client.m_countOfGetSize.store(0);
    client.m_protocolId.store(0);
}

void MobileClient::setClosingHookForTesting(std::function<void()> hook)
{
    std::lock_guard lock(m_mutex);
    m_closingHook = std::move(hook);
}

void MobileClient::setKeyClockForTesting(std::function<std::chrono::system_clock::time_point()> clock)
{
    std::lock_guard lock(m_mutex);
    m_keyClock = std::move(clock);
}

void MobileClient::setReadingHookForTesting(std::function<void()> hook)
{
    std::lock_guard lock(m_mutex);
    m_readingHook = std::move(hook);
}

bool MobileClient::connectToHost(const std::string& host, std::uint16_t port)
{
    joinFinishedThreads(false);
    m_countOfSentSize.store(0);
    m_countOfGetSize.store(0);

    auto connection = std::make_shared<Connection>();
    {
        std::lock_guard lock(m_mutex);
        if (m_connection)
            return true;
        m_connectStatus.store(Connecting);
        if (!m_listener.load())
            throw MobileClientException("Attempting to connect without a delegate. Set a delegate first.");
        connection->generation = ++m_generation;
        connection->stream = SocketStream::create(host, port);
        m_connection = connection;
    }
    // Requests queued while no connection existed belong to no server.
    {
        std::lock_guard lock(m_queueMutex);
        m_writeQueue.clear();
    }

    std::weak_ptr<Connection> weak = connection;
    connection->stream->setEventHandler(platform::RunLoop::main(), [this, weak](auto direction, auto event) {
        if (auto connection = weak.lock())
            handleStreamEvent(connection, static_cast<int>(direction), static_cast<int>(event));
    });
    if (!connection->stream->open()) {
        Log::format("MobileClient %p couldn't open read stream,", static_cast<void*>(this));
        closeConnection(connection);
        return false;
    }
    std::lock_guard lock(m_mutex);
    if (m_connection == connection)
        m_flags.fetch_or(Started);
    return true;
}

void MobileClient::handleStreamEvent(const std::shared_ptr<Connection>& connection, int direction, int event)
{
    const bool input = direction == static_cast<int>(SocketStream::Direction::Input);
    bool startHandshake = false;
    bool lost = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_connection != connection)
            return;
        switch (static_cast<SocketStream::Event>(event)) {
        case SocketStream::Event::OpenCompleted: {
            const std::uint16_t flags = m_flags.fetch_or(input ? InputOpen : OutputOpen) | (input ? InputOpen : OutputOpen);
            if ((flags & InputOpen) && (flags & OutputOpen) && !connection->handshakeStarted) {
                connection->handshakeStarted = true;
                startHandshake = true;
            }
            break;
        }
        case SocketStream::Event::HasBytesAvailable:
            m_flags.fetch_or(BytesAvailable);
            break;
        case SocketStream::Event::CanAcceptBytes:
            m_flags.fetch_or(CanAcceptBytes);
            break;
        case SocketStream::Event::ErrorOccurred:
            // The output side's loss is seen through the input or a failed write.
            lost = input;
            break;
        case SocketStream::Event::EndEncountered:
            // Once the reading thread runs, it meets the end itself after the
            // last whole frame, so a server's parting message is still delivered.
            lost = input && !connection->reading;
            break;
        }
    }
    if (startHandshake && !startThread([this, connection] { writeHandshake(connection); }))
        lost = true;
    if (lost)
        closeConnection(connection);
}

std::int64_t MobileClient::nextKeyValue()
{
    using namespace std::chrono;
    system_clock::time_point now;
    {
        std::lock_guard lock(m_mutex);
        now = m_keyClock ? m_keyClock() : system_clock::now();
    }
    const double seconds = duration<double>(now.time_since_epoch()).count();
    return static_cast<std::int64_t>(seconds * 1000.0);
}

void MobileClient::writeHandshake(const std::shared_ptr<Connection>& connection)
{
    m_protocolId.store(kProtocolId);
    const std::int64_t key = nextKeyValue();
    connection->tea = TEA::withLongkey(key);

    std::vector<std::uint8_t> handshake{kProtocolId};
    appendBigEndian(handshake, static_cast<std::uint64_t>(key), 8);
    std::size_t written = 0;
    while (written < handshake.size()) {
        // Waits until the output stream can take bytes, or until close.
        const ssize_t n = connection->stream->write(handshake.data() + written, handshake.size() - written);
        if (n < 0)
            return; // closed, or the input side reports the loss
        written += static_cast<std::size_t>(n);
    }
    if (!connection->cancelled && !startThread([this, connection] { startConnection(connection); }))
        closeConnection(connection);
}

void MobileClient::startConnection(const std::shared_ptr<Connection>& connection)
{
    bool started;
    {
        std::lock_guard lock(m_mutex);
        if (m_connection != connection || connection->cancelled)
            return;
        m_connectStatus.store(Connected);
        connection->reading = true;
        started = startThread([this, connection] { readMessage(connection); })
            && startThread([this, connection] { scheduleDequeueWriteLoop(connection); });
    }
    if (!started) {
        closeConnection(connection);
        return;
    }
    if (auto* listener = m_listener.load(); listener && !connection->cancelled)
        listener->onConnectionOK();
}

bool MobileClient::isOpen(const Connection& connection) const
{
    using Status = SocketStream::Status;
    const auto input = connection.stream->status(SocketStream::Direction::Input);
    const auto output = connection.stream->status(SocketStream::Direction::Output);
    return (input == Status::Open || input == Status::Error) && (output == Status::Open || output == Status::Error);
}

bool MobileClient::isConnected() const
{
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(m_mutex);
        connection = m_connection;
    }
    return connection && isOpen(*connection);
}

bool MobileClient::isCurrent(const std::shared_ptr<Connection>& connection) const
{
    std::lock_guard lock(m_mutex);
    return m_connection == connection;
}

void MobileClient::countReceived(const Connection& connection, std::int64_t bytes)
{
    if (connection.generation == m_generation.load())
        m_countOfGetSize.fetch_add(bytes);
}

void MobileClient::countSent(const Connection& connection, std::int64_t bytes)
{
    if (connection.generation == m_generation.load())
        m_countOfSentSize.fetch_add(bytes);
}

void MobileClient::readMessage(const std::shared_ptr<Connection>& connection)
{
    FrameReader reader(*this, *connection->stream);
    std::function<void()> hook;
    {
        std::lock_guard lock(m_mutex);
        hook = m_readingHook;
    }
    try {
        // Runs until close cancels it or a read fails (which closes).
        while (!connection->cancelled) {
            if (hook)
                hook();
            if (!onReadMessage(connection, reader))
                break;
        }
    } catch (const std::exception& error) {
        Log::format("readMessage Exception %s", NamedException::nameOf(error).c_str());
        // Without its reader the connection would look alive and stay silent.
        closeConnection(connection);
    }
}

// Reads and delivers one frame. False when the connection is gone.
bool MobileClient::onReadMessage(const std::shared_ptr<Connection>& connection, FrameReader& reader)
{
    bool failed = false;
    std::array<std::uint8_t, 4> lengthField;
    std::uint8_t marker;
    if (reader.read(lengthField.data(), 4) < 4) {
        failed = true;
    } else if (const std::int32_t length = bigEndianInt(lengthField.data()); length < 1) {
        // Widened first: the smallest length less one does not fit in 32 bits.
        Log::format("du lieu ko dc tim thay, %lld", static_cast<long long>(length) - 1);
        return true;
    } else if (length > kMaxFrameLength) {
        // Never allocate from an unchecked length: treat it as a broken stream.
        Log::format("MobileClient: frame of %d bytes is over the limit of %d, closing the connection", length,
            kMaxFrameLength);
        failed = true;
    } else if (reader.read(&marker, 1) < 1) {
        failed = true;
    } else {
        const auto bodyLength = static_cast<std::size_t>(length - 1);
        std::vector<std::uint8_t> body(bodyLength);
        const std::size_t got = reader.read(body.data(), bodyLength);
        failed = got < bodyLength;
        if (!failed && bodyLength > 0) {
            try {
                const auto plaintext = connection->tea->decrypt(body);
                Message message = Message::withRawData(plaintext ? std::span<const std::uint8_t>(*plaintext)
                                                                 : std::span<const std::uint8_t>());
                auto* listener = m_listener.load();
                if (listener && !connection->cancelled)
                    deliver(*listener, message, connection->cancelled);
            } catch (const std::exception& error) {
                Log::format("onReadMessage Exception %s", NamedException::nameOf(error).c_str());
            }
        }
        countReceived(*connection, static_cast<std::int64_t>(got));
    }
    if (!failed)
        return true;
    if (!connection->cancelled && connection->stream->errorCode() != 0)
        Log::print("error");
    closeConnection(connection);
    return false;
}

void MobileClient::deliver(IMessageListener& listener, Message& message, const std::atomic<bool>& closed)
{
    // The listener may hand the message to the main thread and wait for it
    // there. Once the connection is closed that wait gives up at once, so a main
    // thread that closes the connection and then waits for this thread to end
    // never waits for a thread that waits for it.
    platform::RunLoop::setThreadClosedFlag(&closed);
    struct Untie {
        ~Untie() { platform::RunLoop::setThreadClosedFlag(nullptr); }
    } untie;
    listener.onMessage(message);
}

void MobileClient::sendMessage(Message message)
{
    {
        std::lock_guard lock(m_queueMutex);
        m_writeQueue.push_back(std::move(message));
    }
    m_queueChanged.notify_all();
}

std::size_t MobileClient::queuedRequestCount() const
{
    std::lock_guard lock(m_queueMutex);
    return m_writeQueue.size();
}

void MobileClient::scheduleDequeueWriteLoop(const std::shared_ptr<Connection>& connection)
{
    while (!connection->cancelled && isOpen(*connection)) {
        std::optional<Message> current;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueChanged.wait(lock, [&] { return !m_writeQueue.empty() || connection->cancelled; });
            if (connection->cancelled)
                break;
            current.emplace(std::move(m_writeQueue.front()));
            m_writeQueue.pop_front();
        }
        if (!doSendBytes(connection, *current))
            break;
    }
}

// Writes the request as one frame: length N + 1, marker, N bytes of enciphered
// command id and payload. False (and the connection closed) when it fails.
bool MobileClient::doSendBytes(const std::shared_ptr<Connection>& connection, const Message& request)
{
    try {
        std::vector<std::uint8_t> plaintext;
        plaintext.reserve(2 + request.data().size());
        appendBigEndian(plaintext, static_cast<std::uint16_t>(request.commandId()), 2);
        plaintext.insert(plaintext.end(), request.data().begin(), request.data().end());
        const auto body = connection->tea->encrypt(plaintext);

        std::vector<std::uint8_t> frame;
        frame.reserve(5 + body.size());
        appendBigEndian(frame, body.size() + 1, 4);
        frame.push_back(kFrameMarker);
        frame.insert(frame.end(), body.begin(), body.end());

        std::size_t written = 0;
        while (written < frame.size()) {
            const ssize_t n = connection->stream->write(frame.data() + written, frame.size() - written);
            m_flags.fetch_and(static_cast<std::uint16_t>(~CanAcceptBytes));
            if (n < 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        if (written == frame.size()) {
            countSent(*connection, static_cast<std::int64_t>(frame.size()));
            return true;
        }
    } catch (const std::exception& error) {
        Log::format("doSendBytes Exception %s", NamedException::nameOf(error).c_str());
    }
    closeConnection(connection);
    return false;
}

void MobileClient::close()
{
    closeConnection(nullptr);
}

void MobileClient::closeWithError(int /*error*/)
{
    closeConnection(nullptr);
}

void MobileClient::disconnect()
{
    closeAs(Disconnected);
}

void MobileClient::manualDisconnect()
{
    closeAs(ManuallyDisconnected);
}

void MobileClient::closeAs(Status status)
{
    {
        std::lock_guard lock(m_mutex);
        m_connectStatus.store(status);
    }
    try {
        close();
    } catch (const std::exception& error) {
        Log::format("%s", NamedException::nameOf(error).c_str());
    }
}

void MobileClient::closeConnection(const std::shared_ptr<Connection>& which)
{
    enum class Report { None, ConnectionFail, Disconnected };
    std::shared_ptr<Connection> closing;
    Report report = Report::None;
    std::function<void()> hook;
    {
        // Forgetting the connection, clearing the flags and reading the status
        // are one step: only the first of several closers sees the started flag
        // and reports, and a new attempt started right after (which sets the
        // status to connecting) cannot turn this connection's drop into a
        // failed connection.
        std::lock_guard lock(m_mutex);
        if (!m_connection || (which && m_connection != which))
            return;
        closing = std::move(m_connection);
        if (m_flags.exchange(0) & Started) {
            switch (m_connectStatus.load()) {
            case Idle:
            case Connecting: report = Report::ConnectionFail; break;
            case Connected:
            case Disconnected: report = Report::Disconnected; break;
            default: break;
            }
        }
        hook = m_closingHook;
    }
    {
        std::lock_guard lock(m_queueMutex);
        closing->cancelled = true;
        // Requests of this connection must never reach the next server.
        m_writeQueue.clear();
    }
    m_queueChanged.notify_all();
    platform::RunLoop::main().wakeWaiters();
    closing->stream->close();

    if (hook)
        hook();
    auto* listener = m_listener.load();
    if (!listener)
        return;
    if (report == Report::ConnectionFail)
        listener->onConnectionFail();
    else if (report == Report::Disconnected)
        listener->onDisconnected();
}

bool MobileClient::startThread(std::function<void()> body)
{
    joinFinishedThreads(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(m_workersMutex);
    try {
        m_workers.push_back({std::thread([body = std::move(body), finished] {
            body();
            finished->store(true);
        }),
            finished});
        return true;
    } catch (const std::system_error& error) {
        Log::format("MobileClient: cannot start a thread: %s", error.what());
        return false;
    }
}

std::size_t MobileClient::joinFinishedThreads(bool all)
{
    std::vector<Worker> done;
    {
        std::lock_guard lock(m_workersMutex);
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            if ((all || it->finished->load()) && it->thread.get_id() != std::this_thread::get_id()) {
                done.push_back(std::move(*it));
                it = m_workers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& worker : done)
        worker.thread.join();
    return done.size();
}

} // namespace transport
