#include "LobbyFlowTest.h"

#include "app/DialogKind.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ScreenRegistry.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "screens/lobby/BoardView.h"
#include "screens/lobby/GameView.h"
#include "screens/lobby/IntoBoard.h"
#include "screens/lobby/RoomView.h"
#include "screens/lobby/menuGame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

class GameViewFlowTest : public LobbyFlowTest {
protected:
    void openGames()
    {
        signIn();
        games = ScreenRegistry::make<GameView>("GameView");
        ASSERT_NE(games, nullptr);
        push(games);
    }

    // Taps the icon in `iconOutlet` and waits for the menu to slide in.
    void tapIcon(const char* iconOutlet)
    {
        auto icon = driver.outlet(*games, iconOutlet);
        ASSERT_NE(icon, nullptr);
        auto* button = dynamic_cast<platform::Button*>(icon->subviews().front().get());
        ASSERT_NE(button, nullptr);
        driver.tap(*button);
        settle();
    }

    void tapMenu(const char* buttonOutlet)
    {
        auto button = driver.outlet<platform::Button>(*games->mnuGame(), buttonOutlet);
        ASSERT_NE(button, nullptr);
        driver.tap(*button);
        settle();
    }

    int8_t gameChoice()
    {
        auto request = server.expectRequest(LobbyCommand::CS_SET_GAME_TYPE);
        return request ? request->readByte() : int8_t {-1};
    }

    std::shared_ptr<GameView> games;
};

TEST_F(GameViewFlowTest, JoinByRoomsOpensTheRoomListOnceTheServerConfirmsTheGame)
{
    openGames();
    tapIcon("viewTienlen");
    EXPECT_EQ(games->mnuGame()->selectedGameId(), 3);
    tapMenu("btnJoinBoard");
    EXPECT_EQ(gameChoice(), 3);
    EXPECT_TRUE(games->toRoomList());

    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(3).received()));
    ASSERT_TRUE(waitUntil([&] { return dynamic_cast<RoomView*>(driver.topScreen()) != nullptr; }));
    settle();
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_ROOM_LIST));
}

// Each game's handler stores the game's title when the server confirms the
// choice; both Tiến lên tables store the southern name, Poker the Phỏm one.
TEST_F(GameViewFlowTest, TheConfirmedGameStoresItsTitle)
{
    openGames();
    const std::pair<int8_t, const char*> cases[] = {
        { 3, "VURO_tienLen" }, { 12, "VURO_tienLen" }, { 13, "VURO_phom" }, { 4, "VURO_phom" }, { 1, "VURO_caro" },
        { 8, "VURO_tetris" },
    };
    for (const auto& [game, key] : cases) {
        SCOPED_TRACE(key);
        UIController::setGameTitle("");
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(game).received()));
        const std::string expected = text(key);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(waitUntil([&] { return UIController::gameTitle() == expected; }));
        settle();
    }
}

TEST_F(GameViewFlowTest, PlayNowSearchesAtOnceAndOpensNoRoomList)
{
    openGames();
    tapIcon("viewCaro");
    tapMenu("btnAuto");
    EXPECT_EQ(gameChoice(), 1);
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_JOIN_ANY_BOARD));
    EXPECT_TRUE(menuGame::findAutoPress());
    EXPECT_FALSE(games->toRoomList());

    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(1).received()));
    ASSERT_TRUE(waitUntil([] { return UIController::gameType() == 1; }));
    settle();
    EXPECT_EQ(driver.topScreen(), games.get());

    // While the search is under way an invitation to a table is kept but not shown.
    const auto invite = [&] {
        UIController::setOkValue(0);
        ASSERT_TRUE(server.send(
            ReplyBytes(LobbyCommand::SC_INVITED).byte(1).byte(2).byte(7).utf("").utf("Join me at board 7").received()));
        // Generous: under ThreadSanitizer on a busy machine the reading thread can lag.
        ASSERT_TRUE(waitUntil([] { return UIController::okValue() == DLG_INVITATION; }, 20));
        settle();
    };
    invite();
    EXPECT_EQ(driver.visibleAlert(), nullptr);

    // Showing the menu again ends the search's hold on invitations.
    tapIcon("viewCaro");
    EXPECT_FALSE(menuGame::findAutoPress());
    invite();
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->message(), "Join me at board 7");
}

TEST_F(GameViewFlowTest, IconsSpreadFromOnePointBackToTheirPlaces)
{
    signIn();
    games = ScreenRegistry::make<GameView>("GameView");
    games->view();
    auto caro = driver.outlet(*games, "viewCaro");
    const auto home = caro->center();
    const auto gather = driver.outlet(*games, "viewXiZach")->center();
    application->navigation()->pushViewController(games, false);
    driver.runUntilIdle();
    driver.advance(0.01);
    EXPECT_EQ(caro->alpha(), 0.3);
    EXPECT_NE(caro->center(), gather); // the model is already home; the picture moves there
    driver.advance(GameView::kEntranceDuration);
    EXPECT_EQ(caro->center(), home);
    EXPECT_EQ(caro->alpha(), 1);
    EXPECT_TRUE(games->newImgs()->isAnimating());
}

// Each game's icon stands in its place of the list, with its picture and game,
// and the betting and more-games icons follow the last game's.
TEST_F(GameViewFlowTest, EachGamesIconStandsInItsPlaceAndOpensItsGame)
{
    openGames();
    settle(GameView::kEntranceDuration + 0.5);
    const struct {
        const char* icon;
        platform::Point origin;
        int32_t game;
        const char* caption;
    } cases[] = {
        { "viewTienlen", { 24, 36 }, 3, "VURO_tienLen" }, { "viewTienlenMB", { 112, 36 }, 12, "VURO_tienLenMB" },
        { "viewPhomMoi", { 200, 36 }, 13, "VURO_phom" }, { "viewPoker", { 288, 36 }, 4, "VURO_poker" },
        { "viewBaiCao", { 376, 36 }, 11, "VURO_baicao" }, { "viewXiZach", { 24, 130 }, 2, "VURO_xiZach" },
        { "viewCotuong", { 112, 130 }, 5, "VURO_coTuong" }, { "viewCovua", { 200, 130 }, 9, "VURO_coVua" },
        { "viewCaro", { 288, 130 }, 1, "VURO_caro" }, { "viewTetris", { 376, 130 }, 8, "VURO_tetris" },
        // Both Phỏm icons read "Phỏm".
        { "viewPhom", { 24, 224 }, 7, "VURO_phom" },
    };
    // Reading order: by row, then from the left.
    const auto before = [](platform::Point a, platform::Point b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
    auto betting = driver.outlet(*games, "viewCaCuoc");
    auto more = driver.outlet(*games, "viewOthers");
    ASSERT_TRUE(betting && more);
    EXPECT_TRUE(before(betting->frame().origin, more->frame().origin));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        auto icon = driver.outlet(*games, c.icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frame().origin, c.origin);
        auto caption = std::dynamic_pointer_cast<platform::Label>(icon->subviews().at(1));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), text(c.caption));
        EXPECT_TRUE(before(c.origin, betting->frame().origin));
        tapIcon(c.icon);
        EXPECT_EQ(games->mnuGame()->selectedGameId(), c.game);
        games->mnuGame()->slideOut();
        settle();
    }
}

// Back while the icons still fly in closes the list at once; the icons' landing
// then finds neither the list nor its icons gone from under it.
TEST_F(GameViewFlowTest, BackWhileTheIconsFlyInClosesTheListSafely)
{
    signIn();
    std::weak_ptr<GameView> closed;
    {
        auto list = ScreenRegistry::make<GameView>("GameView");
        ASSERT_NE(list, nullptr);
        closed = list;
        application->navigation()->pushViewController(list, false);
    }
    driver.runUntilIdle();
    driver.advance(0.01);
    ASSERT_EQ(driver.navigationStack().size(), 2U);
    ASSERT_TRUE(driver.tap(*application->delegate().btnBack()));
    driver.advance(platform::NavigationController::kTransitionDuration + 0.01);
    EXPECT_TRUE(closed.expired()) << "the list is gone before its icons land";
    driver.advance(2 * GameView::kEntranceDuration);
    EXPECT_EQ(driver.navigationStack().size(), 1U);
}

TEST_F(GameViewFlowTest, FirstPokerTapIsRememberedAndStopsTheNewBadge)
{
    openGames();
    EXPECT_FALSE(platform::UserDefaults::standardUserDefaults().boolForKey("clickedPoker"));
    tapIcon("viewPoker");
    EXPECT_EQ(games->mnuGame()->selectedGameId(), 4);
    EXPECT_TRUE(platform::UserDefaults::standardUserDefaults().boolForKey("clickedPoker"));

    games->viewWillAppear(false);
    games->viewDidAppear(false);
    driver.advance(1.0);
    EXPECT_FALSE(games->newImgs()->isAnimating());
}

// The poker icon, listed as new, keeps the caption it was made with: each
// appearance sets the other games' captions again, not its.
TEST_F(GameViewFlowTest, ThePokerCaptionIsNotSetAgainOnAppearing)
{
    openGames();
    const auto captionOf = [&](const char* icon) {
        auto view = driver.outlet(*games, icon);
        return view ? std::dynamic_pointer_cast<platform::Label>(view->subviews().at(1)) : nullptr;
    };
    auto poker = captionOf("viewPoker");
    auto tienLen = captionOf("viewTienlen");
    ASSERT_TRUE(poker && tienLen);
    EXPECT_EQ(poker->text(), text("VURO_poker"));
    poker->setText("Xì tố");
    tienLen->setText("Xì tố");
    games->viewWillAppear(false);
    EXPECT_EQ(poker->text(), "Xì tố");
    EXPECT_EQ(tienLen->text(), text("VURO_tienLen"));
}

// Every caption of the game menu follows the language, the betting icon's too,
// and both devices write the one edition text.
TEST_F(GameViewFlowTest, CaptionsFollowTheLanguageAndTheDevice)
{
    signIn();
    const struct {
        platform::Device::Idiom idiom;
        const char* language;
        const char* betting;
        const char* edition;
    } cases[] = {
        { platform::Device::Idiom::Phone, "vi", "Cá cược", "VURO_versionText" },
        { platform::Device::Idiom::Phone, "en", "Betting", "VURO_versionText" },
        { platform::Device::Idiom::Pad, "vi", "Cá cược", "VURO_versionText" },
        { platform::Device::Idiom::Pad, "en", "Betting", "VURO_versionText" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.idiom == platform::Device::Idiom::Pad ? " tablet" : " phone"));
        platform::Device::setIdiom(c.idiom);
        Resources::getInstance().setCurrentLanguage(c.language);
        Resources::getInstance().loadLanguage();
        games = ScreenRegistry::make<GameView>("GameView");
        push(games);
        auto betting = driver.outlet<platform::Label>(*games, "lblCaCuoc");
        ASSERT_NE(betting, nullptr);
        EXPECT_EQ(betting->text(), c.betting);
        EXPECT_EQ(driver.outlet<platform::Label>(*games, "lblEdition")->text(), text(c.edition));
        // The betting caption is the interface file's, as loaded: appearing
        // again under the other language leaves it.
        Resources::getInstance().setCurrentLanguage(std::string(c.language) == "vi" ? "en" : "vi");
        Resources::getInstance().loadLanguage();
        games->viewWillAppear(false);
        EXPECT_EQ(betting->text(), c.betting);
        application->navigation()->popViewController(false);
        settle();
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    Resources::getInstance().setCurrentLanguage("vi");
    Resources::getInstance().loadLanguage();
}

TEST_F(GameViewFlowTest, EntryByNumberJoinsOrRefuses)
{
    openGames();
    tapIcon("viewTienlen");
    tapMenu("btnIntoBoard");
    auto entry = games->intoBoard();
    ASSERT_NE(entry->rootView()->superview(), nullptr);
    EXPECT_EQ(entry->selectedGameId(), 3);
    auto room = driver.outlet<platform::TextField>(*entry, "txtRoom");
    auto board = driver.outlet<platform::TextField>(*entry, "txtBoard");
    auto pass = driver.outlet<platform::TextField>(*entry, "txtPass");
    auto ok = driver.outlet<platform::Button>(*entry, "btnOK");
    ASSERT_TRUE(room && board && pass && ok);

    struct Case {
        const char* room;
        const char* board;
        const char* refusal; // null: joins
    };
    const Case refused[] = {
        {"3", "", IntoBoard::kMissingInput},
        {"", "4", IntoBoard::kMissingInput},
        {"3", "125", IntoBoard::kBadNumber},
        {"3", "-1", IntoBoard::kBadNumber},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.room) + "/" + c.board);
        room->setText(c.room);
        board->setText(c.board);
        driver.tap(*ok);
        settle();
        auto* alert = driver.visibleAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), c.refusal);
        // A plain alert with no title and its one "OK", not one of the
        // client's dialogs with their heading.
        EXPECT_EQ(alert->className(), "AlertView");
        EXPECT_EQ(alert->title(), "");
        EXPECT_EQ(driver.alertButtonTitles(), std::vector<std::string> {"OK"});
        ASSERT_TRUE(driver.tapAlertButton("OK"));
        settle();
    }
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_JOIN_BOARD));

    room->setText("3");
    board->setText("124");
    driver.tap(*ok);
    settle();
    EXPECT_EQ(gameChoice(), 3);
    auto join = server.expectRequest(LobbyCommand::CS_JOIN_BOARD);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->readByte(), 3);
    EXPECT_EQ(join->readByte(), 124);
    EXPECT_EQ(join->readUTF().value_or("?"), "");
    EXPECT_FALSE(games->toRoomList());
    EXPECT_EQ(entry->rootView()->superview(), nullptr);

    // Any room number goes out as its low 8 bits, and a board text is read up to
    // its first non-digit ("abc" is board 0).
    struct Joined {
        const char* room;
        const char* board;
        uint8_t roomByte;
        int8_t boardByte;
    };
    const Joined joined[] = {
        {"300", "4", 44, 4}, {"128", "0", 128, 0}, {"-1", "7", 255, 7}, {"x1", "2", 0, 2}, {"5", "abc", 5, 0},
        {"6", "12abc", 6, 12},
    };
    for (const auto& c : joined) {
        SCOPED_TRACE(std::string(c.room) + "/" + c.board);
        tapIcon("viewTienlen");
        tapMenu("btnIntoBoard");
        room->setText(c.room);
        board->setText(c.board);
        driver.tap(*ok);
        settle();
        EXPECT_EQ(driver.visibleAlert(), nullptr);
        EXPECT_EQ(gameChoice(), 3);
        auto sent = server.expectRequest(LobbyCommand::CS_JOIN_BOARD);
        ASSERT_TRUE(sent);
        EXPECT_EQ(static_cast<uint8_t>(sent->readByte()), c.roomByte);
        EXPECT_EQ(sent->readByte(), c.boardByte);
    }
}

// No betting exists on the desktop: its icon says so instead of doing nothing,
// and asks nothing of the server.
TEST_F(GameViewFlowTest, TheBettingIconSaysBettingIsNotOnTheDesktop)
{
    openGames();
    settle(2.0);
    tapIcon("viewCaCuoc");
    auto* alert = driver.visibleAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), text("VURO_noBetting"));
    EXPECT_TRUE(server.nothingSentBeforeBarrier());
}

} // namespace
