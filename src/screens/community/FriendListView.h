#pragma once

#include "app/MailListScreen.h"
#include "app/ui/VuroViewController.h"

// The friend list on one of its tabs (2: chats from friends). For now it only
// keeps what it was given: the tabs come with the friend list work.
class FriendListView : public VuroViewController, public MailListScreen {
public:
    FriendListView() : VuroViewController("FriendListView") {}

    void showMailList(int viewType, MessageList entries) override
    {
        m_viewType = viewType;
        m_entries = std::move(entries);
    }

    int viewType() const { return m_viewType; }
    const MessageList& entries() const { return m_entries; }

private:
    int m_viewType = 0;
    MessageList m_entries;
};
