/*
 * Checks the main menu's tiles: their timed entrance, their resting places on both devices, the
 * picture of the games button in each language, and what a tap on a tile leads to. Most of the
 * tests start with openMain() and then move the manual clock by hand, since positions and alpha
 * depend on how far the entrance has run. The language test uses a screen that is never pushed,
 * and the title test pushes a new screen for each server name.
 */
#include "LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/Resources.h"
#include "app/ui/WindowTitle.h"
#include "platform/foundation/UrlOpener.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "screens/lobby/GameView.h"
#include "screens/lobby/MainView.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class MainViewFlowTest : public LobbyFlowTest {
protected:
    // Does not use push(), which would move the clock on by a second and take the entrance past
    // the moments the tests look at.
    void openMain()
    {
        signIn();
        main = ScreenRegistry::make<MainView>("MainView");
        ASSERT_NE(main, nullptr);
        application->navigation()->pushViewController(main, false);
        driver.runUntilIdle();
    }

    std::shared_ptr<platform::View> tile(const char* name) { return driver.outlet(*main, name); }

    std::shared_ptr<MainView> main;
};

TEST_F(MainViewFlowTest, TilesDropInPairsAndTheGamesTileShowsAtOnce)
{
    openMain();
    driver.advance(0.01);
    EXPECT_EQ(tile("vieGames")->alpha(), 1);

    // After 1.1 s the first pair has landed; the last pair, 0.6 s later, has not.
    driver.advance(1.1);
    // The clock stands at 0.01 + 1.1 = 1.11 s here.
    EXPECT_EQ(tile("vieProfile")->center(), (platform::Point {60, 63}));
    EXPECT_EQ(tile("vieFriends")->alpha(), 1);
    EXPECT_NE(tile("vieEvent")->alpha(), 1);
    // Brings the clock to 2.11 s, past the landing of the last pair.
    driver.advance(1.0);
    EXPECT_EQ(tile("vieEvent")->center(), (platform::Point {150, 278}));
    EXPECT_EQ(tile("vieShopping")->alpha(), 1);

    // Coming back runs the entrance again from above the screen.
    main->viewWillAppear(false);
    // Read without moving the clock: viewWillAppear() itself puts the tile back at its start.
    EXPECT_EQ(tile("vieEvent")->center().y, -100);
    EXPECT_EQ(tile("vieEvent")->alpha(), 0.5);
}

// Each tile lands at its own place for the device: on the phone in two columns
// 90 apart, on the tablet 150 apart, rows 120 apart.
TEST_F(MainViewFlowTest, EveryTileRestsAtItsPlaceOnEachDevice)
{
    struct Place {
        const char* tile;
        platform::Point phone, tablet;
    };
    const Place places[] = {
        {"vieProfile", {60, 63}, {100, 100}},
        {"vieFriends", {150, 63}, {250, 100}},
        {"vieMoney", {60, 134}, {100, 220}},
        {"vieRange", {150, 134}, {250, 220}},
        {"vieMail", {60, 206}, {100, 340}},
        {"vieConfig", {150, 206}, {250, 340}},
        {"vieShopping", {60, 278}, {100, 460}},
        {"vieEvent", {150, 278}, {250, 460}},
    };
    openMain();
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        // The device changes while the screen already exists, so the places have to be chosen anew
        // at each appearance and not once at creation.
        platform::Device::setIdiom(idiom);
        // Called by hand in the order of a real appearance: the first puts the tiles at their
        // start, the second lets them drop.
        main->viewWillAppear(false);
        main->viewDidAppear(false);
        driver.advance(2.0);
        for (const auto& place : places) {
            const auto expected = idiom == platform::Device::Idiom::Pad ? place.tablet : place.phone;
            EXPECT_EQ(tile(place.tile)->center(), expected) << place.tile;
            EXPECT_EQ(tile(place.tile)->alpha(), 1) << place.tile;
        }
    }
    // The idiom is static and would otherwise stay on the tablet for later tests.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

TEST_F(MainViewFlowTest, GamesButtonPictureFollowsTheLanguage)
{
    for (const auto& [language, picture] : {std::pair {"vi", "icon-trochoi.png"}, std::pair {"en", "icon-games.png"}}) {
        Resources::getInstance().setCurrentLanguage(language);
        Resources::getInstance().loadLanguage();
        // Made anew after the language is loaded, so each picture is that of a screen created in
        // its own language.
        main = ScreenRegistry::make<MainView>("MainView");
        // Loads the view before viewWillAppear() is called, as the navigation would; no sign-in is
        // needed for this.
        main->view();
        main->viewWillAppear(false);
        auto button = driver.outlet<platform::Button>(*main, "btnPlayGames");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->backgroundImageForState(platform::ControlStates::Normal), nullptr);
        EXPECT_EQ(button->backgroundImageForState(platform::ControlStates::Normal)->name(), picture);
    }
}

TEST_F(MainViewFlowTest, TilesOpenTheGamesAndAskForTheFriends)
{
    openMain();
    driver.advance(2.0);
    auto friends = tile("vieFriends");
    // The tile is a container, and the tap goes to its first subview.
    driver.tap(*friends->subviews().front());
    settle();
    auto request = server.expectRequest(LobbyCommand::CS_FRIEND);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readByte(), 5);

    application->navigation()->popToViewController(*main, false);
    // Coming back runs the entrance again, so the tiles need time to land before the next tap.
    settle(2.0);
    driver.tap(*tile("vieGames")->subviews().front());
    settle();
    EXPECT_NE(dynamic_cast<GameView*>(driver.topScreen()), nullptr);
}

// The event tile hands "LinkEvent" to the browser and raises nothing of its
// own, whether a browser starts or not.
TEST_F(MainViewFlowTest, TheEventTileOnlyOpensTheBrowser)
{
    openMain();
    driver.advance(2.0);
    const std::string link = Resources::getInstance().vuroConfig().value("LinkEvent", std::string());
    // With an empty link the comparison below would prove nothing about the configuration.
    ASSERT_FALSE(link.empty());
    for (const bool browserStarts : {true, false}) {
        SCOPED_TRACE(browserStarts ? "a browser" : "no browser");
        std::vector<std::string> opened;
        // Stands in for starting a real browser: it notes the last argument, the link, and reports
        // success or failure as the round demands.
        platform::UrlOpener::shared().setLauncherForTesting([&](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return browserStarts;
        });
        driver.tap(*tile("vieEvent")->subviews().front());
        settle();
        // Comparing whole lists also catches a link opened twice.
        EXPECT_EQ(opened, std::vector<std::string> {link});
        EXPECT_EQ(driver.visibleAlert(), nullptr);
    }
    // The test's launcher refers to locals of the loop that no longer exist, so the real one must
    // be put back before anything else opens a link.
    platform::UrlOpener::shared().setLauncherForTesting(&platform::UrlOpener::launchDetached);
}

// The bar shows "ServerName" in upper case, and nothing when no server was
// named; the screen writes the user's name nowhere.
TEST_F(MainViewFlowTest, TheTitleIsTheChosenServersNameAlone)
{
    signIn();
    const std::pair<const char*, const char*> cases[] = {{"Miền Nam", "MIỀN NAM"}, {"", ""}};
    // Inside the loop `server` is the case's name and hides the fixture's fake server, which is
    // why signIn() comes before it.
    for (const auto& [server, title] : cases) {
        SCOPED_TRACE(server);
        platform::UserDefaults::standardUserDefaults().setString(server, "ServerName");
        main = ScreenRegistry::make<MainView>("MainView");
        push(main);
        EXPECT_EQ(WindowTitle::text(), title);
        EXPECT_EQ(main->outletNamed("lblUserName"), nullptr);
        // Takes the screen off again, so the next name is shown by a new screen on the same stack.
        application->navigation()->popViewController(false);
        settle();
    }
}

} // namespace
