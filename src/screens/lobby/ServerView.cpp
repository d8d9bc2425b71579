/*
 * Lists the game servers and signs in on the one that is tapped. The list comes from the stored
 * text if there is one and is fetched otherwise, while a pull on the table goes straight to a
 * fetch; these paths all end in reloadList(). A tap puts the server's address into GlobalService
 * and connects, and onConnectOK() later sends the login from the reading thread. m_reloading is
 * set from the release of a pull until the queued end of its refresh.
 */
#include "screens/lobby/ServerView.h"

#include "app/ui/RowMetrics.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/lobby/ServerList.h"
#include "screens/lobby/SignInActions.h"

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

constexpr const char* kCellIdentifier = "CellServerView";
} // namespace

VURO_REGISTER_SCREEN(ServerView)

ServerView::ServerView() : VuroViewController("ServerView") {}

ServerView::~ServerView()
{
    // The service may still hold this screen as its listener, and queued calls capture it, so both
    // must let go before it is gone. The fetch needs no line here: destroying the member drops its
    // report.
    GlobalService::getInstance().clearConnectOKListener(this);
    platform::RunLoop::main().cancelAll(this);
}

const platform::InterfaceTable& ServerView::serverViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ServerView", &VuroViewController::vuroInterfaceTable())
              .outlet("tableView", &ServerView::m_tableView);
    return table;
}

void ServerView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // Queued ahead of the table check, so the dialog closes even when there is no table. Passing
    // this as the owner is what lets the destructor cancel the call.
    platform::RunLoop::main().schedule(kCloseDialogDelay, [this] { closeDialog(); }, this, "closeDialog");
    if (!m_tableView)
        return;
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    if (!m_refreshHeaderView) {
        const platform::Size size = m_tableView->bounds().size;
        // Placed directly above the first row: for a table 300 high it spans -300 to 0, out of
        // sight until the table is pulled down.
        m_refreshHeaderView = std::make_shared<platform::RefreshTableHeaderView>(
            platform::Rect{0, -size.height, size.width, size.height});
        m_refreshHeaderView->setCaptions({text("VURO_pullDownToRefresh"), text("VURO_releaseToRefresh"),
            text("VURO_load"), text("VURO_lastUpdate"), text("VURO_neverUpdate")});
        m_refreshHeaderView->setBackgroundColor(platform::Color::clear());
        m_refreshHeaderView->setBottomBorderThickness(1);
        m_tableView->addSubview(m_refreshHeaderView);
    }
    m_tableView->setShowsVerticalScrollIndicator(true);
}

void ServerView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    WindowTitle::setUppercaseTextOfKey("VURO_selectArea");
}

void ServerView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    // Must come before detectInfos(), which takes the loading screen down before it returns when a
    // cached text exists; the other way round it would stay up.
    showLoadingScreen();
    detectInfos();
}

void ServerView::closeDialog() { UIController::closeDialog(); }

void ServerView::reloadList(std::vector<Server> servers)
{
    // The new list has to be in place before reloadData(), since the table's callbacks read their
    // rows from it.
    m_listServers = std::move(servers);
    if (m_tableView)
        m_tableView->reloadData();
}

void ServerView::detectInfos()
{
    // The table is not reloaded yet and may still show old rows, so the callbacks check each row
    // number against the list.
    m_listServers.clear();
    if (auto cached = ServerList::cachedText()) {
        const auto reading = ServerList::read(*cached);
        // A failure is only logged: the servers read before the bad entry are still shown.
        if (reading.failure)
            platform::Log::format("exception %s", reading.failure->c_str());
        reloadList(reading.servers);
        platform::Log::print("finally");
        hideLoadingScreen();
        // A stored text ends the search here, however old it is; after that, only a pull asks the
        // list server again.
        return;
    }
    // The spinner stays while the list server is asked, on a worker thread.
    m_fetch = ServerList::fetch([this](ServerList::Fetched fetched) {
        if (fetched.reading.failure)
            platform::Log::format("exception %s", fetched.reading.failure->c_str());
        // Without an answer this list is empty, so the table shows no rows, and the loading screen
        // still goes away.
        reloadList(std::move(fetched.reading.servers));
        platform::Log::print("finally");
        hideLoadingScreen();
    });
}

void ServerView::doRefresh()
{
    m_listServers.clear();
    // Assigning a new fetch destroys the one before it and drops its report, so an older answer
    // cannot overwrite a newer one.
    m_fetch = ServerList::fetch([this](ServerList::Fetched fetched) {
        if (fetched.reading.failure)
            platform::Log::format("Exception %s", fetched.reading.failure->c_str());
        // A pull that brings no text empties the table but leaves the stored text alone, so the
        // next appearance can list those servers again.
        reloadList(std::move(fetched.reading.servers));
        // After the drag's own steps, as a call queued on the run loop.
        platform::RunLoop::main().schedule(0, [this] { dataSourceDidFinishLoadingNewData(); }, this, "refreshDone");
        platform::Log::print("finally");
    });
}

void ServerView::dataSourceDidFinishLoadingNewData()
{
    // Cleared even without a header or table; otherwise the header would be told at later pulls
    // that a load is still running.
    m_reloading = false;
    if (m_refreshHeaderView && m_tableView)
        m_refreshHeaderView->scrollViewDataSourceDidFinishedLoading(*m_tableView);
}

void ServerView::scrollViewDidScroll(platform::ScrollView& scrollView)
{
    if (m_refreshHeaderView)
        m_refreshHeaderView->scrollViewDidScroll(scrollView, m_reloading);
}

void ServerView::scrollViewDidEndDragging(platform::ScrollView& scrollView, bool)
{
    if (!m_refreshHeaderView || !m_refreshHeaderView->scrollViewDidEndDragging(scrollView, m_reloading))
        return;
    // Set before the fetch starts, so scroll events from here on tell the header that a load is
    // under way.
    m_reloading = true;
    doRefresh();
}

int ServerView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_listServers.size());
}

std::optional<double> ServerView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

std::shared_ptr<platform::TableViewCell> ServerView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, kCellIdentifier);
    auto& content = cell->contentView();
    // Loops over a copy, because removing a view changes the list of subviews. Without the
    // clearing, a reused cell would show two servers on top of each other.
    for (const auto& old : std::vector(content.subviews()))
        old->removeFromSuperview();
    // A negative row becomes a huge unsigned number and fails the same check as one past the end.
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listServers.size())
        return cell;

    // The same row on both screen sizes.
    const Server& server = m_listServers[row];
    auto icon = std::make_shared<platform::ImageView>(platform::Rect{40, 15, 30, 55});
    icon->setImage(platform::Image::namedOrStandIn("area.png"));
    content.addSubview(icon);
    auto name = std::make_shared<platform::Label>(platform::Rect{90, 20, 200, 30});
    name->setText(server.sNAME());
    name->setBackgroundColor(platform::Color::clear());
    name->setTextColor(platform::Color::white());
    name->setFont(platform::Font::boldSystemFont(18));
    content.addSubview(name);
    // The line fills the bottom of the row: 76 + 4 = 80, which is kRowHeight, so the two must
    // change together.
    auto line = std::make_shared<platform::ImageView>(platform::Rect{29, 76, table.frame().size.width, 4});
    line->setImage(platform::Image::namedOrStandIn("line_server_list.png"));
    content.addSubview(line);
    return cell;
}

void ServerView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listServers.size())
        return;
    const Server& server = m_listServers[row];
    // The address must be set before loginning(), which starts the connection and is not given the
    // server itself.
    GlobalService::setIP(server.sIP());
    GlobalService::setPORT(ServerList::portNumber(server.sPORT()));
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // The name is stored at the tap, the address and port only in onConnectOK(), once the server
    // has accepted.
    settings.setString(server.sNAME(), "ServerName");
    settings.synchronize();
    loginning();
}

void ServerView::loginning()
{
    UIController::setOkValue(DLG_SIGNING_IN);
    UIController::startCancelDlg(text("VURO_logging"));
    // From here the sign-in continues in onConnectOK(), after the server accepts the client.
    SignInActions::connectWith(*this, *this);
}

// On the connection's reading thread; touches no view.
void ServerView::onConnectOK()
{
    auto& service = GlobalService::getInstance();
    service.getInfoWithKey(8);
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // Name and password are read afresh for each connection, from the settings and the credential
    // store, so this screen keeps no copy of either.
    const std::string userName = settings.stringForKey("uname").value_or("");
    const std::string password
        = platform::CredentialStore::shared().passwordForName(platform::CredentialStore::password).value_or("");
    settings.setString(GlobalService::IP(), "ipServer");
    settings.setInteger(GlobalService::PORT(), "portServer");
    settings.synchronize();
    service.loginWithUsername(userName, password, GlobalService::VERSION());
}
