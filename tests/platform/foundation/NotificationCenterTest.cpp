/*
 * Checks how a notification centre delivers posts to observers registered by name. Delivery
 * happens within the post call itself, so the tests can look at the recorded calls right after it.
 * Several observers change the registrations from inside their own callback, which fixes the rules
 * for that: a removal counts at once, an addition from the next post on.
 */
#include "platform/foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter center;
    std::vector<std::string> calls;
    // Only the addresses are used, as the identities of two observers; the values play no part.
    int a = 0, b = 0;
};

TEST_F(NotificationCenterTest, ObserversOfTheNameGetTheObjectInRegistrationOrder)
{
    center.addObserver(&a, "ProductPurchased", [&](const Notification& n) {
        // Guards the dereference below; a failure here leaves only this callback, not the test.
        ASSERT_NE(n.objectAs<std::string>(), nullptr);
        calls.push_back("a:" + *n.objectAs<std::string>());
    });
    center.addObserver(&b, "ProductPurchased", [&](const Notification& n) { calls.push_back("b:" + n.name); });
    center.addObserver(&b, "ProductPurchaseFailed", [&](const Notification&) { calls.push_back("failed"); });

    center.postNotificationName("ProductPurchased", std::string("cmVjZWlwdA=="));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:cmVjZWlwdA==", "b:ProductPurchased"}));
}

TEST_F(NotificationCenterTest, AnObjectOfAnotherTypeReadsAsNull)
{
    const Notification* seen = nullptr;
    Notification copy;
    // Copied because the reference is only good during the call, while the checks come after the
    // post. A non-null seen also tells that the observer ran.
    center.addObserver(&a, "reloadMyItems", [&](const Notification& n) { copy = n; seen = &copy; });
    center.postNotificationName("reloadMyItems", 42);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->objectAs<std::string>(), nullptr);
    // The object keeps the type it was posted with: 42 reads as an int, while asking for a string
    // gives null.
    EXPECT_EQ(*seen->objectAs<int>(), 42);
}

TEST_F(NotificationCenterTest, AnObserverThatStopsAfterItsFirstDeliveryIsCalledOnce)
{
    center.addObserver(&a, "reloadMyAvatars", [&](const Notification&) {
        calls.push_back("a");
        // The observer removes itself while the post is still calling it; the second post then
        // finds nobody.
        center.removeObserver(&a, "reloadMyAvatars");
    });
    center.postNotificationName("reloadMyAvatars");
    center.postNotificationName("reloadMyAvatars");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, AnObserverRemovedDuringAPostBeforeItsTurnIsNotCalled)
{
    center.addObserver(&a, "n", [&](const Notification&) {
        calls.push_back("a");
        // In the first post a removes b before its turn and registers it anew, so neither the old
        // nor the new b runs and calls holds just "a".
        center.removeObserver(&b);
        center.addObserver(&b, "n", [&](const Notification&) { calls.push_back("late b"); });
    });
    center.addObserver(&b, "n", [&](const Notification&) { calls.push_back("b"); });
    center.postNotificationName("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"})) << "a registration made during a post waits for the next one";
    calls.clear();
    // With a still registered, the next post would again remove b before its turn, and "late b"
    // would not be heard.
    center.removeObserver(&a);
    center.postNotificationName("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"late b"}));
}

TEST_F(NotificationCenterTest, RemovingOneNameKeepsTheObserversOtherNames)
{
    center.addObserver(&a, "x", [&](const Notification&) { calls.push_back("x"); });
    center.addObserver(&a, "y", [&](const Notification&) { calls.push_back("y"); });
    // Naming x limits the removal to that registration, though both belong to the same observer.
    center.removeObserver(&a, "x");
    center.postNotificationName("x");
    center.postNotificationName("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"y"}));
}

} // namespace
