/*
 * Drives the application shell as a user would and checks what it shows around each screen: the
 * top bar, its buttons, the background and the badge of unseen mail. The usual path is launch(),
 * then push() or pop() to change the screen, then advance() to let animations run, after which the
 * delegate's views are read. Settings, mail and sound belong to UIController and UserDefaults and
 * are reached through static calls, so a test prepares them before the step that reads them.
 */
#include "ShellTest.h"

#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/NamedException.h"
#include "platform/ui/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

using platform::Point;
using platform::Rect;

namespace {

class AppDelegateTest : public ShellTest {
protected:
    // Reads the position shown at this moment, so during a slide it lies between the start and the
    // end.
    Point barCentre() const { return delegate->viewTopBar()->presentation().center; }
    std::string background() const { return pictureOf(*delegate->imgBG()); }
    // The badges of unseen mail among the screen's own views.
    static int badgesOn(platform::ViewController& screen)
    {
        // Counts badges among the views themselves, so it also finds one that the delegate no
        // longer refers to.
        int badges = 0;
        for (const auto& button : screen.view().subviewsOfKind<platform::Button>()) {
            auto picture = button->backgroundImageForState(platform::ControlStates::Normal);
            badges += picture && picture->name() == "new_mail.png" ? 1 : 0;
        }
        return badges;
    }
    std::string badgeTitle() const
    {
        // No badge and a badge without a title both give an empty text, so tests that need to tell
        // them apart check btnAlertMessage as well.
        auto badge = delegate->btnAlertMessage();
        return badge ? badge->currentTitle().value_or("") : "";
    }
};

TEST_F(AppDelegateTest, LaunchStartsTheServicesInOrderAndStoresTheSettingsNotYetStored)
{
    // The state before launch is the opposite of what is expected after it, so each check proves
    // that launch made the change.
    platform::DeviceInfo::currentDevice().setApplicationIconBadgeNumber(5);
    VuroOnlineAppDelegate::setSwitchOnSMS(false);
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // Only this setting is stored in advance. It shows that a stored false is told apart from a
    // setting that was never stored, which becomes true.
    settings.setBool(false, "savedSound");

    launch();

    EXPECT_EQ(launchSteps, (std::vector<std::string>{"provider 1", "payment observer", "start game"}));
    EXPECT_EQ(platform::DeviceInfo::currentDevice().applicationIconBadgeNumber(), 0);
    EXPECT_TRUE(VuroOnlineAppDelegate::switchOnSMS());
    EXPECT_EQ(navigation->delegate(), delegate.get());
    EXPECT_EQ(driver->window().rootViewController(), navigation);
    EXPECT_EQ(platform::Window::keyWindow(), &driver->window());
    EXPECT_EQ(delegate->controller(), &UIController::getInstance());

    EXPECT_TRUE(settings.boolForKey("savedRung"));
    EXPECT_TRUE(settings.boolForKey("savedInviting"));
    EXPECT_FALSE(settings.boolForKey("savedSound")) << "a stored value is kept";
    EXPECT_TRUE(UIController::rung());
    EXPECT_TRUE(UIController::inviting());
    EXPECT_FALSE(UIController::sound());
}

TEST_F(AppDelegateTest, TheProviderCodeIsTheLowByteAsASignedNumber)
{
    // Only the low eight bits count, read as signed: 300 - 256 = 44 and 200 - 256 = -56. Digits in
    // a string are converted first, while text without a number and a missing key both give 0.
    const std::vector<std::pair<nlohmann::json, int>> cases = {
        {{{"Provider", 1}}, 1}, {{{"Provider", 300}}, 44}, {{{"Provider", 200}}, -56}, {{{"Provider", "300"}}, 44},
        {{{"Provider", "none"}}, 0}, {nlohmann::json::object(), 0}};
    for (const auto& [info, code] : cases)
        EXPECT_EQ(VuroOnlineAppDelegate::providerCode(info), code) << info.dump();
}

TEST_F(AppDelegateTest, TheSignInScreenIsShownWithTheBarAndMenuButtonButNoBackButton)
{
    launch();
    const auto& bar = delegate->viewTopBar();
    EXPECT_EQ(bar->frame(), (Rect{0, 0, 480, 30}));
    EXPECT_EQ(bar->superview(), &navigation->view());
    EXPECT_EQ(delegate->lblWindowTitle()->frame(), (Rect{0, 0, 480, 30}));
    EXPECT_EQ(delegate->lblWindowTitle()->font(), platform::Font::boldSystemFont(16));
    EXPECT_EQ(delegate->lblWindowTitle()->textAlignment(), platform::TextAlignment::Center);
    EXPECT_TRUE(delegate->lblServerInfo()->isHidden());
    EXPECT_EQ(delegate->btnBack()->frame(), (Rect{0, 0, 40, 30}));
    // The button ends at the right edge: 440 + 40 = 480, the width of the bar.
    EXPECT_EQ(delegate->btnMenu()->frame(), (Rect{440, 0, 40, 30}));
    EXPECT_EQ(delegate->btnMenu()->superview(), &navigation->view());

    EXPECT_TRUE(delegate->btnBack()->isHidden());
    EXPECT_FALSE(delegate->btnMenu()->isHidden());
    EXPECT_EQ(background(), "bgmain.png");
    // The bar, the back and menu buttons stay over the screens.
    const auto& layers = navigation->view().subviews();
    // Later subviews lie above earlier ones, so the menu button is on top and the container of the
    // screens at the bottom.
    EXPECT_EQ(layers.back(), delegate->btnMenu());
    EXPECT_EQ(layers.front().get(), &navigation->screenContainer());
    EXPECT_TRUE(navigation->topViewController()->view().isDescendantOf(navigation->screenContainer()));
}

TEST_F(AppDelegateTest, EachKindOfScreenGetsItsBarBackgroundAndButtons)
{
    struct Case {
        ScreenKind kind;
        bool barShown;
        const char* background;
        bool backHidden;
        bool menuHidden;
    };
    // Game tables hide the bar and both buttons, while the other screens keep the bar and the back
    // button and differ only in the menu button. Only Caro and the two chess games replace the
    // background.
    const std::vector<Case> cases = {
        {ScreenKind::Main, true, "bgmain.png", false, false},
        {ScreenKind::Server, true, "bgmain.png", false, true},
        {ScreenKind::Config, true, "bgmain.png", false, true},
        {ScreenKind::Event, true, "bgmain.png", false, true},
        {ScreenKind::Avatar, true, "bgmain.png", false, true},
        {ScreenKind::Ranking, true, "bgmain.png", false, true},
        {ScreenKind::SubRanking, true, "bgmain.png", false, true},
        {ScreenKind::InviteFriend, true, "bgmain.png", false, true},
        {ScreenKind::Message, true, "bgmain.png", false, false},
        {ScreenKind::FriendList, true, "bgmain.png", false, false},
        {ScreenKind::Register, true, "bgmain.png", false, false},
        {ScreenKind::Lotto, true, "bgmain.png", false, false},
        {ScreenKind::Money, true, "bgmain.png", false, false},
        {ScreenKind::TienLen, false, "bgmain.png", true, true},
        {ScreenKind::TienLenMB, false, "bgmain.png", true, true},
        {ScreenKind::XiZach, false, "bgmain.png", true, true},
        {ScreenKind::BaiCao, false, "bgmain.png", true, true},
        {ScreenKind::PhomNew, false, "bgmain.png", true, true},
        {ScreenKind::Poker, false, "bgmain.png", true, true},
        {ScreenKind::Caro, false, "caro-bg.png", true, true},
        {ScreenKind::CoTuong, false, "bg_chess.png", true, true},
        {ScreenKind::CoVua, false, "bg_chess.png", true, true},
        {ScreenKind::Tetris, false, "bgmain.png", true, true},
    };
    launch();
    for (const auto& c : cases) {
        push(c.kind);
        // A full second lets the bar finish its slide; read earlier, its centre could still be on
        // the way.
        advance(1.0);
        // The bar is 30 high, so a centre at 15 puts it against the top edge, and one at -20 puts
        // its lower edge at -5, out of sight.
        EXPECT_EQ(barCentre(), (Point{240, c.barShown ? 15.0 : -20.0})) << static_cast<int>(c.kind);
        EXPECT_EQ(background(), c.background) << static_cast<int>(c.kind);
        EXPECT_EQ(delegate->btnBack()->isHidden(), c.backHidden) << static_cast<int>(c.kind);
        EXPECT_EQ(delegate->btnMenu()->isHidden(), c.menuHidden) << static_cast<int>(c.kind);
        // Going back to the sign-in screen after each case keeps the look of one screen from
        // hiding a missing change in the next.
        pop();
        advance(1.0);
        EXPECT_EQ(barCentre(), (Point{240, 15})) << "back on the sign-in screen";
        EXPECT_EQ(background(), "bgmain.png");
    }
}

TEST_F(AppDelegateTest, TheBarSlidesBackInOverOneSecondWhenATableIsLeft)
{
    launch();
    push(ScreenKind::TienLen);
    // No time has passed since the push, so the bar must leave at once; only its return is
    // animated.
    EXPECT_EQ(barCentre(), (Point{240, -20}));
    push(ScreenKind::Main);
    advance(0.5);
    const double halfway = barCentre().y;
    // The bounds are loose on purpose of the check: the bar must be moving at half time, whatever
    // the curve of its motion.
    EXPECT_GT(halfway, -20);
    EXPECT_LT(halfway, 15);
    advance(0.5);
    EXPECT_EQ(barCentre(), (Point{240, 15}));
}

TEST_F(AppDelegateTest, ATableStopsTheMusicOnlyWhileSoundIsOn)
{
    launch();
    // The music file itself ships with the sounds; any file will do for the
    // recording backend.
    testing_support::TemporaryDirectory sounds;
    std::filesystem::create_directories(sounds / "sounds");
    std::ofstream(sounds / "sounds" / "Bonus_Vuro.m4a") << "music";
    // The value is copied before setenv changes the variable. The variable points to the temporary
    // directory only while the backend is being set, then gets its former text back.
    const std::string resources = std::getenv("VURO_RESOURCES") ? std::getenv("VURO_RESOURCES") : "";
    ::setenv("VURO_RESOURCES", sounds.path().c_str(), 1);
    UIController::setSoundBackend(sound);
    ::setenv("VURO_RESOURCES", resources.c_str(), 1);
    UIController::playMusicBackground();
    // Without music playing, the count of zero stops below would prove nothing.
    ASSERT_TRUE(UIController::isMusicPlaying());

    auto stops = [this] {
        const auto events = sound->events();
        return std::count(events.begin(), events.end(), "music stop");
    };
    // Drops the events recorded while the music was started, so that only stops caused by screen
    // changes are counted.
    sound->clear();
    push(ScreenKind::Main);
    EXPECT_EQ(stops(), 0);
    push(ScreenKind::TienLen);
    EXPECT_EQ(stops(), 1);

    // The count must stay at 1 from here on, though another table is opened.
    UIController::setSound(false);
    pop();
    push(ScreenKind::XiZach);
    EXPECT_EQ(stops(), 1) << "nothing is stopped with sound off";
}

TEST_F(AppDelegateTest, TheMenuButtonReachesOnlyTheScreenOnTop)
{
    launch();
    // One screen ends up below the top and one is popped before the tap, so a button still tied to
    // either of them would show in their call counts.
    auto first = pushPlain();
    auto second = pushPlain();
    pop();
    auto third = pushPlain();

    driver->tap(*delegate->btnMenu());
    EXPECT_EQ(first->menuCalls, 0);
    EXPECT_EQ(second->menuCalls, 0);
    EXPECT_EQ(third->menuCalls, 1);
    EXPECT_EQ(delegate->btnMenu()->tag(), 1) << "the side menu is open";
}

TEST_F(AppDelegateTest, TheBackButtonPopsTheTopScreen)
{
    launch();
    push(ScreenKind::Main);
    ASSERT_FALSE(delegate->btnBack()->isHidden());
    driver->tap(*delegate->btnBack());
    advance(1.0);
    // Only the sign-in screen is left at the root.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(AppDelegateTest, TheBadgeCountsUnseenEntriesAndIsLeftOutOnTheMailboxSignInAndServerScreens)
{
    launch();
    // Four entries, one of them already seen, give a count of 3. The count takes in unseen entries
    // of different types.
    UIController::setListMessage({mail(0), mail(2), mail(4), mail(3, true)});
    auto menu = push(ScreenKind::Ranking);
    ASSERT_TRUE(delegate->btnAlertMessage());
    EXPECT_EQ(badgeTitle(), "3");
    EXPECT_EQ(delegate->btnAlertMessage()->frame(), (Rect{435, 30, 44, 36}));
    EXPECT_EQ(delegate->btnAlertMessage()->superview(), &menu->view());
    // Being the last subview keeps the badge above the screen's other content.
    EXPECT_EQ(menu->view().subviews().back(), delegate->btnAlertMessage());

    push(ScreenKind::Message);
    EXPECT_FALSE(delegate->btnAlertMessage());
    EXPECT_EQ(badgesOn(*menu), 0) << "the old badge left with its screen";
    pop();
    // Merely showing the mailbox marks nothing as seen, so the same count returns after the pop.
    EXPECT_EQ(badgeTitle(), "3");
    push(ScreenKind::Server);
    EXPECT_FALSE(delegate->btnAlertMessage());
    pop();

    // A redraw never leaves two badges.
    delegate->reloadNewMails(*menu);
    delegate->reloadNewMails(*menu);
    EXPECT_EQ(badgesOn(*menu), 1);

    // Changing the entries does not redraw the badge by itself, so reloadNewMails has to be called
    // afterwards.
    for (auto& entry : UIController::listMessage())
        entry->setIsSee(true);
    delegate->reloadNewMails(*menu);
    EXPECT_FALSE(delegate->btnAlertMessage());
    EXPECT_EQ(badgesOn(*menu), 0);

    UIController::setListMessage({});
    push(ScreenKind::Ranking);
    EXPECT_FALSE(delegate->btnAlertMessage()) << "an empty mailbox shows no badge";
}

// The main menu carries the same badge as every other screen, in the same
// place under the bar's right end, and the games tile leaves it in sight; a tap
// on it opens the mailbox.
TEST_F(AppDelegateTest, OnTheMainMenuTheBadgeStandsWhereItDoesOnEveryScreen)
{
    // The launch is repeated for each idiom, because the idiom has to be set before the shell is
    // built.
    for (auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == platform::Device::Idiom::Pad ? "tablet" : "phone");
        launch();
        UIController::setListMessage({mail(0), mail(2), mail(3, true)});
        auto menu = push(ScreenKind::Main);
        advance(3.0);
        const auto badge = delegate->btnAlertMessage();
        ASSERT_TRUE(badge);
        EXPECT_EQ(badgeTitle(), "2");
        EXPECT_EQ(badge->frame(),
            idiom == platform::Device::Idiom::Pad ? (Rect{980, 30, 50, 42}) : (Rect{435, 30, 44, 36}));
        const auto picture = badge->backgroundImageForState(platform::ControlStates::Normal);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->name(), "new_mail.png");
        EXPECT_EQ(badge->superview(), &menu->view());
        EXPECT_EQ(menu->view().subviews().back(), badge);
        const auto games = menu->outletNamed("vieGames");
        ASSERT_TRUE(games);
        EXPECT_FALSE(games->frame().intersects(badge->frame())) << "the games tile under the badge";

        // The size is taken just before the tap, so the check needs only one more screen and no
        // fixed depth.
        const auto shown = navigation->viewControllers().size();
        driver->tap(*badge);
        advance(1.0);
        EXPECT_EQ(navigation->viewControllers().size(), shown + 1);
        EXPECT_FALSE(delegate->btnAlertMessage());
    }
}

TEST_F(AppDelegateTest, OnTheTabletTheBarIsThePhonesAcrossTheLongSideAndTheBadgeIsLarger)
{
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    launch();
    EXPECT_EQ(delegate->viewTopBar()->frame(), (Rect{0, 0, 1024, 30}));
    // The buttons keep their phone size and only the position follows the width: 984 + 40 = 1024.
    EXPECT_EQ(delegate->btnMenu()->frame(), (Rect{984, 0, 40, 30}));
    EXPECT_EQ(delegate->btnBack()->frame(), (Rect{0, 0, 40, 30}));
    EXPECT_EQ(delegate->lblWindowTitle()->font(), platform::Font::boldSystemFont(16));
    EXPECT_EQ(delegate->imgBG()->frame(), (Rect{0, 0, 1024, 768}));
    UIController::setListMessage({mail(4)});
    push(ScreenKind::Ranking);
    ASSERT_TRUE(delegate->btnAlertMessage());
    EXPECT_EQ(delegate->btnAlertMessage()->frame(), (Rect{980, 30, 50, 42})) << "under the bar";
    push(ScreenKind::BaiCao);
    // The centre moves to half of 1024, while the height above the window is the same as on the
    // phone.
    EXPECT_EQ(barCentre(), (Point{512, -20})) << "wholly above the window";
}

TEST_F(AppDelegateTest, ATapOnTheBadgeOpensTheMailboxThatFitsAndMarksEverythingSeen)
{
    struct Case {
        std::vector<int> types;
        ScreenKind opens;
        int listType;
        std::size_t entries;
    };
    // Type 4 comes before type 3, and type 3 before type 2: {2, 4, 3} opens the list of type 4
    // with its single entry. When none of these is present, as in {0, 0}, the list of type 4 opens
    // empty.
    const std::vector<Case> cases = {
        {{2, 0, 2}, ScreenKind::FriendList, 2, 2},
        {{2, 4, 3}, ScreenKind::Message, 4, 1},
        {{2, 3, 3}, ScreenKind::Message, 3, 2},
        {{0, 0}, ScreenKind::Message, 4, 0},
    };
    launch();
    for (const auto& c : cases) {
        // Returns to the root without animation and finishes pending work, so each case starts
        // from the same stack.
        navigation->popToRootViewController(false);
        runUntilIdle();
        UIController::MessageList list;
        for (int type : c.types)
            list.push_back(mail(type));
        UIController::setListMessage(list);
        push(ScreenKind::Main);
        ASSERT_TRUE(delegate->btnAlertMessage());
        driver->tap(*delegate->btnAlertMessage());
        advance(1.0);

        auto* top = dynamic_cast<VuroViewController*>(navigation->topViewController());
        ASSERT_TRUE(top);
        EXPECT_EQ(kindOf(*top), c.opens);
        // The two mailbox screens share no accessor for the list type here, so each is checked
        // through its own class.
        if (auto* messages = dynamic_cast<MessageView*>(top)) {
            EXPECT_EQ(messages->messageType(), c.listType);
            EXPECT_EQ(messages->listMessage().size(), c.entries);
        } else if (auto* friends = dynamic_cast<FriendListView*>(top)) {
            EXPECT_EQ(friends->viewType(), c.listType);
            EXPECT_EQ(friends->listMessage().size(), c.entries);
        }
        // All entries must be marked, also those the opened screen does not list, such as the type
        // 2 entry in {2, 4, 3}.
        for (const auto& entry : UIController::listMessage())
            EXPECT_TRUE(entry->isSee());
    }
}

TEST_F(AppDelegateTest, AFailureAfterAScreenChangeIsLoggedByItsName)
{
    // A screen whose traits fail once, while the shell adjusts to it after it is shown.
    class FailingScreen : public PlainScreen {
    public:
        ShellTraits shellTraits() const override
        {
            // The exchange clears the flag before the throw, so exactly one call fails and later
            // ones, during the rest of the test, answer normally.
            if (std::exchange(m_failNext, false))
                throw platform::NamedException("NSRangeException", "index 3 beyond bounds [0 .. 2]");
            return PlainScreen::shellTraits();
        }
        void viewDidAppear(bool animated) override
        {
            PlainScreen::viewDidAppear(animated);
            // Set only after the base class has handled the appearance, so the next request for
            // the traits is the one that throws.
            m_failNext = true;
        }

    private:
        // Mutable because shellTraits is const and still has to clear the flag.
        mutable bool m_failNext = false;
    };
    launch();
    testing_support::LogCapture log;
    push(std::make_shared<FailingScreen>());
    // Reaching this line also shows that the exception did not escape from push().
    EXPECT_TRUE(log.contains("Exception NSRangeException"));
}

TEST_F(AppDelegateTest, GoingToTheBackgroundAndBackOnlyLogs)
{
    launch();
    // The capture starts after launch, because the check below compares the complete list of lines
    // and would fail on any logged at start.
    testing_support::LogCapture log;
    delegate->applicationDidEnterBackground();
    delegate->applicationWillEnterForeground();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "-------applicationDidEnterBackground", "++++++++applicationWillEnterForeground"}));
}

} // namespace
