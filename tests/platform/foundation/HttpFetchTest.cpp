/*
 * Checks a fetch that transfers on a worker thread and reports its outcome through a callback on
 * the main loop. The fixture counts the callbacks and keeps the last outcome, and the tests pump
 * the loop or move its clock by hand, so nothing is reported until they do. Joining the workers
 * and then draining the loop brings out a report that comes late or twice.
 */
#include "platform/foundation/HttpFetch.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using platform::HttpFetch;
using platform::HttpResponse;
using testing_support::HttpTestServer;

namespace {

class HttpFetchTest : public testing_support::MainLoopTest {
protected:
    // This runs before the members are destroyed, so no worker is still using the server or the
    // log capture when they go.
    ~HttpFetchTest() override { HttpFetch::joinWorkersForTesting(); }

    // Starts a fetch that records its outcome and the thread it came on.
    std::unique_ptr<HttpFetch> fetch(const std::string& url, double timeout = 10)
    {
        return std::make_unique<HttpFetch>(url, timeout, [this](std::optional<HttpResponse> outcome) {
            ++calls;
            this->outcome = std::move(outcome);
            onMainThread = loop().isCurrentThread();
        });
    }

    HttpTestServer server;
    testing_support::LogCapture log;
    int calls = 0;
    std::optional<HttpResponse> outcome;
    bool onMainThread = false;
};

TEST_F(HttpFetchTest, TheAnswerArrivesOnTheMainThreadWithoutBlockingIt)
{
    server.respond("/servers.txt", 200, "A|h:1;B|k:2");
    auto request = fetch(server.url("/servers.txt"));
    // Nothing is reported within the turn that started the fetch.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(request->isRunning());

    ASSERT_TRUE(waitUntil([this] { return calls > 0; }));
    // Drains the loop after the first report, so that a second one would show in the count.
    runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->status, 200);
    EXPECT_EQ(outcome->bodyString(), "A|h:1;B|k:2");
    EXPECT_FALSE(request->isRunning());
}

TEST_F(HttpFetchTest, ARefusedConnectionReportsNothing)
{
    auto request = fetch("http://127.0.0.1:" + std::to_string(HttpTestServer::refusedPort()) + "/servers.txt");
    ASSERT_TRUE(waitUntil([this] { return calls > 0; }));
    // A failure does run the callback, with an empty outcome.
    EXPECT_EQ(outcome, std::nullopt);
}

TEST_F(HttpFetchTest, AServerThatNeverAnswersIsGivenUpAtTheTimeOutOfTheMainClock)
{
    constexpr double kTimeOut = 10;
    server.neverAnswer("/servers.txt");
    auto request = fetch(server.url("/servers.txt"), kTimeOut);
    // The clock may move only once the request is at the server; otherwise the time-out could
    // strike before the transfer had begun.
    ASSERT_TRUE(waitUntil([this] { return server.requests().size() == 1; }));

    // The limit is 10 s: at 9.9 nothing may be reported, and 0.2 more makes 10.1, just past it.
    advance(9.9);
    EXPECT_EQ(calls, 0);
    advance(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcome, std::nullopt);
    EXPECT_TRUE(onMainThread);

    // The worker gave the transfer up as well (rather than wait for the
    // transfer's own, longer time-out), and no late answer follows.
    const auto start = std::chrono::steady_clock::now();
    // The join is timed on the real clock, which advance does not move, so it shows how long the
    // worker really went on.
    HttpFetch::joinWorkersForTesting();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), kTimeOut);
    runUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpFetchTest, ACancelledOrDestroyedFetchNeverReports)
{
    server.respond("/guide.html", 200, "<p>guide</p>");
    auto cancelled = fetch(server.url("/guide.html"));
    cancelled->cancel();
    EXPECT_FALSE(cancelled->isRunning());
    // Destroys the fetch in the statement that started it, while its worker may still be running.
    fetch(server.url("/guide.html")).reset();

    // The order gives a stray report each chance to appear: the workers finish, the loop runs what
    // they posted, then the clock passes the default 10 s time-out.
    HttpFetch::joinWorkersForTesting();
    runUntilIdle();
    advance(20);
    EXPECT_EQ(calls, 0);
}

} // namespace
