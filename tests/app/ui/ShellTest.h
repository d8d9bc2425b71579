#pragma once

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/VuroViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "screens/community/FriendListView.h"
#include "screens/community/MessageView.h"
#include "screens/lobby/LoginView.h"
#include "screens/shop/LottoSubView.h"
#include "screens/shop/MoneyView.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The full screens the shell tells apart, by the class they stand for.
enum class ScreenKind {
    Other,
    Login,
    Register,
    Server,
    Config,
    Event,
    Main,
    Avatar,
    Ranking,
    SubRanking,
    InviteFriend,
    Message,
    FriendList,
    Lotto,
    Money,
    // The game tables.
    TienLen,
    TienLenMB,
    PhomNew,
    CoTuong,
    CoVua,
    XiZach,
    BaiCao,
    Caro,
    Poker,
    Tetris,
};

// The class name of the real screen of each kind; an ordinary screen has none.
inline const char* classNameOf(ScreenKind kind)
{
    switch (kind) {
    case ScreenKind::Other: return nullptr;
    case ScreenKind::Login: return "LoginView";
    case ScreenKind::Register: return "RegisterView";
    case ScreenKind::Server: return "ServerView";
    case ScreenKind::Config: return "ConfigView";
    case ScreenKind::Event: return "EventView";
    case ScreenKind::Main: return "MainView";
    case ScreenKind::Avatar: return "AvatarView";
    case ScreenKind::Ranking: return "RankingView";
    case ScreenKind::SubRanking: return "SubRankingView";
    case ScreenKind::InviteFriend: return "InviteFriendView";
    case ScreenKind::Message: return "MessageView";
    case ScreenKind::FriendList: return "FriendListView";
    case ScreenKind::Lotto: return "LottoView";
    case ScreenKind::Money: return "MoneyView";
    case ScreenKind::TienLen: return "TienLenView";
    case ScreenKind::TienLenMB: return "TienLenMBView";
    case ScreenKind::PhomNew: return "PhomNewView";
    case ScreenKind::CoTuong: return "CoTuongView";
    case ScreenKind::CoVua: return "CoVuaView";
    case ScreenKind::XiZach: return "XiZachView";
    case ScreenKind::BaiCao: return "BaiCaoView";
    case ScreenKind::Caro: return "CaroView";
    case ScreenKind::Poker: return "PokerView";
    case ScreenKind::Tetris: return "TetrisView";
    }
    return nullptr;
}

// An ordinary full screen with nothing of its own, which counts the taps of the
// top bar's menu button that reach it. It wears the ranking categories' small
// layout, binding that layout's table to nothing.
class PlainScreen : public VuroViewController {
public:
    PlainScreen() : VuroViewController("RankingView") {}
    const platform::InterfaceTable& interfaceTable() const override
    {
        static const platform::InterfaceTable table
            = platform::InterfaceTable("PlainScreen", &VuroViewController::vuroInterfaceTable())
                  .outlet("myTableView", &PlainScreen::m_rankingTable);
        return table;
    }
    void showMenu() override
    {
        ++menuCalls;
        VuroViewController::showMenu();
    }
    int menuCalls = 0;

private:
    std::shared_ptr<platform::View> m_rankingTable;
};

// The kind of the shell's screens that the tests look for on the stack.
inline ScreenKind kindOf(const platform::ViewController& screen)
{
    if (dynamic_cast<const MessageView*>(&screen))
        return ScreenKind::Message;
    if (dynamic_cast<const FriendListView*>(&screen))
        return ScreenKind::FriendList;
    if (dynamic_cast<const MoneyView*>(&screen))
        return ScreenKind::Money;
    if (dynamic_cast<const LoginView*>(&screen))
        return ScreenKind::Login;
    return ScreenKind::Other;
}

// The application shell on a phone, with fresh settings and the screens built so
// far; launch() starts it as the program does.
class ShellTest : public testing_support::MainLoopTest {
protected:
    ShellTest()
    {
        platform::Device::setIdiom(platform::Device::Idiom::Phone);
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        Resources::resetForTesting();
        UIController::resetForTesting();
        sound = std::make_shared<platform::RecordingSoundBackend>();
        UIController::setSoundBackend(sound);
    }

    ~ShellTest() override
    {
        delegate.reset();
        driver.reset();
        UIController::resetForTesting();
        Resources::resetForTesting();
        platform::Device::setIdiom(platform::Device::Idiom::Phone);
    }

    void launch()
    {
        driver.emplace();
        navigation = std::make_shared<platform::NavigationController>(std::make_shared<LoginView>());
        VuroOnlineAppDelegate::LaunchServices services;
        services.setPROVIDER = [this](int8_t code) { launchSteps.push_back("provider " + std::to_string(code)); };
        services.addPaymentObserver = [this] { launchSteps.push_back("payment observer"); };
        services.startGame = [this] { launchSteps.push_back("start game"); };
        delegate = std::make_unique<VuroOnlineAppDelegate>(driver->window(), navigation, services);
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions());
        runUntilIdle();
    }

    // Pushes `screen` without the slide and lets the screen change finish.
    template <class T>
    std::shared_ptr<T> push(std::shared_ptr<T> screen)
    {
        navigation->pushViewController(screen, false);
        runUntilIdle();
        return screen;
    }
    // Pushes a new screen of that kind: the client's own screen of that class,
    // or for an ordinary screen one with nothing of its own.
    std::shared_ptr<VuroViewController> push(ScreenKind kind)
    {
        const char* name = classNameOf(kind);
        auto screen = name ? ScreenRegistry::make<VuroViewController>(name) : std::make_shared<PlainScreen>();
        EXPECT_NE(screen, nullptr) << (name ? name : "");
        return screen ? push(std::move(screen)) : nullptr;
    }
    std::shared_ptr<PlainScreen> pushPlain() { return push(std::make_shared<PlainScreen>()); }

    void pop()
    {
        navigation->popViewController(false);
        runUntilIdle();
    }

    static std::shared_ptr<VuroMessage> mail(int type, bool seen = false)
    {
        auto entry = std::make_shared<VuroMessage>();
        entry->setType(type);
        entry->setIsSee(seen);
        return entry;
    }

    // The picture a view or button shows, by name.
    static std::string pictureOf(const platform::ImageView& view) { return view.image() ? view.image()->name() : ""; }

    testing_support::TemporaryDirectory settingsFolder;
    std::shared_ptr<platform::RecordingSoundBackend> sound;
    std::optional<testing_support::UiDriver> driver;
    std::shared_ptr<platform::NavigationController> navigation;
    std::unique_ptr<VuroOnlineAppDelegate> delegate;
    std::vector<std::string> launchSteps;
};
