#pragma once

#include "app/model/VuroMessage.h"
#include "lobby/ILobbyScreen.h"

#include <memory>
#include <string_view>

// The mailbox screen: it stores and lists a new message itself while it is on top.
class IMessageScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "MessageView";

    virtual void onNewMessage(std::shared_ptr<VuroMessage> message) = 0;
};
