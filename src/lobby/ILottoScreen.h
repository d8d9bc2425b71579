#pragma once

#include "app/model/LottoResult.h"
#include "app/model/MyLotto.h"
#include "lobby/ILobbyScreen.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The lottery screen: the lottery replies go to it while it is on top.
class ILottoScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "LottoView";

    virtual void showTimer(int32_t seconds) = 0;
    virtual void showLottoHistory(std::vector<LottoResult> results) = 0;
    virtual void showBoughtNumbers(std::vector<MyLotto> tickets) = 0;
    virtual void showBoughtNumber(int32_t number, int32_t money) = 0;
    // The number last picked on the grid (`myHistoryView`'s `selectedNumber`):
    // the one the bet popup titles and buys.
    virtual int32_t selectedNumber() const = 0;
};
