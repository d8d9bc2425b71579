/*
 * Checks how a player's level follows from the experience set on it, and how players compare and
 * copy. The table covers the edges between levels and both ends of the 32-bit range.
 */
#include "app/model/Player.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct LevelCase {
    int32_t exp;
    int32_t lv;
    int32_t expRemain;
    int32_t expRequire;
    int32_t percent;
};

class LevelFromExperience : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelFromExperience, DerivesLevelRemainderAndPercent)
{
    const auto c = GetParam();
    Player player;
    player.setExp(c.exp);
    EXPECT_EQ(player.exp(), c.exp);
    EXPECT_EQ(player.level().lv(), c.lv);
    EXPECT_EQ(player.level().expRemain(), c.expRemain);
    EXPECT_EQ(player.level().expRequire(), c.expRequire);
    EXPECT_EQ(player.level().percent(), c.percent);
}

// Leaving level L costs 100 * L, so level L starts at 50 * L * (L - 1). With 299, level 2 starts
// at 100, 199 of 200 remain counted, and the percentage is cut to 99. INT32_MAX falls in level
// 6554, which starts at 2147418100; the start of the next level no longer fits in 32 bits.
// Negative experience stays in level 1 with a negative remainder.
INSTANTIATE_TEST_SUITE_P(Boundaries, LevelFromExperience,
    ::testing::Values(LevelCase { 0, 1, 0, 100, 0 }, LevelCase { 99, 1, 99, 100, 99 },
        LevelCase { 100, 2, 0, 200, 0 }, LevelCase { 299, 2, 199, 200, 99 }, LevelCase { 300, 3, 0, 300, 0 },
        LevelCase { 1000, 5, 0, 500, 0 }, LevelCase { -50, 1, -50, 100, -50 },
        LevelCase { INT32_MIN, 1, INT32_MIN, 100, INT32_MIN },
        LevelCase { INT32_MAX, 6554, 65547, 655400, 10 }));

TEST(Player, LevelIsZeroUntilExperienceIsSet)
{
    Player player;
    EXPECT_EQ(player.level().lv(), 0);
    EXPECT_EQ(player.level().expRequire(), 0);
    EXPECT_EQ(player.level().percent(), 0);
}

TEST(Player, SettingExperienceAgainUpdatesTheSameLevelInPlace)
{
    Player player;
    // The address is taken before the first setExp, so a level object replaced by a new one would
    // fail the comparison below.
    const LevelDetail* level = &player.level();
    player.setExp(1000);
    player.setExp(150);
    EXPECT_EQ(&player.level(), level);
    // Experience may also go down: 150 is 50 into level 2, which needs 200, hence 25 percent.
    EXPECT_EQ(player.level().lv(), 2);
    EXPECT_EQ(player.level().percent(), 25);
}

TEST(Player, PlayersAreEqualByDatabaseId)
{
    Player a;
    Player b;
    a.setIDDB(7);
    a.setName("an");
    b.setIDDB(7);
    b.setName("binh");
    EXPECT_EQ(a, b);
    b.setIDDB(8);
    EXPECT_FALSE(a == b);
}

TEST(Player, CopyKeepsMoneyAndProfile)
{
    Player player;
    // The amount exceeds 32 bits, so a narrower money field would fail here.
    player.setMoney(5'000'000'000);
    player.addMoney(-1);
    player.userProfile().setStatus("hello");
    Player copy = player;
    EXPECT_EQ(copy.money(), 4'999'999'999);
    EXPECT_EQ(copy.userProfile().status(), "hello");
}

} // namespace
