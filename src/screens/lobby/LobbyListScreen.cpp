/*
 * Gives list screens two ways to refresh, a button and a pull on the list. Both set m_reloading
 * and call the subclass's requestList; the flag then stays set until finishRefresh clears it,
 * enables the button and tells the header that loading is over. A subclass must supply the scroll
 * view and the request, add the header once that view exists, pass its scroll events to pullMoved
 * and pullEnded, and call finishRefresh when the list has arrived.
 */
#include "screens/lobby/LobbyListScreen.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/ScrollView.h"
#include "screens/lobby/LobbyRefresh.h"

#include <array>
#include <utility>

LobbyListScreen::LobbyListScreen(std::string interfaceName) : VuroViewController(std::move(interfaceName)) {}

LobbyListScreen::~LobbyListScreen() = default;

const platform::InterfaceTable& LobbyListScreen::lobbyListInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("LobbyListScreen", &VuroViewController::vuroInterfaceTable())
              .outlet("btnRefresh", &LobbyListScreen::m_btnRefresh)
              .outlet("lblAutoFind", &LobbyListScreen::m_lblAutoFind)
              .outlet("lblRefresh", &LobbyListScreen::m_lblRefresh)
              .outlet("lblTangZel", &LobbyListScreen::m_lblTangZel)
              .outlet("lblDangXuat", &LobbyListScreen::m_lblDangXuat)
              .outlet("lblNapZel", &LobbyListScreen::m_lblNapZel)
              .action("doFindAutoBoard", &LobbyListScreen::doFindAutoBoard)
              .action("doUpdateRoomList", &LobbyListScreen::doUpdateRoomList)
              .action("doTangZel", &LobbyListScreen::doTangZel);
    return table;
}

void LobbyListScreen::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // The panel is made once per load and shown again by each doTangZel.
    m_transferMoneyView = ScreenRegistry::make<CustomUIActionSheetViewController>("TransferMoneyView");
}

void LobbyListScreen::addRefreshHeader(double height)
{
    // A call before the scroll view exists does nothing and can be repeated later; once a header
    // exists, further calls are ignored.
    auto* scrollView = listScrollView();
    if (!scrollView || m_refreshHeaderView)
        return;
    const double width = scrollView->bounds().size.width;
    // The header ends exactly where the content begins: with a height of 60 it covers y from -60
    // to 0, out of sight until the list is pulled down.
    m_refreshHeaderView = LobbyRefresh::makeHeader({0, -height, width, height});
    scrollView->addSubview(m_refreshHeaderView);
    scrollView->setShowsVerticalScrollIndicator(true);
}

void LobbyListScreen::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    const auto& texts = Resources::getInstance();
    // The raw pointers are borrowed for this loop only; the members keep the labels alive, and
    // unconnected ones are skipped.
    const std::array<std::pair<platform::Label*, const char*>, 5> captions = {{
        {m_lblAutoFind.get(), "VURO_playNow"},
        {m_lblRefresh.get(), "VURO_updateList"},
        {m_lblTangZel.get(), "VURO_transferMoney"},
        {m_lblDangXuat.get(), "VURO_logout"},
        {m_lblNapZel.get(), "VURO_napZel"},
    }};
    for (const auto& [label, key] : captions) {
        if (label)
            label->setText(texts.textOrEmpty(key));
    }
}

void LobbyListScreen::doFindAutoBoard() { GlobalService::getInstance().joinAnyBoard(); }

void LobbyListScreen::doUpdateRoomList()
{
    m_reloading = true;
    showLoadingScreen();
    requestList();
    if (m_btnRefresh)
        m_btnRefresh->setEnabled(false);
}

void LobbyListScreen::doTangZel()
{
    if (!m_transferMoneyView)
        return;
    // Adding a subview is no navigation step, so the panel's viewWillAppear is called by hand once
    // its view is in place.
    view().addSubview(m_transferMoneyView->rootView());
    m_transferMoneyView->viewWillAppear(false);
}

void LobbyListScreen::finishRefresh()
{
    m_reloading = false;
    if (m_btnRefresh)
        m_btnRefresh->setEnabled(true);
    if (auto* scrollView = listScrollView(); m_refreshHeaderView && scrollView)
        m_refreshHeaderView->scrollViewDataSourceDidFinishedLoading(*scrollView);
}

void LobbyListScreen::pullMoved(platform::ScrollView& scrollView)
{
    if (m_refreshHeaderView)
        m_refreshHeaderView->scrollViewDidScroll(scrollView, m_reloading);
}

void LobbyListScreen::pullEnded(platform::ScrollView& scrollView)
{
    // The header decides whether the drag starts a reload, and is told whether one is already
    // running. Unlike the button, this way shows no loading screen and leaves the button enabled.
    if (m_refreshHeaderView && m_refreshHeaderView->scrollViewDidEndDragging(scrollView, m_reloading)) {
        m_reloading = true;
        requestList();
    }
}
