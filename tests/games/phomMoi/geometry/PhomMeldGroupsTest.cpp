#include "games/phomMoi/ui/PhomMeldGroups.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ids are 4 x rank + suit, the ace rank 0 and spades suit 0.
struct GroupCase {
    const char* name;
    std::vector<int8_t> ids;
    std::vector<int32_t> groups;
};

TEST(PhomMeldGroupsTest, LaidDownCardsFallIntoTheirSets)
{
    const GroupCase cases[] = {
        { "three fives then a spade run", { 16, 17, 18, 24, 28, 32 }, { 0, 0, 0, 1, 1, 1 } },
        { "four aces, a run from the two, three jacks", { 0, 1, 2, 3, 4, 8, 12, 40, 41, 42 },
            { 0, 0, 0, 0, 1, 1, 1, 2, 2, 2 } },
        { "a run going down", { 32, 28, 24 }, { 0, 0, 0 } },
        // A rank set is not continued by a card of the next rank in the last card's suit.
        { "three sixes then the seven of hearts", { 20, 21, 22, 26 }, { 0, 0, 0, 1 } },
        // A run is not continued by a card of the same rank.
        { "a heart run then a second five", { 18, 22, 26, 25 }, { 0, 0, 0, 1 } },
        { "a run that turns back", { 4, 8, 4 }, { 0, 0, 1 } },
        { "a card sent onto an earlier set", { 16, 17, 18, 24, 28, 32, 19 }, { 0, 0, 0, 1, 1, 1, 2 } },
        { "nothing laid down", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomMeldGroups::split(c.ids), c.groups);
    }
}

TEST(PhomMeldGroupsTest, AHandShownAtTheEndKeepsItsSetsApartFromItsFreeCards)
{
    const GroupCase cases[] = {
        // Three tens, then free cards of which the queen and king of hearts only look like a start of a run.
        { "a set before the free cards", { 36, 37, 38, 11, 14, 21, 35, 47, 51 }, { 0, 0, 0, 1, 1, 1, 1, 1, 1 } },
        { "free cards between two sets", { 16, 17, 18, 23, 46, 24, 28, 32 }, { 0, 0, 0, 1, 1, 2, 2, 2 } },
        { "free cards only", { 9, 13, 10, 19 }, { 0, 0, 0, 0 } },
        { "two sets side by side", { 16, 17, 18, 24, 28, 32 }, { 0, 0, 0, 1, 1, 1 } },
        { "nothing shown", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhomMeldGroups::splitShown(c.ids), c.groups);
    }
}

} // namespace
