#include "PokerFullTableTest.h"

#include "platform/ui/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named, not anonymous: the unity build joins this file with its neighbours.
namespace poker_mail_badge {

using Idiom = platform::Device::Idiom;

class PokerMailBadgeTest : public PokerFullTableTest { };

// The unread-mail badge stands under the bar's right end on every screen; the
// table's own row of buttons along the top keeps clear of it, so the lottery
// stays whole and a tap meant for it never opens the mailbox.
TEST_P(PokerMailBadgeTest, TheTopRowOfButtonsLeavesTheMailBadgeClear)
{
    joinFullTable();
    EXPECT_EQ(buttonsUnderTheMailBadge(*table), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Sizes, PokerMailBadgeTest, testing::Values(Idiom::Pad),
    [](const testing::TestParamInfo<Idiom>&) { return "Tablet"; });

} // namespace poker_mail_badge
