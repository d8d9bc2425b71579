#pragma once

#include "app/model/Player.h"
#include "app/model/VuroMessage.h"
#include "lobby/ILobbyScreen.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The friend list and chat screen: the friend list, chats from friends, and the
// answer to a deletion reach it while it is on top.
class IFriendListScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "FriendListView";

    // What the screen lists, chosen by its opener before it is shown.
    static constexpr int32_t kStrangerMessages = 0;
    static constexpr int32_t kFriendList = 1;
    static constexpr int32_t kFriendMessages = 2;
    virtual void setViewType(int32_t viewType) = 0;

    virtual void setFriendList(std::vector<Player> friends) = 0;
    virtual void forceReloadTableView() = 0;
    virtual void hideLoadingScreen() = 0;
    virtual void onChatFromWithMessage(std::shared_ptr<VuroMessage> message) = 0;
    // 0: the friend was deleted.
    virtual void onDelFriendResult(int result) = 0;
};
