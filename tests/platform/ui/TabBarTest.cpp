/*
 * Taps a bar of three tagged items and records, as the bar's delegate, the tag of each item
 * reported to it. The chosen list therefore shows what the delegate heard, while selectedItem
 * shows the bar's state, and the tests compare the two.
 */
#include "TouchFixture.h"

#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarDelegate.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TabBarTest : public TouchFixture, public TabBarDelegate {
protected:
    TabBarTest()
    {
        bar = std::make_shared<TabBar>(Rect{0, 300, 480, 20});
        bar->setDelegate(this);
        bar->setItems({std::make_shared<TabBarItem>("Nam", nullptr, 1), std::make_shared<TabBarItem>("Nữ", nullptr, 2),
                          std::make_shared<TabBarItem>("Đặc biệt", nullptr, 3)},
            true);
        window->addSubview(bar);
    }
    void tabBarDidSelectItem(TabBar&, TabBarItem& item) override { chosen.push_back(item.tag()); }

    std::shared_ptr<TabBar> bar;
    std::vector<int> chosen;
};

TEST_F(TabBarTest, ATapSelectsTheItemUnderTheFingerAndTellsTheDelegate)
{
    // Three items share 480 points, 160 each: x 400 falls in the third (tag 3) and x 200 in the
    // second (tag 2).
    tap({400, 310});
    tap({400, 310}); // again: the delegate hears every tap
    tap({200, 310});
    EXPECT_EQ(chosen, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(bar->selectedItem()->tag(), 2);
}

TEST_F(TabBarTest, SelectingInCodeTellsNobodyAndDisabledItemsIgnoreTaps)
{
    bar->setSelectedItem(bar->items()[0].get());
    bar->items()[2]->setEnabled(false);
    tap({400, 310});
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(bar->selectedItem()->tag(), 1);
    // Emptying the bar must also drop the selection.
    bar->setItems({}, false);
    EXPECT_EQ(bar->selectedItem(), nullptr);
}

} // namespace
