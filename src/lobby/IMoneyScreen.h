#pragma once

#include "lobby/ILobbyScreen.h"

#include <string>

// The top-up screen: the answer to information key 13 (the top-up event text)
// reaches it while it is on top.
class IMoneyScreen : public virtual ILobbyScreen {
public:
    virtual void showInfoEvent(const std::string& info) = 0;
};
