/*
 * Checks a blocking HTTP client against a local test server. Whatever the server answers, error
 * statuses included, comes back as a response, while a request that gets no answer returns nullopt
 * and leaves one log line. The failure tests also time the call on the steady clock, to tell a
 * prompt failure from one that ran into a time-out.
 */
#include "platform/foundation/HttpClient.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>

using platform::HttpClient;
using testing_support::HttpTestServer;
using testing_support::LogCapture;

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class HttpClientTest : public ::testing::Test {
protected:
    HttpTestServer server;
    // The first value limits connecting, the second the whole transfer, both in seconds.
    HttpClient client{HttpClient::Timeouts{10.0, 20.0}};
};

TEST_F(HttpClientTest, AnswersComeBackWithTheirStatusAndBody)
{
    server.respond("/servers", 200, "Máy chủ 1|10.0.0.1|5001\n");
    server.respond("/moved", 302, "", "Location: /servers\r\n");
    server.respond("/broken", 500, "oops");

    // The redirect is followed, so /moved ends with the status and body of /servers. No response
    // is set up for /missing, and its 404 is still an answer, not a failure.
    struct Case {
        const char* path;
        long status;
        std::string body;
    } cases[] = {
        {"/servers", 200, "Máy chủ 1|10.0.0.1|5001\n"},
        {"/moved", 200, "Máy chủ 1|10.0.0.1|5001\n"},
        {"/missing", 404, ""},
        {"/broken", 500, "oops"},
    };
    for (const auto& c : cases) {
        auto response = client.get(server.url(c.path));
        ASSERT_TRUE(response) << c.path;
        EXPECT_EQ(response->status, c.status) << c.path;
        EXPECT_EQ(response->bodyString(), c.body) << c.path;
    }
}

TEST_F(HttpClientTest, AServerThatNeverAnswersFailsAtTheTotalTimeOut)
{
    server.neverAnswer("/price");
    // The total limit of 0.3 s lies far below the 10 s for connecting, so the time waited shows
    // which of the two ended the call.
    HttpClient impatient(HttpClient::Timeouts{10.0, 0.3});
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(impatient.get(server.url("/price")), std::nullopt);
    const double waited = secondsSince(start);
    // Slightly under 0.3 to leave room for timer precision, yet enough to rule out a failure at
    // once.
    EXPECT_GE(waited, 0.25);
    // Without the total time-out it would wait for as long as the server keeps quiet.
    EXPECT_LT(waited, impatient.timeouts().connectSeconds);
    // The request did reach the server, and was sent once: a time-out is not retried.
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/price"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("failed"), std::string::npos) << log.lines()[0];
}

TEST_F(HttpClientTest, RequestsThatCannotReachAServerFailAtOnceAndAreLogged)
{
    const std::string refused = "http://127.0.0.1:" + std::to_string(HttpTestServer::refusedPort()) + "/";
    // One address refuses the connection, two use schemes other than HTTP, and one is no address
    // at all.
    for (const std::string& url : {refused, std::string("file:///etc/passwd"), std::string("not a url"),
             std::string("ftp://127.0.0.1/")}) {
        // A new capture for each address, so that the one line counted belongs to it.
        LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(client.get(url), std::nullopt) << url;
        EXPECT_LT(secondsSince(start), client.timeouts().connectSeconds) << url;
        EXPECT_EQ(log.lines().size(), 1u) << url;
    }
}

} // namespace
