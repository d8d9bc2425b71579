/*
 * Tests a TCP stream against a real listener on the loopback address. Reads and writes are plain
 * blocking calls that may be made from any thread, while opening, readiness, end and errors are
 * reported as events on the main loop's thread. The fixture records these events, and the tests
 * run the loop until the expected one has come. They cover data both ways, the end of a
 * connection, a refused one, and closing while calls are blocked or the connect is under way.
 */
#include "platform/net/SocketStream.h"
#include "support/LoopbackListener.h"
#include "support/MainLoopTest.h"
#include "support/PeerSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using platform::SocketStream;
using testing_support::LoopbackListener;
using testing_support::PeerSocket;
using Bytes = std::vector<std::uint8_t>;
using Direction = SocketStream::Direction;
using Event = SocketStream::Event;
using Status = SocketStream::Status;

namespace {

struct Seen {
    Direction direction;
    Event event;
    bool onLoopThread;
    // Leaves the thread out, so two records are equal when they report the same thing.
    bool operator==(const Seen& other) const { return direction == other.direction && event == other.event; }
};

class SocketStreamTest : public testing_support::MainLoopTest {
protected:
    std::shared_ptr<SocketStream> connect(const std::string& host, std::uint16_t port)
    {
        auto stream = SocketStream::create(host, port);
        // The handler is set before open, so that not even the first event can be missed. It notes
        // the thread as each event arrives, since this cannot be found out afterwards.
        stream->setEventHandler(loop(), [this](Direction direction, Event event) {
            events.push_back({direction, event, loop().isCurrentThread()});
        });
        EXPECT_TRUE(stream->open());
        return stream;
    }

    bool saw(Direction direction, Event event) const
    {
        for (const auto& seen : events)
            if (seen.direction == direction && seen.event == event)
                return true;
        return false;
    }

    int count(Direction direction, Event event) const
    {
        int n = 0;
        // Each comparison adds 1 or 0. Unlike saw, this shows an event that came twice.
        for (const auto& seen : events)
            n += seen.direction == direction && seen.event == event;
        return n;
    }

    std::vector<Seen> events;
    LoopbackListener listener;
};

TEST_F(SocketStreamTest, OpensReadsWritesAndReportsTheEndOnTheLoopThread)
{
    auto stream = connect("127.0.0.1", listener.port());
    PeerSocket server(listener.accept(10));
    ASSERT_TRUE(server.isOpen());
    ASSERT_TRUE(waitUntil([&] {
        return saw(Direction::Input, Event::OpenCompleted) && saw(Direction::Output, Event::OpenCompleted)
            && saw(Direction::Output, Event::CanAcceptBytes);
    }));
    EXPECT_EQ(stream->status(Direction::Input), Status::Open);

    const Bytes hello{1, 2, 3, 4, 5};
    std::size_t sent = 0;
    // A write may take only part of the bytes, so the rest is offered again from where it stopped.
    while (sent < hello.size()) {
        const auto n = stream->write(hello.data() + sent, hello.size() - sent);
        ASSERT_GT(n, 0);
        sent += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(server.readExactly(5, 10), hello);

    ASSERT_TRUE(server.writeAll(Bytes{9, 8, 7}));
    ASSERT_TRUE(waitUntil([&] { return saw(Direction::Input, Event::HasBytesAvailable); }));
    std::uint8_t buffer[16];
    std::size_t got = 0;
    // TCP keeps no message borders: the three bytes may come in several reads.
    while (got < 3) {
        const auto n = stream->read(buffer + got, sizeof buffer - got);
        ASSERT_GT(n, 0);
        got += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(Bytes(buffer, buffer + 3), (Bytes{9, 8, 7}));

    server.close();
    ASSERT_TRUE(waitUntil([&] { return saw(Direction::Input, Event::EndEncountered); }));
    // Reading at the end returns 0, which sets it apart from the -1 of a closed stream, and the
    // status becomes AtEnd.
    EXPECT_EQ(stream->read(buffer, sizeof buffer), 0);
    EXPECT_EQ(stream->status(Direction::Input), Status::AtEnd);
    for (const auto& seen : events)
        EXPECT_TRUE(seen.onLoopThread);
    EXPECT_EQ(count(Direction::Input, Event::OpenCompleted), 1);
    EXPECT_EQ(count(Direction::Input, Event::EndEncountered), 1);
}

TEST_F(SocketStreamTest, DataSentBeforeTheServerClosesIsReadBeforeTheEnd)
{
    auto stream = connect("127.0.0.1", listener.port());
    PeerSocket server(listener.accept(10));
    ASSERT_TRUE(waitUntil([&] { return saw(Direction::Input, Event::OpenCompleted); }));
    // Far more than one buffer of 4096, at least 25 reads, so much of it is still unread when the
    // server closes.
    ASSERT_TRUE(server.writeAll(Bytes(100000, 0x5A)));
    server.close();

    std::size_t total = 0;
    std::uint8_t buffer[4096];
    for (;;) {
        const auto n = stream->read(buffer, sizeof buffer);
        if (n <= 0) {
            EXPECT_EQ(n, 0);
            break;
        }
        total += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(total, 100000u);
    ASSERT_TRUE(waitUntil([&] { return saw(Direction::Input, Event::EndEncountered); }));
}

TEST_F(SocketStreamTest, ResolvesHostNames)
{
    auto stream = connect("localhost", listener.port());
    PeerSocket server(listener.accept(10));
    // "localhost" may name ::1 first, where nobody listens; the IPv4 address follows.
    ASSERT_TRUE(waitUntil([&] { return saw(Direction::Input, Event::OpenCompleted); }));
    EXPECT_TRUE(server.isOpen());
}

TEST_F(SocketStreamTest, RefusedConnectionReportsAnErrorOnTheLoopThread)
{
    std::uint16_t port;
    {
        LoopbackListener gone;
        // The port was free a moment ago and its listener ends with this block, so the connect
        // meets a port where nobody listens.
        port = gone.port();
    }
    auto stream = connect("127.0.0.1", port);
    ASSERT_TRUE(waitUntil([&] { return saw(Direction::Input, Event::ErrorOccurred); }));
    EXPECT_EQ(stream->status(Direction::Input), Status::Error);
    EXPECT_EQ(stream->errorCode(), ECONNREFUSED);
    EXPECT_FALSE(saw(Direction::Input, Event::OpenCompleted));
    EXPECT_TRUE(events.front().onLoopThread);
}

TEST_F(SocketStreamTest, CloseWakesABlockedReadAndWriteAndStopsEvents)
{
    auto stream = connect("127.0.0.1", listener.port());
    PeerSocket server(listener.accept(10));
    ASSERT_TRUE(waitUntil([&] { return saw(Direction::Output, Event::CanAcceptBytes); }));

    // The launch policy forces a real thread; a deferred call would not start until get.
    auto reader = std::async(std::launch::async, [&] {
        std::uint8_t byte;
        return stream->read(&byte, 1);
    });
    // The writer fills the socket buffers (nobody reads on the server side) and then blocks.
    auto writer = std::async(std::launch::async, [&] {
        const Bytes chunk(65536, 1);
        for (;;) {
            // A negative result is the only way out, so the writer ends only once the stream is
            // closed.
            if (stream->write(chunk.data(), chunk.size()) < 0)
                return true;
        }
    });
    // Still waiting after 50 ms means the read really blocks, and that its later end is the work
    // of close.
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    // Only the close ends them: without it both would block for as long as the
    // server keeps the connection.
    stream->close();
    EXPECT_EQ(reader.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(writer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(reader.get(), -1);
    EXPECT_TRUE(writer.get());
    EXPECT_EQ(stream->status(Direction::Input), Status::Closed);

    // From here any event would be one delivered after the close. The server sends a byte to give
    // the stream a reason for one, and the loop then runs whatever was queued.
    events.clear();
    ASSERT_TRUE(server.writeAll(Bytes{1}));
    // Shows that the close also reached the other side and did not only end the calls on this one.
    EXPECT_TRUE(server.waitForEnd(10));
    runUntilIdle();
    EXPECT_TRUE(events.empty());
}

TEST_F(SocketStreamTest, CloseDuringTheConnectEndsPromptly)
{
    auto stream = connect("127.0.0.1", listener.port());
    stream->close();
    const auto before = std::chrono::steady_clock::now();
    // Timed because letting go of the stream may have to wait for a connect that is still running.
    stream.reset();
    // Far below the system's connect time-out (minutes), which an unwoken connect would wait for.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
    runUntilIdle();
    // The listener is there and the connect may well succeed, yet no OpenCompleted may arrive
    // after the close.
    EXPECT_TRUE(events.empty());
}

} // namespace
