#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/checks/PageFailure.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Asset.h"
#include "app/model/Player.h"
#include "app/model/RoomInfo.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/network/CaroLogicHandler.h"
#include "games/caro/network/CaroMessageHandler.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/common/ui/GameCardView.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TwoPlayerTableScreen.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "games/cotuong/network/CoTuongLogicHandler.h"
#include "games/cotuong/network/CoTuongMessageHandler.h"
#include "games/covua/network/CoVuaCommand.h"
#include "games/covua/network/CoVuaLogicHandler.h"
#include "games/covua/network/CoVuaMessageHandler.h"
#include "games/tetris/network/TetrisCommand.h"
#include "games/tetris/network/TetrisLogicHandler.h"
#include "games/tetris/network/TetrisMessageHandler.h"
#include "games/tetris/ui/TetrisView.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "screens/community/ProfileView.h"
#include "screens/lobby/LoginView.h"
#include "screens/lobby/MainView.h"
#include "screens/lobby/RoomView.h"
#include "app/VuroOnlineAppDelegate.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// States of screens the other pages do not reach: lists with rows, popups over
// the two-player tables, alerts, the end of a game, and the screens in English.
// Its own namespace: the gallery's pages may be compiled as one unit.
namespace statePages {
namespace {

using testing_support::UiDriver;

constexpr int8_t kRoom = 3;
constexpr int8_t kBoard = 8;
constexpr int32_t kMe = 7;
constexpr int32_t kAnna = 12;

void signedIn()
{
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("Minh");
    me->setMoney(125000);
    UIController::setMyInfo(me);
}

void inEnglish()
{
    Resources::getInstance().setCurrentLanguage("en");
    Resources::getInstance().loadLanguage();
}

template <class Screen>
std::shared_ptr<Screen> pushed(Application& app, UiDriver& driver, const std::string& name)
{
    auto screen = ScreenRegistry::make<Screen>(name);
    app.navigation()->pushViewController(screen, true);
    driver.advance(1.0);
    return screen;
}

// The main menu once its tiles have flown in, signed in on a server of the
// list, with the avatar the user chose. The server's name is the list's, as
// the server sends it (not a text of the client's).
void showMainView(Application& app, UiDriver& driver, const std::string& server = "Miền Nam")
{
    signedIn();
    constexpr int16_t kAvatar = 21;
    UIController::myInfo()->setAvatar(kAvatar);
    std::ifstream in("tests/gallery/goods/avatar.png", std::ios::binary);
    const std::vector<uint8_t> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    Resources::getInstance().setAssetWithImage(bytes, kAvatar);
    platform::UserDefaults::standardUserDefaults().setString(server, "ServerName");
    pushed<platform::ViewController>(app, driver, "MainView");
    driver.advance(MainView::kTileDuration + 3 * MainView::kGroupDelay + 0.5);
}

// The rooms of a game at the three levels: free seats and players waiting in
// each. The list reaches the screen as the server's reply does, through the
// lobby, which sorts it into the levels.
void showRooms(Application& app, UiDriver& driver)
{
    signedIn();
    UIController::setGameType(3);
    pushed<RoomView>(app, driver, "RoomView");
    std::vector<RoomInfo> all;
    // From a room nearly full to one nearly empty.
    constexpr int8_t kFree[] = { 4, 23, 46, 70, 12, 38, 96, 111 };
    for (int8_t id = 1; id <= 8; ++id) {
        const auto level = static_cast<int8_t>(id <= 3 ? 0 : id <= 6 ? 1 : 2);
        all.emplace_back(id, kFree[id - 1], static_cast<int8_t>(id % 4), level);
    }
    GlobalLogicHandler::getInstance().onRoomList(all);
    driver.advance(1.0);
}

// The top bar's menu button slides the screen's side menu in.
void openSideMenu(Application& app, UiDriver& driver)
{
    driver.tap(*app.delegate().btnMenu());
    driver.advance(1.0);
}

std::shared_ptr<ChessPlayer> seat(int32_t id, const char* name, int64_t money, int avatar, int32_t exp, bool ready)
{
    auto player = std::make_shared<ChessPlayer>();
    player->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(avatar)));
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(money);
    player->setExp(exp);
    player->setIsReady(ready);
    return player;
}

std::vector<std::shared_ptr<ChessPlayer>> twoSeats()
{
    // Both players have been seen before: their avatars are at hand.
    UIController::myInfo()->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(1)));
    GalleryPictures::avatarsArrive();
    return { seat(kAnna, "anna", 89000, 2, 250, true), seat(kMe, "minh", 125000, 1, 1200, false) };
}

// Minh (the user) owns table 8 of room 3 of a two-player game; Anna sits
// opposite, ready. Each page starts with a new table.
TwoPlayerTableEvents& seatAtTwoPlayerTable(int32_t game, UiDriver& driver)
{
    GameController::resetForTesting();
    signedIn();
    TwoPlayerTableEvents* events = nullptr;
    switch (game) {
    case CoVuaCommand::kGameId:
        CoVuaMessageHandler::registerWithGameController();
        UIController::setGameType(9);
        events = &CoVuaLogicHandler::getInstance().tableEvents();
        break;
    case CaroCommand::kGameId:
        CaroMessageHandler::registerWithGameController();
        CaroBoard::setSavedZoomScale(1.0);
        UIController::setGameType(1);
        events = &CaroLogicHandler::getInstance();
        break;
    case TetrisCommand::kGameId:
        TetrisMessageHandler::registerWithGameController();
        UIController::setGameType(8);
        events = &TetrisLogicHandler::getInstance();
        break;
    default:
        CoTuongMessageHandler::registerWithGameController();
        UIController::setGameType(5);
        events = &CoTuongLogicHandler::getInstance();
        break;
    }
    events->onJoinGameSuccessWithRoomId(kRoom, kBoard, kMe, 5000, twoSeats());
    driver.advance(1.0);
    return *events;
}

std::shared_ptr<TwoPlayerTableScreen> twoPlayerTable(int32_t game)
{
    return std::dynamic_pointer_cast<TwoPlayerTableScreen>(GameController::screenOfGameId(game));
}

// A two-player table's chat, opened by the user after two lines were said at
// the table, their bubbles gone by then.
void openTwoPlayerChat(int32_t game, UiDriver& driver)
{
    seatAtTwoPlayerTable(game, driver);
    auto table = twoPlayerTable(game);
    if (!table)
        return;
    table->onChatFromWithId(kAnna, "anna", "Ván vừa rồi hay quá, lần này mình xin đi trước nhé (y)");
    table->onChatFromWithId(kAnna, "anna", "Làm ván nữa nhé");
    table->onChatFromWithId(kMe, "minh", "Ok, mình sẵn sàng :)");
    driver.advance(5.0);
    platform::Button chat;
    table->clickChatBoardOfMe(chat);
    driver.advance(1.0);
}

// A popup of the Cờ tướng table, opened as its button opens it.
template <class Open>
void coTuongPopup(UiDriver& driver, Open open)
{
    seatAtTwoPlayerTable(CoTuongCommand::kGameId, driver);
    if (auto table = twoPlayerTable(CoTuongCommand::kGameId))
        open(*table);
    driver.advance(1.0);
}

template <class Open>
void tetrisPopup(UiDriver& driver, Open open)
{
    seatAtTwoPlayerTable(TetrisCommand::kGameId, driver);
    if (auto table = std::dynamic_pointer_cast<TetrisView>(GameController::screenOfGameId(TetrisCommand::kGameId)))
        open(*table);
    driver.advance(1.0);
}

// A four-seat Tiến lên table owned by the user.
std::shared_ptr<GameCardView> tienLenTable(UiDriver& driver)
{
    GameController::resetForTesting();
    signedIn();
    UIController::setGameType(3);
    GameTableScreen::PlayerList players;
    // The players have been seen before: their avatars are at hand.
    GalleryPictures::avatarsArrive();
    struct Seated {
        int32_t id;
        const char* name;
        int avatar;
    };
    for (const auto& [id, name, avatar] : { Seated { kMe, "Minh", 1 }, { 8, "Hùng", 3 }, { 9, "Lan Anh", 2 }, { 10, "Tuấn", 6 } }) {
        auto player = std::make_shared<Player>();
        player->setIDDB(id);
        player->setName(name);
        player->setMoney(20000 + 1500 * id);
        player->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(avatar)));
        players.push_back(player);
    }
    GameController::showScreen(TienLenMessageHandler::kGameId, kRoom, kBoard, kMe, 500, std::move(players));
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(TienLenMessageHandler::kGameId))
        seated->resetSeat();
    driver.advance(1.0);
    return std::dynamic_pointer_cast<GameCardView>(GameController::screenOfGameId(TienLenMessageHandler::kGameId));
}

std::shared_ptr<ProfileView> profileOnTab(Application& app, UiDriver& driver, int tab)
{
    signedIn();
    platform::UserDefaults::standardUserDefaults().setString("minh", "VURO_LOGIN_USERNAME");
    auto profile = std::make_shared<ProfileView>();
    app.navigation()->pushViewController(profile, true);
    driver.advance(3.0);
    platform::Button tabButton;
    tabButton.setTag(tab);
    profile->doChangeTab(tabButton);
    driver.advance(1.0);
    return profile;
}

Asset asset(int32_t id, const char* name, const char* description, int32_t amount)
{
    Asset owned;
    owned.setAssetId(id);
    owned.setImgAssetId(id);
    owned.setName(name);
    owned.setDescription(description);
    owned.setAmount(amount);
    return owned;
}

const GallerySection statePagesSection(70, {
        { "RoomView", "rooms", showRooms },
        { "MainView", "alert",
            [](Application& app, UiDriver& driver) {
                showMainView(app, driver);
                UIController::startOKDlg("Bạn không đủ tiền để vào bàn này.");
                driver.advance(1.0);
            } },
        { "MainView", "confirm",
            [](Application& app, UiDriver& driver) {
                showMainView(app, driver);
                UIController::startCancelOkDlg("Bạn có muốn thoát khỏi trò chơi?", "Hủy", "Đồng ý");
                driver.advance(1.0);
            } },
        { "ProfileView", "assets",
            [](Application& app, UiDriver& driver) {
                auto profile = profileOnTab(app, driver, ProfileView::kItemsTab);
                profile->onMyAssetsWithAssets({ asset(1, "Hoa hồng", "Tặng người thương", 3),
                    asset(2, "Bánh kem", "Mừng sinh nhật", 1), asset(3, "Vé xổ số", "Dùng trong tuần", 5) });
                driver.advance(1.0);
            },
            {
            } },
        { "ProfileView", "transactions",
            [](Application& app, UiDriver& driver) {
                // The packages as the top-up list names them, money in the client's one form.
                const auto package = [](int64_t zel) { return "Gói " + Util::formatNumber(zel) + " Zel"; };
                PendingReceipts::add(PendingReceipts::entry("minh", package(100000), "UkVD", "Dec 14, 2026 10:00"));
                // Kept in the store's form and in the client's own: listed in one.
                PendingReceipts::add(PendingReceipts::entry("minh", package(50000), "WFla", "Dec 13, 2026 21:45"));
                profileOnTab(app, driver, ProfileView::kReceiptsTab);
            },
            {
            } },
        // Popups over the two-player tables.
        { "CoTuongView", "menuCuoc", [](Application&, UiDriver& driver) { coTuongPopup(driver, [](TwoPlayerTableScreen& t) { t.clickSetMoney(); }); },
            {
            } },
        { "CoTuongView", "menuPassword", [](Application&, UiDriver& driver) { coTuongPopup(driver, [](TwoPlayerTableScreen& t) { t.clickSetPass(); }); },
            {
            } },
        { "CoTuongView", "menuMoiBan", [](Application&, UiDriver& driver) { coTuongPopup(driver, [](TwoPlayerTableScreen& t) { t.clickInvite(); }); },
            {
            } },
        { "CoTuongView", "boardChat",
            [](Application&, UiDriver& driver) { openTwoPlayerChat(CoTuongCommand::kGameId, driver); },
            {
            } },
        // The falling-block table's popups.
        { "TetrisView", "menuCuoc", [](Application&, UiDriver& driver) { tetrisPopup(driver, [](TetrisView& t) { t.clickSetMoney(); }); },
            {
            } },
        { "TetrisView", "menuPassword", [](Application&, UiDriver& driver) { tetrisPopup(driver, [](TetrisView& t) { t.clickSetPassword(); }); },
            {
            } },
        { "TetrisView", "menuMoiBan", [](Application&, UiDriver& driver) { tetrisPopup(driver, [](TetrisView& t) { t.clickInviteFriends(); }); },
            {
            } },
        { "TetrisView", "boardChat",
            [](Application&, UiDriver& driver) { openTwoPlayerChat(TetrisCommand::kGameId, driver); },
            {
            } },
        // The notice ticker running across the top bar.
        { "MainView", "notice",
            [](Application& app, UiDriver& driver) {
                showMainView(app, driver);
                GlobalLogicHandler::getInstance().runNotice("an_nguyen thắng 50,000 Zel!");
                // The notice crosses the bar at about 43 points a second: seen
                // when it has come to the middle of its strip, whole. The page
                // is drawn a second after this step.
                const auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
                const auto& notice = *delegate->lblServerInfo();
                const double width = notice.frame().width();
                const double lane = notice.superview()->frame().width();
                const double middle = (lane - width) / 2 + 1000.0 / 23;
                // A notice runs well under a minute.
                for (double waited = 0; waited < 60 && notice.presentation().frame().minX() > middle; waited += 0.1)
                    driver.advance(0.1);
            } },
        // The side menus of screens the other pages do not open them on.
        { "RoomView", "sideMenu",
            [](Application& app, UiDriver& driver) {
                showRooms(app, driver);
                openSideMenu(app, driver);
            },
            {
            } },
        { "ShopView", "sideMenu",
            [](Application& app, UiDriver& driver) {
                showMainView(app, driver);
                pushed<platform::ViewController>(app, driver, "ShopView");
                openSideMenu(app, driver);
            } },
        { "LoginView", "sideMenu", [](Application& app, UiDriver& driver) { openSideMenu(app, driver); } },
        // A sample of screens in English.
        // The sign-in screen switches as its language button does.
        { "LoginView", "english",
            [](Application&, UiDriver& driver) {
                dynamic_cast<LoginView&>(*driver.navigationStack().front()).doChangeLanguage();
                driver.advance(1.0);
            } },
        { "MainView", "english",
            [](Application& app, UiDriver& driver) {
                inEnglish();
                // A player of the English edition, on the server the list
                // names for players abroad.
                showMainView(app, driver, "International");
            } },
        { "RoomView", "english",
            [](Application& app, UiDriver& driver) {
                inEnglish();
                showRooms(app, driver);
            } },
        { "TienLenView", "english",
            [](Application&, UiDriver& driver) {
                inEnglish();
                tienLenTable(driver);
            },
            {
            } },
        { "CoTuongView", "english",
            [](Application&, UiDriver& driver) {
                inEnglish();
                seatAtTwoPlayerTable(CoTuongCommand::kGameId, driver);
            },
            {
            } },
});

} // namespace
} // namespace statePages
