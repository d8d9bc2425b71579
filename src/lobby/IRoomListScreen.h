#pragma once

#include "app/model/RoomInfo.h"
#include "lobby/ILobbyScreen.h"

#include <map>
#include <string_view>
#include <vector>

// The room list, as the lobby fills it when reply 6 arrives while it is on top.
class IRoomListScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "RoomView";

    virtual void setRoomList(std::vector<RoomInfo> rooms) = 0;
    // The rooms of levels 0, 1 and 2, each group in the order of the reply.
    virtual void setNames(std::map<int, std::vector<RoomInfo>> groups) = 0;
    virtual void setKeys(std::vector<int> levels) = 0;
    virtual void reloadRoomTable() = 0;
    virtual void hideLoadingScreen() = 0;
    // A pull-to-refresh is in progress.
    virtual bool reloading() const = 0;
    virtual void dataSourceDidFinishLoadingNewData() = 0;
};
