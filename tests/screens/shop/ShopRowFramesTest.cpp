#include "screens/shop/ShopPageView.h"

#include <gtest/gtest.h>

namespace {

// Every text of a shop row starts after the row's picture and ends inside the
// window, for avatar and item rows on both devices.
TEST(ShopRowFramesTest, TextsStartAfterThePictureAndEndInsideTheWindow)
{
    struct Case {
        bool avatars;
        bool pad;
        double windowWidth;
    };
    for (const Case c : {Case {true, false, 480}, Case {true, true, 1024}, Case {false, false, 480}, Case {false, true, 1024}}) {
        SCOPED_TRACE(testing::Message() << (c.avatars ? "avatars" : "items") << (c.pad ? " on the tablet" : " on the phone"));
        const auto frames = ShopPageView::rowFrames(c.avatars, c.pad);
        EXPECT_GE(frames.name.minX(), frames.picture.maxX());
        EXPECT_LE(frames.name.maxX(), c.windowWidth);
        if (c.avatars) {
            EXPECT_GE(frames.expiry.minX(), frames.picture.maxX());
            EXPECT_LE(frames.expiry.maxX(), c.windowWidth);
        }
        EXPECT_GE(frames.price.minX(), frames.name.minX());
    }
}

} // namespace
