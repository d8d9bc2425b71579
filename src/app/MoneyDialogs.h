#pragma once

#include "app/model/ChargeMoneyInfo.h"

#include <optional>
#include <string>
#include <string_view>

// What the top-up and purchase dialogs (kinds 6, 7, 18, 20, 21) ask of the money
// screen on top.
class MoneyDialogs {
public:
    static constexpr std::string_view kScreenClass = "MoneyView";

    virtual ~MoneyDialogs() = default;

    // The top-up entry the user chose, if any.
    virtual std::optional<ChargeMoneyInfo> selectedMoneyInfo() = 0;
    // The receipt the last purchase reply returned.
    virtual std::string receiptStringFromServer() = 0;
    virtual void showLoadingScreen() = 0;
    // Removes the accepted receipt from the pending receipts.
    virtual void completeRechargeWithApp() = 0;
};
