/*
 * Queues store purchases and settles the transactions that the payment queue reports back. Each
 * update is sorted by state: a purchased or restored one has its receipt added to the pending
 * receipts and announced, and is then finished, while a failed one is only announced and finished.
 * Transactions in other states are left on the queue untouched.
 */
#include "lobby/IAPHelper.h"

#include "app/Resources.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/services/PaymentTransaction.h"

#include <cmath>
#include <ctime>

using platform::PaymentTransaction;

void IAPHelper::buyProductIdentifier(const std::string& productIdentifier)
{
    platform::Log::format("Buying %s...", productIdentifier.c_str());
    platform::PaymentQueue::defaultQueue().addPayment(platform::Payment { productIdentifier, 1 });
}

void IAPHelper::paymentQueue(
    platform::PaymentQueue&, const std::vector<std::shared_ptr<PaymentTransaction>>& updatedTransactions)
{
    for (const auto& transaction : updatedTransactions) {
        switch (transaction->transactionState()) {
        case PaymentTransaction::Purchased: completeTransaction(transaction); break;
        case PaymentTransaction::Failed: failedTransaction(transaction); break;
        case PaymentTransaction::Restored: restoreTransaction(transaction); break;
        default: break;
        }
    }
}

void IAPHelper::completeTransaction(const std::shared_ptr<PaymentTransaction>& transaction)
{
    platform::Log::print("completeTransaction...");
    // The receipt is recorded before the transaction is finished, so an interruption between the
    // two steps cannot leave a finished purchase without its receipt.
    recordTransaction(*transaction);
    platform::PaymentQueue::defaultQueue().finishTransaction(transaction);
}

void IAPHelper::restoreTransaction(const std::shared_ptr<PaymentTransaction>& transaction)
{
    platform::Log::print("restoreTransaction...");
    recordTransaction(*transaction);
    platform::PaymentQueue::defaultQueue().finishTransaction(transaction);
}

void IAPHelper::failedTransaction(const std::shared_ptr<PaymentTransaction>& transaction)
{
    const auto& error = transaction->error();
    // A cancelled payment is not logged, yet the notice below is still posted for it. A failure
    // without an error object is logged with an empty text.
    if (!error || error->code != PaymentTransaction::paymentCancelled)
        platform::Log::format("Transaction error: %s", error ? error->localizedDescription.c_str() : "");
    platform::NotificationCenter::defaultCenter().postNotificationName("ProductPurchaseFailed", transaction);
    platform::PaymentQueue::defaultQueue().finishTransaction(transaction);
}

void IAPHelper::recordTransaction(const PaymentTransaction& transaction)
{
    const std::string receipt = platform::Base64::encode(transaction.transactionReceipt());
    const std::string userName
        = platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME").value_or("");
    // The purchase name is read from the shared Resources when the transaction is handled, not
    // from the transaction itself.
    PendingReceipts::add(PendingReceipts::entry(userName, Resources::getInstance().currentPurchaseName(), receipt,
        transactionDateText(transaction.transactionDate())));
    platform::NotificationCenter::defaultCenter().postNotificationName("ProductPurchased", receipt);
}

std::string IAPHelper::transactionDateText(double secondsSince1970)
{
    // Rounds down before 1970 too: -0.5 becomes -1, where a bare cast would give 0.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(secondsSince1970));
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[64];
    // The result is 0 when the text does not fit, and the buffer's content is then unspecified;
    // building the string from the length gives an empty one.
    const std::size_t length = std::strftime(text, sizeof text, "%b %d, %Y %H:%M", &local);
    return std::string(text, length);
}
