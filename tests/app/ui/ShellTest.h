#pragma once

#include "app/Resources.h"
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

// A full screen of any kind, for following screen changes: it declares the
// shell traits that the class it stands for declares.
// It wears the ranking categories' small layout, binding that layout's table
// to nothing.
class KindScreen : public VuroViewController {
public:
    explicit KindScreen(ScreenKind kind) : VuroViewController("RankingView"), m_kind(kind) {}
    const platform::InterfaceTable& interfaceTable() const override
    {
        static const platform::InterfaceTable table
            = platform::InterfaceTable("KindScreen", &VuroViewController::vuroInterfaceTable())
                  .outlet("myTableView", &KindScreen::m_rankingTable);
        return table;
    }
    ScreenKind kind() const { return m_kind; }
    ShellTraits shellTraits() const override { return traitsOf(m_kind); }
    void showMenu() override
    {
        ++menuCalls;
        VuroViewController::showMenu();
    }
    int menuCalls = 0;

    static ShellTraits traitsOf(ScreenKind kind)
    {
        using Table = ShellTraits::Table;
        switch (kind) {
        case ScreenKind::Login: return {.backButton = false, .mailBadge = false, .lottoEntry = false, .bindsMenuButton = true};
        case ScreenKind::Register:
        case ScreenKind::Lotto: return {.lottoEntry = false};
        case ScreenKind::Server: return {.menuButton = false, .mailBadge = false, .lottoEntry = false};
        case ScreenKind::Config:
        case ScreenKind::Event:
        case ScreenKind::Avatar:
        case ScreenKind::Ranking:
        case ScreenKind::SubRanking:
        case ScreenKind::InviteFriend: return {.menuButton = false};
        case ScreenKind::Message: return {.mailBadge = false};
        case ScreenKind::TienLen: return {.table = Table::TienLen};
        case ScreenKind::TienLenMB: return {.table = Table::TienLenMB};
        case ScreenKind::PhomNew: return {.table = Table::PhomNew};
        case ScreenKind::CoTuong: return {.table = Table::CoTuong, .background = "bg_chess.png"};
        case ScreenKind::CoVua: return {.table = Table::CoVua, .background = "bg_chess.png"};
        case ScreenKind::XiZach: return {.table = Table::XiZach};
        case ScreenKind::BaiCao: return {.table = Table::BaiCao};
        case ScreenKind::Caro: return {.table = Table::Caro, .background = "caro-bg.png"};
        case ScreenKind::Poker: return {.table = Table::Poker};
        case ScreenKind::Tetris: return {.table = Table::Tetris};
        default: return {};
        }
    }

private:
    ScreenKind m_kind;
    std::shared_ptr<platform::View> m_rankingTable;
};

// The kind a screen on the stack stands for: a stand-in's own, or that of the
// shell's real screens.
inline ScreenKind kindOf(const platform::ViewController& screen)
{
    if (auto* stand = dynamic_cast<const KindScreen*>(&screen))
        return stand->kind();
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
    std::shared_ptr<KindScreen> push(ScreenKind kind) { return push(std::make_shared<KindScreen>(kind)); }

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
