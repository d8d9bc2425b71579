#pragma once

#include "lobby/ILobbyScreen.h"

#include <string>
#include <string_view>

// The event page: the answer to information key 6 reaches it while it is on top.
class IEventScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "EventView";

    virtual void showEventWithInfo(const std::string& info) = 0;
};
