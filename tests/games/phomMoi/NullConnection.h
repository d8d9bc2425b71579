#pragma once

#include "transport/IMobileClient.h"
#include "transport/Message.h"

#include <cstdint>
#include <string>

// A connection whose requests go nowhere, for the programs that drive the Phỏm
// table without a server (its benchmark and its fuzz target): they measure or
// shake the table, not the connection, and a real client would queue every
// request for a server that never reads them.
class NullConnection : public transport::IMobileClient {
public:
    bool isConnected() const override { return true; }
    void setHandler(transport::IMessageListener*) override { }
    bool connectToHost(const std::string&, std::uint16_t) override { return true; }
    void sendMessage(transport::Message) override { }
    void close() override { }
};
