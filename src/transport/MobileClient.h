#pragma once

#include "transport/IMobileClient.h"
#include "transport/Message.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace transport {

class IMessageListener;

// The one connection to the game server: a TCP connection that opens with a
// 9-byte handshake (protocol id 10, then the client's clock in milliseconds,
// which also keys the cipher) and then carries enciphered frames, each holding
// one Message, both ways.
//
// Threads: connect on the main thread, whose run loop receives the stream
// events; a short-lived thread writes the handshake and a second one starts the
// reading and writing threads and then reports onConnectionOK. The reading
// thread delivers every message; the writing thread writes the send queue.
// Requests may be sent from any thread.
//
// Events reach the listener on the thread that noticed them: a failed attempt on
// the main thread; a server that ends an established connection on the reading
// thread, after every whole frame it sent before (an error of the stream on the
// main thread); a failed write on the writing thread. No lock of the
// connection is held, so the listener may send, disconnect or close from inside
// any of them. Exactly one of onConnectionFail (status 0 or -1 at the close) and
// onDisconnected (status 1 or 2) follows every attempt that started; nothing
// follows a manualDisconnect (status 3).
//
// Close never waits for the connection's threads (shutDown does): it wakes
// them, and they end on their own (a thread inside onMessage: finishes that
// call first; a wait of onMessage for the main thread, dispatchToMainAndWait,
// gives up at the close, so closing and then waiting for the threads cannot
// stall). Every read, write and queue wait is woken by close. An attempt has
// no time-out of its own: it waits until the system completes or refuses it, or
// until it is closed.
class MobileClient final : public IMobileClient {
public:
    enum Status : std::int32_t { Idle = 0, Connecting = -1, Connected = 1, Disconnected = 2, ManuallyDisconnected = 3 };

    // A frame from the server longer than this closes the connection as a read
    // failure; the largest real payload (a picture) is under 32 KiB.
    static constexpr std::int32_t kMaxFrameLength = 1 << 20;
    static constexpr std::uint8_t kProtocolId = 10;

    static MobileClient& getInstance();
    // Ends the connection as the program ends, before the main run loop and the
    // listener go: closes it without a word to the listener, which it forgets,
    // and waits for every thread of the connection to end (a reading thread
    // waiting for the main thread gives up at the close). Main thread only.
    void shutDown();
    // Tests only: closes silently, waits for every thread of the connection to
    // end, and returns the instance to its first state (no listener, empty queue,
    // status 0, counters 0, protocolId 0).
    static void resetForTesting();
    // Tests only: runs `hook` on the closing thread after a close has taken the
    // connection away and before its event is reported.
    void setClosingHookForTesting(std::function<void()> hook);
    // Tests only: the wall clock the handshake's key is taken from (the system
    // clock when empty).
    void setKeyClockForTesting(std::function<std::chrono::system_clock::time_point()> clock);
    // Tests only: runs `hook` on the reading thread before each frame is read,
    // outside the guard of a single frame.
    void setReadingHookForTesting(std::function<void()> hook);

    IMessageListener* delegate() const { return m_listener.load(); }
    void setDelegate(IMessageListener* listener) { m_listener.store(listener); }
    void setHandler(IMessageListener* listener) override { setDelegate(listener); }

    bool connectToHost(const std::string& host, std::uint16_t port) override;
    void sendMessage(Message message) override;
    bool isConnected() const override;
    void close() override;
    void closeWithError(int error);
    void disconnect();
    void manualDisconnect();

    std::int32_t connectStatus() const { return m_connectStatus.load(); }
    std::int64_t countOfSentSize() const { return m_countOfSentSize.load(); }
    std::int64_t countOfGetSize() const { return m_countOfGetSize.load(); }
    std::int32_t protocolId() const { return m_protocolId.load(); }
    // How many requests wait in the send queue.
    std::size_t queuedRequestCount() const;

private:
    struct Connection;
    class FrameReader;

    enum Flag : std::uint16_t {
        Started = 1 << 0,
        InputOpen = 1 << 1,
        OutputOpen = 1 << 2,
        BytesAvailable = 1 << 3,
        CanAcceptBytes = 1 << 4,
    };

    MobileClient() = default;

    void handleStreamEvent(const std::shared_ptr<Connection>& connection, int direction, int event);
    void writeHandshake(const std::shared_ptr<Connection>& connection);
    void startConnection(const std::shared_ptr<Connection>& connection);
    void readMessage(const std::shared_ptr<Connection>& connection);
    bool onReadMessage(const std::shared_ptr<Connection>& connection, FrameReader& reader);
    static void deliver(IMessageListener& listener, Message& message, const std::atomic<bool>& closed);
    void scheduleDequeueWriteLoop(const std::shared_ptr<Connection>& connection);
    bool doSendBytes(const std::shared_ptr<Connection>& connection, const Message& request);
    // Closes `connection` if it is still the current one (any connection when
    // null) and reports the event its status calls for.
    void closeConnection(const std::shared_ptr<Connection>& connection);
    // Records why the connection ends, then closes it.
    void closeAs(Status status);
    bool isCurrent(const std::shared_ptr<Connection>& connection) const;
    bool isOpen(const Connection& connection) const;
    void countReceived(const Connection& connection, std::int64_t bytes);
    void countSent(const Connection& connection, std::int64_t bytes);
    std::int64_t nextKeyValue();

    bool startThread(std::function<void()> body);
    // Joins the threads that have ended (all of them: every thread); returns how many.
    std::size_t joinFinishedThreads(bool all);

    std::atomic<IMessageListener*> m_listener{nullptr};

    mutable std::mutex m_mutex; // the current connection, the flags and the status
    std::shared_ptr<Connection> m_connection;
    std::function<void()> m_closingHook;
    std::function<std::chrono::system_clock::time_point()> m_keyClock;
    std::function<void()> m_readingHook;
    std::atomic<std::uint16_t> m_flags{0};
    std::atomic<std::uint64_t> m_generation{0};

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<Message> m_writeQueue;

    std::atomic<std::int32_t> m_connectStatus{Idle};
    std::atomic<std::int64_t> m_countOfSentSize{0};
    std::atomic<std::int64_t> m_countOfGetSize{0};
    std::atomic<std::int32_t> m_protocolId{0};

    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::mutex m_workersMutex;
    std::vector<Worker> m_workers;
};

} // namespace transport
