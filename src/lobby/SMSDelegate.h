#pragma once

#include "platform/services/MessageComposeDelegate.h"

#include <atomic>
#include <string>

// Hears the outcome of an SMS that a feature asked the user to send, and tells
// the user by mode: 1 registration (a failed or cancelled one forgets the saved
// registration name and password), 0 a request by SMS, any other value a plain
// SMS that is also reported to the server. Made per use.
class SMSDelegate : public platform::MessageComposeDelegate {
public:
    explicit SMSDelegate(int mode = 0) : m_mode(mode) { }

    int mode() const { return m_mode.load(); }
    void setMode(int mode) { m_mode.store(mode); }

    void messageComposeViewController(platform::MessageComposer& composer, Result result) override;
    // The text of `key` for that result and mode.
    static const char* resultTextKey(Result result, int mode);
    // Main thread: dialog kind -1 and an OK dialog with the text.
    static void showAlertViewWithMessage(const std::string& text);

private:
    std::atomic<int> m_mode;
};
