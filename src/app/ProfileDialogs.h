#pragma once

#include "app/model/TransactionMoneyInfo.h"

#include <optional>
#include <string>
#include <string_view>

// What the pending-receipt dialogs (kinds 19, 22, 23) ask of the profile on top:
// its pending-receipt panel (`transactionView`).
class ProfileDialogs {
public:
    static constexpr std::string_view kScreenClass = "ProfileView";

    virtual ~ProfileDialogs() = default;

    // The pending receipt the user chose, if any.
    virtual std::optional<TransactionMoneyInfo> selectedTransactionMoneyInfo() = 0;
    // The receipt the last purchase reply returned.
    virtual std::string transactionReceiptStringFromServer() = 0;
    virtual void showTransactionLoadingScreen() = 0;
    // Removes the accepted receipt from the pending receipts and reloads the panel.
    virtual void transactionCompleteRechargeWithApp() = 0;
};
