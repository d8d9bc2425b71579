#pragma once

#include <string_view>

// What the delete-all dialog (kind 28) asks of the friend list on top.
class FriendListDialogs {
public:
    static constexpr std::string_view kScreenClass = "FriendListView";

    virtual ~FriendListDialogs() = default;

    virtual void doRemoveAllMessages() = 0;
};
