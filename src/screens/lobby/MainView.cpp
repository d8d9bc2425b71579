/*
 * Drops the home tiles into place each time the screen appears and turns taps into screens or
 * actions. viewWillAppear puts the tiles at their start points, half transparent, and
 * viewDidAppear flies them in, group after group; both walk the same kTiles table, so a tile's
 * places live there alone. Taps on plain tiles go through push, which makes a screen from its
 * registered name, while the side menu's entries are handed to SlideMenuActions. The feedback
 * popup is made in viewDidLoad and reused from then on.
 */
#include "screens/lobby/MainView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/SlideMenuActions.h"
#include "app/model/Player.h"
#include "lobby/GlobalService.h"
#include "lobby/IFriendListScreen.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UrlOpener.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "screens/lobby/LobbyTitle.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int8_t kFriendListSub = 5;
// Tiles keep this alpha for the whole flight; the landing completion in viewDidAppear raises it to
// 1.
constexpr double kStartAlpha = 0.5;

// A missing key and a value that is not a string both come back as an empty string, so the caller
// has one case to test. The type is tested before get reads the value.
std::string configValue(const char* key)
{
    const auto& config = Resources::getInstance().vuroConfig();
    auto found = config.find(key);
    return found != config.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

// Each row holds the member, its centre on the phone, its centre on the tablet, its start and its
// group. The start x equals the tablet x, so tiles fall straight down on a tablet but drift on a
// phone: m_vieProfile goes from (100, -100) to (100, 100) or to (60, 63). Groups must stay within
// 1 to 4, the range viewDidAppear loops over; a tile outside it would be left at its start.
// m_vieGames has no row because it fades in without moving.
const std::array<MainView::Tile, 8> MainView::kTiles = {{
    {&MainView::m_vieProfile, {60, 63}, {100, 100}, {100, -100}, 1},
    {&MainView::m_vieFriends, {150, 63}, {250, 100}, {250, -100}, 1},
    {&MainView::m_vieMoney, {60, 134}, {100, 220}, {100, -100}, 2},
    {&MainView::m_vieRange, {150, 134}, {250, 220}, {250, -100}, 2},
    {&MainView::m_vieMail, {60, 206}, {100, 340}, {100, -100}, 3},
    {&MainView::m_vieConfig, {150, 206}, {250, 340}, {250, -100}, 3},
    {&MainView::m_vieShopping, {60, 278}, {100, 460}, {100, -100}, 4},
    {&MainView::m_vieEvent, {150, 278}, {250, 460}, {250, -100}, 4},
}};

MainView::MainView() : VuroViewController("MainView") {}

MainView::~MainView() = default;

const platform::InterfaceTable& MainView::mainInterfaceTable()
{
    // Built on the first call and kept for the life of the program. The strings are the names a
    // layout binds to, so they must change together with the layout, not with the members. An
    // outlet may stay null, which is why the code below tests each view before using it.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("MainView", &VuroViewController::vuroInterfaceTable())
              .outlet("vieProfile", &MainView::m_vieProfile)
              .outlet("vieFriends", &MainView::m_vieFriends)
              .outlet("vieGames", &MainView::m_vieGames)
              .outlet("vieMail", &MainView::m_vieMail)
              .outlet("vieMoney", &MainView::m_vieMoney)
              .outlet("vieShopping", &MainView::m_vieShopping)
              .outlet("vieConfig", &MainView::m_vieConfig)
              .outlet("vieRange", &MainView::m_vieRange)
              .outlet("vieEvent", &MainView::m_vieEvent)
              .outlet("btnPlayGames", &MainView::m_btnPlayGames)
              .outlet("imgAvatar", &MainView::m_imgAvatar)
              .outlet("lblProfile", &MainView::m_lblProfile)
              .outlet("lblFriends", &MainView::m_lblFriends)
              .outlet("lblGames", &MainView::m_lblGames)
              .outlet("lblMail", &MainView::m_lblMail)
              .outlet("lblMoney", &MainView::m_lblMoney)
              .outlet("lblShopping", &MainView::m_lblShopping)
              .outlet("lblConfig", &MainView::m_lblConfig)
              .outlet("lblRange", &MainView::m_lblRange)
              .outlet("lblEvent", &MainView::m_lblEvent)
              .outlet("lblEdition", &MainView::m_lblEdition)
              .outlet("lblGoiTroGiup", &MainView::m_lblGoiTroGiup)
              .outlet("lblHuongDan", &MainView::m_lblHuongDan)
              .outlet("lblDangXuat", &MainView::m_lblDangXuat)
              .outlet("lblGopY", &MainView::m_lblGopY)
              .outlet("lblTangBanBe", &MainView::m_lblTangBanBe)
              .action("doShowProfile", &MainView::doShowProfile)
              .action("doShowFriends", &MainView::doShowFriends)
              .action("doShowGames", &MainView::doShowGames)
              .action("doShowMail", &MainView::doShowMail)
              .action("doShowMoney", &MainView::doShowMoney)
              .action("doShowShopping", &MainView::doShowShopping)
              .action("doShowRange", &MainView::doShowRange)
              .action("doShowEvent", &MainView::doShowEvent)
              .action("doShowConfig", &MainView::doShowConfig)
              .action("clickHuongDan", &MainView::clickHuongDan)
              .action("clickQuyDinh", &MainView::clickQuyDinh)
              .action("callHotline", &MainView::callHotline)
              .action("showSendAdminView", &MainView::showSendAdminView)
              .action("showTellFriendView", &MainView::showTellFriendView)
              .action("backGroundHidden", &MainView::backGroundHidden);
    return table;
}

void MainView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // Kept in a member so that showSendAdminView passes the same popup on every tap.
    m_sendAdminView = ScreenRegistry::make("SendAdminView");
    showLoadingScreen();
    hideLoadingScreen();
}

// Runs on every appearance, so a language changed on another screen shows here on return. The raw
// pointers in the array last only for this call, while the members own the labels.
void MainView::setCaptions()
{
    const auto& texts = Resources::getInstance();
    const std::pair<platform::Label*, const char*> captions[] = {
        {m_lblProfile.get(), "VURO_selfI"}, {m_lblFriends.get(), "VURO_friendI"}, {m_lblGames.get(), "VURO_game"},
        {m_lblMail.get(), "VURO_viewMessage"}, {m_lblMoney.get(), "VURO_recharge"}, {m_lblShopping.get(), "VURO_shop"},
        {m_lblRange.get(), "VURO_ranking"}, {m_lblEvent.get(), "VURO_event"}, {m_lblConfig.get(), "VURO_setting"},
        {m_lblEdition.get(), "VURO_versionText"}, {m_lblGoiTroGiup.get(), "VURO_callHelp"},
        {m_lblHuongDan.get(), "VURO_guide"}, {m_lblDangXuat.get(), "VURO_logout"}, {m_lblGopY.get(), "VURO_Comment"},
        {m_lblTangBanBe.get(), "VURO_tellFriend"},
    };
    for (const auto& [label, key] : captions) {
        if (label)
            label->setText(texts.textOrEmpty(key));
    }
}

void MainView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // Hidden until viewDidAppear has started the tiles.
    if (m_vieGames)
        m_vieGames->setAlpha(0);
    // Done on each appearance, not just the first, so the tiles drop again after a pushed screen
    // is closed. The reset must come before viewDidAppear, or they would start from where they
    // last landed.
    for (const auto& tile : kTiles) {
        if (auto& view = this->*tile.view) {
            view->setCenter(tile.start);
            view->setAlpha(kStartAlpha);
        }
    }
    // Without user information the avatar picture is left as it was.
    if (auto me = UIController::myInfo(); me && m_imgAvatar)
        Resources::getInstance().assignAvatarId(me->avatar(), m_imgAvatar);
    // The title is the stored server name, or empty text when none was stored.
    LobbyTitle::show(platform::UserDefaults::standardUserDefaults().stringForKey("ServerName").value_or(""));
    setCaptions();
    if (m_btnPlayGames) {
        // The picture depends on the language, so it is chosen again with the captions; every
        // language other than "vi" gets icon-games.png.
        const bool vietnamese = Resources::getInstance().currentLanguage() == "vi";
        m_btnPlayGames->setBackgroundImage(platform::Image::namedOrStandIn(vietnamese ? "icon-trochoi.png" : "icon-games.png"));
    }
}

void MainView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    const bool pad = platform::Device::isPad();
    // Groups overlap: each starts 0.2 s after the one before and flies for 1 s, so group 3 waits
    // 0.4 s and group 4 lands at about 1.6 s.
    for (int group = 1; group <= 4; ++group) {
        // The completion reaches the tiles only while they live: the tiles hold
        // their animation, so tiles it held would never go with a client that
        // ends while they fly.
        std::vector<std::shared_ptr<platform::View>> pair;
        // Filled in step with pair, so index i means the same tile in both, even when a missing
        // outlet makes them shorter.
        std::vector<platform::Point> places;
        for (const auto& tile : kTiles) {
            if (tile.group == group && this->*tile.view) {
                pair.push_back(this->*tile.view);
                places.push_back(pad ? tile.tablet : tile.phone);
            }
        }
        // The animation block copies pair rather than moving it, because the completion builds its
        // weak list from pair in the same call and the order in which arguments are evaluated is
        // not fixed.
        platform::View::animateWithDuration(kTileDuration,
            {.delay = kGroupDelay * (group - 1), .allowUserInteraction = true, .layoutSubviews = true},
            [pair, places] {
                for (std::size_t i = 0; i < pair.size(); ++i)
                    pair[i]->setCenter(places[i]);
            },
            [landing = std::vector<std::weak_ptr<platform::View>>(pair.begin(), pair.end())](bool) {
                // The finished flag is ignored, so a flight that was cut short still leaves its
                // tiles fully opaque.
                for (const auto& tile : landing) {
                    if (auto view = tile.lock())
                        view->setAlpha(1);
                }
            });
    }
    // The block holds the view itself and not this screen.
    if (auto games = m_vieGames)
        platform::View::animateWithDuration(0, [games] { games->setAlpha(1); });
}

// Does nothing visible when the registry gives no screen or this view is in no navigation stack.
void MainView::push(std::string_view className)
{
    auto screen = ScreenRegistry::make(className);
    if (auto* navigation = navigationController(); screen && navigation)
        navigation->pushViewController(screen, true);
}

// Does not use push, because the list mode has to be set between making the screen and showing it.
void MainView::doShowFriends()
{
    auto screen = ScreenRegistry::make(IFriendListScreen::kScreenClass);
    // A screen without the IFriendListScreen interface is still pushed, only without a mode and
    // with a log line.
    if (auto friends = std::dynamic_pointer_cast<IFriendListScreen>(screen))
        friends->setViewType(IFriendListScreen::kFriendList);
    else if (screen)
        platform::Log::print("FriendListView takes no list mode yet; shown in its own");
    if (auto* navigation = navigationController(); screen && navigation)
        navigation->pushViewController(screen, true);
    // Sent whether or not a screen was pushed.
    GlobalService::getInstance().requestFriendList(kFriendListSub);
}

void MainView::doShowMail()
{
    if (auto* delegate = VuroOnlineAppDelegate::sharedDelegate())
        delegate->onOpenMessage();
}

void MainView::doShowEvent()
{
    // With no link configured the tap does nothing.
    const std::string link = configValue("LinkEvent");
    if (!link.empty())
        platform::UrlOpener::shared().openURL(link);
}

// Relies on viewDidLoad having made the popup.
void MainView::showSendAdminView() { SlideMenuActions::showSendAdminView(*this, m_sendAdminView); }
void MainView::showTellFriendView() { SlideMenuActions::showTellFriendView(*this); }
void MainView::callHotline() { SlideMenuActions::callHotline(); }
void MainView::clickHuongDan() { SlideMenuActions::showEventPage(*this, "VURO_guide"); }
void MainView::clickQuyDinh() { SlideMenuActions::showEventPage(*this, "VURO_term"); }

void MainView::backGroundHidden()
{
    // showMenu serves here to close the menu, so it is called only while the menu is out.
    if (SlideMenuActions::isMenuOut())
        showMenu();
}

VURO_REGISTER_SCREEN(MainView)
