#pragma once

#include "app/model/Player.h"
#include "app/model/PlayerCard.h"
#include "lobby/ILobbyScreen.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One ranking list (the richest players, or the strongest of a game): each page
// that arrives is appended to its rows, and it opens the player card of a row.
class ISubRankingScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "SubRankingView";

    // The list to show, set by its opener before it is shown: 0 the richest
    // players, otherwise the id of the game whose strongest players it lists.
    virtual void setSubRankingType(int32_t rankingType) = 0;

    virtual std::vector<Player>& listSubRanking() = 0;
    virtual void forceReloadTableView() = 0;
    virtual void hideLoadingScreen() = 0;
    virtual void onRequestDetail(const PlayerCard& card) = 0;
};
