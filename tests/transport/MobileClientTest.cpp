/*
 * Drives the shared MobileClient against a fake server and checks the handshake, the frame layout,
 * the traffic counters and, above all, which events the listener gets, in what order and on which
 * thread. Tests run on the main thread, where waitUntil keeps the main loop going; frames arrive
 * on a reading thread and the connection is announced on another. Because of this, tests wait for
 * a recorded event or a counter before they check it, and often call runUntilIdle before they
 * compare the whole event list, so that a late duplicate would show.
 */
#include "RecordingListener.h"
#include "support/FakeGameServer.h"
#include "support/LogCapture.h"
#include "support/LoopbackListener.h"
#include "support/MainLoopTest.h"
#include "support/SilentServer.h"
#include "platform/foundation/RunLoop.h"
#include "transport/MobileClient.h"
#include "transport/MobileClientException.h"
#include "transport/TEA.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using testing::ElementsAre;
using testing_support::FakeGameServer;
using transport::Message;
using transport::MobileClient;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The client is one object for the whole process, so each test resets it on the way in and on the
// way out; otherwise a connection, a hook or a counter could leak into the next test.
class MobileClientTest : public testing_support::MainLoopTest {
protected:
    MobileClientTest()
    {
        MobileClient::resetForTesting();
        client.setHandler(&listener);
    }
    // The body of a destructor runs before the members are destroyed, so the connection's threads
    // are joined while the listener and the server they use still exist.
    ~MobileClientTest() override { MobileClient::resetForTesting(); }

    void connect()
    {
        // Counting from the present number lets a test connect a second time with the same
        // listener.
        const int before = listener.count("ok");
        ASSERT_TRUE(client.connectToHost(server.host(), server.port()));
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(waitUntil([&] { return listener.count("ok") == before + 1; }));
    }

    // Counts from the listener's creation, not from this call: after one message, the second is
    // awaited with a count of 2.
    bool waitForEvent(const std::string& kind, int count = 1)
    {
        return waitUntil([&] { return listener.count(kind) >= count; });
    }

    // The payload is 1, 2, 3 and so on, so a lost or swapped byte changes the content as well as
    // the size.
    static Message request(std::int16_t commandId, std::size_t payloadSize)
    {
        Message message(commandId);
        for (std::size_t i = 0; i < payloadSize; ++i)
            message.writeByte(static_cast<std::int8_t>(i + 1));
        return message;
    }

    MobileClient& client = MobileClient::getInstance();
    RecordingListener listener;
    FakeGameServer server;
    // Taken while the fixture is built, on the thread that also runs the test body and the main
    // loop.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MobileClientTest, HandshakeIsProtocolTenThenTheClockInMillisecondsAndChangesPerConnection)
{
    EXPECT_EQ(client.protocolId(), 0);
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    connect();
    const Bytes first = server.handshake();
    // One byte for the protocol and eight for the key, which is the range checked next: not before
    // the time taken above and less than a minute after it.
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first[0], 0x0A);
    EXPECT_GE(server.keyValue(), before);
    EXPECT_LT(server.keyValue(), before + 60000);
    EXPECT_EQ(client.protocolId(), 10);
    EXPECT_EQ(client.connectStatus(), MobileClient::Connected);
    EXPECT_TRUE(client.isConnected());

    const auto ok = listener.eventsOf("ok");
    ASSERT_EQ(ok.size(), 1u);
    // The connection is announced away from the main thread, so a listener must not assume it is
    // called there.
    EXPECT_NE(ok[0].thread, mainThread);
    EXPECT_EQ(ok[0].status, MobileClient::Connected);

    client.manualDisconnect();
    // The key is the clock's: the next connection is keyed at least a millisecond later.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    connect();
    const Bytes second = server.handshake();
    EXPECT_EQ(second[0], 0x0A);
    EXPECT_NE(second[8], first[8]);
}

TEST_F(MobileClientTest, TheHandshakeKeyIsTheClockInMillisecondsTruncatedTowardZero)
{
    using namespace std::chrono;
    struct Case {
        std::int64_t nanoseconds; // since 1970
        std::int64_t key;
    };
    // 1,700,000,000,123.9 ms gives ...123, not ...124. The negative case tells truncation from
    // rounding down: -1.5 ms must give -1, where a floor would give -2.
    const Case cases[] = {
        {1'700'000'000'123'900'000, 1'700'000'000'123},
        {1'700'000'000'123'900'000, 1'700'000'000'123}, // a second connection in the same millisecond
        {-1'500'000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nanoseconds);
        // The system clock's tick may be coarser than a nanosecond. The times in the table are
        // whole microseconds, so a clock that ticks in microseconds loses nothing here.
        const system_clock::time_point at{duration_cast<system_clock::duration>(nanoseconds(c.nanoseconds))};
        // The time is captured by value because the client keeps this function beyond the current
        // pass of the loop.
        client.setKeyClockForTesting([at] { return at; });
        connect();
        EXPECT_EQ(server.keyValue(), c.key);
        Bytes expected{0x0A};
        // The key follows the protocol byte with its highest byte first; a key of -1 becomes eight
        // bytes of 0xFF.
        for (int shift = 56; shift >= 0; shift -= 8)
            expected.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(c.key) >> shift));
        EXPECT_EQ(server.handshake(), expected);
        client.manualDisconnect();
    }
}

TEST_F(MobileClientTest, RequestsBecomeFramesOfTheExactLayout)
{
    connect();
    struct Case {
        std::size_t payload;
        std::size_t frame;
        std::uint8_t lengthByte;
    };
    // A frame is a 4-byte length, a marker byte and a body; the body is a 4-byte plain length
    // followed by the command id and payload, encrypted in 8-byte blocks. A payload of 6 makes 2 +
    // 6 = 8, one block: the body is 12, the length 13 (0x0D) and the frame 17. One byte more needs
    // a second block: 20, 21 (0x15) and 25. The length counts the marker but not itself.
    const Case cases[] = {{0, 17, 0x0D}, {6, 17, 0x0D}, {7, 25, 0x15}};
    std::int64_t sent = 0;
    for (const auto& c : cases) {
        const Message message = request(1702, c.payload);
        client.sendMessage(message);
        auto frame = server.nextFrame();
        ASSERT_TRUE(frame) << c.payload;
        ASSERT_EQ(frame->bytes.size(), c.frame) << c.payload;
        EXPECT_THAT(Bytes(frame->bytes.begin(), frame->bytes.begin() + 5), ElementsAre(0, 0, 0, c.lengthByte, 0x01));
        EXPECT_THAT(Bytes(frame->body.begin(), frame->body.begin() + 4),
            ElementsAre(0, 0, 0, static_cast<std::uint8_t>(2 + c.payload)));
        // Byte for byte what the server side builds from the handshake's key.
        EXPECT_EQ(frame->bytes, server.frameFor(message));
        ASSERT_TRUE(frame->message);
        EXPECT_EQ(frame->message->commandId(), 1702);
        EXPECT_EQ(frame->message->data(), message.data());
        sent += static_cast<std::int64_t>(c.frame);
        // The total runs on over the cases: 17, 34, 59. It is polled because the server can have
        // the frame before the client has counted it.
        EXPECT_TRUE(waitUntil([&] { return client.countOfSentSize() == sent; })) << c.payload;
    }
}

TEST_F(MobileClientTest, ServerFramesReachTheListenerOnTheReadingThreadInOrder)
{
    connect();
    Message hello(3);
    hello.writeUTF("xin chào");
    Message second(1701);
    second.writeInt(-5);
    ASSERT_TRUE(server.send(hello));
    ASSERT_TRUE(server.send(second));
    ASSERT_TRUE(waitForEvent("message", 2));

    const auto messages = listener.eventsOf("message");
    EXPECT_EQ(messages[0].commandId, 3);
    EXPECT_EQ(messages[0].payload, hello.data());
    EXPECT_EQ(messages[1].commandId, 1701);
    EXPECT_EQ(messages[1].payload, second.data());
    EXPECT_NE(messages[0].thread, mainThread);
    // Three threads take part: the main one, the one that announces the connection and the one
    // that reads. Both messages must come from the last, which is what keeps them in order.
    EXPECT_NE(messages[0].thread, listener.eventsOf("ok")[0].thread);
    EXPECT_EQ(messages[0].thread, messages[1].thread);
    // The received count covers the body alone, without the 5 bytes of length and marker, hence 10
    // less for two frames. The sent count covers whole frames.
    const auto bodies = static_cast<std::int64_t>(server.frameFor(hello).size() + server.frameFor(second).size() - 10);
    EXPECT_TRUE(waitUntil([&] { return client.countOfGetSize() == bodies; }));
}

TEST_F(MobileClientTest, FrameArrivingOneByteAtATimeIsDeliveredOnceAndWhole)
{
    connect();
    Message picture(79);
    picture.writeShort(300);
    for (int i = 0; i < 300; ++i)
        picture.writeByte(static_cast<std::int8_t>(i));
    const Bytes frame = server.frameFor(picture);
    // The first 12 bytes cover the length, the marker, the body's own length and the start of the
    // encrypted part, so a read is cut short in each of these fields. The rest comes in larger
    // pieces to cut the body too.
    ASSERT_TRUE(server.sendInPieces(std::span(frame).first(12), 1));
    ASSERT_TRUE(server.sendInPieces(std::span(frame).subspan(12), 100));
    ASSERT_TRUE(waitForEvent("message"));
    // A second frame shows that the first was consumed to its exact end; a byte too many or too
    // few would make this one unreadable.
    ASSERT_TRUE(server.send(Message(5)));
    ASSERT_TRUE(waitForEvent("message", 2));
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"ok", "message 79", "message 5"}));
    EXPECT_EQ(listener.eventsOf("message")[0].payload, picture.data());
    EXPECT_TRUE(waitUntil([&] {
        // The first frame counts without its 5 leading bytes, and the second, which has no
        // payload, has a body of 12.
        return client.countOfGetSize() == static_cast<std::int64_t>(frame.size() - 5 + 12);
    }));
}

TEST_F(MobileClientTest, BadFramesAreDroppedAndTheNextFrameIsDelivered)
{
    struct Case {
        const char* name;
        Bytes bytes;
        // What the bad frame adds to the received count, which grows with a body that was read
        // even when it cannot be decoded.
        std::int64_t counted;
        const char* logLine;
    };
    // The body size is the length less one for the marker, so a length of 0 logs -1, and INT32_MIN
    // logs a number that needs more than 32 bits. No marker follows a length of zero or less: the
    // next frame starts right behind its 4 bytes. A length of 1 is a marker with an empty body and
    // is dropped without a log line being asked for. Four zero bytes decode to an empty message,
    // which has no room for the 2-byte command id.
    const Case cases[] = {
        {"L = 0", {0, 0, 0, 0}, 0, "du lieu ko dc tim thay, -1"},
        {"L = -5", {0xFF, 0xFF, 0xFF, 0xFB}, 0, "du lieu ko dc tim thay, -6"},
        {"L = INT32_MIN", {0x80, 0, 0, 0}, 0, "du lieu ko dc tim thay, -2147483649"},
        {"L = 1", {0, 0, 0, 1, 0x01}, 0, nullptr},
        {"8-byte body", FakeGameServer::frameWithBody(Bytes(8, 0x42)), 8, "onReadMessage Exception"},
        {"body too short for a command id", FakeGameServer::frameWithBody(Bytes{0, 0, 0, 0}), 4,
            "onReadMessage Exception OutOfRangeException"},
    };
    for (const auto& c : cases) {
        // Each case gets a new connection and new counters, so the count seen later comes from its
        // own bad frame alone.
        MobileClient::resetForTesting();
        RecordingListener caseListener;
        client.setHandler(&caseListener);
        testing_support::LogCapture log;
        ASSERT_TRUE(client.connectToHost(server.host(), server.port())) << c.name;
        ASSERT_TRUE(server.waitForClient()) << c.name;
        ASSERT_TRUE(waitUntil([&] { return caseListener.count("ok") == 1; })) << c.name;
        ASSERT_TRUE(server.sendRaw(c.bytes)) << c.name;
        ASSERT_TRUE(server.send(Message(42))) << c.name;
        ASSERT_TRUE(waitUntil([&] { return caseListener.count("message") == 1; })) << c.name;
        const auto delivered = caseListener.eventsOf("message").at(0);
        EXPECT_EQ(delivered.commandId, 42) << c.name;
        // The listener notes the count as it is told of the message, and a frame is counted after
        // onMessage returns, so the good frame is not yet in this number.
        EXPECT_EQ(delivered.received, c.counted) << c.name;
        EXPECT_TRUE(client.isConnected()) << c.name;
        if (c.logLine) {
            EXPECT_TRUE(log.contains(c.logLine)) << c.name;
        }
        // Must come before caseListener goes out of scope, since the client still points to it. A
        // reset also tells the listener nothing, as the next line checks.
        MobileClient::resetForTesting();
        EXPECT_EQ(caseListener.count("disconnected"), 0) << c.name;
    }
}

TEST_F(MobileClientTest, OversizedFrameLengthClosesTheConnectionAsAReadFailure)
{
    testing_support::LogCapture log;
    connect();
    // The length is INT32_MAX and no body follows. The client has to refuse it from the length
    // alone instead of waiting for, or allocating, two gigabytes.
    ASSERT_TRUE(server.sendRaw(Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0x01}));
    ASSERT_TRUE(waitForEvent("disconnected"));
    EXPECT_TRUE(log.contains("over the limit"));
    // The status stays Connected because nobody called disconnect; a connection lost from the
    // other side or by a failed read is reported this way.
    EXPECT_EQ(listener.eventsOf("disconnected")[0].status, MobileClient::Connected);
    EXPECT_EQ(listener.count("message"), 0);
    EXPECT_FALSE(client.isConnected());
    EXPECT_TRUE(server.waitForClientToClose());
}

TEST_F(MobileClientTest, DisconnectInsideOnMessageReportsOnTheReadingThreadBeforeItReturns)
{
    connect();
    std::vector<std::string> order;
    std::atomic<bool> returned{false};
    // This runs on the reading thread. The vector needs no lock because the main thread looks at
    // it only after it has seen the atomic flag, which is set after the last entry.
    listener.setOnMessage([&](Message& message) {
        if (message.commandId() != 4)
            return;
        order.push_back("before " + std::to_string(listener.count("disconnected")));
        client.disconnect();
        order.push_back("after " + std::to_string(listener.count("disconnected")));
        returned = true;
    });
    ASSERT_TRUE(server.send(Message(4)));
    // Already on its way when the listener disconnects, yet it must not be delivered; the event
    // list below has no message 5.
    ASSERT_TRUE(server.send(Message(5)));
    ASSERT_TRUE(waitUntil([&] { return returned.load(); }));
    ASSERT_TRUE(server.waitForClientToClose());
    runUntilIdle();

    // The count goes from 0 to 1 across the call, so the listener is called from inside
    // disconnect, nested in its own onMessage, and must hold no lock that both callbacks take.
    EXPECT_EQ(order, (std::vector<std::string>{"before 0", "after 1"}));
    const auto message = listener.eventsOf("message").at(0);
    const auto disconnected = listener.eventsOf("disconnected").at(0);
    EXPECT_EQ(disconnected.thread, message.thread);
    EXPECT_EQ(disconnected.status, MobileClient::Disconnected);
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"ok", "message 4", "disconnected"}));
    EXPECT_EQ(client.connectStatus(), MobileClient::Disconnected);
}

TEST_F(MobileClientTest, CloseRacingAFailedReadReportsExactlyOnce)
{
    // Which side notices the end first is up to the scheduler, so many rounds are run. Even rounds
    // start the drop before the close, and odd rounds let the two run at the same time on two
    // threads.
    for (int round = 0; round < 40; ++round) {
        RecordingListener roundListener;
        client.setHandler(&roundListener);
        ASSERT_TRUE(client.connectToHost(server.host(), server.port()));
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(waitUntil([&] { return roundListener.count("ok") == 1; }));
        // The server's drop makes the reading thread's read fail while the main
        // thread closes; the stream's end event follows on the main loop too.
        if (round % 2 == 0) {
            server.dropClient();
            client.close();
        } else {
            std::thread drop([&] { server.dropClient(); });
            client.close();
            drop.join();
        }
        ASSERT_TRUE(waitUntil([&] { return roundListener.count("disconnected") == 1; }));
        MobileClient::resetForTesting(); // joins every thread of the connection
        runUntilIdle();
        ASSERT_EQ(roundListener.kinds(), (std::vector<std::string>{"ok", "disconnected"})) << "round " << round;
    }
}

TEST_F(MobileClientTest, RefusedHostFailsOnceOnTheMainThread)
{
    std::uint16_t port;
    {
        // Takes a free port and gives it up at the end of the block, so that nothing is listening
        // there and the connection is refused.
        testing_support::LoopbackListener gone;
        port = gone.port();
    }
    // True means that the attempt has started; its failure comes later, through the main loop.
    ASSERT_TRUE(client.connectToHost("127.0.0.1", port));
    ASSERT_TRUE(waitForEvent("fail"));
    runUntilIdle();
    EXPECT_EQ(listener.kinds(), std::vector<std::string>{"fail"});
    EXPECT_EQ(listener.eventsOf("fail")[0].thread, mainThread);
    EXPECT_FALSE(client.isConnected());
    // A failed attempt leaves the status at Connecting, so the status alone does not tell whether
    // an attempt is still under way.
    EXPECT_EQ(client.connectStatus(), MobileClient::Connecting);
}

TEST_F(MobileClientTest, AnAttemptThatNeitherOpensNorFailsWaitsUntilItIsClosed)
{
    testing_support::SilentServer silent;
    ASSERT_TRUE(client.connectToHost(silent.host(), silent.port()));
    // The client sets no time limit of its own on an attempt; whoever starts one has to close it.
    advance(600.0);
    EXPECT_TRUE(listener.kinds().empty());
    EXPECT_EQ(client.connectStatus(), MobileClient::Connecting);
    EXPECT_FALSE(client.isConnected());

    client.disconnect();
    runUntilIdle();
    EXPECT_EQ(listener.kinds(), std::vector<std::string>{"disconnected"});
}

TEST_F(MobileClientTest, AReconnectWhileADropIsBeingReportedStillReportsTheDrop)
{
    connect();
    // The server's drop is noticed on the reading thread; the main thread starts
    // the next attempt after the connection is gone but before its drop is told.
    std::atomic<bool> reconnected{false};
    client.setClosingHookForTesting([&] {
        // Removed first, so that a later close, such as the one in the fixture's reset, does not
        // start another connection.
        client.setClosingHookForTesting(nullptr);
        // Holds the reading thread between the loss and its report until the main thread, which
        // runs its loop in waitForEvent below, has started the next attempt. The status then
        // already belongs to that attempt, so the report must go by the connection that ended and
        // not by the present status.
        platform::dispatchToMainAndWait([&] { reconnected = client.connectToHost(server.host(), server.port()); }, 10.0);
    });
    server.dropClient();

    ASSERT_TRUE(waitForEvent("ok", 2));
    EXPECT_TRUE(reconnected);
    EXPECT_EQ(listener.count("disconnected"), 1);
    EXPECT_EQ(listener.count("fail"), 0) << "the drop was reported as a failed connection";
}

TEST_F(MobileClientTest, ClosingDuringTheAttemptReportsByStatus)
{
    ASSERT_TRUE(client.connectToHost(server.host(), server.port()));
    // The main loop has not run since the attempt began, so it is still open here. Ended by
    // manualDisconnect it is reported to nobody; ended by disconnect, further down, it gives one
    // event on the calling thread.
    client.manualDisconnect();
    EXPECT_EQ(client.connectStatus(), MobileClient::ManuallyDisconnected);
    runUntilIdle();
    EXPECT_TRUE(listener.kinds().empty());

    ASSERT_TRUE(client.connectToHost(server.host(), server.port()));
    EXPECT_EQ(client.connectStatus(), MobileClient::Connecting);
    client.disconnect();
    runUntilIdle();
    EXPECT_EQ(listener.kinds(), std::vector<std::string>{"disconnected"});
    EXPECT_EQ(listener.eventsOf("disconnected")[0].thread, mainThread);
    EXPECT_EQ(client.connectStatus(), MobileClient::Disconnected);
}

TEST_F(MobileClientTest, DisconnectReportsOnceAndKeepsStatusAndCounters)
{
    connect();
    client.sendMessage(Message(1));
    ASSERT_TRUE(server.nextRequest());
    ASSERT_TRUE(server.send(Message(2)));
    ASSERT_TRUE(waitForEvent("message"));
    // A frame counts once onMessage: has returned.
    ASSERT_TRUE(waitUntil([&] { return client.countOfSentSize() == 17 && client.countOfGetSize() == 12; }));

    client.disconnect();
    // The second call finds nothing left to close and must not report again.
    client.disconnect();
    runUntilIdle();
    EXPECT_EQ(listener.count("disconnected"), 1);
    const auto event = listener.eventsOf("disconnected")[0];
    EXPECT_EQ(event.thread, mainThread);
    EXPECT_EQ(event.status, MobileClient::Disconnected);
    EXPECT_EQ(event.sent, 17);
    EXPECT_EQ(event.received, 12);
    EXPECT_EQ(client.connectStatus(), MobileClient::Disconnected);
    EXPECT_FALSE(client.isConnected());
    EXPECT_TRUE(server.waitForClientToClose());
}

TEST_F(MobileClientTest, ServerClosingAConnectionLeavesStatusOneAndTheTraffic)
{
    connect();
    client.sendMessage(Message(1));
    ASSERT_TRUE(server.nextRequest());
    ASSERT_TRUE(server.send(Message(2)));
    ASSERT_TRUE(waitForEvent("message"));
    // The received count needs no wait: the thread that counts the frame after onMessage is the
    // same one that later reports the end.
    ASSERT_TRUE(waitUntil([&] { return client.countOfSentSize() == 17; }));
    server.dropClient();
    ASSERT_TRUE(waitForEvent("disconnected"));
    runUntilIdle();
    EXPECT_EQ(listener.count("disconnected"), 1);
    const auto event = listener.eventsOf("disconnected")[0];
    EXPECT_EQ(event.thread, listener.eventsOf("message")[0].thread); // the reading thread met the end
    EXPECT_EQ(event.status, MobileClient::Connected);
    EXPECT_EQ(event.sent, 17);
    EXPECT_EQ(event.received, 12);
    // The status remains at Connected after the server has gone, while isConnected turns false.
    // Code that wants to know whether it can send has to ask isConnected.
    EXPECT_EQ(client.connectStatus(), MobileClient::Connected);
    EXPECT_FALSE(client.isConnected());
}

TEST_F(MobileClientTest, TheServersLastFramesBeforeItClosesAreDelivered)
{
    for (int round = 0; round < 20; ++round) {
        RecordingListener roundListener;
        client.setHandler(&roundListener);
        ASSERT_TRUE(client.connectToHost(server.host(), server.port()));
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(waitUntil([&] { return roundListener.count("ok") == 1; }));
        Message last(4);
        last.writeUTF("bye");
        ASSERT_TRUE(server.sendRaw(server.frameFor(Message(2))));
        ASSERT_TRUE(server.send(last));
        // The drop follows directly on the two frames, so the client can learn of the end while
        // they are still unread. Many rounds give that order a chance to occur.
        server.dropClient();
        ASSERT_TRUE(waitUntil([&] { return roundListener.count("disconnected") == 1; }));
        MobileClient::resetForTesting();
        runUntilIdle();
        ASSERT_EQ(roundListener.kinds(), (std::vector<std::string>{"ok", "message 2", "message 4", "disconnected"}))
            << "round " << round;
    }
}

TEST_F(MobileClientTest, ConnectingWhileConnectedOnlyResetsTheCounters)
{
    connect();
    client.sendMessage(Message(1));
    // The first request must be counted before the counters are cleared, or its 17 bytes could be
    // added after the reset and spoil the zero expected below.
    ASSERT_TRUE(waitUntil([&] { return client.countOfSentSize() == 17; }));
    EXPECT_TRUE(client.connectToHost(server.host(), server.port()));
    EXPECT_EQ(client.countOfSentSize(), 0);
    EXPECT_EQ(client.countOfGetSize(), 0);
    EXPECT_TRUE(client.isConnected());
    client.sendMessage(Message(2));
    auto first = server.nextRequest();
    auto second = server.nextRequest();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->commandId(), 2);
    // One connection and, below, one announcement: the second connectToHost returned true without
    // opening anything.
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(listener.count("ok"), 1);
}

TEST_F(MobileClientTest, ConnectingWithoutAListenerIsRefused)
{
    client.setHandler(nullptr);
    try {
        client.connectToHost(server.host(), server.port());
        FAIL() << "no exception";
    } catch (const transport::MobileClientException& error) {
        EXPECT_EQ(error.name(), "MobileClientException");
        EXPECT_EQ(error.reason(), "Attempting to connect without a delegate. Set a delegate first.");
    }
    EXPECT_FALSE(client.isConnected());
}

TEST_F(MobileClientTest, RequestsOfOneConnectionNeverReachTheNext)
{
    // Queued while no connection exists: dropped when the next attempt starts.
    client.sendMessage(Message(77));
    connect();
    client.sendMessage(Message(1));
    auto first = server.nextRequest();
    ASSERT_TRUE(first);
    // The server sees request 1 first, so 77 was not carried over into this connection.
    EXPECT_EQ(first->commandId(), 1);

    // Left in the queue at a close: dropped with the connection.
    listener.setOnMessage([&](Message&) {
        // Sent from the reading thread. Either request may still go out before the disconnect, so
        // the test does not demand that the server misses them, only that none stays queued.
        client.sendMessage(Message(88));
        client.sendMessage(Message(89));
        client.disconnect();
    });
    ASSERT_TRUE(server.send(Message(9)));
    ASSERT_TRUE(waitForEvent("disconnected"));
    EXPECT_EQ(client.queuedRequestCount(), 0u);
    // The handler would otherwise send and disconnect again at the next message.
    listener.setOnMessage(nullptr);

    ASSERT_TRUE(client.connectToHost(server.host(), server.port()));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(waitForEvent("ok", 2));
    client.sendMessage(request(2, 3));
    auto frame = server.nextFrame();
    // Skips what the first connection still managed to send; frames carry the number of the
    // connection they came on, counted from 1.
    while (frame && frame->connection == 1)
        frame = server.nextFrame();
    ASSERT_TRUE(frame);
    // Whole, and keyed by the new handshake.
    ASSERT_TRUE(frame->message);
    EXPECT_EQ(frame->message->commandId(), 2);
    EXPECT_EQ(frame->bytes, server.frameFor(request(2, 3)));
}

TEST_F(MobileClientTest, RequestsFromSeveralThreadsGoOutWholeAndInOrder)
{
    connect();
    constexpr int kEach = 200;
    // The replies are sent from the reading thread while the main thread sends its own requests
    // below, so two threads fill the queue at once.
    listener.setOnMessage([&](Message& message) {
        if (message.commandId() != 50)
            return;
        for (int i = 0; i < kEach; ++i) {
            Message reply(51);
            reply.writeInt(i);
            client.sendMessage(std::move(reply));
        }
    });
    ASSERT_TRUE(server.send(Message(50)));
    for (int i = 0; i < kEach; ++i) {
        Message mine(60);
        mine.writeInt(i);
        // Texts of 0 to 39 bytes vary the frame size, so that two frames mixed together would not
        // decode by chance.
        mine.writeUTF(std::string(static_cast<std::size_t>(i % 40), 'x'));
        client.sendMessage(std::move(mine));
    }
    // The order between the two senders is open, but each sender's numbers must arrive as 0, 1, 2
    // up to 199. One counter for each command checks that and also ends the loop.
    int next51 = 0, next60 = 0;
    while (next51 < kEach || next60 < kEach) {
        auto frame = server.nextFrame();
        ASSERT_TRUE(frame) << next51 << " " << next60;
        ASSERT_TRUE(frame->message);
        ASSERT_EQ(frame->marker, 0x01);
        auto& message = *frame->message;
        if (message.commandId() == 51)
            EXPECT_EQ(message.readInt(), next51++);
        else if (message.commandId() == 60)
            EXPECT_EQ(message.readInt(), next60++);
        else
            ADD_FAILURE() << "command " << message.commandId();
    }
}

TEST_F(MobileClientTest, AFrameLargerThanTheSocketBuffersGoesOutWholeBeforeTheNext)
{
    connect();
    // Far more than the socket buffers hold, so the writes are partial.
    Message big(90);
    // 262,144 integers of 4 bytes make a payload of 1 MiB, and because they count upwards, a part
    // sent twice or left out shows in the comparison of the data.
    for (int i = 0; i < 1024 * 1024 / 4; ++i)
        big.writeInt(i);
    client.sendMessage(big);
    client.sendMessage(Message(91));
    auto first = server.nextRequest(30);
    auto second = server.nextRequest();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->commandId(), 90);
    EXPECT_EQ(first->data(), big.data());
    EXPECT_EQ(second->commandId(), 91);
}


// A one-way signal between threads, waited for with a time-out and without
// running the main loop.
class Signal {
public:
    void raise()
    {
        std::lock_guard lock(m_mutex);
        m_raised = true;
        m_changed.notify_all();
    }
    bool wait(double seconds)
    {
        std::unique_lock lock(m_mutex);
        // The flag is tested under the lock before and after sleeping, so a raise that came before
        // the wait is not missed and a spurious wake-up does not count. The result is false when
        // the time runs out.
        return m_changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return m_raised; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Stays true once raised, so each event needs a Signal of its own.
    bool m_raised = false;
};

// The server's first frame may arrive while the listener is still being told of
// the connection: the reading thread is already running then.
TEST_F(MobileClientTest, TheReadingThreadRunsBeforeTheListenerHearsOfTheConnection)
{
    class WaitingListener : public RecordingListener {
    public:
        void onConnectionOK() override
        {
            // Blocks the announcing thread until a message has been delivered. If reading began
            // only after this callback returned, the wait would run out and the flag would be
            // false.
            messageDuringOK = firstMessage.wait(10.0);
            // Recorded after the wait, which is why "message 220" comes before "ok" in the event
            // list.
            RecordingListener::onConnectionOK();
        }
        void onMessage(Message& message) override
        {
            // Recorded before the signal is raised, so that the released thread cannot enter its
            // "ok" first.
            RecordingListener::onMessage(message);
            firstMessage.raise();
        }
        Signal firstMessage;
        std::atomic<bool> messageDuringOK{false};
    };
    WaitingListener waiting;
    client.setHandler(&waiting);
    server.greetEachClientWith(Message(220));
    ASSERT_TRUE(client.connectToHost(server.host(), server.port()));
    // Longer than the listener's 10-second wait, so a reading thread that starts too late fails at
    // the flag below and not at this time-out.
    ASSERT_TRUE(waitUntil([&] { return waiting.count("ok") == 1; }, 20.0));
    EXPECT_TRUE(waiting.messageDuringOK);
    EXPECT_EQ(waiting.kinds(), (std::vector<std::string>{"message 220", "ok"}));
    EXPECT_NE(waiting.eventsOf("message")[0].thread, waiting.eventsOf("ok")[0].thread);
}

// The main thread sees the server's end while the reading thread is still
// inside the first frame, with the last one already read from the socket.
TEST_F(MobileClientTest, AFrameReadBeforeTheServersEndIsDeliveredAfterTheMainThreadSawTheEnd)
{
    connect();
    Signal inFirstFrame;
    Signal mayGoOn;
    listener.setOnMessage([&](Message& message) {
        if (message.commandId() != 2)
            return;
        // Tells the main thread that the reading thread is inside message 2, then holds it there
        // while the server goes away.
        inFirstFrame.raise();
        mayGoOn.wait(10);
    });
    Message last(4);
    last.writeUTF("bye");
    // Both frames go out in one piece, so the second can be in the client's hands while the first
    // is being handled.
    Bytes both = server.frameFor(Message(2));
    const Bytes second = server.frameFor(last);
    both.insert(both.end(), second.begin(), second.end());
    ASSERT_TRUE(server.sendRaw(both));
    ASSERT_TRUE(inFirstFrame.wait(10));
    server.dropClient();
    // Long enough for the main thread to hear of the end.
    EXPECT_FALSE(waitUntil([&] { return listener.count("disconnected") > 0; }, 1.0));
    mayGoOn.raise();
    ASSERT_TRUE(waitForEvent("disconnected"));
    runUntilIdle();
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"ok", "message 2", "message 4", "disconnected"}));
    // The report has to come from the reading thread, after the last frame. Had the main thread
    // reported the end when it heard of it, "disconnected" would have come before message 4.
    EXPECT_EQ(listener.eventsOf("disconnected")[0].thread, listener.eventsOf("message")[0].thread);
}

// Whatever ends the reading thread ends the connection: nobody would read the
// server's replies any more.
TEST_F(MobileClientTest, AnExceptionThatEndsTheReadingThreadClosesTheConnection)
{
    testing_support::LogCapture log;
    std::atomic<int> frames{0};
    // Before the second frame, after the first was delivered.
    client.setReadingHookForTesting([&] {
        // The hook runs before each frame is read: the first pass lets message 2 through and the
        // second throws outside the handling of a frame, where it ends the thread.
        if (++frames == 2)
            throw std::runtime_error("out of memory");
    });
    connect();
    ASSERT_TRUE(server.send(Message(2)));
    ASSERT_TRUE(waitForEvent("disconnected"));
    runUntilIdle();
    EXPECT_TRUE(log.contains("readMessage Exception"));
    EXPECT_EQ(listener.kinds(), (std::vector<std::string>{"ok", "message 2", "disconnected"}));
    EXPECT_EQ(listener.eventsOf("disconnected")[0].status, MobileClient::Connected);
    EXPECT_FALSE(client.isConnected());
    EXPECT_TRUE(server.waitForClientToClose());
}

TEST_F(MobileClientTest, ClosingReleasesAReadingThreadThatWaitsForTheMainThread)
{
    // The sign-in's hand-off waits without a limit; this bound only keeps a
    // failing test from hanging: the close must end the wait long before it.
    constexpr double kHandOffTimeout = 30.0;
    // The close can come while the reading thread is already waiting for the main thread, or just
    // before it starts to wait. Both must end the wait, since the main thread is about to join
    // that thread and would otherwise deadlock until the time-out.
    for (const bool closeBeforeTheWait : {false, true}) {
        SCOPED_TRACE(closeBeforeTheWait ? "closed before the wait" : "closed during the wait");
        client.setHandler(&listener);
        connect();
        Signal delivered;
        Signal mayWait;
        Signal posted;
        // -1 means that the hand-off has not returned, 0 that it was given up and 1 that the main
        // thread ran it.
        std::atomic<int> handedOver{-1};
        std::atomic<double> waited{-1};
        // Holds no thread's id until a message arrives, so the wake-up handler ignores what other
        // threads post before then.
        std::atomic<std::thread::id> readingThread;
        listener.setOnMessage([&](Message&) {
            readingThread = std::this_thread::get_id();
            delivered.raise();
            mayWait.wait(10);
            const auto start = std::chrono::steady_clock::now();
            // The main thread does not run its loop from here to the join, so this hand-off cannot
            // be carried out and has to be released by the close.
            handedOver = platform::dispatchToMainAndWait([] {}, kHandOffTimeout) ? 1 : 0;
            waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        // The handler is called on the thread that posts to the loop, so comparing ids singles out
        // the reading thread's hand-off.
        loop().setWakeUpHandler([&] {
            if (std::this_thread::get_id() == readingThread.load())
                posted.raise();
        });
        ASSERT_TRUE(server.send(Message(4)));
        ASSERT_TRUE(delivered.wait(10));
        if (closeBeforeTheWait) {
            client.close();
            mayWait.raise();
        } else {
            mayWait.raise();
            ASSERT_TRUE(posted.wait(10)); // the reading thread waits for this thread
        }

        // As a test's teardown does, and without running the main loop.
        MobileClient::resetForTesting();
        // The handler refers to variables of this pass of the loop, so it must be gone before they
        // are; the reading thread that could trigger it has been joined by now.
        loop().setWakeUpHandler(nullptr);

        // Being released counts as failure: the caller learns that its function was not run.
        EXPECT_EQ(handedOver, 0);
        EXPECT_LT(waited, kHandOffTimeout) << "the reading thread waited for the hand-off's time-out";
        runUntilIdle();
    }
}

} // namespace
