#pragma once

#include "app/ScreenFactory.h"
#include "app/ui/VuroViewController.h"

// The mailbox screen for one kind of entries (4 advertisements, 3 service
// notices and friend requests). For now it only keeps what it was given: the
// list comes with the mailbox work.
class MessageView : public VuroViewController {
public:
    MessageView(int messageType, ScreenFactory::MessageList entries)
        : VuroViewController("MessageView"), m_messageType(messageType), m_entries(std::move(entries))
    {
    }

    ScreenClass screenClass() const override { return {ScreenKind::Message, typeid(MessageView)}; }

    int messageType() const { return m_messageType; }
    const ScreenFactory::MessageList& entries() const { return m_entries; }

private:
    int m_messageType;
    ScreenFactory::MessageList m_entries;
};
