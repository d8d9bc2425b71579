#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/IProfileScreen.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// The achievements tab of the profile: a section per game with the user's
// experience, wins, losses, draws and give-ups, filled once every game has
// answered.
class UserAchievementView : public VuroViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate {
public:
    using Achievement = IProfileScreen::Achievement;

    UserAchievementView() : VuroViewController("UserAchievementView") {}

    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }
    const std::vector<int32_t>& listGameId() const { return m_listGameId; }
    const std::vector<Achievement>& listAchivement() const { return m_listAchivement; }
    const std::map<int32_t, Achievement>& listGameAchivement() const { return m_listGameAchivement; }

    void viewDidLoad() override;
    void updateViewWithAchievement(const Achievement& achievement, int32_t gameId);
    void forceReloadTableView();

    int numberOfSectionsInTableView(platform::TableView&) override { return static_cast<int>(m_listGameId.size()); }
    int tableViewNumberOfRowsInSection(platform::TableView&, int) override { return 1; }
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView&, int section) override;

    // On the phone the five numbers stand one under another; on the tablet
    // side by side, each under its caption.
    static constexpr double kRowHeight = 150;
    static constexpr double kHeaderHeight = 30;
    static constexpr double kTabletRowHeight = 116;
    static constexpr double kTabletHeaderHeight = 48;
    static constexpr double kTabletMargin = 32;

    static const platform::InterfaceTable& userAchievementViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return userAchievementViewInterfaceTable(); }

    // The text key of a game's section title.
    static std::string_view gameTitleKey(int32_t gameId);

private:
    void addTabletNumbers(platform::TableViewCell& cell, const Achievement& achievement, double width) const;

    std::shared_ptr<platform::TableView> m_myTableView;
    std::vector<int32_t> m_listGameId;
    std::vector<Achievement> m_listAchivement;
    std::map<int32_t, Achievement> m_listGameAchivement;
    std::vector<std::string> m_listDefineInfos;
};
