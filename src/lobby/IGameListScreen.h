#pragma once

#include "lobby/ILobbyScreen.h"

#include <string_view>

// The game list. A game choice opens the room list only while this screen is on
// top and asked for it (joining by rooms, not playing at once).
class IGameListScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "GameView";

    virtual bool toRoomList() const = 0;
};
