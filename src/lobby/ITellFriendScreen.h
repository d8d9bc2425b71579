#pragma once

#include "lobby/ILobbyScreen.h"

#include <string>

// The tell-a-friend screen: a failed connection leaves it alone, and the answer to
// information key 1 (the invitation text) reaches it while it is on top.
class ITellFriendScreen : public virtual ILobbyScreen {
public:
    virtual void updateWithInfo(const std::string& info) = 0;
};
