#pragma once

#include <memory>
#include <vector>

namespace platform {

class PaymentQueue;
class PaymentTransaction;

class PaymentTransactionObserver {
public:
    virtual ~PaymentTransactionObserver() = default;
    // Called on the main thread with the transactions whose state changed.
    virtual void paymentQueue(PaymentQueue& queue,
        const std::vector<std::shared_ptr<PaymentTransaction>>& updatedTransactions) = 0;
};

} // namespace platform
