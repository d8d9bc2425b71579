#pragma once

#include <string_view>

// What the mail dialogs (kinds 5 and 28) ask of the mailbox on top.
class MailboxDialogs {
public:
    static constexpr std::string_view kScreenClass = "MessageView";

    virtual ~MailboxDialogs() = default;

    virtual void showSendMailView() = 0;
    virtual void doRemoveAllMessages() = 0;
};
