/*
 * Checks how ResourceCaches gets pictures to views: a missing picture is requested by id, its
 * views wait with a placeholder, and the arriving data is stored and shown. The fixture records
 * the requests, and the tests play the answer by calling setAssetWithImage. Views get their images
 * from the main loop, so runUntilIdle has to run before a view is checked. The last tests cover
 * the stacking of worn parts and the pages cached in memory.
 */
#include "AppStateTest.h"

#include "app/ResourceCaches.h"
#include "app/model/ItemInfo.h"
#include "app/model/ItemsOfCategory.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// The smallest picture that decodes: a GIF header of that size.
Bytes gif(uint8_t width, uint8_t height) { return { 'G', 'I', 'F', '8', '9', 'a', width, 0, height, 0 }; }

class PictureCacheTest : public AppStateTest {
protected:
    PictureCacheTest()
    {
        ResourceCaches::setRequester([this](int32_t id) { requested.push_back(id); });
    }
    // The requester captures this fixture but is set statically, so it has to be taken out before
    // the fixture is gone.
    ~PictureCacheTest() override { ResourceCaches::setRequester(nullptr); }

    // Looked up on each use, so that no test holds a reference across
    // Resources::resetForTesting().
    ResourceCaches& caches() { return Resources::getInstance().caches(); }

    // The ids in the order they were asked for, repeats included.
    std::vector<int32_t> requested;
};

TEST_F(PictureCacheTest, viewsWaitingForAMissingAvatarAllGetItWhenItArrives)
{
    auto first = std::make_shared<platform::ImageView>();
    auto second = std::make_shared<platform::ImageView>();
    caches().assignAvatarId(7, first);
    caches().assignAvatarId(7, second);
    EXPECT_EQ(requested, (std::vector<int32_t> { 7 })) << "a picture on its way is not asked for again";
    EXPECT_EQ(first->image(), nullptr) << "set on the main thread, not at once";
    runUntilIdle();
    ASSERT_TRUE(first->image());
    EXPECT_EQ(first->image()->name(), "av0.png");
    // The placeholder does not end the wait: both views still count.
    EXPECT_EQ(caches().waitingViewCount(7), 2u);

    caches().setAssetWithImage(gif(30, 40), 7);
    // The waiting list is emptied as soon as the data arrives, while the images themselves are set
    // by the next run of the loop.
    EXPECT_EQ(caches().waitingViewCount(7), 0u);
    runUntilIdle();
    ASSERT_TRUE(second->image());
    EXPECT_EQ(second->image()->size().width, 30);
    EXPECT_EQ(first->image()->size().height, 40);

    // The second reply finds nobody waiting and only stores the data again.
    caches().setAssetWithImage(gif(31, 40), 7);
    runUntilIdle();
    EXPECT_EQ(first->image()->size().width, 30);

    // From now on the picture comes from the store, also in a later run.
    platform::UserDefaults::setStandardDirectory(platform::UserDefaults::standardDirectory());
    // With the caches dropped, the stored data is the only place the picture can come from.
    Resources::resetForTesting();
    auto later = std::make_shared<platform::ImageView>();
    caches().assignAvatarId(7, later);
    runUntilIdle();
    ASSERT_TRUE(later->image());
    // 31 and not 30: the second reply changed no view, but it did replace the stored data.
    EXPECT_EQ(later->image()->size().width, 31);
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(PictureCacheTest, aPictureThatDoesNotDecodeBlanksItsViewsAndCountsAsMissing)
{
    auto view = std::make_shared<platform::ImageView>();
    caches().assignAvatarId(8, view);
    runUntilIdle();
    caches().setAssetWithImage({ 1, 2, 3 }, 8);
    runUntilIdle();
    // The placeholder is taken away too, so the view shows nothing until it is assigned again.
    EXPECT_EQ(view->image(), nullptr);
    EXPECT_TRUE(caches().storedPicture(8)) << "stored all the same";

    // The next call treats it as missing: the placeholder and one new request;
    // calls while that one is on its way ask nothing more, and nothing asks by
    // itself.
    EXPECT_EQ(requested, (std::vector<int32_t> { 8 }));
    caches().assignAvatarId(8, view);
    caches().assignAvatarId(8, view);
    runUntilIdle();
    EXPECT_EQ(requested, (std::vector<int32_t> { 8, 8 }));
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->name(), "av0.png");

    caches().setAssetWithImage({ 4, 5, 6 }, 8);
    runUntilIdle();
    EXPECT_EQ(requested.size(), 2u) << "a failed picture is not asked for again by itself";
    // The failed answer closed the second request, so this call is free to make the third.
    caches().assignAvatarId(8, view);
    EXPECT_EQ(requested, (std::vector<int32_t> { 8, 8, 8 }));
    caches().setAssetWithImage(gif(4, 4), 8);
    runUntilIdle();
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->size().width, 4);
}

TEST_F(PictureCacheTest, aMissingPictureIsAskedForOnceAConnectionHoweverOftenItIsShown)
{
    auto seat = std::make_shared<platform::ImageView>();
    auto row = std::make_shared<platform::ImageView>();
    // Ten assignments and five look-ups of id 7 lead to one request, so both ways of asking have
    // to share the record of what is on its way.
    for (int redraw = 0; redraw < 5; ++redraw) {
        caches().assignAvatarId(7, seat);
        caches().assignAvatarId(7, row);
        EXPECT_EQ(caches().getItemImageWithKey(7), nullptr);
    }
    EXPECT_EQ(requested, (std::vector<int32_t> { 7 }));
    EXPECT_EQ(caches().waitingViewCount(7), 2u) << "a view redrawn while it waits waits once";

    // The connection ends before the answer: the next one asks again, once.
    caches().forgetRequests();
    // The first call asks again because the record is empty; the second finds that request on its
    // way.
    caches().assignAvatarId(7, seat);
    caches().assignAvatarId(7, seat);
    EXPECT_EQ(requested, (std::vector<int32_t> { 7, 7 }));

    caches().setAssetWithImage(gif(6, 6), 7);
    runUntilIdle();
    ASSERT_TRUE(seat->image());
    EXPECT_EQ(seat->image()->size().width, 6);
    // The row was not assigned again after forgetRequests(), yet it gets the picture: forgetting
    // requests keeps the waiting views.
    ASSERT_TRUE(row->image());
    EXPECT_EQ(row->image(), seat->image()) << "one decoded picture for every view";
    // With the record of requests cleared, only the stored picture can keep the next call from
    // asking.
    caches().forgetRequests();
    caches().assignAvatarId(7, row);
    EXPECT_EQ(requested.size(), 2u) << "a stored picture is never asked for";
}

TEST_F(PictureCacheTest, theStoredPictureIsDecodedOnceAndTheLastOneReceivedWins)
{
    // Puts the data in the store without any request or waiting view.
    caches().storePicture(gif(3, 3), 21);
    auto first = std::make_shared<platform::ImageView>();
    auto second = std::make_shared<platform::ImageView>();
    caches().assignAvatarId(21, first);
    caches().assignAvatarId(21, second);
    runUntilIdle();
    ASSERT_TRUE(first->image());
    // Compares pointers: both views share one Image object, so the data was not decoded for each
    // of them.
    EXPECT_EQ(first->image(), second->image());
    EXPECT_EQ(caches().getExistedImageWithKey(21), first->image());

    // The 3 x 3 picture is already decoded here, so new data has to displace the decoded image as
    // well as the stored bytes.
    caches().setAssetWithImage(gif(9, 9), 21);
    caches().assignAvatarId(21, second);
    runUntilIdle();
    EXPECT_EQ(second->image()->size().width, 9);
    EXPECT_TRUE(requested.empty());
}

TEST_F(PictureCacheTest, aViewGoneBeforeItsPictureIsPassedOver)
{
    auto view = std::make_shared<platform::ImageView>();
    caches().assignAvatarId(9, view);
    runUntilIdle();
    // Drops the test's only pointer to the view. The loop then has nothing to run, which holds
    // only if the cache does not keep a waiting view alive.
    view.reset();
    caches().setAssetWithImage(gif(5, 5), 9);
    EXPECT_EQ(loop().runUntilIdle(), 0u);
}

TEST_F(PictureCacheTest, anItemPictureIsAskedForOncePerRun)
{
    EXPECT_EQ(caches().getItemImageWithKey(11), nullptr);
    EXPECT_EQ(caches().getItemImageWithKey(11), nullptr);
    EXPECT_EQ(requested, std::vector<int32_t> { 11 });
    // Another id than above, because a request already on its way for 11 would hide a new one.
    EXPECT_EQ(caches().getExistedImageWithKey(12), nullptr);
    EXPECT_EQ(requested.size(), 1u) << "a plain look asks for nothing";

    caches().setAssetWithImage(gif(4, 4), 11);
    // No run of the loop is needed here: the picture is returned to the caller and not set on a
    // view.
    ASSERT_TRUE(caches().getItemImageWithKey(11));
    EXPECT_EQ(caches().getExistedImageWithKey(11)->size().width, 4);
}

TEST_F(PictureCacheTest, wornPartsAreStackedByTag)
{
    auto hair = std::make_shared<platform::ImageView>();
    hair->setTag(5);
    caches().setUserAvatarImageView(hair, 1);
    EXPECT_EQ(caches().sortUIImageViewList(), std::vector<std::shared_ptr<platform::ImageView>> { hair });

    auto shirt = std::make_shared<platform::ImageView>();
    shirt->setTag(1);
    auto hat = std::make_shared<platform::ImageView>();
    hat->setTag(3);
    // The parts are added under keys 1, 2 and 3 with tags 5, 1 and 3. Sorting by tag gives shirt,
    // hat, hair, which is neither the order of the keys nor that of the calls.
    caches().setUserAvatarImageView(shirt, 2);
    caches().setUserAvatarImageView(hat, 3);
    EXPECT_EQ(caches().sortUIImageViewList(), (std::vector<std::shared_ptr<platform::ImageView>> { shirt, hat, hair }));
    EXPECT_EQ(caches().getUserAvatarImageView(3), hat);
}

TEST_F(PictureCacheTest, pagesAreCachedForTheRunUnderTheirKeys)
{
    ItemInfo rose;
    rose.setItemId(5);
    ItemsOfCategory page;
    page.setItemList({ rose });
    caches().setItemsOfGift(page, 8, 1);
    EXPECT_TRUE(caches().getItemsOfGift(8, 1));
    EXPECT_FALSE(caches().getItemsOfGift(8, 2));
    EXPECT_FALSE(caches().getItemsOfGift(81, 1)) << "\"8_11\" and \"81_1\" are different pages";
    caches().setItemsOfCategory({ rose }, 2, 1, 0);
    EXPECT_TRUE(caches().getItemsOfCategory(2, 1, 0));
    // Differs from the stored page in the middle number only, so that number must be part of the
    // key.
    EXPECT_FALSE(caches().getItemsOfCategory(2, 0, 0));
    // Unlike pictures, which are found in the store after this call, pages are held in memory
    // alone.
    Resources::resetForTesting();
    EXPECT_FALSE(caches().getItemsOfGift(8, 1)) << "pages last for the run only";
}

} // namespace
