#pragma once

#include <memory>

namespace platform {

class PaymentQueue;
class PaymentTransaction;

// The shop that charges the user. It learns of each new payment and later
// settles it through PaymentQueue::settleTransaction (from any thread).
class PaymentStore {
public:
    virtual ~PaymentStore() = default;
    virtual void paymentAdded(PaymentQueue& queue, std::shared_ptr<PaymentTransaction> transaction) = 0;
};

} // namespace platform
