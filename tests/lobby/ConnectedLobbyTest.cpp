#include "ConnectedLobbyTest.h"

#include "lobby/GlobalService.h"
#include "app/UIController.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <gtest/gtest.h>

ConnectedLobbyTest::ConnectedLobbyTest()
{
    transport::MobileClient::resetForTesting();
    GlobalService::setIP(server.host());
    GlobalService::setPORT(server.port());
    GlobalService::getInstance().connect();
    EXPECT_TRUE(server.waitForClient());
    EXPECT_TRUE(server.expectRequest(222));
    EXPECT_TRUE(server.expectRequest(1702));
    send(ReplyBytes(220).byte(1));
    // Signed in as the server list does it, so the mail of the connection is binh's.
    GlobalService::getInstance().loginWithUsername("binh", "mk", GlobalService::VERSION());
    EXPECT_TRUE(server.expectRequest(1));
    send(ReplyBytes(3).int32(42).int64(5000).int16(0).int32(0));
    EXPECT_TRUE(server.expectRequest(221));
    settle();
    me = UIController::myInfo();
}

ConnectedLobbyTest::~ConnectedLobbyTest() { transport::MobileClient::resetForTesting(); }

void ConnectedLobbyTest::send(const ReplyBytes& reply) { ASSERT_TRUE(server.send(reply.received())); }

void ConnectedLobbyTest::settle()
{
    // An admin answer changes nothing; once its line is logged, every reply before
    // it has been read and handed on.
    const std::string marker = "settled " + std::to_string(++m_settles);
    send(ReplyBytes(47).utf(marker));
    const auto seen = [&] {
        const auto lines = log.lines();
        return std::count(lines.begin(), lines.end(), "message command 47") >= m_settles;
    };
    ASSERT_TRUE(waitUntil(seen));
    runUntilIdle();
}

std::optional<transport::Message> ConnectedLobbyTest::request(int16_t command) { return server.expectRequest(command); }
