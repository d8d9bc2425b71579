#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "app/ui/CustomUISwitch.h"
#include "platform/ui/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Control.h"
#include "platform/ui/Rect.h"
#include "screens/lobby/ConfigView.h"
#include "screens/lobby/InputDialog.h"
#include "screens/lobby/LoginView.h"
#include "screens/lobby/RegisterView.h"
#include "screens/lobby/ServerView.h"
#include "screens/lobby/EventView.h"
#include "screens/lobby/GameView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/WebView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class SignInLayoutsTest : public testing_support::MainLoopTest {
protected:
    SignInLayoutsTest()
    {
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    }
    ~SignInLayoutsTest() override
    {
        platform::HttpFetch::joinWorkersForTesting();
        platform::Device::setIdiom(platform::Device::Idiom::Phone);
        platform::CredentialStore::setSharedForTesting(nullptr);
    }

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
};

// Each screen's phone and tablet layout loads against its class, binds the
// outlets its code uses, and names no picture that is missing.
TEST_F(SignInLayoutsTest, EveryScreenLoadsItsLayoutOnPhoneAndTablet)
{
    struct Case {
        const char* name;
        std::vector<const char*> outlets;
    };
    const std::vector<Case> cases = {
        {"LoginView", {"viewMenu", "txvUser", "txvPass", "btnSaveLogin", "imgViewLogin", "imgChangLanguage", "viewScroll",
                "lblVersion", "lblEdition"}},
        {"ServerView", {"viewMenu", "tableView"}},
        {"RegisterView", {"viewMenu", "txvUser", "txvPass", "txvRePass", "imgViewLogin", "imgChangLanguage", "viewScroll"}},
        {"ConfigView", {"viewMenu", "switchLanguage", "lblRung", "lblInviting", "lblSound", "lblChangLanguage"}},
        {"EventView", {"viewMenu", "webView", "tvEvent"}},
        {"InputDialog", {"actionSheetView", "txtInput", "lblTitle", "btnCancel"}},
    };
    for (auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        for (const auto& c : cases) {
            SCOPED_TRACE(platform::Device::interfaceFileName(c.name));
            auto screen = ScreenRegistry::make(c.name);
            ASSERT_TRUE(screen);
            ASSERT_NO_THROW(screen->view());
            for (const char* outlet : c.outlets)
                EXPECT_TRUE(screen->outletNamed(outlet)) << outlet;
        }
    }
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("is missing"), std::string::npos) << line;
}

TEST_F(SignInLayoutsTest, TheSignInPicturesFollowTheLanguage)
{
    auto screen = std::make_shared<LoginView>();
    screen->view();
    for (const char* language : {"vi", "en"}) {
        Resources::getInstance().setCurrentLanguage(language);
        screen->loadLanguage();
        const bool vi = std::string(language) == "vi";
        const auto& frames = std::dynamic_pointer_cast<platform::ImageView>(screen->outletNamed("imgViewLogin"))
                                 ->animationImages();
        ASSERT_EQ(frames.size(), 2U);
        EXPECT_EQ(frames[0]->name(), vi ? "button_dang_nhap.png" : "button_login.png");
        EXPECT_EQ(frames[1]->name(), vi ? "button_dang_nhap1.png" : "button_login1.png");
        auto flag = std::dynamic_pointer_cast<platform::ImageView>(screen->outletNamed("imgChangLanguage"));
        EXPECT_EQ(flag->image()->name(), vi ? "en.png" : "vi.png");
    }
    Resources::getInstance().setCurrentLanguage("vi");
}

// The version line reads the same in either language: "Version: " and the
// program's version on the sign-in screen, "Version " and it on registration.
TEST_F(SignInLayoutsTest, TheVersionLineReadsTheSameInEitherLanguage)
{
    const auto version = Resources::getInstance().infoDictionary().value("CFBundleVersion", std::string());
    ASSERT_FALSE(version.empty());
    auto login = std::make_shared<LoginView>();
    login->view();
    auto registration = std::make_shared<RegisterView>();
    registration->view();
    for (const char* language : {"vi", "en"}) {
        SCOPED_TRACE(language);
        Resources::getInstance().setCurrentLanguage(language);
        login->viewWillAppear(false);
        registration->viewWillAppear(false);
        EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(login->outletNamed("lblVersion"))->text(), "Version: " + version);
        EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(registration->outletNamed("lblVersion"))->text(),
            "Version " + version);
    }
    Resources::getInstance().setCurrentLanguage("vi");
}

// The settings' switches take the new language's captions with the screen's
// other texts; they used to keep the old ones until something laid them out.
// The forgotten-password dialog's buttons speak the client's language.
TEST_F(SignInLayoutsTest, TheForgottenPasswordDialogCancelsInTheClientsLanguage)
{
    for (const char* language : {"vi", "en"}) {
        Resources::getInstance().setCurrentLanguage(language);
        InputDialog dialog;
        dialog.view();
        dialog.viewWillAppear(false);
        ASSERT_TRUE(dialog.btnCancel());
        EXPECT_EQ(dialog.btnCancel()->currentTitle(), Resources::getInstance().textOrEmpty("VURO_cancel")) << language;
        // The field asks for the name with no placeholder of its own.
        ASSERT_TRUE(dialog.txtInput());
        EXPECT_EQ(dialog.txtInput()->placeholder(), "") << language;
    }
    Resources::getInstance().setCurrentLanguage("vi");
}

// Shown, and at each start of editing, the forgotten-password panel stands at
// x 0 and y 30 on the phone, y 200 on the tablet, keeping its size.
TEST_F(SignInLayoutsTest, TheForgottenPasswordPanelStandsAt30OrAt200)
{
    for (const auto& [idiom, top] : {std::pair {platform::Device::Idiom::Phone, 30.0}, std::pair {platform::Device::Idiom::Pad, 200.0}}) {
        SCOPED_TRACE(top);
        platform::Device::setIdiom(idiom);
        InputDialog dialog;
        dialog.view();
        const auto panel = dialog.actionSheetView();
        ASSERT_TRUE(panel);
        const platform::Size size = panel->frame().size;
        dialog.viewWillAppear(false);
        EXPECT_EQ(panel->frame(), (platform::Rect {{0, top}, size}));
        panel->setFrame({{10, 90}, size});
        dialog.doBeginEditText();
        EXPECT_EQ(panel->frame(), (platform::Rect {{0, top}, size}));
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

TEST_F(SignInLayoutsTest, TheSettingsSwitchesSpeakTheNewLanguageAtOnce)
{
    Resources::getInstance().setCurrentLanguage("vi");
    auto screen = std::make_shared<ConfigView>();
    screen->view();
    const auto switches = {screen->switchRung(), screen->switchInviting(), screen->switchSound()};
    for (const auto& control : switches) {
        control->layoutSubviews();
        EXPECT_EQ(control->onLabel().text(), "BẬT");
    }
    screen->viewWillAppear(false);
    screen->doChangeLanguage();
    ASSERT_EQ(Resources::getInstance().currentLanguage(), "en");
    for (const auto& control : switches) {
        EXPECT_EQ(control->onLabel().text(), "ON");
        EXPECT_EQ(control->offLabel().text(), "OFF");
    }
    Resources::getInstance().setCurrentLanguage("vi");
}

// The three switches stand at fixed places, 40 points apart: on the tablet 250
// points further right and 220 lower than on the phone.
TEST_F(SignInLayoutsTest, TheSettingsSwitchesStandAtTheirFixedFrames)
{
    struct Case {
        platform::Device::Idiom idiom;
        platform::Rect rung, inviting, sound;
    } cases[] = {
        {platform::Device::Idiom::Phone, {360, 40, 100, 24}, {360, 80, 100, 24}, {360, 120, 100, 24}},
        {platform::Device::Idiom::Pad, {610, 260, 100, 24}, {610, 300, 100, 24}, {610, 340, 100, 24}},
    };
    for (const auto& c : cases) {
        platform::Device::setIdiom(c.idiom);
        auto screen = std::make_shared<ConfigView>();
        screen->view();
        EXPECT_EQ(screen->switchRung()->frame(), c.rung);
        EXPECT_EQ(screen->switchInviting()->frame(), c.inviting);
        EXPECT_EQ(screen->switchSound()->frame(), c.sound);
        // Each caption stands in its switch's row.
        for (const auto& [control, caption] : {std::pair{screen->switchRung(), "lblRung"},
                 std::pair{screen->switchInviting(), "lblInviting"}, std::pair{screen->switchSound(), "lblSound"}}) {
            auto label = std::dynamic_pointer_cast<platform::Label>(screen->outletNamed(caption));
            ASSERT_TRUE(label) << caption;
            EXPECT_EQ(label->frame().origin.y, control->frame().origin.y) << caption;
            EXPECT_LE(label->frame().maxX(), control->frame().origin.x) << caption;
            // The switch writes its captions in its own type.
            EXPECT_EQ(control->onLabel().font(), platform::Switch().onLabel().font()) << caption;
        }
        // The language flag stands in the switches' column, under them.
        auto flag = screen->outletNamed("switchLanguage");
        ASSERT_TRUE(flag);
        EXPECT_GE(flag->frame().minX(), c.sound.minX());
        EXPECT_LE(flag->frame().maxX(), c.sound.maxX());
        EXPECT_GE(flag->frame().minY(), c.sound.maxY());
        // The rows stand on the screen itself, with no panel picture behind them.
        for (const auto& part : screen->rootView()->subviews())
            EXPECT_EQ(dynamic_cast<const platform::ImageView*>(part.get()), nullptr);
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// The game menu shows its five ways in with no heading; the number entry's one
// heading is its own title.
TEST_F(SignInLayoutsTest, TheGameMenuAndTheNumberEntryHaveNoAddedHeadings)
{
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        auto menu = ScreenRegistry::make("menuGame");
        ASSERT_TRUE(menu);
        menu->view();
        EXPECT_FALSE(menu->outletNamed("lblTitle"));
        auto entry = ScreenRegistry::make("IntoBoard");
        ASSERT_TRUE(entry);
        entry->view();
        entry->viewWillAppear(false);
        std::vector<std::string> texts;
        std::vector<const platform::View*> pending{&entry->view()};
        while (!pending.empty()) {
            const platform::View* view = pending.back();
            pending.pop_back();
            if (const auto* label = dynamic_cast<const platform::Label*>(view); label && !label->text().empty())
                texts.push_back(label->text());
            for (const auto& child : view->subviews())
                pending.push_back(child.get());
        }
        const std::string heading = Resources::getInstance().textOrEmpty("VURO_InputInfo");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), heading), 1);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Resources::getInstance().textOrEmpty("VURO_IntoBoardTitle")), 0);
    }
}

// A server's row is the same on both screen sizes: the area picture, the name
// in bold 18 and the separator, nothing more.
TEST_F(SignInLayoutsTest, AServersRowIsTheSameOnBothSizes)
{
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        auto& settings = platform::UserDefaults::standardUserDefaults();
        settings.setString("Miền Bắc|10.0.0.1:2011;Miền Nam|10.0.0.2:2011;", "serverdata");
        settings.setString("Miền Nam", "ServerName");
        auto screen = std::make_shared<ServerView>();
        screen->view();
        screen->viewDidAppear(false);
        ASSERT_EQ(screen->listServers().size(), 2u);
        auto& table = *screen->tableView();
        EXPECT_EQ(screen->tableViewHeightForRowAtIndexPath(table, platform::IndexPath::forRow(1, 0)), 80);
        auto cell = screen->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(1, 0));
        const auto parts = cell->contentView().subviews();
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts[0]->frame(), (platform::Rect{40, 15, 30, 55}));
        auto name = std::dynamic_pointer_cast<platform::Label>(parts[1]);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->frame(), (platform::Rect{90, 20, 200, 30}));
        EXPECT_EQ(name->text(), "Miền Nam");
        EXPECT_EQ(name->font().pointSize(), 18);
        EXPECT_EQ(parts[2]->frame(), (platform::Rect{29, 76, table.frame().size.width, 4}));
        // The rows stand on the screen itself, in no box of their own.
        EXPECT_EQ(table.backgroundColor(), platform::Color::clear());
        EXPECT_EQ(table.cornerRadius(), 0);
        // The list opens on its first row just under the top bar, not on a gap.
        EXPECT_GE(table.frame().minY(), VuroOnlineAppDelegate::kBarHeight);
        EXPECT_LE(table.frame().minY(), VuroOnlineAppDelegate::kBarHeight + 20);
    }
}

// The registration form's fields stand on the screen itself, with no panel
// picture or rule behind them.
TEST_F(SignInLayoutsTest, TheRegistrationFormStandsOnNoPanel)
{
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        auto screen = std::make_shared<RegisterView>();
        std::vector<const platform::View*> pending{&screen->view()};
        while (!pending.empty()) {
            const platform::View* view = pending.back();
            pending.pop_back();
            if (auto* picture = dynamic_cast<const platform::ImageView*>(view); picture && picture->image()) {
                EXPECT_NE(picture->image()->name(), "form_panel.png");
            }
            const auto frame = view->frame();
            EXPECT_FALSE(frame.size.height <= 2 && frame.size.width > 100 && view->subviews().empty()
                && view->backgroundColor() != platform::Color::clear())
                << "a rule at " << frame.origin.x << "," << frame.origin.y;
            for (const auto& child : view->subviews())
                pending.push_back(child.get());
        }
    }
}

// The event text is written whole in the text view, its first line too, and
// the update button stands on the page from the start.
TEST_F(SignInLayoutsTest, TheEventTextIsShownWholeUnderTheUpdateButton)
{
    const std::string cases[] = {"TUẦN LỄ VÀNG\n\n• Nạp thẻ: thêm 50%.", "Tết\r\nLì xì mỗi ngày.", "Chưa có sự kiện.", ""};
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        platform::Device::setIdiom(tablet ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
        auto screen = std::make_shared<EventView>();
        screen->view();
        screen->viewWillAppear(false);
        ASSERT_TRUE(screen->tvEvent() && screen->webView());
        EXPECT_EQ(screen->outletNamed("lblEventName"), nullptr);
        const platform::Control* update = nullptr;
        for (const auto& part : screen->rootView()->subviews()) {
            if (auto* control = dynamic_cast<const platform::Control*>(part.get()); control && control->hasAction("doRefresh"))
                update = control;
        }
        ASSERT_NE(update, nullptr);
        EXPECT_FALSE(update->isHidden());
        for (const auto& info : cases) {
            screen->showEventWithInfo(info);
            EXPECT_EQ(screen->tvEvent()->text(), info);
            EXPECT_FALSE(screen->tvEvent()->isHidden());
            EXPECT_TRUE(screen->webView()->isHidden());
        }
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// On the tablet the game list's open side menu leaves the Poker icon's "new"
// badge whole beside it.
TEST_F(SignInLayoutsTest, TheOpenSideMenuLeavesThePokerBadgeInSightOnTheTablet)
{
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    auto games = ScreenRegistry::make<GameView>("GameView");
    ASSERT_TRUE(games);
    games->view();
    ASSERT_TRUE(games->newImgs() && games->viewMenu());
    games->showMenu();
    const platform::Rect menu = games->viewMenu()->frame();
    ASSERT_LE(menu.maxX(), games->view().bounds().width()) << "the menu is open";
    const platform::Rect badge = games->newImgs()->convertRectTo(games->newImgs()->bounds(), &games->view());
    EXPECT_FALSE(badge.intersects(menu)) << badge.maxX() << " past the menu's edge at " << menu.minX();
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// The guide is written in 14-point type on the phone and in 28-point type on
// the tablet's sheet, twice as wide, so a paragraph breaks into as many lines
// on both.
TEST_F(SignInLayoutsTest, TheGuideIsWrittenAtEachDevicesScale)
{
    std::string guide = "<h2>Bắt đầu chơi</h2>";
    for (int i = 0; i < 4; ++i)
        guide += "<p>Đăng nhập, chọn trò chơi, vào một phòng rồi chọn bàn còn ghế trống. Khi đủ người, chủ bàn bấm "
                 "bắt đầu và mỗi người được chia bài.</p>";
    const std::pair<platform::Device::Idiom, double> cases[] = {
        {platform::Device::Idiom::Phone, 14}, {platform::Device::Idiom::Pad, 28}};
    std::vector<double> lines;
    for (const auto& [idiom, pointSize] : cases) {
        SCOPED_TRACE(pointSize);
        platform::Device::setIdiom(idiom);
        auto screen = std::make_shared<EventView>();
        screen->view();
        const auto& page = screen->webView();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->font().pointSize(), pointSize);
        page->loadHTMLString(guide);
        runUntilIdle();
        ASSERT_TRUE(screen->pageScroll());
        lines.push_back(page->pageHeight(screen->pageScroll()->bounds().width()) / page->font().lineHeight());
    }
    EXPECT_NEAR(lines[0], lines[1], 1.0);
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// The guide scrolls when it is longer than its sheet, from its top, and ends
// inside the scroll; a short guide stays still.
TEST_F(SignInLayoutsTest, AGuideLongerThanItsSheetScrolls)
{
    std::string longGuide = "<h2>Bắt đầu chơi</h2>";
    for (int i = 0; i < 30; ++i)
        longGuide += "<p>Đăng nhập, chọn trò chơi, vào một phòng rồi chọn bàn còn ghế trống.</p>";
    const std::pair<std::string, bool> cases[] = {{"<p>Cách chơi</p>", false}, {longGuide, true}};
    for (const bool tablet : {false, true}) {
        platform::Device::setIdiom(tablet ? platform::Device::Idiom::Pad : platform::Device::Idiom::Phone);
        for (const auto& [page, scrolls] : cases) {
            SCOPED_TRACE(testing::Message() << (tablet ? "tablet " : "phone ") << page.size());
            auto screen = std::make_shared<EventView>();
            screen->view();
            screen->webView()->loadHTMLString(page);
            runUntilIdle();
            ASSERT_EQ(screen->webView()->html(), page);
            const auto& scroll = screen->pageScroll();
            ASSERT_TRUE(scroll);
            const double content = scroll->contentSize().height;
            EXPECT_EQ(content > scroll->bounds().height(), scrolls);
            EXPECT_EQ(screen->webView()->frame().height(), std::max(content, scroll->bounds().height()));
            EXPECT_GE(screen->webView()->frame().height(), screen->webView()->pageHeight(scroll->bounds().width()));
            EXPECT_EQ(scroll->contentOffset().y, 0);
        }
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

} // namespace
