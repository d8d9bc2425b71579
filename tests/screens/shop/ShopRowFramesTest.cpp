#include "screens/shop/AvatarView.h"
#include "screens/shop/ItemView.h"
#include "screens/shop/ShopPageView.h"

#include "platform/ui/Device.h"
#include "platform/ui/TableView.h"

#include <gtest/gtest.h>

#include <memory>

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

// The rows' pieces where the shop has always put them, the same sizes on the
// tablet with more room across; only the tablet's avatar names and expiries
// start at 65, clear of the picture that ends at 60.
TEST(ShopRowFramesTest, PiecesAndRowHeightsOnEachDevice)
{
    struct Case {
        bool avatars;
        bool pad;
        platform::Rect name, price, expiry, picture;
        double priceFontSize;
        platform::TextAlignment priceAlignment;
        double rowHeight;
    };
    using platform::TextAlignment;
    const Case cases[] = {
        {true, false, {55, 0, 250, 21}, {310, 0, 160, 20}, {55, 22, 300, 21}, {0, 0, 50, 50}, 14, TextAlignment::Right, 50},
        {true, true, {124, 14, 500, 40}, {620, 14, 300, 40}, {124, 62, 560, 36}, {12, 10, 100, 100}, 26, TextAlignment::Right, 120},
        {false, false, {55, 15, 350, 21}, {310, 0, 184, 21}, {}, {0, 0, 50, 50}, 16, TextAlignment::Left, 50},
        {false, true, {124, 38, 500, 44}, {620, 38, 300, 44}, {}, {12, 10, 100, 100}, 28, TextAlignment::Right, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.avatars ? "avatars" : "items") << (c.pad ? " on the tablet" : " on the phone"));
        const auto frames = ShopPageView::rowFrames(c.avatars, c.pad);
        EXPECT_EQ(frames.name, c.name);
        EXPECT_EQ(frames.price, c.price);
        EXPECT_EQ(frames.expiry, c.expiry);
        EXPECT_EQ(frames.picture, c.picture);
        EXPECT_EQ(frames.priceFontSize, c.priceFontSize);
        EXPECT_EQ(frames.priceAlignment, c.priceAlignment);

        platform::Device::setIdiom(c.pad ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
        std::unique_ptr<ShopPageView> page;
        if (c.avatars)
            page = std::make_unique<AvatarView>();
        else
            page = std::make_unique<ItemView>();
        platform::TableView table(platform::Rect {0, 0, c.pad ? 1024.0 : 480.0, 600});
        EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0)), c.rowHeight);
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

} // namespace
