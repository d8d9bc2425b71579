#pragma once

#include "platform/services/PaymentStore.h"
#include "platform/services/PaymentTransaction.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A store that tests drive: payments wait in it until the test approves,
// declines or cancels them, in the order they came.
class ScriptedPaymentStore final : public PaymentStore {
public:
    void paymentAdded(PaymentQueue& queue, std::shared_ptr<PaymentTransaction> transaction) override;

    // The product identifiers of the payments still waiting, oldest first.
    std::vector<std::string> waitingPayments() const;
    // Settle the oldest waiting payment; false when none waits.
    bool approveNext(std::vector<std::uint8_t> receipt);
    bool declineNext(int code, std::string description);
    bool cancelNext() { return declineNext(PaymentTransaction::paymentCancelled, "The payment was cancelled."); }

private:
    struct Waiting {
        PaymentQueue* queue;
        std::shared_ptr<PaymentTransaction> transaction;
    };
    bool takeNext(Waiting& next);

    mutable std::mutex m_mutex;
    std::deque<Waiting> m_waiting;
};

} // namespace platform
