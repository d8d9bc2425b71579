#include "app/RecentPictures.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A picture of `side` x `side` pixels: its pixels count 4 bytes each, plus its 10 bytes of data.
Picture picture(uint8_t side) { return platform::Image::fromData({ 'G', 'I', 'F', '8', '9', 'a', side, 0, side, 0 }); }

TEST(RecentPicturesTest, TheLeastRecentlyUsedGoFirstPastEitherLimit)
{
    struct Case {
        const char* name;
        std::size_t mostPictures, mostBytes;
    };
    // Three pictures of 2 x 2 take 3 x (16 + 10) bytes.
    for (const Case& limit : { Case { "by count", 2, 1000 }, Case { "by bytes", 100, 2 * 26 + 5 } }) {
        SCOPED_TRACE(limit.name);
        RecentPictures kept(limit.mostPictures, limit.mostBytes);
        const Picture one = picture(2), two = picture(2), three = picture(2);
        kept.keep(1, one);
        kept.keep(2, two);
        EXPECT_EQ(kept.find(1), one); // 1 is now used more recently than 2
        kept.keep(3, three);
        EXPECT_EQ(kept.size(), 2u);
        EXPECT_EQ(kept.find(2), nullptr);
        EXPECT_EQ(kept.find(1), one);
        EXPECT_EQ(kept.find(3), three);
        EXPECT_EQ(kept.bytes(), 2 * 26u);
    }
}

TEST(RecentPicturesTest, APictureLargerThanTheLimitIsKeptAloneAndAKeptIdIsReplaced)
{
    RecentPictures kept(10, 100);
    kept.keep(1, picture(2));
    kept.keep(2, picture(20)); // 1,610 bytes
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept.find(2));

    const Picture newer = picture(3);
    kept.keep(2, newer);
    EXPECT_EQ(kept.find(2), newer);
    EXPECT_EQ(kept.bytes(), 36u + 10u);
    kept.keep(2, nullptr);
    EXPECT_EQ(kept.size(), 0u);
    EXPECT_EQ(kept.bytes(), 0u);
}

} // namespace
