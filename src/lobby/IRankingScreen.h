#pragma once

#include "app/model/Ranking.h"
#include "lobby/ILobbyScreen.h"

#include <vector>

// The ranking categories screen.
class IRankingScreen : public virtual ILobbyScreen {
public:
    virtual void setListRanking(std::vector<Ranking> rankings) = 0;
    virtual void forceReloadTableView() = 0;
    virtual void hideLoadingScreen() = 0;
};
