/*
 * Sends taps through the fixture's window to a three-segment control and a page control, then
 * checks the resulting choice and how often ValueChanged fires. Each test gets a freshly built
 * segmented control whose events are counted in changes; the page control is built in its own test
 * with its own counter. Choices made in code must leave the counts alone.
 */
#include "TouchFixture.h"

#include "platform/ui/PageControl.h"
#include "platform/ui/SegmentedControl.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class SegmentedControlTest : public TouchFixture {
protected:
    SegmentedControlTest()
    {
        // The gender control: three segments, none chosen at first.
        gender = std::make_shared<SegmentedControl>(std::vector<std::string>{"Nam", "Nữ", "Khác"});
        gender->setFrame({0, 0, 300, 40});
        gender->addTarget(this, "updateGender", [this](Control&) { ++changes; }, ControlEvent::ValueChanged);
        window->addSubview(gender);
    }
    std::shared_ptr<SegmentedControl> gender;
    int changes = 0;
};

TEST_F(SegmentedControlTest, ATapChoosesASegmentAndReportsOnlyAChange)
{
    EXPECT_EQ(gender->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    // The 300 points are shared by three segments of 100, so x 150 and x 160 both land in segment
    // 1 and the second tap changes nothing.
    tap({150, 20});
    EXPECT_EQ(gender->selectedSegmentIndex(), 1);
    tap({160, 20});
    EXPECT_EQ(changes, 1);
    gender->setSelectedSegmentIndex(2);
    EXPECT_EQ(changes, 1);
    gender->setSelectedSegmentIndex(7);
    EXPECT_EQ(gender->selectedSegmentIndex(), SegmentedControl::kNoSegment);
}

TEST_F(SegmentedControlTest, SegmentsCanBeAddedAndRemovedAroundTheChoice)
{
    gender->setSelectedSegmentIndex(1);
    gender->insertSegmentWithTitle("?", 0, false);
    EXPECT_EQ(gender->selectedSegmentIndex(), 2);
    EXPECT_EQ(gender->titleForSegmentAtIndex(2), "Nữ");
    gender->removeSegmentAtIndex(2, false);
    EXPECT_EQ(gender->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    EXPECT_EQ(gender->titleForSegmentAtIndex(9), "");
}

TEST_F(SegmentedControlTest, APageControlTurnsOnePageTowardsTheTappedSide)
{
    auto pages = std::make_shared<PageControl>(Rect{0, 100, 480, 20});
    pages->setNumberOfPages(3);
    int changed = 0;
    pages->addTarget(this, "changePage", [&](Control&) { ++changed; }, ControlEvent::ValueChanged);
    window->addSubview(pages);
    // The middle is at x 240, so 400 turns forward: 0 to 1, 1 to 2, then no move and no event.
    tap({400, 110});
    tap({400, 110});
    tap({400, 110}); // already on the last page
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_EQ(changed, 2);
    tap({50, 110});
    EXPECT_EQ(pages->currentPage(), 1);
    pages->setNumberOfPages(1);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_EQ(changed, 3);
}

} // namespace
