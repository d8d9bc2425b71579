/*
 * Builds the list of game icons, animates their entrance and passes taps on to the game menu, the
 * number entry and the feedback popup. makeGameIcons fills a JSON template for each listed game;
 * viewWillAppear then records where the icons stand and gathers them at one point, and
 * viewDidAppear sends them back to the recorded centres. Both steps take their icons from
 * animatedIcons, so m_centres matches them by index. The chosen game travels as an id, from the
 * icon's tag to the menu and from the menu to the number entry.
 */
#include "screens/lobby/GameView.h"

#include "app/DialogKind.h"
#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/SlideMenuActions.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"
#include "screens/lobby/IntoBoard.h"
#include "screens/lobby/LobbyTitle.h"
#include "screens/lobby/menuGame.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <utility>

namespace {

// Set once the user has opened the game listed as new (the key names the game
// first listed so, and is kept for the settings already stored).
constexpr const char* kClickedPoker = "clickedPoker";
constexpr int8_t kMoreGamesKey = 3;

// The list's columns, and the icon the others gather at, on each device.
constexpr double kPhoneColumns[GameView::kIconsPerRow] = {24, 112, 200, 288, 376};
// Both lists have an even step: 196.8 here, which leaves 16.8 between icons 180 wide, and 88 on
// the phone, which leaves 8 between icons 80 wide.
constexpr double kTabletColumns[GameView::kIconsPerRow] = {28.4, 225.2, 422, 618.8, 815.6};
// These index m_gameIcons from 0. With five icons in a row and none skipped, 5 is the first icon
// of the second row, and the tablet's 4 is the last of the first row.
constexpr std::size_t kPhoneGatherSlot = 5;
constexpr std::size_t kTabletGatherSlot = 4;

// A game's icon: its picture, which opens the game menu, and its caption; the
// game fills in the picture, its id and the place.
nlohmann::json gameIcon(double width, double height, double pictureLeft, double picture, double captionTop,
    double captionHeight, const char* font)
{
    // The order of the children matters: makeGameIcons writes the picture and tag into child 0 and
    // the text into child 1, and later takes subview 1 as the caption.
    const auto clear = nlohmann::json::array({0, 0, 0, 0});
    return {
        {"class", "View"},
        {"frame", {0, 0, width, height}},
        {"children",
            {
                {{"class", "Button"}, {"frame", {pictureLeft, 0, picture, picture}},
                    {"properties", {{"backgroundImage", ""}, {"showsTouchWhenHighlighted", true}}},
                    {"actions", {{{"event", "touchUpInside"}, {"action", "doJoinRoomOfIcon:"}}}}},
                {{"class", "Label"}, {"frame", {0, captionTop, width, captionHeight}},
                    {"properties",
                        {{"textColor", "white"}, {"font", font}, {"textAlignment", "center"}, {"backgroundColor", clear},
                            {"shadowColor", "black"}, {"shadowOffset", {1, 1}}}}},
            }},
    };
}

// The badge of a game listed as new, on the picture's top right corner and
// standing `rise` above it, so that it hides little of the picture.
nlohmann::json newBadge(double left, double rise, double width, double height)
{
    // The outlet name is the one the interface table maps to m_newImgs. On the phone the badge
    // runs from 48 to 80, past the picture's right edge at 12 + 56 = 68 and up to the icon's full
    // width.
    return {{"class", "ImageView"}, {"outlet", "newImgs"}, {"frame", {left, -rise, width, height}},
        {"properties", {{"contentMode", "scaleToFill"}}}};
}

// The top left corner of the icon in list place `slot`.
platform::Point iconPlace(bool pad, std::size_t slot)
{
    // Slot 7 on the phone is column 7 % 5 = 2 and row 7 / 5 = 1, so its corner is at 200, 36 + 94
    // = 130. The division is done on whole numbers before the cast; a fractional row would shift
    // the icons down within their row.
    const std::size_t column = slot % GameView::kIconsPerRow;
    const double row = static_cast<double>(slot / GameView::kIconsPerRow);
    if (pad)
        return { kTabletColumns[column], 76 + 228 * row };
    return { kPhoneColumns[column], 36 + 94 * row };
}

// These are templates: makeGameIcons copies one for each game and changes only the copy.
const nlohmann::json kPhoneIcon = gameIcon(80, 80, 12.0, 56, 58, 20, "bold 12");
const nlohmann::json kTabletIcon = gameIcon(180, 190, 20.0, 140, 144, 30, "bold 22");
const nlohmann::json kPhoneBadge = newBadge(48, 5, 32, 18);
const nlohmann::json kTabletBadge = newBadge(124, 10, 56, 30);

} // namespace

GameView::GameView() : VuroViewController("GameView") {}

GameView::~GameView() = default;

const platform::InterfaceTable& GameView::gameInterfaceTable()
{
    // The names must match those in the icon templates: gameIcon refers to "doJoinRoomOfIcon:"
    // with its colon, and newBadge to "newImgs".
    static const platform::InterfaceTable table
        = platform::InterfaceTable("GameView", &VuroViewController::vuroInterfaceTable())
              .outlet("viewCaCuoc", &GameView::m_viewCaCuoc)
              .outlet("lblCaCuoc", &GameView::m_lblCaCuoc)
              .outlet("viewOthers", &GameView::m_viewOthers)
              .outlet("newImgs", &GameView::m_newImgs)
              .outlet("lblOthers", &GameView::m_lblOthers)
              .outlet("lblEdition", &GameView::m_lblEdition)
              .outlet("lblGopY", &GameView::m_lblGopY)
              .outlet("lblGoiTroGiup", &GameView::m_lblGoiTroGiup)
              .outlet("lblTangBanBe", &GameView::m_lblTangBanBe)
              .outlet("lblDangXuat", &GameView::m_lblDangXuat)
              .outlet("lblHuongDan", &GameView::m_lblHuongDan)
              .action("doJoinRoomOfIcon:", &GameView::doJoinRoomOfIcon)
              .action("doJoinOtherGames", &GameView::doJoinOtherGames)
              .action("doShowCaCuoc", &GameView::doShowCaCuoc)
              .action("showSendAdminView", &GameView::showSendAdminView)
              .action("showTellFriendView", &GameView::showTellFriendView)
              .action("callHotline", &GameView::callHotline)
              .action("clickQuyDinh", &GameView::clickQuyDinh)
              .action("clickHuongDan", &GameView::clickHuongDan)
              .action("backGroundHidden", &GameView::backGroundHidden);
    return table;
}

// Icons of games listed as new are left out, so the entrance neither dims nor moves them.
std::vector<platform::View*> GameView::animatedIcons() const
{
    std::vector<platform::View*> icons;
    for (const auto& icon : m_gameIcons) {
        if (!icon.listedNew)
            icons.push_back(icon.view.get());
    }
    // Both are added even when null, so that the last game is always third from the end, where
    // viewDidAppear looks for it. Callers therefore have to check each entry for null.
    icons.push_back(m_viewCaCuoc.get());
    icons.push_back(m_viewOthers.get());
    return icons;
}

void GameView::viewDidLoad()
{
    showLoadingScreen();
    VuroViewController::viewDidLoad();
    hideLoadingScreen();
    makeGameIcons();
    // The popups are made once and kept. showMenuFor and showIntoBoard give theirs a new game id
    // each time they show it.
    m_mnuGame = ScreenRegistry::make<menuGame>("menuGame");
    m_intoBoard = ScreenRegistry::make<IntoBoard>("IntoBoard");
    m_sendAdminView = ScreenRegistry::make("SendAdminView");
}

void GameView::makeGameIcons()
{
    const bool pad = platform::Device::isPad();
    const auto place = [pad](std::size_t slot) { return iconPlace(pad, slot); };
    m_gameIcons.clear();
    std::size_t slot = 0;
    for (const GameInfo* game : GameRegistry::listedGames()) {
        // The slot is used up even if the icon then fails to build. That leaves a gap in the grid,
        // and the games after it keep their places.
        const platform::Point origin = place(slot++);
        nlohmann::json cell = pad ? kTabletIcon : kPhoneIcon;
        cell["frame"][0] = origin.x;
        cell["frame"][1] = origin.y;
        cell["children"][0]["properties"]["backgroundImage"] = std::string(game->listIcon);
        // doJoinRoomOfIcon reads the game's id back from this tag, so one action serves all the
        // icons.
        cell["children"][0]["properties"]["tag"] = game->id;
        cell["children"][1]["properties"]["text"] = Resources::getInstance().textOrEmpty(game->listCaptionKey);
        if (game->listedNew)
            cell["children"].push_back(pad ? kTabletBadge : kPhoneBadge);
        std::vector<std::shared_ptr<platform::View>> built;
        // An entry that cannot be built costs only its own icon; the loop goes on with the next
        // game.
        try {
            built = platform::InterfaceLoader::build(cell, *this, "GameView's game icon");
        } catch (const std::exception& failure) {
            platform::Log::format("No icon for game %d: %s", int { game->id }, failure.what());
            continue;
        }
        // The template describes a single root view, and the code below uses only the first, so
        // another count is skipped.
        if (built.size() != 1)
            continue;
        const auto& icon = built.front();
        // The cast gives null if this subview is not a label, and setCaptions then passes over the
        // icon.
        auto caption = std::dynamic_pointer_cast<platform::Label>(icon->subviews().at(1));
        // Inserting below needs a sibling, so it is done only when the betting icon stands
        // directly in the root view. The games' icons then lie behind it; otherwise they go on
        // top.
        if (m_viewCaCuoc && m_viewCaCuoc->superview() == &view())
            view().insertSubviewBelow(icon, *m_viewCaCuoc);
        else
            view().addSubview(icon);
        // The icon answers to its name as a layout's outlet does, for the tests
        // and the scenarios.
        icon->setOutletName(std::string(game->listIconName));
        didBindOutlet(game->listIconName, icon);
        m_gameIcons.push_back({ icon, caption, game->listCaptionKey, game->listedNew });
    }
    // The betting and more-games icons follow the games.
    for (const auto& after : { m_viewCaCuoc, m_viewOthers }) {
        if (!after)
            continue;
        // Only the origin changes and the size stays as laid out. The slot count runs on from the
        // games: after seven of them the betting icon takes slot 7 and the more-games icon slot 8,
        // while a missing view uses up no slot.
        platform::Rect frame = after->frame();
        frame.origin = place(slot++);
        after->setFrame(frame);
    }
    const std::size_t gather = pad ? kTabletGatherSlot : kPhoneGatherSlot;
    // With too few icons this is null, as with five on the phone, where index 5 does not exist.
    // viewWillAppear then leaves the icons in their places and only dims them.
    m_gatherIcon = gather < m_gameIcons.size() ? m_gameIcons[gather].view : nullptr;
}

// Runs on each appearance, so a language changed on another screen shows when the list comes back.
void GameView::setCaptions()
{
    const auto& texts = Resources::getInstance();
    // The game listed as new keeps the caption its icon was made with.
    for (const auto& icon : m_gameIcons) {
        if (icon.caption && !icon.listedNew)
            icon.caption->setText(texts.textOrEmpty(icon.captionKey));
    }
    const std::pair<platform::Label*, const char*> captions[] = {
        {m_lblEdition.get(), "VURO_versionText"}, {m_lblOthers.get(), "VURO_moreGames"},
        {m_lblGopY.get(), "VURO_Comment"}, {m_lblGoiTroGiup.get(), "VURO_callHelp"},
        {m_lblTangBanBe.get(), "VURO_tellFriend"}, {m_lblDangXuat.get(), "VURO_logout"},
        {m_lblHuongDan.get(), "VURO_guide"},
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
    // Sized to the whole list, null entries included, to keep the indexes in step with
    // animatedIcons. A null entry keeps a default point that is not used.
    m_centres.assign(icons.size(), {});
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i])
            continue;
        icons[i]->setAlpha(0.3);
        m_centres[i] = icons[i]->center();
    }
    if (!m_gatherIcon)
        return;
    // Read after all the centres are recorded and before any icon moves, because the gathering
    // icon can itself be one of those moved. Recording and moving in one pass would save the wrong
    // centre for the icons that come later.
    const platform::Point start = m_gatherIcon->center();
    for (auto* icon : icons) {
        if (icon)
            icon->setCenter(start);
    }
}

void GameView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    // Empties the badge until the last game's icon lands. If the new game has been opened since,
    // animationImageNew returns early and the badge stays empty.
    if (m_newImgs)
        m_newImgs->setAnimationImages({});
    // With four flying games the list has 6 entries and index 6 - 3 = 3 is the fourth game. With
    // none it has 2, lastGame is null and no landing starts the badge.
    const auto icons = animatedIcons();
    // The last game's icon starts the new badge as it lands.
    platform::View* const lastGame = icons.size() > 2 ? icons[icons.size() - 3] : nullptr;
    // Also bounded by m_centres, which is empty until viewWillAppear has run.
    for (std::size_t i = 0; i < icons.size() && i < m_centres.size(); ++i) {
        if (!icons[i])
            continue;
        // The completion reaches the icon and the list only while they live: the
        // icon holds its animation, so an icon it held would never go with a
        // client that ends while it flies.
        auto icon = icons[i]->shared_from_this();
        const platform::Point home = m_centres[i];
        const bool startsBadge = icons[i] == lastGame;
        platform::View::animateWithDuration(kEntranceDuration, {.allowUserInteraction = true, .layoutSubviews = true},
            [icon, home] { icon->setCenter(home); },
            [this, alive = lifetime(), landing = std::weak_ptr<platform::View>(icon), startsBadge](bool) {
                // The icon and the screen are checked separately, as either may be gone without
                // the other. Nothing may use the screen's members here before alive has been
                // checked.
                if (auto landed = landing.lock())
                    landed->setAlpha(1);
                if (startsBadge && !alive.expired())
                    animationImageNew();
            });
    }
}

void GameView::animationImageNew()
{
    // The stored flag ends the badge for good: once it is set, no later appearance starts the
    // animation.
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
    // The id is set before the menu is told that it will appear, so the menu already knows its
    // game by then. viewWillAppear is called by hand because the menu's root view is added
    // directly and not pushed on a navigation controller.
    m_mnuGame->setSelectedGameId(gameId);
    view().addSubview(m_mnuGame->rootView());
    m_mnuGame->viewWillAppear(false);
}

void GameView::doJoinRoomOfIcon(platform::Control& icon)
{
    showMenuFor(icon.tag());
    const GameInfo* game = GameRegistry::findQuietly(icon.tag());
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // The flag is written on the first such tap only. A badge already running is not stopped here;
    // viewDidAppear empties it the next time the list shows.
    if (game && game->listedNew && !settings.boolForKey(kClickedPoker)) {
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

void GameView::doShowCaCuoc()
{
    // Set before the dialog starts, so that a value left by an earlier dialog does not apply to
    // this one.
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_noBetting"));
}

void GameView::showIntoBoard()
{
    if (!m_intoBoard || !m_mnuGame)
        return;
    // The id is whatever the menu holds at this moment, so the menu has to be opened for a game
    // first. As in showMenuFor, it is handed over before the view is added and viewWillAppear is
    // called by hand.
    m_intoBoard->setSelectedGameId(m_mnuGame->selectedGameId());
    view().addSubview(m_intoBoard->rootView());
    m_intoBoard->viewWillAppear(false);
}

// Passes on the popup that viewDidLoad made, so the same one is used each time.
void GameView::showSendAdminView() { SlideMenuActions::showSendAdminView(*this, m_sendAdminView); }
void GameView::showTellFriendView() { SlideMenuActions::showTellFriendView(*this); }
void GameView::callHotline() { SlideMenuActions::callHotline(); }
// The key names the page: EventView picks what to show by comparing the window title with the text
// of this same key, so the two must stay equal.
void GameView::clickQuyDinh() { SlideMenuActions::showEventPage(*this, "VURO_term"); }
void GameView::clickHuongDan() { SlideMenuActions::showEventPage(*this, "VURO_guide"); }

void GameView::backGroundHidden()
{
    // Checked first, so that a tap on the background does nothing while the side menu is closed.
    if (SlideMenuActions::isMenuOut())
        showMenu();
}

VURO_REGISTER_SCREEN(GameView)
