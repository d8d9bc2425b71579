#pragma once

#include "app/ShellTraits.h"
#include "app/model/VuroMessage.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationControllerDelegate.h"

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIController;

namespace platform {
class Button;
class ImageView;
class Label;
class NavigationController;
class Timer;
class View;
class ViewController;
class Window;
} // namespace platform

// The application: it starts the client (the launch steps below), owns the
// window, the one navigation controller that holds every full screen, the
// background picture and the top bar with its title, notice ticker, back and
// menu buttons, and follows every screen change: the bar in or out, the
// background, the buttons, the music on a table, and the unread-mail badge.
class VuroOnlineAppDelegate : public platform::NavigationControllerDelegate, public platform::InterfaceOwner {
public:
    // What launch starts of the parts built above the application shell.
    struct LaunchServices {
        // GlobalService setPROVIDER: the provider code sent with the client information.
        std::function<void(int8_t provider)> setPROVIDER;
        // Registers the purchase manager with the default payment queue.
        std::function<void()> addPaymentObserver;
        // GameController startGame: registers the game message handlers.
        std::function<void()> startGame;
        // Told of each change of the navigation stack as its new top is about
        // to show: the game tables close those that left the stack.
        std::function<void(platform::NavigationController&)> stackChanged;
    };

    // The window and the navigation controller (its root the sign-in screen)
    // stand for the main interface file; the background picture view comes from
    // the layout file "MainWindow".
    // `window` outlives the delegate.
    VuroOnlineAppDelegate(platform::Window& window,
        std::shared_ptr<platform::NavigationController> navigationController, LaunchServices services = {});
    ~VuroOnlineAppDelegate() override;
    VuroOnlineAppDelegate(const VuroOnlineAppDelegate&) = delete;
    VuroOnlineAppDelegate& operator=(const VuroOnlineAppDelegate&) = delete;

    // The application's delegate while one exists.
    static VuroOnlineAppDelegate* sharedDelegate();

    // The store-review switch: set at launch, changed by the answer to the
    // information request, read by the dialogs and the top-up screens.
    static bool switchOnSMS() { return flag().load(); }
    static void setSwitchOnSMS(bool on) { flag().store(on); }

    bool didFinishLaunchingWithOptions();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationWillResignActive() {}
    void applicationDidBecomeActive() {}
    void applicationWillTerminate() {}
    void applicationDidReceiveMemoryWarning() {}
    void applicationSignificantTimeChange() {}

    void willShowViewController(
        platform::NavigationController& navigation, platform::ViewController& screen, bool animated) override;
    void didShowViewController(
        platform::NavigationController& navigation, platform::ViewController& screen, bool animated) override;

    // The back button: pops the top screen, animated.
    void doBack();

    // The notice ticker: the animation form and the timer form.
    void startEventWithiOS4(const std::string& text);
    void startEventWithiOS3(const std::string& text);
    void stopEvent();
    void runEvent();
    void scrollEvent();
    float lenEvent() const { return m_lenEvent; }

    // The unread-mail badge on `screen`, and what a tap on it opens.
    void reloadNewMails(platform::ViewController& screen);
    void onOpenMessage();
    static int countMessagesInList(const std::vector<std::shared_ptr<VuroMessage>>& list);

    // The provider code of the information table's "Provider": its low 8 bits as
    // a signed byte (300 gives 44, 200 gives -56).
    static int8_t providerCode(const nlohmann::json& info);

    platform::Window& window() const { return m_window; }
    const std::shared_ptr<platform::NavigationController>& navigationController() const
    {
        return m_navigationController;
    }
    const std::shared_ptr<platform::ImageView>& imgBG() const { return m_imgBG; }
    UIController* controller() const { return m_controller; }
    const std::shared_ptr<platform::View>& viewTopBar() const { return m_viewTopBar; }
    const std::shared_ptr<platform::Label>& lblWindowTitle() const { return m_lblWindowTitle; }
    const std::shared_ptr<platform::Label>& lblServerInfo() const { return m_lblServerInfo; }
    // The user's money (and name) at the right of the top bar, on the screens
    // whose traits ask for it.
    const std::shared_ptr<platform::Label>& lblBalance() const { return m_lblBalance; }
    void refreshBalance();
    const std::shared_ptr<platform::Button>& btnBack() const { return m_btnBack; }
    const std::shared_ptr<platform::Button>& btnMenu() const { return m_btnMenu; }
    // The badge on display, if any (UIController's one badge).
    std::shared_ptr<platform::Button> btnAlertMessage() const;

    const platform::InterfaceTable& interfaceTable() const override;

    // Top bar geometry, the same on both devices: the bar only spans the
    // tablet's longer side.
    static constexpr double kBarHeight = 30;
    static constexpr double kMenuButtonWidth = 40;
    static constexpr double kBackButtonWidth = 40;
    static constexpr double kBarTextSize = 16;
    // The bar's height and its buttons' width.
    static double barHeight();
    static double buttonWidth();
    static constexpr double kBalanceWidth = 200;
    static constexpr double kTabletBalanceWidth = 300;
    static constexpr double kBarSlideDuration = 1.0;
    static constexpr double kTickerInterval = 0.033;
    static constexpr float kTickerStep = 1.5f;
    // The running notice's line stands this far inside the bar's top and bottom.
    static constexpr double kTickerInset = 3;

private:
    static std::atomic<bool>& flag();

    void buildTopBar();
    // Places the title clear of the balance.
    void layoutBar();
    double barWidth() const;
    void slideBarIn();
    void hideBar();
    // The traits of the screen on top.
    ShellTraits shownTraits() const;
    void startEvent(const std::string& text);
    void cancelScheduledStop();
    void showScreenChange(platform::ViewController& screen);
    void bindMenuButton(platform::ViewController& screen);

    platform::Window& m_window;
    std::shared_ptr<platform::NavigationController> m_navigationController;
    std::shared_ptr<platform::ImageView> m_imgBG;
    UIController* m_controller = nullptr;
    std::shared_ptr<platform::View> m_viewTopBar;
    // Made with the delegate, so that the title the first screen sets before
    // the top bar is built is kept.
    std::shared_ptr<platform::Label> m_lblWindowTitle = std::make_shared<platform::Label>();
    std::shared_ptr<platform::Label> m_lblServerInfo;
    std::shared_ptr<platform::Label> m_lblBalance;
    ShellTraits m_balanceTraits;
    std::shared_ptr<platform::Button> m_btnBack;
    std::shared_ptr<platform::Button> m_btnMenu;
    std::unique_ptr<platform::Timer> m_mytimer;
    platform::RunLoop::TimerId m_scheduledStop = 0;
    float m_lenEvent = 0;
    bool m_missedFirstScreen = false;
    LaunchServices m_services;
};
