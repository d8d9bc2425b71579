#pragma once

#include "app/model/ChargeMoneyInfo.h"
#include "lobby/ILobbyScreen.h"

#include <string>
#include <string_view>
#include <vector>

// The top-up screen: the top-up event text (information key 13), the list of
// top-up methods, and the answer to a charge or purchase reach it while it is on top.
class IMoneyScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "MoneyView";

    virtual void showInfoEvent(const std::string& info) = 0;
    virtual void setListMoney(std::vector<ChargeMoneyInfo> list) = 0;
    virtual void reloadTableView() = 0;
    virtual void hideLoadingScreen() = 0;
    virtual void setReceiptStringFromServer(std::string receipt) = 0;
};
