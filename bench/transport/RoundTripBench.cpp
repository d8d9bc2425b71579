/*
 * Measures two costs of the network client against a fake server in the same process: the delay of
 * a request and its reply, and the CPU time of a connection that does nothing. Each benchmark
 * builds its own Session, whose constructor waits on the main loop for the connection. Replies
 * then reach the benchmark thread through the listener's mutex and condition variable.
 */
#include "platform/foundation/RunLoop.h"
#include "support/FakeGameServer.h"
#include "transport/IMessageListener.h"
#include "transport/MobileClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <vector>

using testing_support::FakeGameServer;
using transport::Message;
using transport::MobileClient;

namespace {

// Counts connections and the replies to our requests.
class BenchListener : public transport::IMessageListener {
public:
    void onConnectionOK() override { signal([&] { connected = true; }); }
    void onConnectionFail() override {}
    void onDisconnected() override {}
    void onMessage(Message& message) override
    {
        const std::int32_t id = message.readInt();
        signal([&] { lastReply = id; });
    }

    // Blocks without a time limit and without running the main loop, so the reply has to be
    // delivered on another thread. Testing for equality is enough because one request is
    // outstanding at a time.
    void waitForReply(std::int32_t id)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return lastReply == id; });
    }

    bool connected = false;
    std::int32_t lastReply = -1;
    std::mutex mutex;
    std::condition_variable changed;

private:
    // The change is made under the mutex so that it cannot fall between a waiter's test and its
    // sleep, which would lose the wake-up.
    template <typename F> void signal(F change)
    {
        {
            std::lock_guard lock(mutex);
            change();
        }
        changed.notify_all();
    }
};

// A connected client on the main loop of this thread, against a fake server
// that echoes request 100 as reply 101.
struct Session {
    Session()
    {
        platform::RunLoop::main().bindToCurrentThread();
        MobileClient::resetForTesting();
        server.respondTo(100, [this](Message& request) {
            Message reply(101);
            reply.writeInt(request.readInt());
            server.send(reply);
        });
        client.setHandler(&listener);
        client.connectToHost(server.host(), server.port());
        platform::RunLoop::main().waitUntil(
            [&] {
                std::lock_guard lock(listener.mutex);
                return listener.connected;
            },
            5.0);
    }
    // The body runs before the members are destroyed, so the client is reset while the listener
    // and the server still exist.
    ~Session() { MobileClient::resetForTesting(); }

    FakeGameServer server;
    BenchListener listener;
    MobileClient& client = MobileClient::getInstance();
};

void BM_RoundTrip(benchmark::State& state)
{
    Session session;
    std::vector<double> micros;
    std::int32_t id = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Message request(100);
        request.writeInt(++id);
        request.writeUTF("round trip");
        session.client.sendMessage(std::move(request));
        session.listener.waitForReply(id);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // With 200 samples these read indexes 100 and 198 of the sorted times; with one sample both
    // read index 0.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
// Wall time, because the thread sleeps while it waits and its CPU time would leave that wait out.
BENCHMARK(BM_RoundTrip)->UseRealTime();

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// CPU time the whole process (client threads, fake server thread, the main loop
// waiting for work) uses over two seconds of an idle, connected client.
void BM_IdleConnectedClientCpu(benchmark::State& state)
{
    Session session;
    auto& loop = platform::RunLoop::main();
    loop.runUntilIdle();
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Each pass offers runOnce the time left, so one that returns early, say after 0.5 s, is
        // followed by one given about 1.5 s.
        while (std::chrono::steady_clock::now() < end)
            loop.runOnce(std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count());
        state.counters["cpu_ms_in_2s"] = (processCpuSeconds() - cpuBefore) * 1000.0;
        state.counters["connected"] = session.client.isConnected();
    }
}
BENCHMARK(BM_IdleConnectedClientCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
