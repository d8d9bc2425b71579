/*
 * Plays a pull-to-refresh from the finger to the settled table. The ServerList fixture is both
 * data source and delegate of the table: it passes scroll and release events on to the header
 * together with its own reloading flag, and starts a refresh when the header answers a release
 * with true. The refresh ends on a later turn of the main loop or, if a test asks for it, when the
 * test itself calls the header.
 */
#include "TouchFixture.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <gtest/gtest.h>

#include <regex>

using namespace platform;
using State = RefreshTableHeaderView::State;

namespace {

// The server list's part in a pull-to-refresh: a few rows, the header above
// them, and a refresh that ends on the next turn of the main loop.
class ServerList : public TouchFixture, public TableViewDataSource, public TableViewDelegate {
protected:
    ServerList()
    {
        table = std::make_shared<TableView>(Rect{0, 0, 480, 320});
        table->setRowHeight(80);
        table->setDataSource(this);
        table->setDelegate(this);
        // As tall as the table and placed right above row 0, so it stays out of sight until the
        // content is pulled down.
        header = std::make_shared<RefreshTableHeaderView>(Rect{0, -320, 480, 320});
        header->setCaptions({"Kéo xuống để tải lại", "Thả ra để tải lại", "Đang tải", "Cập nhật", "Chưa cập nhật"});
        header->setBottomBorderThickness(1);
        table->addSubview(header);
        window->addSubview(table);
        table->reloadData();
    }

    int tableViewNumberOfRowsInSection(TableView&, int) override { return 2; }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath) override
    {
        return std::make_shared<TableViewCell>();
    }
    void scrollViewDidScroll(ScrollView& s) override
    {
        header->scrollViewDidScroll(s, reloading);
        states.push_back(header->state());
    }
    void scrollViewDidEndDragging(ScrollView& s, bool) override
    {
        // True means this release starts a refresh; the flag goes in so that a running one can
        // prevent that.
        if (!header->scrollViewDidEndDragging(s, reloading))
            return;
        reloading = true;
        ++refreshes;
        if (!finishOnNextTurn)
            return;
        platform::RunLoop::main().post([this] {
            // Cleared before the header is told, so a scroll callback raised while the inset is
            // removed already sees that no refresh runs.
            reloading = false;
            header->scrollViewDataSourceDidFinishedLoading(*table);
        });
    }

    std::shared_ptr<TableView> table;
    std::shared_ptr<RefreshTableHeaderView> header;
    std::vector<State> states;
    bool reloading = false;
    bool finishOnNextTurn = true;
    int refreshes = 0;
};

TEST_F(ServerList, PulledPast65PointsTheHeaderIsReadyAndEasedBackItIsNormalAgain)
{
    press({200, 50});
    // Offset -50, still short of the 65 points.
    move({200, 100});
    EXPECT_EQ(header->state(), State::Normal);
    move({200, 120}); // offset -70
    EXPECT_EQ(header->state(), State::Pulling);
    EXPECT_EQ(header->statusLabel().text(), "Thả ra để tải lại");
    move({200, 110}); // offset -60
    EXPECT_EQ(header->state(), State::Normal);
    // The finger rests before it lifts, and at 60 points the release must not load.
    advance(0.5);
    lift({200, 110});
    EXPECT_EQ(refreshes, 0);
}

TEST_F(ServerList, ReleasedAt65PointsItLoadsWithA60PointInsetAndSettlesBack)
{
    EXPECT_EQ(header->lastUpdatedText(), "Cập nhật: Chưa cập nhật");
    press({200, 50});
    move({200, 80});
    move({200, 115}); // exactly -65
    lift({200, 115});
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(header->state(), State::Loading);
    EXPECT_TRUE(header->activityView().isAnimating());
    EXPECT_EQ(table->contentInset().top, 60);
    // The refresh ends on the next turn: the inset goes, the time is noted.
    runUntilIdle();
    EXPECT_EQ(header->state(), State::Normal);
    EXPECT_EQ(table->contentInset().top, 0);
    EXPECT_FALSE(header->activityView().isAnimating());
    EXPECT_TRUE(header->lastUpdatedDate());
    EXPECT_NE(header->lastUpdatedText(), "Cập nhật: Chưa cập nhật");
    // rfind from position 0 finds the text only at the very start, so this checks the prefix.
    EXPECT_EQ(header->lastUpdatedText().rfind("Cập nhật: ", 0), 0u);
    // The time comes from the clock, so its shape is checked and not its value: hours and minutes,
    // then day, month and year.
    EXPECT_TRUE(std::regex_match(header->lastUpdatedText(),
        std::regex("Cập nhật: [0-2][0-9]:[0-5][0-9] [0-3][0-9]/[01][0-9]/20[0-9][0-9]")))
        << header->lastUpdatedText();
    advance(1);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_F(ServerList, NoSecondRefreshStartsWhileOneRuns)
{
    reloading = true;
    // A 100-point pull, far enough to start a refresh if none were running.
    drag({200, 50}, {200, 150}, 5, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(header->state(), State::Normal);
    EXPECT_EQ(table->contentInset().top, 0);
}

TEST_F(ServerList, AfterTheLoadTheHeaderSlidesAwayOver03Seconds)
{
    // Reads the position on screen during an animation. contentOffset() already holds the final
    // value then: it is 0 as soon as the load ends, while this still moves from 60 to 0.
    auto shownTop = [&] { return -table->presentation().bounds.origin.y; };
    finishOnNextTurn = false; // the test ends the refresh itself, later
    drag({200, 50}, {200, 150}, 5, 0);
    advance(1);
    EXPECT_EQ(table->contentOffset().y, -60); // the loading header stays in view
    EXPECT_NEAR(shownTop(), 60, 1e-6);
    header->scrollViewDataSourceDidFinishedLoading(*table);
    reloading = false;
    EXPECT_EQ(table->contentOffset().y, 0);
    // Halfway through the 0.3 s slide, so the header must be partly in view.
    advance(0.15);
    EXPECT_GT(shownTop(), 0);
    EXPECT_LT(shownTop(), 60);
    advance(0.15);
    EXPECT_NEAR(shownTop(), 0, 1e-6);
}

} // namespace
