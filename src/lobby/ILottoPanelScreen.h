#pragma once

#include "app/model/LottoResult.h"
#include "app/model/MyLotto.h"
#include "lobby/ILobbyScreen.h"

#include <cstdint>
#include <vector>

// A full screen with the compact lottery panel: the lottery replies are forwarded
// to its panel while no lottery screen is on top.
class ILottoPanelScreen : public virtual ILobbyScreen {
public:
    virtual void showRemainTimer(int32_t seconds) = 0;
    virtual void reloadDataLottoHistory(std::vector<LottoResult> results) = 0;
    virtual void reloadDataMyHistory(std::vector<MyLotto> tickets) = 0;
};
