#pragma once

#include "LobbyTest.h"
#include "ReplyBytes.h"

#include "support/FakeGameServer.h"
#include "transport/Message.h"

#include <optional>

// The lobby connected to a fake game server that has accepted the client and
// signed in "binh" (id 42, 5,000 in money).
class ConnectedLobbyTest : public LobbyTest {
protected:
    ConnectedLobbyTest();
    ~ConnectedLobbyTest() override;

    // Sends a reply to the client.
    void send(const ReplyBytes& reply);
    // Waits until the client has read every reply sent so far and the main thread
    // has run what they handed to it.
    void settle();
    // The next request of that command the client sent.
    std::optional<transport::Message> request(int16_t command);

    testing_support::FakeGameServer server;
    std::shared_ptr<Player> me;

private:
    int m_settles = 0;
};
