/*
 * Races the arrival of one picture against 300 views asking for it, and checks that every view
 * ends up with it. A view that asks too early has to be served by the arrival, and one that asks
 * later by the store; a gap between the two would leave a view waiting.
 */
#include "app/Resources.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <thread>

// A picture arrives on the reading thread while the main thread keeps asking for
// it: every view is served, by the store or by the arrival.

namespace {

class PictureArrivalTest : public testing_support::MainLoopTest {
protected:
    PictureArrivalTest()
    {
        platform::UserDefaults::setStandardDirectory(m_settings.path());
        Resources::resetForTesting();
        // The requester does nothing, so the picture can come only from the test's own thread.
        ResourceCaches::setRequester([](int32_t) { });
    }
    ~PictureArrivalTest() override
    {
        ResourceCaches::setRequester(nullptr);
        Resources::resetForTesting();
    }

    testing_support::TemporaryDirectory m_settings;
};

TEST_F(PictureArrivalTest, noViewIsLeftWaitingForAPictureThatHasArrived)
{
    auto& caches = Resources::getInstance().caches();
    const std::vector<uint8_t> picture { 'G', 'I', 'F', '8', '9', 'a', 9, 0, 9, 0 };
    std::vector<std::shared_ptr<platform::ImageView>> views;
    // The views are made before the thread starts, so that the requests overlap the arrival as
    // much as possible.
    for (int i = 0; i < 300; ++i)
        views.push_back(std::make_shared<platform::ImageView>());

    std::thread reading([&] { caches.setAssetWithImage(picture, 5); });
    for (const auto& view : views)
        caches.assignAvatarId(5, view);
    reading.join();
    // The order matters: the join ensures the arrival has finished, and only then is work queued
    // for the main loop run to its end.
    runUntilIdle();

    EXPECT_EQ(caches.waitingViewCount(5), 0u);
    for (const auto& view : views) {
        // Stops at a missing image, since the next line dereferences it.
        ASSERT_TRUE(view->image());
        EXPECT_EQ(view->image()->size().width, 9) << "a view kept the placeholder";
    }
}

} // namespace
