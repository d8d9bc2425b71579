/*
 * Payments wait in a deque, each with the queue that sent it, and leave from the front when a test
 * asks for a verdict. approveNext and declineNext both go through takeNext, then hand the
 * transaction back to its own queue.
 */
#include "platform/services/ScriptedPaymentStore.h"

#include "platform/services/PaymentQueue.h"

namespace platform {

void ScriptedPaymentStore::paymentAdded(PaymentQueue& queue, std::shared_ptr<PaymentTransaction> transaction)
{
    std::lock_guard lock(m_mutex);
    m_waiting.push_back({&queue, std::move(transaction)});
}

std::vector<std::string> ScriptedPaymentStore::waitingPayments() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> products;
    for (const auto& waiting : m_waiting)
        products.push_back(waiting.transaction->payment().productIdentifier);
    return products;
}

// Moves the oldest entry into `next`, leaving `next` untouched when none waits. The lock ends on
// return, so settling runs without it and a payment added during settling can't deadlock on
// m_mutex.
bool ScriptedPaymentStore::takeNext(Waiting& next)
{
    std::lock_guard lock(m_mutex);
    if (m_waiting.empty())
        return false;
    next = std::move(m_waiting.front());
    m_waiting.pop_front();
    return true;
}

bool ScriptedPaymentStore::approveNext(std::vector<std::uint8_t> receipt)
{
    Waiting next;
    if (!takeNext(next))
        return false;
    next.queue->settleTransaction(next.transaction, PaymentTransaction::Purchased, std::move(receipt));
    return true;
}

bool ScriptedPaymentStore::declineNext(int code, std::string description)
{
    Waiting next;
    if (!takeNext(next))
        return false;
    next.queue->settleTransaction(next.transaction, PaymentTransaction::Failed, {},
        PaymentTransaction::Error{code, std::move(description)});
    return true;
}

} // namespace platform
