#pragma once

#include "app/model/VuroMessage.h"

#include <memory>
#include <vector>

// A screen that lists one kind of mailbox entries: the mailbox (`MessageView`,
// by message type) and the friend list's message tab (`FriendListView`, by view
// type). A tap on the unread-mail badge makes one and hands it its entries.
class MailListScreen {
public:
    using MessageList = std::vector<std::shared_ptr<VuroMessage>>;

    virtual ~MailListScreen() = default;

    // Takes the kind and the entries and reloads the list.
    virtual void showMailList(int type, MessageList entries) = 0;
};
