#pragma once

#include "app/ConnectOKListener.h"
#include "app/model/Server.h"
#include "app/ui/VuroViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class HttpFetch;
class RefreshTableHeaderView;
class TableView;
} // namespace platform

// The list of game servers between signing in and the main menu: taken from the
// cached list text or fetched, refreshed by pulling the table down. A tap on a
// row connects to that server and, once it accepts the client, signs in with
// the stored user name and password.
class ServerView : public VuroViewController,
                   public ConnectOKListener,
                   public platform::TableViewDataSource,
                   public platform::TableViewDelegate {
public:
    ServerView();
    ~ServerView() override;

    ShellTraits shellTraits() const override { return {.menuButton = false, .mailBadge = false, .lottoEntry = !isExactly<ServerView>()}; }

    const std::vector<Server>& listServers() const { return m_listServers; }
    const std::shared_ptr<platform::TableView>& tableView() const { return m_tableView; }
    const std::shared_ptr<platform::RefreshTableHeaderView>& refreshHeaderView() const { return m_refreshHeaderView; }
    bool isReloading() const { return m_reloading; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void detectInfos();
    void doRefresh();
    void dataSourceDidFinishLoadingNewData();
    void loginning();
    void onConnectOK() override;
    void closeDialog();

    int tableViewNumberOfRowsInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

    static const platform::InterfaceTable& serverViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return serverViewInterfaceTable(); }

    static constexpr double kRowHeight = 80;
    // The waiting dialog of the sign-in action closes this long after loading.
    static constexpr double kCloseDialogDelay = 0.5;

private:
    void reloadList(std::vector<Server> servers);

    std::vector<Server> m_listServers;
    std::shared_ptr<platform::TableView> m_tableView;
    std::shared_ptr<platform::RefreshTableHeaderView> m_refreshHeaderView;
    bool m_reloading = false;
    std::unique_ptr<platform::HttpFetch> m_fetch;
};
