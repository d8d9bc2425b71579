/*
 * Declares the category screen, which serves as data source and delegate of its own table and
 * takes its data through IRankingScreen. Storing a list draws nothing, so setListRanking has to be
 * followed by forceReloadTableView before the new categories show.
 */
#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/IRankingScreen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class TableView;
}

// The ranking categories the server offers; each opens its list of players.
class RankingView : public VuroViewController,
                    public IRankingScreen,
                    public platform::TableViewDataSource,
                    public platform::TableViewDelegate {
public:
    RankingView() : VuroViewController("RankingView") {}

    ShellTraits shellTraits() const override { return {.menuButton = false}; }

    const std::vector<Ranking>& listRanking() const { return m_listRanking; }
    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setListRanking(std::vector<Ranking> rankings) override { m_listRanking = std::move(rankings); }
    void forceReloadTableView() override;
    // The qualified name is needed: a plain call would enter this override again without end.
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    void doExit();

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    static const platform::InterfaceTable& rankingViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return rankingViewInterfaceTable(); }

    static constexpr int8_t kTopList = 1;
    static constexpr double kRowHeight = 40;
    static constexpr double kTabletRowHeight = 96;
    // Centred in the tablet row: 96 - 56 leaves 40 points, 20 above and 20 below.
    static constexpr platform::Rect kTabletTrophy {16, 20, 56, 56};

private:
    // Filled through the "myTableView" outlet and null until then, which is why the methods test
    // it before use.
    std::shared_ptr<platform::TableView> m_myTableView;
    std::vector<Ranking> m_listRanking;
};
