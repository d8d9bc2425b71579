#pragma once

#include "app/Resources.h"
#include "app/ScreenFactory.h"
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

// A full screen of any kind, for following screen changes.
class KindScreen : public VuroViewController {
public:
    explicit KindScreen(ScreenKind kind) : VuroViewController("MessageView"), m_kind(kind) {}
    ScreenClass screenClass() const override { return {m_kind, typeid(KindScreen)}; }
    void showMenu() override
    {
        ++menuCalls;
        VuroViewController::showMenu();
    }
    int menuCalls = 0;

private:
    ScreenKind m_kind;
};

// The application shell on a phone, with fresh settings and the placeholder
// screens of the later parts; launch() starts it as the program does.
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
        ScreenFactory::setMessageViewMaker([](int type, ScreenFactory::MessageList entries) {
            return std::make_shared<MessageView>(type, std::move(entries));
        });
        ScreenFactory::setFriendListViewMaker([](int type, ScreenFactory::MessageList entries) {
            return std::make_shared<FriendListView>(type, std::move(entries));
        });
        ScreenFactory::setMoneyViewMaker([] { return std::make_shared<MoneyView>(); });
        ScreenFactory::setLottoSubViewMaker([] { return std::make_shared<LottoSubView>(); });
    }

    ~ShellTest() override
    {
        delegate.reset();
        driver.reset();
        ScreenFactory::resetForTesting();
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
