#pragma once

#include "support/LoopbackListener.h"
#include "transport/Message.h"
#include "transport/TEA.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A game server for tests: a real TCP listener on 127.0.0.1 (a port the system
// picks) that speaks the client's wire protocol. It reads each client's 9-byte
// handshake, keys the cipher from it, and then reads and writes real frames.
//
// Typical script, with the real MobileClient:
//
//     FakeGameServer server;
//     client.connectToHost(server.host(), server.port());
//     ASSERT_TRUE(server.waitForClient());
//     auto info = server.expectRequest(222);            // the client information
//     ASSERT_TRUE(info);
//     EXPECT_EQ(info->readByte(), ...);
//     transport::Message accept(220);
//     accept.writeByte(1);
//     server.send(accept);                               // the client gets it
//     server.dropClient();                               // the server goes away
//
// Every wait takes a time-out (default kTimeout seconds) and returns a failure
// value rather than hang. A wait called on the thread that owns the main run
// loop keeps running that loop, so the client's stream events (which drive the
// handshake) are handled while the test waits: derive the test from
// MainLoopTest, or bind RunLoop::main() to the test's thread. Call
// MobileClient::resetForTesting() before the server goes out of scope.
//
// Answers can also be scripted ahead: respondTo(id, fn) answers every request
// `id` on the server's own thread, without the test waiting for it.
//
// Every request stays queued, in arrival order, until a test takes it:
// expectRequest(id) takes the first request `id` and leaves the others for
// later expects. That nothing (else) was sent is proven by a barrier, never by
// waiting a while: sentBeforeBarrier(id) makes the client send a marker request
// once it has dealt with everything so far, and answers whether a request `id`
// came before the marker. Work that the test starts on the main thread (a tap)
// or that a message sent to the client sets off is then either before the
// marker or never sent:
//
//     driver.tap(*button);
//     EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_JOIN_BOARD));
//
// One client at a time: a new connection replaces the one before (which is
// closed). Frames of every connection stay in one queue, in arrival order.
class FakeGameServer {
public:
    using Bytes = std::vector<std::uint8_t>;
    // A wait that succeeds returns as soon as it can, so this costs time only
    // when a test fails; it is long enough for a loaded, slow machine.
    static constexpr double kTimeout = 10.0;
    // The command id of a barrier's marker request; the client itself never sends it.
    static constexpr std::int16_t kBarrierCommand = 32767;

    // One frame from the client, exactly as it arrived.
    struct Frame {
        int connection = 0;     // 1 for the first client, 2 for the next, ...
        std::int32_t length = 0; // the length field L
        std::uint8_t marker = 0;
        Bytes body;             // the L - 1 enciphered bytes
        Bytes bytes;            // the whole frame: length field, marker, body
        // The deciphered request; absent when the body does not decipher.
        std::optional<transport::Message> message;
    };

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    std::string host() const { return "127.0.0.1"; }
    std::uint16_t port() const { return m_listener.port(); }

    // --- Connections --------------------------------------------------------
    // Waits for a client newer than the one the previous call returned to
    // connect and send its handshake.
    bool waitForClient(double timeoutSeconds = kTimeout);
    // Clients accepted so far.
    int connectionCount() const;
    // The current client's 9 handshake bytes, and the key value they carry.
    Bytes handshake() const;
    std::int64_t keyValue() const;
    // Closes the current client's connection, as a server that goes away.
    void dropClient();
    // Waits until the current client has closed its end of the connection.
    bool waitForClientToClose(double timeoutSeconds = kTimeout);

    // --- From the client ----------------------------------------------------
    // The next frame in arrival order.
    std::optional<Frame> nextFrame(double timeoutSeconds = kTimeout);
    // The next request, whatever its command.
    std::optional<transport::Message> nextRequest(double timeoutSeconds = kTimeout);
    // Takes the first request with this command id; requests with other ids stay
    // queued, in order, for later expects (those it passed over are also listed
    // by skippedRequests()).
    std::optional<transport::Message> expectRequest(std::int16_t commandId, double timeoutSeconds = kTimeout);
    std::vector<transport::Message> skippedRequests() const;

    // --- Barriers -----------------------------------------------------------
    // Call these on the main loop's thread, with the real MobileClient connected
    // to this server. The client first takes in every frame sent to it so far
    // (each one delivered to its listener), then the main loop runs until idle,
    // and then the client is made to send a marker request (kBarrierCommand);
    // whatever that work sent arrives before the marker. A marker that does not
    // arrive within the time-out fails the test.
    //
    // Whether a request with this id came before the barrier: the absence check,
    // as EXPECT_FALSE(server.sentBeforeBarrier(id)). The requests stay queued.
    // True as well when the barrier fails, so that such a check fails too.
    bool sentBeforeBarrier(std::int16_t commandId, double timeoutSeconds = kTimeout);
    // Takes every request that came before the barrier, in order ("nothing else
    // was sent" is an empty list). Absent when the barrier fails.
    std::optional<std::vector<transport::Message>> takeRequestsBeforeBarrier(double timeoutSeconds = kTimeout);
    // takeRequestsBeforeBarrier() for EXPECT_TRUE: fails naming the command ids
    // that came before the barrier, or the barrier's failure.
    ::testing::AssertionResult nothingSentBeforeBarrier(double timeoutSeconds = kTimeout);
    // Answers every later request with this id on the server's thread (the
    // request is then not queued for nextFrame/expectRequest).
    void respondTo(std::int16_t commandId, std::function<void(transport::Message& request)> respond);
    // Sends `message` to every later client the moment its handshake arrives, on
    // the server's thread, before any request of that client is read: a server
    // that answers at once. Nothing clears it.
    void greetEachClientWith(transport::Message message);
    // Whether no frame waits to be read.
    bool noPendingFrames() const;
    // On the main loop's thread: waits until the client has delivered every
    // frame sent to it with send() to its listener, then runs the main loop
    // until idle. Holds also when a frame's listener closed the connection, where
    // no barrier can follow; a failure when the time-out passes first.
    bool waitUntilDelivered(double timeoutSeconds = kTimeout);

    // --- To the client ------------------------------------------------------
    // One enciphered frame holding `message`, keyed by the current handshake.
    bool send(const transport::Message& message);
    // Bytes exactly as given (frames built by hand, garbage, partial frames).
    bool sendRaw(std::span<const std::uint8_t> bytes);
    // Bytes in pieces of `pieceSize`, each sent on its own with a short pause,
    // so the client's reads see them apart.
    bool sendInPieces(std::span<const std::uint8_t> bytes, std::size_t pieceSize, double pauseSeconds = 0.002);
    // The frame send() would write for `message`.
    Bytes frameFor(const transport::Message& message) const;
    // A frame with the given marker-and-body length field, marker 0x01, and body.
    static Bytes frameWithBody(std::span<const std::uint8_t> body);

private:
    struct Client;
    struct Queued {
        Frame frame;
        bool passedOver = false; // listed in m_skipped already
    };

    void serve();
    void readFrom(const std::shared_ptr<Client>& client);
    bool waitFor(const std::function<bool()>& ready, double timeoutSeconds);
    void notify();
    std::shared_ptr<Client> currentClient() const;
    std::optional<transport::TEA> currentCipher() const;
    // Runs a barrier; returns the requests before its marker (taken out of the
    // queue when `take`), or nothing when the marker did not come.
    std::optional<std::vector<transport::Message>> passBarrier(bool take, double timeoutSeconds);

    LoopbackListener m_listener;
    int m_wakeFd = -1;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::shared_ptr<Client> m_client;
    int m_connectionCount = 0;
    int m_lastWaitedClient = 0;
    std::deque<Queued> m_frames;
    std::int32_t m_barriers = 0;
    std::vector<transport::Message> m_skipped;
    std::map<std::int16_t, std::function<void(transport::Message&)>> m_responders;
    std::optional<transport::Message> m_greeting;
    std::atomic<bool> m_waitingOnMainLoop{false};
    std::mutex m_sendMutex; // keeps frames written by different threads whole

    std::thread m_thread;
};

} // namespace testing_support
