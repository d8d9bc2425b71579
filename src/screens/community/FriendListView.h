#pragma once

#include "app/ScreenFactory.h"
#include "app/ui/VuroViewController.h"

// The friend list on one of its tabs (2: chats from friends). For now it only
// keeps what it was given: the tabs come with the friend list work.
class FriendListView : public VuroViewController {
public:
    FriendListView(int viewType, ScreenFactory::MessageList entries)
        : VuroViewController("FriendListView"), m_viewType(viewType), m_entries(std::move(entries))
    {
    }

    ScreenClass screenClass() const override { return {ScreenKind::FriendList, typeid(FriendListView)}; }

    int viewType() const { return m_viewType; }
    const ScreenFactory::MessageList& entries() const { return m_entries; }

private:
    int m_viewType;
    ScreenFactory::MessageList m_entries;
};
