#pragma once

#include <cstdint>
#include <string>

namespace transport {

class IMessageListener;
class Message;

// The connection as the services see it.
class IMobileClient {
public:
    virtual ~IMobileClient() = default;

    virtual bool isConnected() const = 0;
    // The listener is not owned.
    virtual void setHandler(IMessageListener* listener) = 0;
    virtual bool connectToHost(const std::string& host, std::uint16_t port) = 0;
    // Queues the request and returns at once, from any thread.
    virtual void sendMessage(Message message) = 0;
    virtual void close() = 0;
};

} // namespace transport
