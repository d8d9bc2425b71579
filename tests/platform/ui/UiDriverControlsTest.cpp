/*
 * Uses a table, a slider and a text field through UiDriver's gestures and checks both the controls
 * and the data behind them. Mailbox is data source and delegate at once: it supplies rows to the
 * table, records selections and removes an entry when a deletion is committed. Bounces and row
 * animations finish only as the test moves the clock on.
 */
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextField.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// A mailbox-like list driven the way a person uses it: scroll, tap, swipe.
class Mailbox : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::string> entries;
    std::vector<int> opened;

    int tableViewNumberOfRowsInSection(TableView&, int) override { return static_cast<int>(entries.size()); }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView& table, IndexPath path) override
    {
        auto cell = table.dequeueReusableCellWithIdentifier("CellMessage");
        if (!cell)
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "CellMessage");
        // Set for new and reused cells alike, because a reused cell still carries the text of its
        // former row.
        cell->textLabel().setText(entries[static_cast<std::size_t>(path.row)]);
        return cell;
    }
    bool tableViewCanEditRowAtIndexPath(TableView&, IndexPath) override { return true; }
    void tableViewCommitEditingStyleForRowAtIndexPath(TableView& table, TableViewCellEditingStyle, IndexPath path) override
    {
        // The entry goes before the table is told, so that a row count asked for during the
        // deletion already matches.
        entries.erase(entries.begin() + path.row);
        table.deleteRowsAtIndexPaths({path}, TableViewRowAnimation::Fade);
    }
    // Thirty rows of 50 make 1500 points of content in a table 300 high, so six rows fit at a time
    // and the rest need scrolling.
    std::optional<double> tableViewHeightForRowAtIndexPath(TableView&, IndexPath) override { return 50.0; }
    void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath path) override { opened.push_back(path.row); }
};

class UiDriverControlsTest : public testing_support::MainLoopTest {
protected:
    UiDriverControlsTest() : ui(Size{480, 320})
    {
        for (int i = 0; i < 30; ++i)
            mailbox.entries.push_back("thư " + std::to_string(i));
        table = std::make_shared<TableView>(Rect{0, 20, 480, 300});
        table->setDataSource(&mailbox);
        table->setDelegate(&mailbox);
        ui.window().addSubview(table);
        table->reloadData();
    }

    testing_support::UiDriver ui;
    Mailbox mailbox;
    std::shared_ptr<TableView> table;
};

TEST_F(UiDriverControlsTest, DraggingTheContentMovesItWithTheFinger)
{
    ui.dragContent(*table, {0, -200});
    EXPECT_EQ(table->contentOffset().y, 200);
    // Starting from 200, a 300-point drag downwards gives exactly -100: the content follows the
    // finger in full even past the edge, and returns to 0 only as time passes.
    ui.dragContent(*table, {0, 300}); // past the top: it bounces back
    EXPECT_EQ(table->contentOffset().y, -100);
    ui.advance(1);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_F(UiDriverControlsTest, SelectingARowOffScreenScrollsToItFirst)
{
    // Row 25 starts at 1250 points, well below the 300 in view, so the driver must scroll before
    // it can tap.
    ASSERT_TRUE(ui.selectRow(*table, {0, 25}));
    EXPECT_EQ(mailbox.opened, std::vector<int>{25});
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 25}));
}

TEST_F(UiDriverControlsTest, SwipingARowAndTappingDeleteRemovesIt)
{
    ASSERT_TRUE(ui.swipeRow(*table, {0, 2}));
    ASSERT_TRUE(ui.tapDeleteButton(*table));
    ui.advance(0.3);
    EXPECT_EQ(mailbox.entries.size(), 29u);
    // With entry 2 gone, the one after it has moved up into its row.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->textLabel().text(), "thư 3");
}

TEST_F(UiDriverControlsTest, MovingASliderAndTypingIntoAFieldReadLikeAPersonUsingThem)
{
    auto slider = std::make_shared<Slider>(Rect{100, 100, 223, 30});
    slider->setMaximumValue(200);
    std::vector<float> seen;
    // The cast is valid because this handler is attached to the slider alone.
    slider->addTarget(this, "sliderChange", [&](Control& c) { seen.push_back(static_cast<Slider&>(c).value()); },
        ControlEvent::ValueChanged);
    ui.window().addSubview(slider);
    ui.moveSlider(*slider, 150);
    EXPECT_NEAR(slider->value(), 150, 1e-3);
    EXPECT_FALSE(seen.empty());

    auto field = std::make_shared<TextField>(Rect{10, 10, 200, 30});
    ui.window().addSubview(field);
    ui.typeInto(*field, "Chào bạn");
    // Removes the "n" and must leave the multi-byte "ạ" before it whole.
    ui.pressBackspace();
    EXPECT_EQ(field->text(), "Chào bạ");
}

} // namespace
