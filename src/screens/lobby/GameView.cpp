#include "screens/lobby/GameView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/SlideMenuActions.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/lobby/IntoBoard.h"
#include "screens/lobby/LobbyTitle.h"
#include "screens/lobby/menuGame.h"

#include <utility>

namespace {

constexpr const char* kClickedPoker = "clickedPoker";
constexpr int8_t kMoreGamesKey = 3;

} // namespace

GameView::GameView() : VuroViewController("GameView") {}

GameView::~GameView() = default;

const platform::InterfaceTable& GameView::gameInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("GameView", &VuroViewController::vuroInterfaceTable())
              .outlet("viewXiZach", &GameView::m_viewXiZach)
              .outlet("viewTetris", &GameView::m_viewTetris)
              .outlet("viewTienlen", &GameView::m_viewTienlen)
              .outlet("viewTienlenMB", &GameView::m_viewTienlenMB)
              .outlet("viewPhom", &GameView::m_viewPhom)
              .outlet("viewPhomMoi", &GameView::m_viewPhomMoi)
              .outlet("viewBaiCao", &GameView::m_viewBaiCao)
              .outlet("viewCaro", &GameView::m_viewCaro)
              .outlet("viewCotuong", &GameView::m_viewCotuong)
              .outlet("viewCovua", &GameView::m_viewCovua)
              .outlet("viewCaCuoc", &GameView::m_viewCaCuoc)
              .outlet("lblCaCuoc", &GameView::m_lblCaCuoc)
              .outlet("viewOthers", &GameView::m_viewOthers)
              .outlet("viewPoker", &GameView::m_viewPoker)
              .outlet("newImgs", &GameView::m_newImgs)
              .outlet("lblTienlen", &GameView::m_lblTienlen)
              .outlet("lblTienlenMB", &GameView::m_lblTienlenMB)
              .outlet("lblPhom", &GameView::m_lblPhom)
              .outlet("lblPhomMoi", &GameView::m_lblPhomMoi)
              .outlet("lblCotuong", &GameView::m_lblCotuong)
              .outlet("lblCovua", &GameView::m_lblCovua)
              .outlet("lblBaiCao", &GameView::m_lblBaiCao)
              .outlet("lblXiZach", &GameView::m_lblXiZach)
              .outlet("lblCaro", &GameView::m_lblCaro)
              .outlet("lblTetris", &GameView::m_lblTetris)
              .outlet("lblOthers", &GameView::m_lblOthers)
              .outlet("lblEdition", &GameView::m_lblEdition)
              .outlet("lblGopY", &GameView::m_lblGopY)
              .outlet("lblGoiTroGiup", &GameView::m_lblGoiTroGiup)
              .outlet("lblTangBanBe", &GameView::m_lblTangBanBe)
              .outlet("lblDangXuat", &GameView::m_lblDangXuat)
              .outlet("lblHuongDan", &GameView::m_lblHuongDan)
              .outlet("lblQuyDinh", &GameView::m_lblQuyDinh)
              .action("doJoinRoomTienLen", &GameView::doJoinRoomTienLen)
              .action("doJoinRoomTienLenMB", &GameView::doJoinRoomTienLenMB)
              .action("doJoinRoomPhomMoi", &GameView::doJoinRoomPhomMoi)
              .action("doJoinRoomPhom", &GameView::doJoinRoomPhom)
              .action("doJoinRoomCoTuong", &GameView::doJoinRoomCoTuong)
              .action("doJoinRoomCoVua", &GameView::doJoinRoomCoVua)
              .action("doJoinRoomBaiCao", &GameView::doJoinRoomBaiCao)
              .action("doJoinRoomXiZach", &GameView::doJoinRoomXiZach)
              .action("doJoinRoomCaro", &GameView::doJoinRoomCaro)
              .action("doJoinRoomTetris", &GameView::doJoinRoomTetris)
              .action("doJoinRoomPoker", &GameView::doJoinRoomPoker)
              .action("doJoinOtherGames", &GameView::doJoinOtherGames)
              .action("showSendAdminView", &GameView::showSendAdminView)
              .action("showTellFriendView", &GameView::showTellFriendView)
              .action("callHotline", &GameView::callHotline)
              .action("clickQuyDinh", &GameView::clickQuyDinh)
              .action("clickHuongDan", &GameView::clickHuongDan)
              .action("backGroundHidden", &GameView::backGroundHidden);
    return table;
}

std::array<platform::View*, GameView::kAnimatedIcons> GameView::animatedIcons() const
{
    return {m_viewXiZach.get(), m_viewTetris.get(), m_viewTienlen.get(), m_viewTienlenMB.get(), m_viewPhom.get(),
        m_viewPhomMoi.get(), m_viewBaiCao.get(), m_viewCaro.get(), m_viewCotuong.get(), m_viewCovua.get(),
        m_viewCaCuoc.get(), m_viewOthers.get()};
}

void GameView::viewDidLoad()
{
    showLoadingScreen();
    VuroViewController::viewDidLoad();
    hideLoadingScreen();
    m_mnuGame = ScreenRegistry::make<menuGame>("menuGame");
    m_intoBoard = ScreenRegistry::make<IntoBoard>("IntoBoard");
    m_sendAdminView = ScreenRegistry::make("SendAdminView");
}

void GameView::setCaptions()
{
    const auto& texts = Resources::getInstance();
    const std::pair<platform::Label*, const char*> captions[] = {
        {m_lblEdition.get(), Util::editionTextKey()}, {m_lblTienlen.get(), "VURO_tienLen"},
        {m_lblTienlenMB.get(), "VURO_tienLenMB"}, {m_lblPhom.get(), "VURO_phom"}, {m_lblPhomMoi.get(), "VURO_phom"},
        {m_lblCotuong.get(), "VURO_coTuong"}, {m_lblCovua.get(), "VURO_coVua"}, {m_lblBaiCao.get(), "VURO_baicao"},
        {m_lblXiZach.get(), "VURO_xiZach"}, {m_lblCaro.get(), "VURO_caro"}, {m_lblTetris.get(), "VURO_tetris"},
        {m_lblOthers.get(), "VURO_moreGames"}, {m_lblCaCuoc.get(), "VURO_caCuoc"}, {m_lblGopY.get(), "VURO_Comment"},
        {m_lblGoiTroGiup.get(), "VURO_callHelp"}, {m_lblTangBanBe.get(), "VURO_tellFriend"},
        {m_lblDangXuat.get(), "VURO_logout"}, {m_lblHuongDan.get(), "VURO_guide"}, {m_lblQuyDinh.get(), "VURO_term"},
    };
    for (const auto& [label, key] : captions) {
        if (label)
            label->setText(texts.textOrEmpty(key));
    }
}

void GameView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    LobbyTitle::show(Resources::getInstance().textOrEmpty("VURO_game"));
    setCaptions();
    const auto icons = animatedIcons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i])
            continue;
        icons[i]->setAlpha(0.3);
        m_centres[i] = icons[i]->center();
    }
    const auto& gather = platform::Device::isPad() ? m_viewBaiCao : m_viewXiZach;
    if (!gather)
        return;
    const platform::Point start = gather->center();
    for (auto* icon : icons) {
        if (icon)
            icon->setCenter(start);
    }
}

void GameView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    if (m_newImgs)
        m_newImgs->setAnimationImages({});
    const auto icons = animatedIcons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i])
            continue;
        // The animation holds its icon, and reaches the list only while it lives:
        // a list closed before its icons land leaves nothing dangling.
        auto icon = icons[i]->shared_from_this();
        const platform::Point home = m_centres[i];
        const bool olderPhom = icon == m_viewPhom;
        platform::View::animateWithDuration(kEntranceDuration, {.allowUserInteraction = true, .layoutSubviews = true},
            [icon, home] { icon->setCenter(home); },
            [this, alive = lifetime(), icon, olderPhom](bool) {
                icon->setAlpha(1);
                if (olderPhom && !alive.expired())
                    animationImageNew();
            });
    }
}

void GameView::animationImageNew()
{
    if (!m_newImgs || platform::UserDefaults::standardUserDefaults().boolForKey(kClickedPoker))
        return;
    m_newImgs->setAnimationImages({platform::Image::namedOrStandIn("new1.png"), platform::Image::namedOrStandIn("new2.png")});
    m_newImgs->setAnimationDuration(kBadgeCycle);
    m_newImgs->setContentMode(platform::ContentMode::ScaleToFill);
    m_newImgs->startAnimating();
}

void GameView::showMenuFor(int32_t gameId)
{
    if (!m_mnuGame)
        return;
    m_mnuGame->setSelectedGameId(gameId);
    view().addSubview(m_mnuGame->rootView());
    m_mnuGame->viewWillAppear(false);
}

void GameView::doJoinRoomPoker()
{
    showMenuFor(kPokerGameId);
    auto& settings = platform::UserDefaults::standardUserDefaults();
    if (!settings.boolForKey(kClickedPoker)) {
        settings.setBool(true, kClickedPoker);
        settings.synchronize();
    }
}

void GameView::doJoinOtherGames()
{
    GlobalService::getInstance().getInfoWithKey(kMoreGamesKey);
    if (m_mnuGame)
        m_mnuGame->viewWillAppear(false);
}

void GameView::showIntoBoard()
{
    if (!m_intoBoard || !m_mnuGame)
        return;
    m_intoBoard->setSelectedGameId(m_mnuGame->selectedGameId());
    view().addSubview(m_intoBoard->rootView());
    m_intoBoard->viewWillAppear(false);
}

void GameView::showSendAdminView() { SlideMenuActions::showSendAdminView(*this, m_sendAdminView); }
void GameView::showTellFriendView() { SlideMenuActions::showTellFriendView(*this); }
void GameView::callHotline() { SlideMenuActions::callHotline(); }
void GameView::clickQuyDinh() { SlideMenuActions::showEventPage(*this, "VURO_term"); }
void GameView::clickHuongDan() { SlideMenuActions::showEventPage(*this, "VURO_guide"); }

void GameView::backGroundHidden()
{
    if (SlideMenuActions::isMenuOut())
        showMenu();
}

VURO_REGISTER_SCREEN(GameView)
