/*
 * Plays the game server for tests: it listens on a socket and serves one client at a time on its
 * own thread, deciphering requests into a queue that tests read from. A connection opens with a
 * handshake carrying the cipher key; after it, both directions carry length-prefixed enciphered
 * frames. The thread fills the queue under m_mutex and calls notify(), which wakes tests blocked
 * in waitFor(). Barriers send a marker request through the real MobileClient, so whatever is
 * queued ahead of the marker was sent before it. Tests and responders reply with send(), which
 * needs the handshake to have arrived.
 */
#include "support/FakeGameServer.h"

#include "platform/foundation/RunLoop.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

using transport::Message;
using transport::TEA;

namespace {

// The caller must have four bytes ready. The bytes are widened to unsigned first, as shifting one
// of 0x80 or more by 24 would overflow an int. 00 00 01 02 gives 258; a set top bit gives a
// negative number, which the frame length check refuses.
std::int32_t bigEndianInt(const std::uint8_t* bytes)
{
    return static_cast<std::int32_t>(std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16
        | std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]));
}

// Writes the low `width` bytes, highest first, and drops anything above them: 258 with width 4
// becomes 00 00 01 02.
void appendBigEndian(FakeGameServer::Bytes& bytes, std::uint64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// One leading byte, which the key leaves out, and the eight bytes of the key.
constexpr std::size_t kHandshakeSize = 9;
// A client frame longer than this is garbage; the test sees the connection dropped.
constexpr std::int32_t kMaxFrameLength = 1 << 24;

} // namespace

// One accepted connection. The socket closes when the last shared_ptr goes, so whoever holds a
// Client can still use its descriptor after a newer connection has replaced it.
struct FakeGameServer::Client {
    explicit Client(int socket, int number) : fd(socket), index(number) {}
    ~Client() { ::close(fd); }

    const int fd;
    const int index;
    Bytes inbox;        // server thread only
    Bytes handshake;    // under the server's mutex
    // Empty until the handshake has been read, which is how frameFor() knows that nothing can be
    // enciphered yet.
    std::optional<TEA> tea;
    bool ended = false; // the client closed its end
    // The enciphered bytes of the frames sent to it with send(), which the
    // client counts as it takes them in.
    std::atomic<std::int64_t> sentBodyBytes{0};
};

FakeGameServer::FakeGameServer() : m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    m_thread = std::thread([this] { serve(); });
}

FakeGameServer::~FakeGameServer()
{
    // The thread sleeps in poll() without a timeout, so it takes a write to the eventfd to end it.
    // The descriptor is closed only after the join, when nothing polls it any more.
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    m_thread.join();
    ::close(m_wakeFd);
}

// Called with m_mutex released, since the woken waiters take it to check their condition. A waiter
// that runs the main loop doesn't sleep on m_changed, so an empty task is posted to make that loop
// look again.
void FakeGameServer::notify()
{
    m_changed.notify_all();
    // Wake a test that waits by running the main loop.
    if (m_waitingOnMainLoop)
        platform::RunLoop::main().post([] {});
}

void FakeGameServer::serve()
{
    std::shared_ptr<Client> client;
    for (;;) {
        // poll() skips an entry whose descriptor is -1, so the third slot is idle while there is
        // no client.
        pollfd fds[3] = {{m_listener.fd(), POLLIN, 0}, {m_wakeFd, POLLIN, 0}, {client ? client->fd : -1, POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            const int fd = m_listener.accept(0);
            if (fd >= 0) {
                std::shared_ptr<Client> previous;
                {
                    // The newest connection takes over as the current client; numbering starts at
                    // 1. The older one is shut down after the lock is released.
                    std::lock_guard lock(m_mutex);
                    previous = std::move(m_client);
                    client = m_client = std::make_shared<Client>(fd, ++m_connectionCount);
                }
                if (previous)
                    ::shutdown(previous->fd, SHUT_RDWR);
                notify();
            }
        }
        // If a connection was accepted in this same round, the third slot still speaks of the old
        // socket while `client` is already the new one. The read is non-blocking, so it then just
        // finds nothing.
        if (client && fds[2].revents) {
            readFrom(client);
            std::lock_guard lock(m_mutex);
            // An ended socket would stay readable and make poll() return at once for ever, so the
            // thread lets go of it. m_client keeps it, and tests can still ask for its handshake.
            if (client->ended || m_client != client)
                client.reset();
        }
    }
}

// Takes in what has arrived, cuts it into whole frames and leaves an unfinished one in the inbox
// for the next call. Replies are gathered under the lock but sent after it.
void FakeGameServer::readFrom(const std::shared_ptr<Client>& client)
{
    std::uint8_t chunk[65536];
    const ssize_t got = ::recv(client->fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // Zero means the client closed its end, and other errors count as the same.
    if (got <= 0) {
        {
            std::lock_guard lock(m_mutex);
            client->ended = true;
        }
        notify();
        return;
    }
    client->inbox.insert(client->inbox.end(), chunk, chunk + got);

    std::vector<std::pair<std::function<void(Message&)>, Message>> answers;
    std::optional<Message> greeting;
    bool changed = false;
    {
        std::lock_guard lock(m_mutex);
        auto& inbox = client->inbox;
        std::size_t used = 0;
        if (client->handshake.empty()) {
            if (inbox.size() < kHandshakeSize)
                return;
            client->handshake.assign(inbox.begin(), inbox.begin() + kHandshakeSize);
            std::int64_t key = 0;
            // Shifts in bytes 1 to 8, highest first, as unsigned so that a set top bit does no
            // harm. keyValue() must build the key the same way.
            for (std::size_t i = 1; i < kHandshakeSize; ++i)
                key = static_cast<std::int64_t>(static_cast<std::uint64_t>(key) << 8 | client->handshake[i]);
            client->tea = TEA::withLongkey(key);
            used = kHandshakeSize;
            changed = true;
            greeting = m_greeting;
        }
        while (inbox.size() - used >= 4) {
            // The length counts the marker byte and the body but not its own four bytes. A length
            // of 17 means a 16-byte body and 21 bytes in all, so the least valid length is 1.
            const std::int32_t length = bigEndianInt(inbox.data() + used);
            if (length < 1 || length > kMaxFrameLength) {
                client->ended = true;
                ::shutdown(client->fd, SHUT_RDWR);
                break;
            }
            if (inbox.size() - used < 4 + static_cast<std::size_t>(length))
                break;
            Frame frame;
            frame.connection = client->index;
            frame.length = length;
            frame.bytes.assign(inbox.begin() + static_cast<std::ptrdiff_t>(used),
                inbox.begin() + static_cast<std::ptrdiff_t>(used + 4 + length));
            frame.marker = frame.bytes[4];
            frame.body.assign(frame.bytes.begin() + 5, frame.bytes.end());
            // The first two bytes of the plaintext are the command id. A frame that can't be
            // deciphered or is shorter than that is still queued, with no message.
            if (auto plaintext = client->tea->decrypt(frame.body); plaintext && plaintext->size() >= 2)
                frame.message = Message::withRawData(*plaintext);
            used += 4 + static_cast<std::size_t>(length);
            changed = true;
            if (frame.message) {
                // A request with a responder is answered and never queued, so neither the waits
                // nor the barriers see it.
                if (auto responder = m_responders.find(frame.message->commandId()); responder != m_responders.end()) {
                    answers.emplace_back(responder->second, std::move(*frame.message));
                    continue;
                }
            }
            m_frames.push_back({std::move(frame)});
        }
        inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(used));
    }
    // Sending takes m_mutex to find the client and its cipher, so both the greeting and the
    // responders must run with it released. The greeting goes first, even when requests came along
    // with the handshake.
    if (greeting)
        send(*greeting);
    for (auto& [respond, request] : answers)
        respond(request);
    if (changed)
        notify();
}

void FakeGameServer::greetEachClientWith(Message message)
{
    std::lock_guard lock(m_mutex);
    m_greeting = std::move(message);
}

// `ready` runs with m_mutex held, so it must read the members directly and not call methods that
// lock. On the main loop's thread the loop is kept running while waiting, as the client under test
// needs it; other threads sleep on m_changed.
bool FakeGameServer::waitFor(const std::function<bool()>& ready, double timeoutSeconds)
{
    auto& main = platform::RunLoop::main();
    if (main.isCurrentThread()) {
        m_waitingOnMainLoop = true;
        const bool done = main.waitUntil(
            [&] {
                std::lock_guard lock(m_mutex);
                return ready();
            },
            timeoutSeconds);
        m_waitingOnMainLoop = false;
        return done;
    }
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), ready);
}

std::shared_ptr<FakeGameServer::Client> FakeGameServer::currentClient() const
{
    std::lock_guard lock(m_mutex);
    return m_client;
}

// Waits for a connection newer than the last one this method reported, with its handshake read, so
// each call after a reconnect needs a fresh client.
bool FakeGameServer::waitForClient(double timeoutSeconds)
{
    const bool arrived = waitFor(
        [&] { return m_client && m_client->index > m_lastWaitedClient && !m_client->handshake.empty(); },
        timeoutSeconds);
    if (arrived) {
        std::lock_guard lock(m_mutex);
        m_lastWaitedClient = m_client->index;
    }
    return arrived;
}

int FakeGameServer::connectionCount() const
{
    std::lock_guard lock(m_mutex);
    return m_connectionCount;
}

FakeGameServer::Bytes FakeGameServer::handshake() const
{
    std::lock_guard lock(m_mutex);
    return m_client ? m_client->handshake : Bytes{};
}

// Gives 0 when there is no client or no handshake yet, as the loop then has nothing to read.
std::int64_t FakeGameServer::keyValue() const
{
    const Bytes bytes = handshake();
    std::int64_t key = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i)
        key = static_cast<std::int64_t>(static_cast<std::uint64_t>(key) << 8 | bytes[i]);
    return key;
}

void FakeGameServer::dropClient()
{
    // Shuts the socket down instead of closing it: the descriptor belongs to Client, and the
    // server thread may be polling it. That thread then reads the end and marks the client ended.
    if (auto client = currentClient())
        ::shutdown(client->fd, SHUT_RDWR);
}

bool FakeGameServer::waitForClientToClose(double timeoutSeconds)
{
    // Holds on to this one client, so a reconnect during the wait doesn't change which one is
    // watched.
    auto client = currentClient();
    if (!client)
        return true;
    return waitFor([&] { return client->ended; }, timeoutSeconds);
}

std::optional<FakeGameServer::Frame> FakeGameServer::nextFrame(double timeoutSeconds)
{
    if (!waitFor([&] { return !m_frames.empty(); }, timeoutSeconds))
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    std::optional<Frame> frame;
    std::swap(frame.emplace(), m_frames.front().frame);
    m_frames.pop_front();
    return frame;
}

// Empty on a timeout and also for a frame that could not be deciphered; that frame is used up all
// the same.
std::optional<Message> FakeGameServer::nextRequest(double timeoutSeconds)
{
    auto frame = nextFrame(timeoutSeconds);
    if (!frame)
        return std::nullopt;
    return std::move(frame->message);
}

std::optional<Message> FakeGameServer::expectRequest(std::int16_t commandId, double timeoutSeconds)
{
    std::optional<Message> found;
    // The search and the removal share one hold of the lock, inside the condition itself.
    waitFor(
        [&] {
            const auto match = std::find_if(m_frames.begin(), m_frames.end(), [&](const Queued& queued) {
                return queued.frame.message && queued.frame.message->commandId() == commandId;
            });
            if (match == m_frames.end())
                return false;
            // Requests ahead of the match stay queued and are noted in m_skipped once each. With
            // 5, 7, 9 queued, expecting 9 notes 5 and 7; expecting 7 next passes 5 again without
            // noting it twice.
            for (auto before = m_frames.begin(); before != match; ++before) {
                if (before->frame.message && !std::exchange(before->passedOver, true))
                    m_skipped.push_back(*before->frame.message);
            }
            found = std::move(match->frame.message);
            m_frames.erase(match);
            return true;
        },
        timeoutSeconds);
    return found;
}

bool FakeGameServer::sentBeforeBarrier(std::int16_t commandId, double timeoutSeconds)
{
    // Leaves the requests queued. A failed barrier returns true, so a test expecting that nothing
    // was sent doesn't pass by mistake.
    const auto before = passBarrier(false, timeoutSeconds);
    return !before || std::any_of(before->begin(), before->end(), [&](const Message& request) {
        return request.commandId() == commandId;
    });
}

std::optional<std::vector<Message>> FakeGameServer::takeRequestsBeforeBarrier(double timeoutSeconds)
{
    return passBarrier(true, timeoutSeconds);
}

::testing::AssertionResult FakeGameServer::nothingSentBeforeBarrier(double timeoutSeconds)
{
    const auto before = takeRequestsBeforeBarrier(timeoutSeconds);
    if (!before)
        return ::testing::AssertionFailure() << "the barrier failed";
    if (before->empty())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "requests sent:";
    for (const auto& request : *before)
        failure << ' ' << request.commandId();
    return failure;
}

bool FakeGameServer::waitUntilDelivered(double timeoutSeconds)
{
    auto& main = platform::RunLoop::main();
    if (!main.isCurrentThread()) {
        ADD_FAILURE() << "waiting for the client to take its frames runs on the main loop's thread";
        return false;
    }
    // The client counts a frame's body once its listener has returned.
    const auto current = currentClient();
    // Only send() adds to this count; bytes sent with sendRaw() or sendInPieces() are not waited
    // for.
    const std::int64_t sent = current ? current->sentBodyBytes.load() : 0;
    auto& client = transport::MobileClient::getInstance();
    if (!main.waitUntil([&] { return client.countOfGetSize() >= sent; }, timeoutSeconds)) {
        ADD_FAILURE() << "the client did not take in the " << sent << " bytes sent to it";
        return false;
    }
    // Lets the work those frames set off on the main loop finish, so requests it sends come before
    // a barrier's marker.
    main.runUntilIdle();
    return true;
}

std::optional<std::vector<Message>> FakeGameServer::passBarrier(bool take, double timeoutSeconds)
{
    using Clock = std::chrono::steady_clock;
    // One deadline covers both waits, so the second gets only what the first left over, and never
    // less than zero.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    const auto remaining = [&] { return std::max(0.0, std::chrono::duration<double>(deadline - Clock::now()).count()); };
    auto& client = transport::MobileClient::getInstance();
    if (!platform::RunLoop::main().isCurrentThread()) {
        ADD_FAILURE() << "a barrier runs on the main loop's thread";
        return std::nullopt;
    }
    if (!waitUntilDelivered(remaining()))
        return std::nullopt;

    Message marker(kBarrierCommand);
    // A fresh serial tells this marker from one that an earlier, timed-out barrier left in the
    // queue.
    const std::int32_t serial = ++m_barriers;
    marker.writeInt(serial);
    client.sendMessage(marker);

    const auto isMarker = [&](const Queued& queued) {
        if (!queued.frame.message || queued.frame.message->commandId() != kBarrierCommand)
            return false;
        // Reads from a copy, so the queued message stays unread.
        auto copy = *queued.frame.message;
        return copy.readInt() == serial;
    };
    if (!waitFor([&] { return std::any_of(m_frames.begin(), m_frames.end(), isMarker); }, remaining())) {
        ADD_FAILURE() << "the barrier's marker request did not arrive";
        return std::nullopt;
    }
    std::lock_guard lock(m_mutex);
    const auto markerAt = std::find_if(m_frames.begin(), m_frames.end(), isMarker);
    std::vector<Message> before;
    for (auto it = m_frames.begin(); it != markerAt; ++it) {
        if (it->frame.message)
            before.push_back(*it->frame.message);
    }
    const auto end = std::next(markerAt);
    // With 5, 7 and the marker queued, taking empties the queue up to and including the marker;
    // otherwise only the marker goes and 5 and 7 stay.
    m_frames.erase(take ? m_frames.begin() : markerAt, end);
    return before;
}

std::vector<Message> FakeGameServer::skippedRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_skipped;
}

void FakeGameServer::respondTo(std::int16_t commandId, std::function<void(Message& request)> respond)
{
    std::lock_guard lock(m_mutex);
    m_responders[commandId] = std::move(respond);
}

bool FakeGameServer::noPendingFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames.empty();
}

std::optional<TEA> FakeGameServer::currentCipher() const
{
    std::lock_guard lock(m_mutex);
    if (!m_client)
        return std::nullopt;
    return m_client->tea;
}

// Empty when no client is connected or its handshake hasn't arrived, which send() takes as a
// failure.
FakeGameServer::Bytes FakeGameServer::frameFor(const Message& message) const
{
    const auto tea = currentCipher();
    if (!tea)
        return {};
    Bytes plaintext;
    appendBigEndian(plaintext, static_cast<std::uint16_t>(message.commandId()), 2);
    plaintext.insert(plaintext.end(), message.data().begin(), message.data().end());
    return frameWithBody(tea->encrypt(plaintext));
}

FakeGameServer::Bytes FakeGameServer::frameWithBody(std::span<const std::uint8_t> body)
{
    Bytes frame;
    // The extra one is the marker byte: a 16-byte body gets the length 17.
    appendBigEndian(frame, body.size() + 1, 4);
    frame.push_back(0x01);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

bool FakeGameServer::send(const Message& message)
{
    const auto client = currentClient();
    const Bytes frame = frameFor(message);
    if (frame.empty() || !sendRaw(frame))
        return false;
    // Leaves out the four length bytes and the marker, so only the enciphered body counts, as
    // waitUntilDelivered() compares it.
    if (client)
        client->sentBodyBytes += static_cast<std::int64_t>(frame.size() - 5);
    return true;
}

bool FakeGameServer::sendRaw(std::span<const std::uint8_t> bytes)
{
    auto client = currentClient();
    if (!client)
        return false;
    // Greetings and responders send from the server thread while a test sends from its own; the
    // lock keeps their bytes from mixing within one call.
    std::lock_guard lock(m_sendMutex);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection
        // into an error return where SIGPIPE would end the test run.
        const ssize_t n = ::send(client->fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Ten bytes in pieces of 4 go out as 4, 4 and 2 with two pauses between. pieceSize must be above
// zero or the loop never advances. The send lock is taken per piece, so another send can slip in
// between.
bool FakeGameServer::sendInPieces(std::span<const std::uint8_t> bytes, std::size_t pieceSize, double pauseSeconds)
{
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        if (at > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(pauseSeconds));
        if (!sendRaw(bytes.subspan(at, std::min(pieceSize, bytes.size() - at))))
            return false;
    }
    return true;
}

} // namespace testing_support
