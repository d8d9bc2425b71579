#pragma once

#include <string>
#include <vector>

namespace platform {

class MessageComposeDelegate;

// The text-message composer. The desktop cannot send text messages, so
// canSendText() is false and callers take their fall-back (a dialog that shows
// the message's syntax and number); the composer is never shown.
class MessageComposer {
public:
    static bool canSendText() { return false; }

    void setBody(std::string body) { m_body = std::move(body); }
    const std::string& body() const { return m_body; }
    void setRecipients(std::vector<std::string> recipients) { m_recipients = std::move(recipients); }
    const std::vector<std::string>& recipients() const { return m_recipients; }
    void setMessageComposeDelegate(MessageComposeDelegate* delegate) { m_delegate = delegate; }
    MessageComposeDelegate* messageComposeDelegate() const { return m_delegate; }

private:
    std::string m_body;
    std::vector<std::string> m_recipients;
    MessageComposeDelegate* m_delegate = nullptr;
};

} // namespace platform
