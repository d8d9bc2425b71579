#pragma once

#include "app/MailListScreen.h"
#include "app/ui/VuroViewController.h"

// The mailbox screen for one kind of entries (4 advertisements, 3 service
// notices and friend requests). For now it only keeps what it was given: the
// list comes with the mailbox work.
class MessageView : public VuroViewController, public MailListScreen {
public:
    MessageView() : VuroViewController("MessageView") {}

    ShellTraits shellTraits() const override { return {.mailBadge = false}; }

    void showMailList(int messageType, MessageList entries) override
    {
        m_messageType = messageType;
        m_entries = std::move(entries);
    }

    int messageType() const { return m_messageType; }
    const MessageList& entries() const { return m_entries; }

private:
    int m_messageType = 0;
    MessageList m_entries;
};
