#pragma once

#include "app/model/TransactionMoneyInfo.h"

#include <optional>
#include <string>

// The profile's pending-receipt panel as the profile screen drives it: the
// resend dialogs read the row picked and the server's receipt through the
// profile, which passes them on here.
class ProfileReceiptsPanel {
public:
    virtual ~ProfileReceiptsPanel() = default;

    virtual const std::optional<TransactionMoneyInfo>& selectedTransactionMoneyInfo() const = 0;
    virtual const std::string& receiptStringFromServer() const = 0;
    virtual void setReceiptStringFromServer(std::string receipt) = 0;
    virtual void showReceiptProgress() = 0;
    virtual void hideProgress() = 0;
    virtual void completeRechargeWithApp() = 0;
};
