#include "ShellTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "transport/MobileClient.h"

#include <algorithm>

using platform::Point;
using platform::Rect;

namespace {

class LoginSubclass : public LoginView {};

class BaseScreenTest : public ShellTest {
protected:
    BaseScreenTest() { launch(); }
    ~BaseScreenTest() override { transport::MobileClient::resetForTesting(); }

    static Point menuCentre(VuroViewController& screen) { return screen.viewMenu()->presentation().center; }
    static bool hasLottoEntry(VuroViewController& screen)
    {
        // The menu's backdrop is a picture too: the entry is the one with the lottery's icon.
        const auto pictures = screen.viewMenu()->subviewsOfKind<platform::ImageView>();
        return std::any_of(pictures.begin(), pictures.end(), [](const auto& picture) {
            return picture->image() && picture->image()->name() == "icon-lotto.png";
        });
    }
    std::string menuPicture() const
    {
        auto image = delegate->btnMenu()->currentImage();
        return image ? image->name() : "";
    }
};

// The lottery entry of a side menu, in the menu's own points, the same on the
// phone and the tablet: the icon, the caption under it and the tap area over
// both, added last; the screen's own entries stand below it.
void expectTheLotteryEntry(VuroViewController& screen)
{
    const auto& entries = screen.viewMenu()->subviews();
    ASSERT_GE(entries.size(), 3u);
    auto icon = std::dynamic_pointer_cast<platform::ImageView>(entries[entries.size() - 3]);
    auto caption = std::dynamic_pointer_cast<platform::Label>(entries[entries.size() - 2]);
    auto button = std::dynamic_pointer_cast<platform::Button>(entries.back());
    ASSERT_TRUE(icon && caption && button);
    EXPECT_EQ(icon->frame(), (Rect{45, 2, 30, 30}));
    EXPECT_EQ(icon->image() ? icon->image()->name() : "", "icon-lotto.png");
    EXPECT_EQ(icon->contentMode(), platform::ContentMode::ScaleToFill);
    EXPECT_EQ(caption, screen.lblLotto());
    EXPECT_EQ(caption->frame(), (Rect{0, 26, 120, 20}));
    EXPECT_EQ(caption->text(), Resources::getInstance().textOrEmpty("VURO_Lotto"));
    EXPECT_FALSE(caption->text().empty());
    EXPECT_EQ(caption->font(), platform::Font::systemFont(12));
    EXPECT_EQ(caption->textColor(), platform::Color::white());
    EXPECT_EQ(caption->textAlignment(), platform::TextAlignment::Center);
    EXPECT_EQ(caption->backgroundColor(), platform::Color::clear());
    EXPECT_EQ(button->frame(), (Rect{0, 0, 120, 45}));
    EXPECT_TRUE(button->showsTouchWhenHighlighted());
    EXPECT_EQ(button->currentBackgroundImage(), nullptr) << "a plain button";
    EXPECT_EQ(button->currentImage(), nullptr) << "a plain button";
    for (const auto& own : entries) {
        if (own != icon && own != caption && own != button && own->frame().size != screen.viewMenu()->bounds().size) {
            EXPECT_GE(own->frame().minY(), 45) << "an entry of the screen under the lottery's";
        }
    }
}

TEST_F(BaseScreenTest, EveryScreenButFourGetsTheLotteryEntryInItsSideMenu)
{
    auto screen = push(ScreenKind::Main);
    expectTheLotteryEntry(*screen);
    ASSERT_TRUE(screen->lottoSubView());

    // The sign-in screen itself has none; a screen derived from it has one.
    auto* login = dynamic_cast<VuroViewController*>(navigation->viewControllers().front().get());
    EXPECT_FALSE(hasLottoEntry(*login));
    EXPECT_TRUE(login->lottoSubView()) << "the panel is made all the same";
    auto derived = push(std::make_shared<LoginSubclass>());
    EXPECT_TRUE(hasLottoEntry(*derived));
}

// Only the sign-in, registration, server and lottery screens go without the
// entry: the shop's pages, the belongings and the pending receipts keep it.
TEST_F(BaseScreenTest, TheShopsPagesBelongingsAndReceiptsAskForTheLotteryEntry)
{
    for (const char* name : { "AvatarView", "ItemView", "AssetsView", "TransactionView" }) {
        auto screen = ScreenRegistry::make<VuroViewController>(name);
        ASSERT_TRUE(screen) << name;
        EXPECT_TRUE(screen->shellTraits().lottoEntry) << name;
    }
}

TEST_F(BaseScreenTest, TheLotteryEntryOpensThePanelAndLeavingTheScreenTakesItAway)
{
    auto screen = push(ScreenKind::Main);
    delegate->btnMenu()->sendActionsForControlEvents(platform::ControlEvent::TouchUpInside);
    advance(1);
    auto entry = std::dynamic_pointer_cast<platform::Button>(screen->viewMenu()->subviews().back());
    ASSERT_TRUE(driver->tap(*entry));
    auto panel = screen->lottoSubView();
    EXPECT_EQ(panel->rootView()->superview(), &screen->view());
    EXPECT_TRUE(panel->isSliding());

    push(ScreenKind::Ranking);
    advance(0.2);
    EXPECT_FALSE(panel->isSliding());
    EXPECT_EQ(panel->rootView()->superview(), nullptr);
}

TEST_F(BaseScreenTest, TheSideMenuSlidesInAndOutOverOneSecond)
{
    auto screen = push(ScreenKind::Main);
    // Open, it hangs from the top bar at the right edge; closed, it lies just
    // outside the edge.
    const auto& menu = *screen->viewMenu();
    const double half = menu.frame().size.width / 2;
    const double middle = 30 + menu.frame().size.height / 2;
    const Point closed = menuCentre(*screen);
    screen->showMenu();
    EXPECT_EQ(delegate->btnMenu()->tag(), 1);
    EXPECT_EQ(menuPicture(), "hide.png");
    advance(0.5);
    EXPECT_LT(menuCentre(*screen).x, closed.x);
    EXPECT_GT(menuCentre(*screen).x, 480 - half);
    advance(0.5);
    EXPECT_EQ(menuCentre(*screen), (Point{480 - half, middle}));

    screen->showMenu();
    advance(1);
    EXPECT_EQ(menuCentre(*screen), (Point{480 + half, middle}));
    EXPECT_EQ(delegate->btnMenu()->tag(), 0);
    EXPECT_EQ(menuPicture(), "show.png");
}

// Only the top bar's menu button closes the menu, and the screen beside it is
// not dimmed.
TEST_F(BaseScreenTest, TheScreenBesideAnOpenMenuKeepsItsLookAndDoesNotCloseIt)
{
    // The money screen has no background control of its own that closes the menu.
    auto screen = push(ScreenKind::Money);
    ASSERT_TRUE(screen->viewMenu());
    const size_t views = screen->view().subviews().size();
    screen->showMenu();
    advance(1);
    EXPECT_EQ(screen->view().subviews().size(), views) << "nothing is laid over the screen";
    driver->tapAt({200, 55});
    advance(1);
    EXPECT_EQ(delegate->btnMenu()->tag(), 1);
    EXPECT_LT(menuCentre(*screen).x, 480);
}

// The menu is as tall as what it holds, and its captions stay on one line: the
// sign-in screen's single entry makes a small panel, and so does the money
// screen's lottery entry alone; the main menu's seven make a tall one.
TEST_F(BaseScreenTest, TheSideMenuHoldsItsEntriesWithNoColumnOfEmptyPanelBelow)
{
    auto* login = dynamic_cast<VuroViewController*>(navigation->viewControllers().front().get());
    auto main = push(ScreenKind::Main);
    auto money = push(ScreenKind::Money);
    ASSERT_TRUE(hasLottoEntry(*money));
    for (auto* screen : {login, main.get(), money.get()}) {
        ASSERT_NE(screen, nullptr);
        const auto& menu = *screen->viewMenu();
        double last = 0;
        for (const auto& entry : menu.subviews()) {
            const Rect place = entry->frame();
            EXPECT_GE(place.minX(), 0);
            EXPECT_LE(place.maxX(), menu.bounds().size.width);
            EXPECT_GE(place.minY(), 0);
            EXPECT_LE(place.maxY(), menu.bounds().size.height);
            if (place.size != menu.bounds().size)
                last = std::max(last, place.maxY());
            if (auto caption = std::dynamic_pointer_cast<platform::Label>(entry); caption && !caption->text().empty()) {
                EXPECT_LE(caption->textSize().width, place.size.width) << caption->text() << " fits on one line";
            }
        }
        EXPECT_LE(menu.bounds().size.height - last, 2 * VuroViewController::kMenuMargin) << "no empty panel below";
    }
    EXPECT_LT(login->viewMenu()->frame().size.height, main->viewMenu()->frame().size.height / 2);
    EXPECT_LT(money->viewMenu()->frame().size.height, main->viewMenu()->frame().size.height / 2);
}

// On the tablet the menu keeps its width, and every caption has air between
// it and its button's rims, the longest ("Giới thiệu bạn bè") too.
class TabletMenuTest : public ShellTest {
protected:
    TabletMenuTest()
    {
        platform::Device::setIdiom(platform::Device::Idiom::Pad);
        launch();
    }
};

TEST_F(TabletMenuTest, EveryCaptionHasAirInsideItsButton)
{
    constexpr double kLeastAir = 14;
    auto main = push(ScreenKind::Main);
    const auto& menu = *main->viewMenu();
    EXPECT_EQ(menu.bounds().size.width, 240);
    int captions = 0;
    for (const auto& entry : menu.subviews()) {
        auto caption = std::dynamic_pointer_cast<platform::Label>(entry);
        if (!caption || caption->text().empty())
            continue;
        // The drawn button the caption lies on (the lottery's entry is a bare tap area).
        for (const auto& other : menu.subviews()) {
            auto button = std::dynamic_pointer_cast<platform::Button>(other);
            if (!button || !button->currentBackgroundImage() || !button->frame().contains(caption->frame().center()))
                continue;
            ++captions;
            const double air = (button->frame().width() - caption->textSize().width) / 2;
            EXPECT_GE(air, kLeastAir) << caption->text();
            EXPECT_GE(button->frame().minX(), 8) << caption->text();
            EXPECT_LE(button->frame().maxX(), menu.bounds().size.width - 8) << caption->text();
        }
    }
    EXPECT_GE(captions, 5);
}

TEST_F(TabletMenuTest, TheLotteryEntryKeepsThePhonesPoints)
{
    auto main = push(ScreenKind::Main);
    expectTheLotteryEntry(*main);
}

TEST_F(BaseScreenTest, LeavingAScreenClosesItsMenuAndResetsTheButton)
{
    auto screen = push(ScreenKind::Main);
    screen->showMenu();
    advance(1);
    push(ScreenKind::Message);
    EXPECT_EQ(delegate->btnMenu()->tag(), 0);
    EXPECT_EQ(menuPicture(), "show.png");
    EXPECT_TRUE(screen->viewMenu()->isHidden());
    advance(1);
    EXPECT_EQ(menuCentre(*screen).x, 480 + screen->viewMenu()->frame().size.width / 2);
    pop();
    EXPECT_FALSE(screen->viewMenu()->isHidden());
}

TEST_F(BaseScreenTest, LogOutDropsTheServiceNoticesAndDisconnects)
{
    UIController::setListMessage({mail(3), mail(2), mail(3), mail(4)});
    auto screen = push(ScreenKind::Main);
    screen->logout();
    std::vector<int> left;
    for (const auto& entry : UIController::listMessage())
        left.push_back(entry->type());
    EXPECT_EQ(left, (std::vector<int>{2, 4}));
    EXPECT_EQ(transport::MobileClient::getInstance().connectStatus(), transport::MobileClient::Disconnected);

    UIController::setListMessage({});
    transport::MobileClient::resetForTesting();
    screen->logout();
    EXPECT_EQ(transport::MobileClient::getInstance().connectStatus(), transport::MobileClient::Disconnected)
        << "with no notice it still disconnects";
}

TEST_F(BaseScreenTest, TopUpOpensTheMoneyScreen)
{
    auto screen = push(ScreenKind::Main);
    screen->napZel();
    advance(1);
    EXPECT_TRUE(dynamic_cast<MoneyView*>(navigation->topViewController()));
}

TEST_F(BaseScreenTest, LotteryRepliesReachThePanel)
{
    auto screen = push(ScreenKind::Main);
    screen->showRemainTimer(95);
    screen->reloadDataLottoHistory({{7, "Giải nhất"}, {12, "Giải nhì"}});
    MyLotto ticket;
    ticket.setNumber(42);
    screen->reloadDataMyHistory({ticket});
    auto* panel = dynamic_cast<LottoSubView*>(screen->lottoSubView().get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->remainSeconds(), 95);
    EXPECT_EQ(panel->history().size(), 2u);
    ASSERT_EQ(panel->tickets().size(), 1u);
    EXPECT_EQ(panel->tickets()[0].number(), 42);
}

TEST_F(BaseScreenTest, ScreensKeepToLandscapeRightAndTakeTheTabletFile)
{
    PlainScreen screen;
    EXPECT_TRUE(screen.shouldAutorotateToInterfaceOrientation(platform::InterfaceOrientation::LandscapeRight));
    EXPECT_FALSE(screen.shouldAutorotateToInterfaceOrientation(platform::InterfaceOrientation::LandscapeLeft));
    EXPECT_FALSE(screen.shouldAutorotateToInterfaceOrientation(platform::InterfaceOrientation::Portrait));
    EXPECT_EQ(screen.interfaceName(), "RankingView");
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    EXPECT_EQ(PlainScreen().interfaceName(), "RankingView-iPad");
}

} // namespace
