#pragma once

#include "lobby/ILobbyScreen.h"

#include <string>
#include <string_view>

// The tell-a-friend screen: a failed connection leaves it alone, and the answer to
// information key 1 (the invitation text) reaches it while it is on top.
class ITellFriendScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "TellFriendView";

    virtual void updateWithInfo(const std::string& info) = 0;
};
