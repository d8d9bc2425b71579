/*
 * Declares the list screen, which is data source and delegate of its table and receives players
 * and card data through ISubRankingScreen. The type has to be set before the view loads, because
 * loading sends the first request. After that, whoever delivers a page changes the vector from
 * listSubRanking and calls forceReloadTableView, which also ends the reloading state.
 */
#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/ISubRankingScreen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlayerDetailView;

namespace platform {
class RefreshTableHeaderView;
class TableView;
class TableViewCell;
} // namespace platform

// One ranking list: the richest players (type 0) or the strongest of one game,
// page by page. Pulling up past the last row asks for the next page; a tap on a
// player opens the player card.
class SubRankingView : public VuroViewController,
                       public ISubRankingScreen,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate {
public:
    SubRankingView() : VuroViewController("SubRankingView") {}

    ShellTraits shellTraits() const override { return {.menuButton = false}; }

    int32_t subRankingType() const { return m_subRankingType; }
    void setSubRankingType(int32_t type) override { m_subRankingType = type; }
    int8_t page() const { return m_page; }
    bool isReloading() const { return m_reloading; }
    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }
    const std::shared_ptr<PlayerDetailView>& playerDetailView() const { return m_playerDetailView; }
    const std::shared_ptr<platform::RefreshTableHeaderView>& footer() const { return m_footer; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Hands out the vector itself, so a page can be added to the rows already there. The table
    // learns of a change only through forceReloadTableView. The screen empties the vector only in
    // viewDidLoad.
    std::vector<Player>& listSubRanking() override { return m_listSubRanking; }
    void forceReloadTableView() override;
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    void onRequestDetail(const PlayerCard& card) override;
    void onNextPage();
    void doExit();

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override
    {
        return rowHeight();
    }
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

    static const platform::InterfaceTable& subRankingViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return subRankingViewInterfaceTable(); }

    // Also the default type: a screen whose type was never set shows the richest players.
    static constexpr int32_t kRichest = 0;
    // How far above the end of the rows the pull-up takes effect.
    static constexpr double kPullUpDistance = 220;
    static constexpr double kFooterHeight = 60;
    static constexpr double kRowHeight = 50;
    static constexpr double kTabletRowHeight = 100;
    // Centred in the 100-point tablet row, with 10 points above and 10 below; the texts are placed
    // from its right edge at 92.
    static constexpr platform::Rect kTabletAvatar {12, 10, 80, 80};

private:
    // The one source of the row height for both the table and the footer's position, so the two
    // cannot drift apart.
    static double rowHeight();
    static void buildRow(platform::TableViewCell& cell, const Player& player, const std::string& info, int row);
    static void buildTabletRow(platform::TableViewCell& cell, const Player& player, const std::string& info, int row);
    void askForPage();
    double pullUpThreshold() const;
    void dataSourceDidFinishLoadingNewData();

    std::shared_ptr<platform::TableView> m_myTableView;
    std::shared_ptr<PlayerDetailView> m_playerDetailView;
    std::shared_ptr<platform::RefreshTableHeaderView> m_footer;
    std::vector<Player> m_listSubRanking;
    std::optional<PlayerCard> m_data;
    // Lets the calls queued for the next turn of the loop see whether the screen is still there.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Decides which request is sent and whether a row shows money or level.
    int32_t m_subRankingType = kRichest;
    int8_t m_page = 0;
    // True from the moment a pull-up asks for a page until dataSourceDidFinishLoadingNewData runs.
    // The first load does not set it.
    bool m_reloading = false;
};
