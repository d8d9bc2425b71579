#pragma once

#include "lobby/ILobbyScreen.h"

#include <string_view>

// The registration screen. While it is on top a failed connection is its own
// business: the lobby tells its connect-OK listener, which tries the next server.
class IRegistrationScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "RegisterView";
};
