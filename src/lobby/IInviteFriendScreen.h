#pragma once

#include "app/model/Player.h"
#include "lobby/ILobbyScreen.h"

#include <string_view>
#include <vector>

// The list of players to invite to the user's table: friends that are online, or
// the waiting players.
class IInviteFriendScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "InviteFriendView";

    // 1 the friends, 2 the waiting players; set before the screen is shown.
    virtual void setTypeInvite(int32_t) { }
    virtual void setOnlineList(std::vector<Player> players) = 0;
    virtual void showDataTableView() = 0;
    virtual void hideLoadingScreen() = 0;
};
