#pragma once

#include "app/model/Player.h"
#include "app/model/VuroMessage.h"
#include "lobby/ILobbyScreen.h"

#include <memory>
#include <string_view>
#include <vector>

// The friend list and chat screen: the friend list, chats from friends, and the
// answer to a deletion reach it while it is on top.
class IFriendListScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "FriendListView";

    virtual void setFriendList(std::vector<Player> friends) = 0;
    virtual void forceReloadTableView() = 0;
    virtual void hideLoadingScreen() = 0;
    virtual void onChatFromWithMessage(std::shared_ptr<VuroMessage> message) = 0;
    // 0: the friend was deleted.
    virtual void onDelFriendResult(int result) = 0;
};
