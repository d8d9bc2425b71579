/*
 * Drives the shared payment queue against a scripted store and writes down what an observer is
 * told. A payment goes through the queue to the store, and the store's answer comes back to the
 * observer as a state update when the main loop runs. So a typical test adds payments, scripts the
 * answers, calls runUntilIdle and then compares the recorded steps. The queue outlives the
 * fixture, which therefore resets it on both sides of a test.
 */
#include "platform/services/PaymentQueue.h"
#include "platform/services/PaymentTransactionObserver.h"
#include "platform/services/ScriptedPaymentStore.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"

#include <thread>

using platform::Payment;
using platform::PaymentQueue;
using platform::PaymentTransaction;
using platform::ScriptedPaymentStore;
using Steps = std::vector<std::string>;

namespace {

// Writes down each update as "<product> <state>[ <receipt>| <code>:<description>]".
class RecordingObserver : public platform::PaymentTransactionObserver {
public:
    void paymentQueue(PaymentQueue&, const std::vector<std::shared_ptr<PaymentTransaction>>& updated) override
    {
        EXPECT_TRUE(platform::RunLoop::main().isCurrentThread());
        for (const auto& transaction : updated) {
            // The state is written as its number: in the tests below 0 is purchasing, 1 purchased,
            // 2 failed or cancelled and 3 restored.
            std::string step = transaction->payment().productIdentifier + " "
                + std::to_string(transaction->transactionState());
            const auto& receipt = transaction->transactionReceipt();
            if (!receipt.empty())
                step += " " + std::string(receipt.begin(), receipt.end());
            if (transaction->error())
                step += " " + std::to_string(transaction->error()->code) + ":" + transaction->error()->localizedDescription;
            steps.push_back(step);
            // Kept so that a test can hand the same transaction back to finishTransaction later.
            seen.push_back(transaction);
        }
    }
    Steps steps;
    std::vector<std::shared_ptr<PaymentTransaction>> seen;
};

std::vector<std::uint8_t> bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

class PaymentQueueTest : public testing_support::MainLoopTest {
protected:
    PaymentQueueTest()
    {
        // Reset comes first, as it would otherwise undo the store and observer set next.
        queue.resetForTesting();
        queue.setStore(store);
        queue.addTransactionObserver(&observer);
    }
    // The body runs before the members are destroyed, so the queue is reset while the observer it
    // knows by plain pointer still exists.
    ~PaymentQueueTest() override { queue.resetForTesting(); }

    PaymentQueue& queue = PaymentQueue::defaultQueue();
    std::shared_ptr<ScriptedPaymentStore> store = std::make_shared<ScriptedPaymentStore>();
    RecordingObserver observer;
};

TEST_F(PaymentQueueTest, APurchaseGoesFromPurchasingToPurchasedAndLeavesTheQueueWhenFinished)
{
    EXPECT_TRUE(PaymentQueue::canMakePayments());
    queue.addPayment({"vn.vuro.online.7", 1});
    runUntilIdle();
    EXPECT_EQ(observer.steps, Steps{"vn.vuro.online.7 0"});
    EXPECT_EQ(store->waitingPayments(), Steps{"vn.vuro.online.7"});

    ASSERT_TRUE(store->approveNext(bytes("receipt-7")));
    runUntilIdle();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(observer.steps, (Steps{"vn.vuro.online.7 0", "vn.vuro.online.7 1 receipt-7"}));
    const auto transaction = observer.seen.back();
    EXPECT_GT(transaction->transactionDate(), 1.6e9);
    EXPECT_EQ(queue.transactions().size(), 1u);
    queue.finishTransaction(transaction);
    EXPECT_TRUE(queue.transactions().empty());
}

TEST_F(PaymentQueueTest, DeclinedCancelledAndRestoredTransactionsReachTheObserverInOrder)
{
    queue.addPayment({"a"});
    queue.addPayment({"b"});
    // Answers go to the oldest waiting payment, so a is declined and b cancelled. Both are given
    // before the loop runs, yet the observer must still hear the two purchasing updates first.
    ASSERT_TRUE(store->declineNext(0, "Cannot connect to iTunes Store"));
    ASSERT_TRUE(store->cancelNext());
    // Nothing is waiting any more, which approveNext reports by returning false.
    EXPECT_FALSE(store->approveNext({}));
    queue.restoreTransaction({"c"}, bytes("old"));
    runUntilIdle();
    EXPECT_EQ(observer.steps, (Steps{"a 0", "b 0", "a 2 0:Cannot connect to iTunes Store",
                                  "b 2 2:The payment was cancelled.", "c 3 old"}));
}

TEST_F(PaymentQueueTest, WithoutAStoreEveryPaymentFailsWithAReadableReason)
{
    queue.setStore(nullptr);
    EXPECT_FALSE(PaymentQueue::canMakePayments());
    queue.addPayment({"x"});
    runUntilIdle();
    // Even with no store the payment starts as purchasing before it fails.
    EXPECT_EQ(observer.steps, (Steps{"x 0", "x 2 0:In-app purchases are not available on this device."}));
}

TEST_F(PaymentQueueTest, APurchasingTransactionCannotBeFinished)
{
    queue.addPayment({"x"});
    runUntilIdle();
    // Capturing starts after the purchase, so the one line counted comes from the refused finish.
    testing_support::LogCapture log;
    queue.finishTransaction(observer.seen.at(0));
    EXPECT_EQ(queue.transactions().size(), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PaymentQueueTest, AStoreAnsweringFromAnotherThreadIsHeardOnTheMainThread)
{
    queue.addPayment({"x"});
    std::thread storeThread([&] { store->approveNext(bytes("r")); });
    // Joining first makes the order certain: the approval is in before the loop delivers anything.
    // The thread check itself sits in RecordingObserver.
    storeThread.join();
    runUntilIdle();
    EXPECT_EQ(observer.steps, (Steps{"x 0", "x 1 r"}));
}

TEST_F(PaymentQueueTest, ARemovedObserverHearsNothingMore)
{
    RecordingObserver second;
    queue.addTransactionObserver(&second);
    queue.addPayment({"x"});
    // The purchasing update is still undelivered here, so removal must stop updates already under
    // way as well as later ones.
    queue.removeTransactionObserver(&observer);
    runUntilIdle();
    EXPECT_TRUE(observer.steps.empty());
    EXPECT_EQ(second.steps, Steps{"x 0"});
}

} // namespace
