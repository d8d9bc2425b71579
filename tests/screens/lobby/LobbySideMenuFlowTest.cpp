/*
 * Drives the side menu of the lobby's screens by taps and checks what comes out at the other end:
 * a request at the fake game server, a page fetched from the local web server, an alert, or a new
 * top screen. The test parameter pairs a screen name with a device; the device is set before the
 * application is built, and openScreen() then signs in and pushes the named screen. Entries are
 * tapped by caption or by action, after the menu has been opened and its slide has ended on the
 * manual clock.
 */
#include "LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/VuroViewController.h"
#include "app/ui/WindowTitle.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebView.h"
#include "screens/community/SendAdminView.h"
#include "screens/community/TellFriendView.h"
#include "screens/lobby/EventView.h"
#include "screens/lobby/GameView.h"
#include "screens/lobby/LoginView.h"
#include "screens/lobby/MainView.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;
// The screen whose side menu is walked, and the device.
using MenuCase = std::tuple<std::string, Idiom>;

// Chooses the device before the window and the screens are made.
class DeviceOfTheCase {
protected:
    // Bases are built in the order they are listed, so this runs before LobbyFlowTest creates the
    // Application. GetParam() is static in GoogleTest, which is why it can be read before the
    // WithParamInterface base exists.
    DeviceOfTheCase() { platform::Device::setIdiom(std::get<1>(::testing::WithParamInterface<MenuCase>::GetParam())); }
    // Runs after LobbyFlowTest's destructor, since bases are destroyed in reverse order. The idiom
    // is static state and would otherwise carry over from a tablet case into the next test.
    ~DeviceOfTheCase() { platform::Device::setIdiom(Idiom::Phone); }
};

// The main menu's and the game list's side menus, walked entry by entry with
// the whole client against the fake game server and a web server for the pages.
class LobbySideMenuFlowTest : public DeviceOfTheCase,
                              public LobbyFlowTest,
                              public ::testing::WithParamInterface<MenuCase> {
protected:
    // Passed as the limit to waits for requests and web pages, in place of those calls' own
    // default.
    static constexpr double kWait = 10.0;

    // Returns void, as do the other helpers here that use ASSERT_ macros, because GoogleTest
    // requires it.
    void openScreen()
    {
        signIn();
        // The parameter's first part is the registry name. The common base type is enough for the
        // menu, so one fixture serves each of the screens.
        screen = ScreenRegistry::make<VuroViewController>(std::get<0>(GetParam()));
        ASSERT_NE(screen, nullptr);
        push(screen);
        // The tiles or icons have reached their places.
        settle(2.0);
    }

    // The button belongs to the application's delegate and not to the screen. Its tag is the
    // menu's state: 0 for closed, 1 for open.
    platform::Button& menuButton() { return *application->delegate().btnMenu(); }

    void openMenu()
    {
        // The button toggles, so a tap on a menu already open would close it; callers must come
        // here with the menu closed.
        ASSERT_EQ(menuButton().tag(), 0) << "the menu starts closed";
        ASSERT_TRUE(driver.tap(menuButton()));
        settle();
        ASSERT_EQ(menuButton().tag(), 1);
    }

    // Callers check the result for null before they use it.
    std::shared_ptr<platform::Label> caption(const char* outlet) { return driver.outlet<platform::Label>(*screen, outlet); }

    // Opens the side menu and taps the entry under `outlet`'s caption.
    void tapEntry(const char* outlet)
    {
        openMenu();
        auto label = caption(outlet);
        ASSERT_NE(label, nullptr);
        // The tap goes to a point of the window, so the centre is worked out after openMenu() has
        // let the slide finish; measured earlier, it would lie where the label no longer is.
        driver.tapAt(testing_support::UiDriver::centreOf(*label));
        settle();
    }

    // The side menu's control that runs `action`.
    std::shared_ptr<platform::Control> entryWithAction(std::string_view action) const
    {
        // Walks the whole menu tree with an explicit stack, on a copy of the list of subviews, so
        // the menu itself is left as it is. Children are taken last first; of two controls with
        // the same action, the one reached first is returned.
        std::vector<std::shared_ptr<platform::View>> views(screen->viewMenu()->subviews());
        while (!views.empty()) {
            // Copied out before the pop, so the view is still held while its children are appended
            // below.
            auto view = views.back();
            views.pop_back();
            if (auto control = std::dynamic_pointer_cast<platform::Control>(view); control && control->hasAction(action))
                return control;
            views.insert(views.end(), view->subviews().begin(), view->subviews().end());
        }
        // Null means that no control in the menu has the action; callers assert on it.
        return nullptr;
    }

    // The way to entries that have no caption outlet, such as the terms button. It works with the
    // menu closed at the start, like tapEntry().
    void tapEntryWithAction(std::string_view action)
    {
        openMenu();
        auto entry = entryWithAction(action);
        ASSERT_NE(entry, nullptr) << action;
        driver.tapAt(testing_support::UiDriver::centreOf(*entry));
        settle();
    }

    void backToTheScreen()
    {
        // Pops whatever the entry pushed in one step and without a slide, which leaves the same
        // screen object on top for the next entry.
        application->navigation()->popToViewController(*screen, false);
        settle();
    }

    // A spot of the screen's background, clear of tiles, icons and the open menu.
    platform::Point backgroundSpot() const
    {
        // The spots are fixed coordinates for each layout. If tiles or icons are moved over one of
        // them, the tap would land on a control and not on the background.
        const bool pad = platform::Device::isPad();
        if (std::get<0>(GetParam()) == "MainView")
            return pad ? platform::Point {380, 400} : platform::Point {196, 150};
        return pad ? platform::Point {760, 640} : platform::Point {300, 280};
    }

    // The screen's own feedback popup, made once with the screen.
    std::shared_ptr<SendAdminView> feedbackPopup() const
    {
        std::shared_ptr<platform::ViewController> popup;
        if (auto menu = std::dynamic_pointer_cast<MainView>(screen))
            popup = menu->sendAdminView();
        else if (auto games = std::dynamic_pointer_cast<GameView>(screen))
            popup = games->sendAdminView();
        // For a screen that is neither of the two classes, popup is still empty and the cast of an
        // empty pointer gives null.
        return std::dynamic_pointer_cast<SendAdminView>(popup);
    }

    // The first byte of the request tells which text is wanted: 1 when the friend screen opens, 2
    // when the call for help falls back on the server.
    void expectInfoRequest(int8_t key)
    {
        auto request = server.expectRequest(LobbyCommand::CS_GET_INFO, kWait);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->readByte(), key);
    }

    // Must stay above `configuration`: members are initialised in declaration order, and the
    // override's links are built from this server's address.
    testing_support::HttpTestServer http;
    testing_support::ConfigurationOverride configuration {
        nlohmann::json {{"LinkTerm", http.url("/term")}, {"LinkGuide", http.url("/guide")}, {"Hotline", "19001234"}}};
    // Empty until openScreen() has run.
    std::shared_ptr<VuroViewController> screen;
};

TEST_P(LobbySideMenuFlowTest, EveryEntryIsCaptionedInTheLanguageOfTheClient)
{
    openScreen();
    const std::pair<const char*, const char*> captions[] = {{"lblGopY", "VURO_Comment"},
        {"lblGoiTroGiup", "VURO_callHelp"}, {"lblTangBanBe", "VURO_tellFriend"}, {"lblHuongDan", "VURO_guide"},
        {"lblDangXuat", "VURO_logout"}};
    for (const auto& [outlet, key] : captions) {
        auto label = caption(outlet);
        ASSERT_NE(label, nullptr) << outlet;
        // textOrEmpty() yields an empty string for a key without text, and an empty label would
        // match that, so the key is checked before the two are compared.
        EXPECT_FALSE(text(key).empty()) << key;
        EXPECT_EQ(label->text(), text(key)) << outlet;
        EXPECT_TRUE(label->isDescendantOf(*screen->viewMenu())) << outlet << " sits in the side menu";
    }
}

// Every side menu that holds the terms entry: the main menu's, the game list's
// and the two shop screens'.
class SideMenuTermsEntryTest : public LobbySideMenuFlowTest {};

// The terms entry is a plain button: no caption names it, its picture does.
TEST_P(SideMenuTermsEntryTest, TheTermsEntryCarriesNoCaption)
{
    openScreen();
    // Here a null outlet is the expected result: the entry has to be found by its action instead.
    EXPECT_EQ(screen->outletNamed("lblQuyDinh"), nullptr);
    auto terms = entryWithAction("clickQuyDinh");
    ASSERT_NE(terms, nullptr);
    auto button = std::dynamic_pointer_cast<platform::Button>(terms);
    ASSERT_NE(button, nullptr);
    // A title that was never set and one set to an empty string count alike.
    EXPECT_EQ(button->currentTitle().value_or(""), "");
    // The menu is still closed at this point. Entry and labels are off to the side together, so
    // whether one covers the other can be judged without opening it.
    const platform::Point centre = testing_support::UiDriver::centreOf(*terms);
    std::vector<std::shared_ptr<platform::View>> views(screen->viewMenu()->subviews());
    while (!views.empty()) {
        auto view = views.back();
        views.pop_back();
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && !label->isHidden()) {
            const platform::Rect place = label->convertRectTo(label->bounds(), nullptr);
            // Fails when a visible label covers the entry's centre and also has text; an empty
            // label lying there is accepted.
            EXPECT_FALSE(place.contains(centre) && !label->text().empty()) << "\"" << label->text() << "\" over the entry";
        }
        views.insert(views.end(), view->subviews().begin(), view->subviews().end());
    }

    auto picture = button->currentImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name(), "icon-terms.png");
    EXPECT_FALSE(picture->isMissing());
    // Drawn at its own size inside the plate's rim, and at the device's size: the
    // phone's copy would be a speck on the tablet's plate.
    const platform::Size plate = button->bounds().size;
    // The two bounds leave a band that follows the plate: for a plate 40 high, for example, the
    // picture may be 20 to 34 high.
    EXPECT_LE(picture->size().height, plate.height - 6);
    EXPECT_GE(picture->size().height, plate.height / 2);
}

// An answer that is not a success is shown as the server wrote it but not
// kept: the next opening asks again.
TEST_P(LobbySideMenuFlowTest, AnErrorAnswerIsShownButNotKept)
{
    // Set before the tap, because the page is fetched when the entry opens it.
    http.respond("/term", 503, "<p>Bảo trì</p>");
    openScreen();
    tapEntryWithAction("clickQuyDinh");
    auto* page = dynamic_cast<EventView*>(driver.topScreen());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->webView()->html() == "<p>Bảo trì</p>"; }, kWait));
    EXPECT_FALSE(page->webView()->isHidden());
    // Read after the page has shown the answer, so the answer has already been handled by the time
    // the store is checked.
    EXPECT_FALSE(platform::UserDefaults::standardUserDefaults().stringForKey("termofuser"));
    backToTheScreen();

    http.respond("/term", 200, "<p>Điều khoản</p>");
    tapEntryWithAction("clickQuyDinh");
    // Looked up again because the earlier raw pointer belonged to the screen that was popped in
    // between.
    page = dynamic_cast<EventView*>(driver.topScreen());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->webView()->html() == "<p>Điều khoản</p>"; }, kWait));
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("termofuser"), "<p>Điều khoản</p>");
    // One request for each opening: the 503 was not repeated by itself, and the second page came
    // from the server and not from the store.
    EXPECT_EQ(http.requests().size(), 2u);
}

TEST_P(LobbySideMenuFlowTest, ATapOnTheBackgroundClosesTheOpenMenuOnly)
{
    openScreen();
    const auto stack = driver.navigationStack().size();
    // A tap with the menu closed comes first, to show that the background does not act as a
    // toggle.
    driver.tapAt(backgroundSpot());
    settle();
    EXPECT_EQ(menuButton().tag(), 0) << "a closed menu stays closed";

    openMenu();
    driver.tapAt(backgroundSpot());
    settle();
    EXPECT_EQ(menuButton().tag(), 0);
    // Closed means that the menu's left edge is at or beyond the right edge of the view: on a view
    // 480 wide, its x must be 480 or more.
    EXPECT_GE(screen->viewMenu()->frame().origin.x, screen->view().bounds().size.width) << "slid out of sight";
    EXPECT_EQ(driver.navigationStack().size(), stack) << "nothing else was opened";
}

TEST_P(LobbySideMenuFlowTest, FeedbackIsSentToTheServiceAccount)
{
    openScreen();
    tapEntry("lblGopY");
    auto feedback = feedbackPopup();
    ASSERT_NE(feedback, nullptr);
    // The popup is a subview of the screen and is not pushed, so its place is checked by its
    // parent and not by the navigation stack.
    EXPECT_EQ(feedback->rootView()->superview(), &screen->view()) << "the feedback popup is over the screen";
    EXPECT_EQ(driver.outlet<platform::Label>(*feedback, "lblTitle")->text(), text("VURO_Comment"));

    driver.typeInto(*feedback->txtContent(), "Thêm bàn cờ tướng");
    driver.pressReturn();
    settle();
    auto chat = server.expectRequest(LobbyCommand::CS_CHAT_TO, kWait);
    ASSERT_TRUE(chat);
    // Each read takes the next field, so the reads follow the order on the wire: first the
    // receiver, 5, then the text.
    EXPECT_EQ(chat->readInt(), 5);
    EXPECT_EQ(chat->readUTF(), "Thêm bàn cờ tướng");
    // The test sends no reply to the chat request, so the thanks appear without waiting for the
    // server.
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_thankComment"));
}

TEST_P(LobbySideMenuFlowTest, TellAFriendOpensItsScreenWhichAsksForTheInvitationText)
{
    openScreen();
    tapEntry("lblTangBanBe");
    EXPECT_NE(dynamic_cast<TellFriendView*>(driver.topScreen()), nullptr);
    expectInfoRequest(1);
}

// The menu is out of sight once it has slid away, and on the screen once it has come in.
bool menuIsOpen(VuroViewController& screen)
{
    const auto& menu = *screen.viewMenu();
    // Judged by the frame alone, independently of the button's tag, so that the two can be
    // compared. On a view 480 wide, a right edge at 480 counts as open and one at 481 does not, so
    // a menu still sliding in is not open.
    return !menu.isHidden() && menu.frame().maxX() <= screen.view().bounds().size.width;
}

TEST_P(LobbySideMenuFlowTest, TheMenuOpensAndClosesAgainAfterEachEntry)
{
    http.respond("/guide", 200, "<p>Cách chơi</p>");
    openScreen();
    // Back on the screen after an entry, the button closes a menu left open,
    // then opens and closes it again.
    const auto opensAndClosesAgain = [&](const char* after) {
        // Being back on the same screen object is the precondition for the menu checks that
        // follow.
        ASSERT_EQ(driver.topScreen(), screen.get()) << after;
        EXPECT_EQ(menuButton().tag(), menuIsOpen(*screen) ? 1 : 0) << after << ": the button tells how the menu is";
        // An entry may leave the menu open or closed; both are brought to closed here, so the two
        // taps below begin from a known state.
        if (menuIsOpen(*screen)) {
            ASSERT_TRUE(driver.tap(menuButton()));
            settle();
        }
        EXPECT_FALSE(menuIsOpen(*screen)) << after;
        ASSERT_TRUE(driver.tap(menuButton()));
        settle();
        EXPECT_TRUE(menuIsOpen(*screen)) << after << ": the menu opens";
        ASSERT_TRUE(driver.tap(menuButton()));
        settle();
        EXPECT_FALSE(menuIsOpen(*screen)) << after << ": the menu closes";
    };
    // A player taps the menu button as soon as the screen is back, while it
    // still slides in.
    const auto backAndOpenAtOnce = [&](const char* after) {
        ASSERT_TRUE(driver.tap(*application->delegate().btnBack()));
        // Far less than settle() would add, which keeps the screen's slide running when the menu
        // button is tapped.
        driver.advance(0.2);
        ASSERT_EQ(driver.topScreen(), screen.get()) << after;
        ASSERT_TRUE(driver.tap(menuButton()));
        settle();
        EXPECT_TRUE(menuIsOpen(*screen)) << after << ": the menu opens on the screen come back";
        EXPECT_EQ(menuButton().tag(), 1) << after;
        ASSERT_TRUE(driver.tap(menuButton()));
        settle();
        EXPECT_FALSE(menuIsOpen(*screen)) << after << ": the menu closes";
        // The quick tap is followed by the ordinary round, so a state upset by the early tap would
        // show there.
        opensAndClosesAgain(after);
    };
    const auto dismissAlert = [&] {
        ASSERT_NE(driver.visibleAlert(), nullptr);
        ASSERT_FALSE(driver.alertButtonTitles().empty());
        // Taps the first button whatever its title, which lets one helper close both the hotline's
        // alert and the thanks for feedback.
        ASSERT_TRUE(driver.tapAlertButton(driver.alertButtonTitles().front()));
        settle();
    };

    tapEntry("lblHuongDan");
    ASSERT_NE(dynamic_cast<EventView*>(driver.topScreen()), nullptr);
    // Leaves by the bar's own back button and not by backToTheScreen(), so the menu is tested
    // after the way back that a player takes.
    ASSERT_TRUE(driver.tap(*application->delegate().btnBack()));
    settle();
    opensAndClosesAgain("the guide");

    tapEntry("lblGoiTroGiup");
    expectInfoRequest(2);
    // The answer repeats the key 2 of the request and then gives the number; the alert is awaited
    // because the reply arrives from the server's thread.
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_GET_INFO).byte(2).utf("19001234").received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }, kWait));
    dismissAlert();
    opensAndClosesAgain("the hotline");

    tapEntry("lblTangBanBe");
    ASSERT_NE(dynamic_cast<TellFriendView*>(driver.topScreen()), nullptr);
    backAndOpenAtOnce("telling a friend");

    tapEntry("lblGopY");
    auto feedback = feedbackPopup();
    ASSERT_NE(feedback, nullptr);
    driver.typeInto(*feedback->txtContent(), "Hay lam");
    driver.pressReturn();
    settle();
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CHAT_TO, kWait));
    dismissAlert();
    opensAndClosesAgain("the feedback");
}

TEST_P(LobbySideMenuFlowTest, CallForHelpGoesToTheHotline)
{
    openScreen();
    tapEntry("lblGoiTroGiup");
    // No phone here: the call falls back on asking the server for its number.
    expectInfoRequest(2);
    // The call for help pushes no page of its own.
    EXPECT_EQ(driver.topScreen(), screen.get());
}

TEST_P(LobbySideMenuFlowTest, TheGuideAndTheTermsOpenTheirPages)
{
    http.respond("/guide", 200, "<p>Cách chơi</p>");
    http.respond("/term", 200, "<p>Điều khoản sử dụng</p>");
    openScreen();
    // Each row holds the entry's action, the key of the title, the path asked for and the page's
    // body.
    const std::tuple<const char*, const char*, const char*, const char*> pages[] = {
        {"clickHuongDan", "VURO_guide", "/guide", "<p>Cách chơi</p>"},
        {"clickQuyDinh", "VURO_term", "/term", "<p>Điều khoản sử dụng</p>"}};
    for (const auto& [action, key, path, html] : pages) {
        tapEntryWithAction(action);
        auto* page = dynamic_cast<EventView*>(driver.topScreen());
        ASSERT_NE(page, nullptr) << action;
        EXPECT_EQ(WindowTitle::text(), WindowTitle::uppercaseTextOfKey(key));
        // `html` is captured by an initialiser because C++17 does not let a lambda capture a
        // structured binding directly.
        ASSERT_TRUE(waitUntil([&, html = html] { return page->webView()->html() == html; }, kWait)) << path;
        EXPECT_EQ(http.requests().back(), path);
        // The page is written in 14-pt type on the phone, twice that on the
        // tablet's twice as wide sheet.
        EXPECT_EQ(page->webView()->font(), platform::Font::systemFont(platform::Device::isPad() ? 28 : 14));
        backToTheScreen();
    }
}

TEST_P(LobbySideMenuFlowTest, SigningOutReturnsToTheSignInScreen)
{
    openScreen();
    tapEntry("lblDangXuat");
    // Signing out has two results, and each is waited for: the connection ends at the server, and
    // the stack shrinks to its single root screen.
    ASSERT_TRUE(server.waitForClientToClose(kWait));
    ASSERT_TRUE(waitUntil([&] { return driver.navigationStack().size() == 1; }, kWait));
    EXPECT_NE(dynamic_cast<LoginView*>(driver.topScreen()), nullptr);
}

std::string caseName(const ::testing::TestParamInfo<MenuCase>& info)
{
    // GoogleTest accepts letters, digits and underscores in a case name, so the device is spelled
    // out: {"GameView", Pad} becomes "GameViewOnTheTablet".
    return std::get<0>(info.param) + (std::get<1>(info.param) == Idiom::Pad ? "OnTheTablet" : "OnThePhone");
}

// Two screens on two devices make four runs of each test. The shop screens are left out because
// feedbackPopup() knows just these two classes.
INSTANTIATE_TEST_SUITE_P(MainMenuAndGameList, LobbySideMenuFlowTest,
    ::testing::Combine(::testing::Values("MainView", "GameView"), ::testing::Values(Idiom::Phone, Idiom::Pad)), caseName);

// Four screens on two devices make eight runs. The derived fixture does not inherit the base's
// TEST_P cases, so the shop screens get the terms test alone.
INSTANTIATE_TEST_SUITE_P(EverySideMenu, SideMenuTermsEntryTest,
    ::testing::Combine(::testing::Values("MainView", "GameView", "ShopView", "AvatarShopView"),
        ::testing::Values(Idiom::Phone, Idiom::Pad)),
    caseName);

} // namespace
