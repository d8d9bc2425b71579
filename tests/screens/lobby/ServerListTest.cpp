/*
 * Checks how a server list text is split into name, host and port entries, how a port text becomes
 * a number, and how the list is fetched over HTTP and kept. The parsing tests are tables of inputs
 * run through static calls, with no fixture. The fetch tests run against a local HTTP server named
 * by the "LinkServer" setting, and read the kept text back through the user defaults, which the
 * fixture points at a temporary folder. A fetch reports through a callback, so each test has to
 * run the main loop or advance time before looking at the outcome.
 */
#include "screens/lobby/ServerList.h"

#include "app/Resources.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/UserDefaults.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

// name|host|port of each server, joined by spaces, for short expectations.
std::string listed(const std::vector<Server>& servers)
{
    std::string out;
    // The space goes in only once something has been written, so a single server gives "A|h|1" and
    // an empty list gives "".
    for (const auto& s : servers)
        out += (out.empty() ? "" : " ") + s.sNAME() + "|" + s.sIP() + "|" + s.sPORT();
    return out;
}

TEST(ServerListText, ReadsEntriesUpToTheFirstMalformedOne)
{
    struct Case {
        const char* text;
        const char* servers;
        bool malformed;
    } cases[] = {
        {"A|h:1;B|k:2", "A|h|1 B|k|2", false},
        {"A|h:1", "A|h|1", false},
        // The empty entry after a trailing ";" ends the reading.
        {"A|h:1;", "A|h|1", true},
        {"", "", true},
        {"A|h;B|k:2", "", true},  // no ":"
        {"A:1|h", "", true},      // ":" before "|"
        {"Ah:1;B|k:2", "", true}, // no "|"
        {"A|h:1;Bk2;C|m:3", "A|h|1", true},
        // Nothing is trimmed; the port keeps further ":" and line ends.
        {" Máy chủ 1 |10.0.0.1:5001\n", " Máy chủ 1 |10.0.0.1|5001\n", false},
        {"|h:1:2", "|h|1:2", false},
        {"A|:", "A||", false},
        // Equal entries are all kept, in order.
        {"A|h:1;A|h:1", "A|h|1 A|h|1", false},
        {"A|b|c:1", "A|b|c|1", false},
    };
    for (const auto& c : cases) {
        const auto reading = ServerList::read(c.text);
        EXPECT_EQ(listed(reading.servers), c.servers) << c.text;
        EXPECT_EQ(reading.failure.has_value(), c.malformed) << c.text;
        // A failure does not empty the result: "A|h:1;Bk2;C|m:3" still yields A, read before the
        // bad entry, while C after it is dropped.
        if (c.malformed) {
            EXPECT_EQ(reading.failure, ServerList::kMalformedEntry) << c.text;
        }
    }
}

TEST(ServerListText, PortsReadAsLeadingDecimalNumbers)
{
    struct Case {
        const char* text;
        int32_t port;
    } cases[] = {
        {"5001", 5001}, {"1 2", 1}, {"x", 0}, {"", 0}, {"  42", 42}, {"+7", 7}, {"-3", -3}, {"12ab", 12},
        {"5001\n", 5001}, {"99999999999999", 2147483647}, {"-99999999999999", -2147483648},
    };
    // Text with no leading digits gives 0, and values beyond 32 bits stop at the nearest limit
    // instead of wrapping.
    for (const auto& c : cases)
        EXPECT_EQ(ServerList::portNumber(c.text), c.port) << '"' << c.text << '"';
}

class ServerListFetch : public testing_support::MainLoopTest {
protected:
    // Members are constructed before this body runs, so the folder already exists here.
    ServerListFetch() { platform::UserDefaults::setStandardDirectory(settingsFolder.path()); }
    // This body runs before the members are destroyed, so the workers are joined while the HTTP
    // server and settings folder still exist.
    ~ServerListFetch() override { platform::HttpFetch::joinWorkersForTesting(); }

    // Fetches with "LinkServer" at `path` of the test server, and waits for the report.
    ServerList::Fetched fetch(const std::string& path)
    {
        // The override is a local, so it stays in force until the wait below has ended.
        testing_support::ConfigurationOverride configuration(nlohmann::json{{"LinkServer", http.url(path)}});
        std::optional<ServerList::Fetched> outcome;
        auto request = ServerList::fetch([&](ServerList::Fetched fetched) { outcome = std::move(fetched); });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        // After a timed-out wait this hands back an empty report, so the caller's own checks can
        // still run.
        return outcome.value_or(ServerList::Fetched{});
    }

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::HttpTestServer http;
    testing_support::LogCapture log;
};

TEST_F(ServerListFetch, KeepsATextThatNamesServersAndNothingElse)
{
    http.respond("/good", 200, "A|h:1;B|k:2");
    http.respond("/bad", 200, "A|h;B|k:2");
    // The body is a well-formed list, so only the 404 status can cause its rejection.
    http.respond("/missing", 404, "A|h:1");
    // Byte E1 opens a three-byte UTF-8 sequence, but "y" cannot continue it, so the body is not
    // valid UTF-8.
    http.respond("/latin1", 200, "M\xE1y|h:1");

    EXPECT_EQ(ServerList::cachedText(), std::nullopt);
    // The text arrives, but its first entry lacks a ":", so no server is read and nothing is kept.
    auto bad = fetch("/bad");
    EXPECT_TRUE(bad.gotText);
    EXPECT_TRUE(bad.reading.failure);
    EXPECT_EQ(ServerList::cachedText(), std::nullopt);

    for (const char* path : {"/missing", "/latin1"}) {
        auto nothing = fetch(path);
        EXPECT_FALSE(nothing.gotText) << path;
        EXPECT_TRUE(nothing.reading.servers.empty()) << path;
        EXPECT_EQ(ServerList::cachedText(), std::nullopt) << path;
    }

    // The good fetch comes after the failing ones, because the checks for an empty cache above
    // need nothing stored yet.
    auto good = fetch("/good");
    EXPECT_TRUE(good.gotText);
    EXPECT_EQ(listed(good.reading.servers), "A|h|1 B|k|2");
    EXPECT_EQ(ServerList::cachedText(), "A|h:1;B|k:2");
    // A later failure leaves the kept text alone.
    fetch("/missing");
    EXPECT_EQ(ServerList::cachedText(), "A|h:1;B|k:2");
}

TEST_F(ServerListFetch, AListServerThatNeverAnswersIsReportedAtTheTimeOut)
{
    http.neverAnswer("/servers.txt");
    testing_support::ConfigurationOverride configuration(nlohmann::json{{"LinkServer", http.url("/servers.txt")}});
    std::optional<ServerList::Fetched> outcome;
    // Calls the fetch directly because the fixture's helper would wait for the outcome, and this
    // test must look before there is one.
    auto request = ServerList::fetch([&](ServerList::Fetched fetched) { outcome = std::move(fetched); });
    // The request must have reached the server before time is moved on, so that the silence being
    // timed is the server's.
    ASSERT_TRUE(waitUntil([&] { return http.requests().size() == 1; }));
    // Stops 0.1 seconds short of the limit, where no report may exist; the next 0.2 seconds end
    // 0.1 past it.
    advance(ServerList::kFetchTimeoutSeconds - 0.1);
    EXPECT_FALSE(outcome);
    advance(0.2);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->gotText);
    EXPECT_EQ(ServerList::cachedText(), std::nullopt);
}

} // namespace
