/*
 * Runs an AutomationServer on a Unix socket and talks to it in newline-ended requests and answers.
 * A helper thread plays the client while the test's own thread runs the main loop, where the
 * handler is expected to be called. The tests cover the order of answers, recovery after an
 * oversized request, and a path that cannot be bound.
 */
#include "platform/desktop/AutomationServer.h"
#include "platform/foundation/RunLoop.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// The harness's end: connects, writes what it is given, and reads `lines` lines.
std::vector<std::string> talk(const std::string& path, const std::string& written, std::size_t lines)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short, so the path stays terminated; a
    // longer path would be cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    std::vector<std::string> answers;
    // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE that would end the
    // test process. A failed connect or a short send returns no answers.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
        && ::send(fd, written.data(), written.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(written.size())) {
        std::string pending;
        char chunk[256];
        while (answers.size() < lines) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            // Zero means the server closed the connection, negative an error; the lines gathered
            // so far are still returned.
            if (n <= 0)
                break;
            pending.append(chunk, static_cast<std::size_t>(n));
            // One recv may bring several lines or part of one, so whole lines are cut off and the
            // rest waits in pending.
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                answers.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    }
    ::close(fd);
    return answers;
}

class AutomationServerTest : public testing_support::MainLoopTest {
protected:
    // Plays the harness on a thread of its own while the main loop runs here.
    std::vector<std::string> exchange(const std::string& written, std::size_t lines)
    {
        auto answers = std::async(std::launch::async, [&] { return talk(socket, written, lines); });
        // Polls with a zero wait so that the loop keeps turning. Calling get() straight away would
        // block the thread that has to produce the answers.
        EXPECT_TRUE(waitUntil([&] { return answers.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20));
        return answers.get();
    }

    testing_support::TemporaryDirectory dir;
    std::string socket = (dir / "automation.sock").string();
};

TEST_F(AutomationServerTest, AnswersEachLineOnTheMainLoopInOrderEvenWhenTheAnswerComesLater)
{
    std::vector<bool> onMainThread;
    AutomationServer server(socket, [&](const std::string& request, AutomationServer::Answer answer) {
        onMainThread.push_back(RunLoop::main().isCurrentThread());
        if (request == "later") {
            // Answered on a later turn of the loop, after the handler has returned.
            RunLoop::main().post([answer] { answer("{\"late\":true}"); });
            return;
        }
        answer("{\"echo\":\"" + request + "\"}");
    });
    ASSERT_TRUE(server.isListening());

    // All three requests go out in one write, so "two" is already sent while "later" is
    // unanswered, yet its answer must come last. The "\r" must be stripped too, or "later" would
    // not match in the handler.
    const auto answers = exchange("one\nlater\r\ntwo\n", 3);

    EXPECT_EQ(answers, (std::vector<std::string> { R"({"echo":"one"})", R"({"late":true})", R"({"echo":"two"})" }));
    EXPECT_EQ(onMainThread, (std::vector<bool> { true, true, true }));
}

TEST_F(AutomationServerTest, ARequestTooLongIsRefusedAndTheNextIsAnswered)
{
    std::vector<std::string> handled;
    AutomationServer server(socket, [&](const std::string& request, AutomationServer::Answer answer) {
        handled.push_back(request);
        answer("{}");
    });
    ASSERT_TRUE(server.isListening());
    // At three times the limit, the rest of the line must be dropped up to its newline, giving one
    // refusal and not several.
    const std::string endless(AutomationServer::kMaxRequestBytes * 3, 'x');

    const auto answers = exchange(endless + "\nscreen\n", 2);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], AutomationServer::errorLine("request too long"));
    EXPECT_EQ(answers[1], "{}");
    EXPECT_EQ(handled, (std::vector<std::string> { "screen" })) << "nothing of the long request was handled";
}

TEST_F(AutomationServerTest, APathThatCannotBeBoundLeavesTheServerIdle)
{
    AutomationServer server((dir / "no-such-folder" / "automation.sock").string(), [](const std::string&, AutomationServer::Answer) { });
    EXPECT_FALSE(server.isListening());
}

} // namespace
