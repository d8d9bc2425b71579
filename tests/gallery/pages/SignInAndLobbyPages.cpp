#include "gallery/GalleryPage.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/model/Board.h"
#include "app/model/Player.h"
#include "app/model/RoomInfo.h"
#include "app/ui/WindowTitle.h"
#include "app/model/VuroMessage.h"
#include "app/ui/LoadingSpinner.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/IEventScreen.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "screens/lobby/BoardTiles.h"
#include "screens/lobby/BoardView.h"
#include "screens/lobby/GameView.h"
#include "screens/lobby/LoginView.h"
#include "screens/lobby/MainView.h"
#include "screens/lobby/RoomView.h"
#include "screens/lobby/SignInActions.h"
#include "screens/lobby/menuGame.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using testing_support::UiDriver;

void keep(const std::string& key, const std::string& value)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setString(value, key);
    settings.synchronize();
}

LoginView& signIn(UiDriver& driver) { return dynamic_cast<LoginView&>(*driver.navigationStack().front()); }

// The avatar the signed-in player chose, whose picture the server has sent.
constexpr int16_t kMyAvatar = 21;

void myAvatarArrives()
{
    std::ifstream in("tests/gallery/goods/avatar.png", std::ios::binary);
    const std::vector<uint8_t> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    Resources::getInstance().setAssetWithImage(bytes, kMyAvatar);
}

// The signed-in player the lobby's pages show.
void signedInPlayer()
{
    auto me = std::make_shared<Player>();
    me->setName("an_nguyen");
    me->setMoney(125000);
    me->setAvatar(kMyAvatar);
    myAvatarArrives();
    UIController::setMyInfo(me);
    // As signing in on the list's server stores it.
    platform::UserDefaults::standardUserDefaults().setString("Miền Nam", "ServerName");
}

void pushScreen(Application& app, UiDriver& driver, const std::shared_ptr<platform::ViewController>& screen)
{
    app.navigation()->pushViewController(screen, true);
    driver.advance(1.0);
}

// The main menu once its tiles have flown in: the last group starts three
// delays after the first and then flies for a whole tile's time.
void showMainView(Application& app, UiDriver& driver)
{
    signedInPlayer();
    pushScreen(app, driver, ScreenRegistry::make("MainView"));
    driver.advance(MainView::kTileDuration + 3 * MainView::kGroupDelay + 0.5);
}

// The top bar's menu button slides the screen's side menu in.
void openSideMenu(Application& app, UiDriver& driver)
{
    driver.tap(*app.delegate().btnMenu());
    driver.advance(1.0);
}

// The game list once its icons have spread to their places.
std::shared_ptr<GameView> showGameView(Application& app, UiDriver& driver)
{
    signedInPlayer();
    auto games = ScreenRegistry::make<GameView>("GameView");
    pushScreen(app, driver, games);
    driver.advance(GameView::kEntranceDuration + 0.5);
    return games;
}

// The game list with the Tiến lên icon tapped: its game menu slides in.
std::shared_ptr<GameView> showGameMenu(Application& app, UiDriver& driver)
{
    signedInPlayer();
    auto games = ScreenRegistry::make<GameView>("GameView");
    pushScreen(app, driver, games);
    driver.advance(GameView::kEntranceDuration);
    auto icon = driver.outlet(*games, "viewTienlen");
    if (icon && !icon->subviews().empty())
        driver.tap(*icon->subviews().front());
    driver.advance(1.0);
    return games;
}

// The rooms of Cờ tướng at all three levels, from nearly empty to nearly full.
void showChessRooms(Application& app, UiDriver& driver)
{
    signedInPlayer();
    UIController::setGameType(5);
    auto rooms = ScreenRegistry::make<RoomView>("RoomView");
    pushScreen(app, driver, rooms);
    const struct {
        int8_t id, free, level;
    } list[] = { { 1, 102, 0 }, { 2, 64, 0 }, { 3, 9, 0 }, { 4, 87, 1 }, { 5, 31, 1 }, { 6, 115, 2 }, { 7, 58, 2 } };
    std::map<int, std::vector<RoomInfo>> byLevel;
    std::vector<RoomInfo> all;
    for (const auto& r : list) {
        RoomInfo room(r.id, r.free, 0, r.level);
        byLevel[room.lv()].push_back(room);
        all.push_back(room);
    }
    rooms->setRoomList(all);
    rooms->setNames(byLevel);
    rooms->setKeys({ 0, 1, 2 });
    rooms->reloadRoomTable();
    rooms->hideLoadingScreen();
    driver.advance(1.0);
}

// A room's grid of boards, some taken, some locked, with a stake on each: four
// rows of the tablet's and more than the phone shows at once.
std::shared_ptr<BoardView> showBoards(Application& app, UiDriver& driver)
{
    signedInPlayer();
    UIController::setGameType(3);
    BoardView::setType(BoardTiles::kFourSeats);
    auto grid = ScreenRegistry::make<BoardView>("BoardView");
    grid->setRoomId(2);
    pushScreen(app, driver, grid);
    std::vector<Board> boards;
    for (int8_t id = 1; id <= 24; ++id) {
        Board board;
        board.setBoardId(id);
        board.setNPlayer(static_cast<int8_t>(id % 5));
        board.setIsPass(id % 4 == 0 ? 1 : 0);
        board.setMoney(id % 3 == 0 ? 5000 : 1000);
        boards.push_back(board);
    }
    grid->setListBoard(std::move(boards));
    grid->reloadData();
    grid->hideLoadingScreen();
    driver.advance(1.0);
    return grid;
}

// Taps the tile that shows list position `index`.
void tapBoardTile(BoardView& grid, UiDriver& driver, std::size_t index)
{
    for (const auto& view : grid.scrollView()->subviews()) {
        auto* button = view->subviews().empty() ? nullptr : dynamic_cast<platform::Button*>(view->subviews().back().get());
        if (button && button->titleLabel().text() == std::to_string(index)) {
            driver.tap(*button);
            driver.advance(1.0);
            return;
        }
    }
    ADD_FAILURE() << "no board tile " << index;
}

const GallerySection signInAndLobby(10, {
        // The sign-in screens.
        {"LoginView", "", [](Application&, UiDriver&) {}},
        {"LoginView", "forgotPassword", [](Application&, UiDriver& driver) { signIn(driver).onForgotPassword(); }},
        {"ServerView", "",
            [](Application& app, UiDriver& driver) {
                keep("serverdata", "Miền Bắc|10.0.0.1:2011;Miền Nam|10.0.0.2:2011;Quốc tế|10.0.0.3:2011;");
                // The player signed in on the southern server last time.
                keep("ServerName", "Miền Nam");
                SignInActions::open(app.navigation().get(), "ServerView");
                driver.advance(1.0);
            }},
        {"RegisterView", "",
            [](Application& app, UiDriver& driver) {
                // The server list the screen asks for on opening has come.
                keep("serverdata", "Miền Bắc|10.0.0.1:2011;Miền Nam|10.0.0.2:2011;Quốc tế|10.0.0.3:2011;");
                SignInActions::open(app.navigation().get(), "RegisterView");
                driver.advance(1.0);
                // The list is read on a worker thread: the page shows it read, not
                // the spinner of a machine that happened to be slow.
                auto* screen = driver.topScreen();
                ASSERT_TRUE(screen);
                EXPECT_TRUE(platform::RunLoop::main().waitUntil(
                    [screen] { return !LoadingSpinner::isShown(screen->view()); }, 10.0));
            }},
        {"ConfigView", "", {},
            {{"tablet page in phone proportions", "page",
                "the three switches are 100 x 24 at x 610, y 260 / 300 / 340 on the tablet, as on the phone "
                "250 points right and 220 lower; the rows and the language row span a third of the height",
                kTabletOnly}}},
        {"EventView", "guide",
            [](Application& app, UiDriver& driver) {
                // The guide page as the service's site serves it.
                keep("guideofuser",
                    "<html><head><title>Hướng dẫn</title></head><body>"
                    "<h1>Bắt đầu chơi</h1>"
                    "<p>Đăng nhập, chọn trò chơi ở mục Trò chơi, vào một phòng hợp túi tiền rồi chọn bàn còn "
                    "ghế trống. Bàn có ổ khóa cần mật khẩu của chủ bàn. Nút Chơi ngay tìm giúp bạn một bàn.</p>"
                    "<h2>Các trò chơi</h2><ul>"
                    "<li>Bài: Tiến lên miền Nam, Tiến lên miền Bắc, Phỏm, Ba cây, Xì dách, Poker.</li>"
                    "<li>Cờ: Cờ tướng, Cờ vua, Caro.</li>"
                    "<li>Xếp gạch: hai người thi xếp, ai trụ lâu hơn thắng.</li></ul>"
                    "<h2>Zel và tiền cược</h2>"
                    "<p>Mỗi bàn có mức cược ghi dưới bàn. Thắng được cộng Zel, thua bị trừ Zel. Nạp Zel bằng "
                    "thẻ cào hoặc tin nhắn ở mục Nạp tiền; chuyển Zel cho bạn bè ở phòng chơi.</p>"
                    "<h2>Cần giúp đỡ?</h2>"
                    "<p>Gửi góp ý từ menu bên phải, hoặc bấm Gọi hỗ trợ để gọi tổng đài.</p>"
                    "</body></html>");
                SignInActions::openGuide(app.navigation().get());
                driver.advance(1.0);
            }},
        {"EventView", "event",
            [](Application& app, UiDriver& driver) {
                auto screen = ScreenRegistry::make<IEventScreen>("EventView");
                app.navigation()->pushViewController(std::dynamic_pointer_cast<platform::ViewController>(screen), true);
                // Its opener titles the page, as the page chooses its content by the title.
                WindowTitle::setUppercaseTextOfKey("VURO_event");
                driver.advance(1.0);
                screen->showEventWithInfo("TUẦN LỄ VÀNG (14/12 - 20/12/2026)\n\n"
                                          "• Nạp thẻ cào trong tuần: nhận thêm 50% Zel.\n"
                                          "• Thắng 10 ván Tiến lên bất kỳ: thưởng 20,000 Zel.\n"
                                          "• Mười người giàu nhất tuần: mỗi người một bó hoa hồng.\n\n"
                                          "Phần thưởng được cộng vào tài khoản trước trưa thứ Hai.\n"
                                          "Chúc các bạn chơi vui!");
            }},
        // The lobby's screens.
        {"MainView", "", showMainView},
        {"MainView", "sideMenu",
            [](Application& app, UiDriver& driver) {
                showMainView(app, driver);
                openSideMenu(app, driver);
            }},
        {"MainView", "SendAdminView",
            [](Application& app, UiDriver& driver) {
                showMainView(app, driver);
                auto* menu = dynamic_cast<MainView*>(driver.topScreen());
                if (menu)
                    menu->showSendAdminView();
                driver.advance(1.0);
            }},
        {"MainView", "unreadMail",
            [](Application& app, UiDriver& driver) {
                showMainView(app, driver);
                auto message = std::make_shared<VuroMessage>();
                message->setFromID(42);
                message->setFromName("lan");
                message->setMessage("Tối nay chơi Tiến lên không?");
                GlobalLogicHandler::getInstance().onChatFromWithMessage(message);
                driver.advance(0.5);
            }},
        // Mail kept from before, not yet seen: the main menu shows the top bar's
        // badge with its count as it comes up.
        {"MainView", "newMail",
            [](Application& app, UiDriver& driver) {
                UIController::MessageList kept;
                for (const char* text : {"Tối nay chơi Tiến lên không?", "Cảm ơn bạn đã tặng quà"}) {
                    auto message = std::make_shared<VuroMessage>();
                    message->setFromID(42);
                    message->setFromName("lan");
                    message->setMessage(text);
                    kept.push_back(std::move(message));
                }
                UIController::setListMessage(std::move(kept));
                showMainView(app, driver);
            },
            {{"leaves the window", "Button \"2\"",
                "the tablet's badge stands at x 980, 50 wide, so its last 6 points lie past the 1024-point window; "
                "its picture leaves them empty and the envelope ends at the window's edge",
                kTabletOnly}}},
        {"GameView", "", [](Application& app, UiDriver& driver) { showGameView(app, driver); }},
        {"GameView", "sideMenu",
            [](Application& app, UiDriver& driver) {
                showGameView(app, driver);
                openSideMenu(app, driver);
            }},
        {"GameView", "menuGame", [](Application& app, UiDriver& driver) { showGameMenu(app, driver); }},
        {"GameView", "IntoBoard",
            [](Application& app, UiDriver& driver) {
                auto games = showGameMenu(app, driver);
                if (auto into = driver.outlet<platform::Button>(*games->mnuGame(), "btnIntoBoard"))
                    driver.tap(*into);
                driver.advance(1.0);
            }},
        {"RoomView", "", showChessRooms},
        {"BoardView", "", [](Application& app, UiDriver& driver) { showBoards(app, driver); }},
        {"BoardView", "PasswordIntoBoard",
            [](Application& app, UiDriver& driver) {
                auto grid = showBoards(app, driver);
                tapBoardTile(*grid, driver, 7); // board 8: locked, three players, a stake the player has
            }},
});

} // namespace
