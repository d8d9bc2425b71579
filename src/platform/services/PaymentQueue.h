#pragma once

#include "platform/services/Payment.h"
#include "platform/services/PaymentTransaction.h"

#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class PaymentStore;
class PaymentTransactionObserver;

// The queue of in-app payments. Each payment becomes a transaction that the
// store settles (purchased, failed or restored); observers hear of every change
// on the main thread, and a transaction stays in the queue until it is finished.
//
// The desktop has no store: without one, every payment fails at once with a
// description the user can read. Tests attach a ScriptedPaymentStore.
class PaymentQueue {
public:
    static PaymentQueue& defaultQueue();

    static bool canMakePayments();
    void setStore(std::shared_ptr<PaymentStore> store);

    void addTransactionObserver(PaymentTransactionObserver* observer);
    void removeTransactionObserver(PaymentTransactionObserver* observer);

    void addPayment(const Payment& payment);
    // Takes a settled transaction out of the queue; a purchasing one stays.
    void finishTransaction(const std::shared_ptr<PaymentTransaction>& transaction);
    // The transactions not yet finished.
    std::vector<std::shared_ptr<PaymentTransaction>> transactions() const;

    // The store's verdict on `transaction`: applied and reported on the main thread.
    void settleTransaction(std::shared_ptr<PaymentTransaction> transaction, PaymentTransaction::State state,
        std::vector<std::uint8_t> receipt, std::optional<PaymentTransaction::Error> error = std::nullopt);
    // A purchase made earlier, returned by the store as a new restored transaction.
    void restoreTransaction(const Payment& payment, std::vector<std::uint8_t> receipt);

    // Forgets observers, transactions and the store. For tests, between cases.
    void resetForTesting();

private:
    std::shared_ptr<PaymentTransaction> newTransaction(const Payment& payment);
    void report(std::shared_ptr<PaymentTransaction> transaction);

    mutable std::mutex m_mutex;
    std::shared_ptr<PaymentStore> m_store;
    std::vector<PaymentTransactionObserver*> m_observers;
    std::vector<std::shared_ptr<PaymentTransaction>> m_transactions;
    unsigned long m_nextIdentifier = 1;
};

} // namespace platform
