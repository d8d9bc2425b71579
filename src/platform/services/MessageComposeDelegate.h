#pragma once

namespace platform {

class MessageComposer;

// Receives the outcome of a text message the user was asked to send.
class MessageComposeDelegate {
public:
    enum Result { Cancelled = 0, Sent = 1, Failed = 2 };

    virtual ~MessageComposeDelegate() = default;
    virtual void messageComposeViewController(MessageComposer& composer, Result result) = 0;
};

} // namespace platform
