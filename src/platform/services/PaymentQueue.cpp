/*
 * Keeps the list of payment transactions and tells observers on the main thread about each change.
 * A payment becomes a transaction, is reported once as added, and then goes to the store, or fails
 * at once if there is none. Outcomes come back through settleTransaction(), which changes the
 * transaction and reports it again. It stays listed until finishTransaction() removes it. The
 * store, observers, list and next identifier are guarded by m_mutex, which is released before a
 * store or an observer is called.
 */
#include "platform/services/PaymentQueue.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/services/PaymentStore.h"
#include "platform/services/PaymentTransactionObserver.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

double secondsSince1970()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

PaymentQueue& PaymentQueue::defaultQueue()
{
    static PaymentQueue queue;
    return queue;
}

bool PaymentQueue::canMakePayments()
{
    auto& queue = defaultQueue();
    std::lock_guard lock(queue.m_mutex);
    return queue.m_store != nullptr;
}

void PaymentQueue::setStore(std::shared_ptr<PaymentStore> store)
{
    std::lock_guard lock(m_mutex);
    m_store = std::move(store);
}

void PaymentQueue::addTransactionObserver(PaymentTransactionObserver* observer)
{
    std::lock_guard lock(m_mutex);
    // Adding an observer twice keeps one entry, so it hears of each change once.
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void PaymentQueue::removeTransactionObserver(PaymentTransactionObserver* observer)
{
    std::lock_guard lock(m_mutex);
    std::erase(m_observers, observer);
}

std::shared_ptr<PaymentTransaction> PaymentQueue::newTransaction(const Payment& payment)
{
    std::lock_guard lock(m_mutex);
    auto transaction = std::make_shared<PaymentTransaction>(payment, std::to_string(m_nextIdentifier++));
    m_transactions.push_back(transaction);
    return transaction;
}

void PaymentQueue::addPayment(const Payment& payment)
{
    auto transaction = newTransaction(payment);
    std::shared_ptr<PaymentStore> store;
    {
        // The copy keeps the store alive during the call below even if setStore() replaces it, and
        // lets it call back into the queue without the lock being held.
        std::lock_guard lock(m_mutex);
        store = m_store;
    }
    // Dispatched before the store is told, ahead of any outcome it may settle.
    report(transaction);
    if (store) {
        store->paymentAdded(*this, transaction);
        return;
    }
    settleTransaction(transaction, PaymentTransaction::Failed, {},
        PaymentTransaction::Error{0, "In-app purchases are not available on this device."});
}

void PaymentQueue::settleTransaction(std::shared_ptr<PaymentTransaction> transaction, PaymentTransaction::State state,
    std::vector<std::uint8_t> receipt, std::optional<PaymentTransaction::Error> error)
{
    // The change and its report are both dispatched to the main thread, so observers there do not
    // see a transaction change halfway through a call.
    dispatchToMain([this, transaction, state, receipt = std::move(receipt), error = std::move(error)]() mutable {
        transaction->settle(state, std::move(receipt), secondsSince1970(), std::move(error));
        report(transaction);
    });
}

void PaymentQueue::restoreTransaction(const Payment& payment, std::vector<std::uint8_t> receipt)
{
    settleTransaction(newTransaction(payment), PaymentTransaction::Restored, std::move(receipt));
}

void PaymentQueue::report(std::shared_ptr<PaymentTransaction> transaction)
{
    dispatchToMain([this, transaction] {
        // Iterates over a copy, because observers may add or remove observers while being called.
        // One added during the round first hears of the next report.
        std::vector<PaymentTransactionObserver*> observers;
        {
            std::lock_guard lock(m_mutex);
            observers = m_observers;
        }
        for (auto* observer : observers) {
            {
                // An earlier observer may have removed this one.
                std::lock_guard lock(m_mutex);
                if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
                    continue;
            }
            observer->paymentQueue(*this, {transaction});
        }
    });
}

void PaymentQueue::finishTransaction(const std::shared_ptr<PaymentTransaction>& transaction)
{
    // Refused while the outcome is open, so the transaction stays in the list.
    if (transaction->transactionState() == PaymentTransaction::Purchasing) {
        Log::print("Payment queue: a transaction still purchasing cannot be finished");
        return;
    }
    std::lock_guard lock(m_mutex);
    std::erase(m_transactions, transaction);
}

std::vector<std::shared_ptr<PaymentTransaction>> PaymentQueue::transactions() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy of the list, but the transactions in it are shared with the queue.
    return m_transactions;
}

void PaymentQueue::resetForTesting()
{
    std::lock_guard lock(m_mutex);
    m_store.reset();
    m_observers.clear();
    m_transactions.clear();
    // Identifiers start again at "1", so they can repeat those given out before the reset.
    m_nextIdentifier = 1;
}

} // namespace platform
