#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/IInviteFriendScreen.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class TableView;
}

// The players the user may invite to the table: the online friends or the
// players waiting in the lobby. A tap invites one and goes back to the table.
class InviteFriendView : public VuroViewController,
                         public IInviteFriendScreen,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate {
public:
    InviteFriendView() : VuroViewController("InviteFriendView") {}

    ShellTraits shellTraits() const override { return {.menuButton = false}; }

    int32_t typeInvite() const { return m_typeInvite; }
    const std::vector<Player>& onlineList() const { return m_onlineList; }
    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setTypeInvite(int32_t typeInvite) override { m_typeInvite = typeInvite; }
    void setOnlineList(std::vector<Player> players) override { m_onlineList = std::move(players); }
    void showDataTableView() override;
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    void doBack();

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    // Invites the player of row `row` to the user's table and goes back to it.
    void inviteRow(int row);

    static const platform::InterfaceTable& inviteFriendViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return inviteFriendViewInterfaceTable(); }

    static constexpr double kRowHeight = 60;
    static constexpr int32_t kFriends = 1;

private:
    std::shared_ptr<platform::TableView> m_myTableView;
    std::vector<Player> m_onlineList;
    int32_t m_typeInvite = 0;
};
