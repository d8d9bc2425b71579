#pragma once

#include "platform/services/PaymentTransactionObserver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class PaymentTransaction;
}

// Buys store products on the platform's payment queue and keeps the receipt of
// every paid transaction among the pending receipts until the server accepts it.
// Posts "ProductPurchased" (the receipt as Base64 text) and "ProductPurchaseFailed"
// (the failed transaction). Main thread.
class IAPHelper : public platform::PaymentTransactionObserver {
public:
    void buyProductIdentifier(const std::string& productIdentifier);

    void paymentQueue(platform::PaymentQueue& queue,
        const std::vector<std::shared_ptr<platform::PaymentTransaction>>& updatedTransactions) override;
    void completeTransaction(const std::shared_ptr<platform::PaymentTransaction>& transaction);
    void restoreTransaction(const std::shared_ptr<platform::PaymentTransaction>& transaction);
    void failedTransaction(const std::shared_ptr<platform::PaymentTransaction>& transaction);
    void recordTransaction(const platform::PaymentTransaction& transaction);

    // "HH:mm dd/MM/yyyy" of seconds since 1970, in the device's time zone: the
    // client's one date form, free of English month names in either language.
    static std::string transactionDateText(double secondsSince1970);

protected:
    IAPHelper() = default;
};
