/*
 * Lets the lobby hand over new ranking categories, have the table redrawn and end the loading
 * display without knowing the concrete screen.
 */
#pragma once

#include "app/model/Ranking.h"
#include "lobby/ILobbyScreen.h"

#include <string_view>
#include <vector>

// The ranking categories screen.
class IRankingScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "RankingView";

    virtual void setListRanking(std::vector<Ranking> rankings) = 0;
    virtual void forceReloadTableView() = 0;
    virtual void hideLoadingScreen() = 0;
};
