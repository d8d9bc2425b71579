/*
 * Builds and runs the frame around the client's screens: the top bar with title, balance and
 * running notice, the back and menu buttons, and the mail badge. The constructor loads the layout
 * and registers the shared instance; didFinishLaunchingWithOptions then builds the bar. From there
 * the navigation controller drives it: the will-show and did-show calls read the coming screen's
 * ShellTraits and adjust bar, buttons, balance and badge. A notice starts through startEvent and
 * ends in stopEvent, and in between the title is hidden, which other methods read as the sign that
 * a notice runs.
 */
#include "app/VuroOnlineAppDelegate.h"

#include "app/MailListScreen.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ShellScreen.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NamedException.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Not an owner: the constructor sets it and the destructor clears it, so it is null outside the
// delegate's lifetime.
VuroOnlineAppDelegate* s_shared = nullptr;

// Mailbox entry kinds that choose the screen a badge tap opens.
constexpr int kAdvertisement = 4;
constexpr int kServiceNotice = 3;
constexpr int kFriendChat = 2;

// What the shell does around `screen`, as its class declares it; a screen that
// is not a full screen of the client is treated as an ordinary one.
ShellTraits traitsOf(const platform::ViewController& screen)
{
    auto* shell = dynamic_cast<const ShellScreen*>(&screen);
    return shell ? shell->shellTraits() : ShellTraits{};
}

// A new list screen of `className` holding `entries`; null when none is built.
std::shared_ptr<platform::ViewController> makeMailList(const char* className, int type, MailListScreen::MessageList entries)
{
    auto screen = ScreenRegistry::make(className);
    auto* list = dynamic_cast<MailListScreen*>(screen.get());
    // The cast gives null both for a missing screen and for one of another class, so this one test
    // covers the two cases.
    if (!list)
        return nullptr;
    // `list` points into the object that `screen` owns; the entries are handed over before the
    // screen is pushed.
    list->showMailList(type, std::move(entries));
    return screen;
}

// The Info.plist number as an integer: a number, or a text holding one.
int64_t integerValue(const nlohmann::json& value)
{
    // Integers are tested first because is_number is true for them as well, and a detour through
    // double would lose digits above 2^53. Other numbers lose their fraction: 3.9 gives 3.
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number())
        return static_cast<int64_t>(value.get<double>());
    if (value.is_string()) {
        try {
            return std::stoll(value.get<std::string>());
        } catch (const std::exception&) {
            // stoll throws when the text does not start with a number or the number does not fit.
            // Launch goes on with 0, the same value as for a missing entry.
            return 0;
        }
    }
    return 0;
}

} // namespace

// One flag for the whole process, created at the first call and handed out by reference, so that
// callers read and write the same atomic.
std::atomic<bool>& VuroOnlineAppDelegate::flag()
{
    static std::atomic<bool> value{false};
    return value;
}

VuroOnlineAppDelegate::VuroOnlineAppDelegate(platform::Window& window,
    std::shared_ptr<platform::NavigationController> navigationController, LaunchServices services)
    : m_window(window), m_navigationController(std::move(navigationController)),
      m_services(std::move(services))
{
    platform::InterfaceLoader::load(platform::Device::interfaceFileName("MainWindow"), *this);
    // Only a whole delegate is reachable: a layout that fails to load throws
    // before this, and no one is left holding a delegate that never was.
    s_shared = this;
}

VuroOnlineAppDelegate::~VuroOnlineAppDelegate()
{
    // The scheduled stop and the timer both call back into this object, so they are ended before
    // its members go.
    cancelScheduledStop();
    if (m_mytimer)
        m_mytimer->invalidate();
    // Another delegate may have been set since; only our own registration is withdrawn. The shared
    // pointer below is treated the same way.
    if (m_navigationController && m_navigationController->delegate() == this)
        m_navigationController->setDelegate(nullptr);
    if (s_shared == this)
        s_shared = nullptr;
}

VuroOnlineAppDelegate* VuroOnlineAppDelegate::sharedDelegate()
{
    return s_shared;
}

// Maps the outlet name in the layout to the member that receives it. The table is built once, at
// the first call, and shared by later ones.
const platform::InterfaceTable& VuroOnlineAppDelegate::interfaceTable() const
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("VuroOnlineAppDelegate").outlet("imgBG", &VuroOnlineAppDelegate::m_imgBG);
    return table;
}

// The order matters: the navigation delegate is set before the window shows its root, so the first
// screen is noticed even though the bar does not exist yet, and the bar is built before that
// screen is followed up at the end. Each launch service is optional and is tested before it is
// called.
bool VuroOnlineAppDelegate::didFinishLaunchingWithOptions()
{
    platform::DeviceInfo::currentDevice().setApplicationIconBadgeNumber(0);
    setSwitchOnSMS(true);

    if (m_services.setPROVIDER)
        m_services.setPROVIDER(providerCode(Resources::getInstance().infoDictionary()));

    m_navigationController->setDelegate(this);
    if (m_services.addPaymentObserver)
        m_services.addPaymentObserver();

    // The background picture lies behind the navigation controller's view.
    if (m_imgBG)
        m_window.insertSubview(m_imgBG, 0);
    m_window.setRootViewController(m_navigationController);
    if (m_imgBG)
        m_window.sendSubviewToBack(*m_imgBG);
    m_window.makeKeyAndVisible();

    m_controller = &UIController::getInstance();
    buildTopBar();

    if (m_services.startGame)
        m_services.startGame();

    // Loaded before the first screen is replayed below, because showScreenChange reads the sound
    // setting.
    UIController::loadSettings();

    // The window showed the sign-in screen before the top bar existed: follow
    // that first screen now, as for every later one.
    if (m_missedFirstScreen) {
        // The replay keeps the order of a normal change, will-show before did-show, and passes
        // false because nothing is animated.
        m_missedFirstScreen = false;
        if (auto* top = m_navigationController->topViewController()) {
            willShowViewController(*m_navigationController, *top, false);
            didShowViewController(*m_navigationController, *top, false);
        }
    }
    return true;
}

// Leaves a line in the log and nothing else; a running notice and its timers are not touched here.
void VuroOnlineAppDelegate::applicationDidEnterBackground()
{
    platform::Log::print("-------applicationDidEnterBackground");
}

void VuroOnlineAppDelegate::applicationWillEnterForeground()
{
    platform::Log::print("++++++++applicationWillEnterForeground");
}

double VuroOnlineAppDelegate::barHeight()
{
    return kBarHeight;
}

double VuroOnlineAppDelegate::buttonWidth()
{
    return kMenuButtonWidth;
}

// Asked from the device at each call rather than stored, so every layout step works with the
// current width.
double VuroOnlineAppDelegate::barWidth() const
{
    return platform::Device::screenSize().width;
}

// The picture goes into the bar first, so title, notice and balance lie over it. The back and menu
// buttons are added to the navigation view instead of the bar and therefore stay in place when
// hideBar moves the bar away. The title label is only configured here and must exist already.
// Until this has run, m_viewTopBar is null, which the navigation and notice methods test for.
void VuroOnlineAppDelegate::buildTopBar()
{
    const double width = barWidth();
    const double height = barHeight();
    const double button = buttonWidth();
    m_viewTopBar = std::make_shared<platform::View>(platform::Rect{0, 0, width, height});
    m_viewTopBar->setBackgroundColor(platform::Color::clear());
    // Built here rather than by a layout file, so named here for UI automation
    // and the gallery's checks.
    m_viewTopBar->setOutletName("viewTopBar");

    auto picture = std::make_shared<platform::ImageView>(platform::Rect{0, 0, width, height});
    picture->setImage(platform::Image::namedOrStandIn("topbar.png"));
    m_viewTopBar->addSubview(picture);

    m_lblWindowTitle->setFrame({0, 0, width, height});
    m_lblWindowTitle->setBackgroundColor(platform::Color::clear());
    m_lblWindowTitle->setTextColor(platform::Color::white());
    m_lblWindowTitle->setFont(platform::Font::boldSystemFont(kBarTextSize));
    m_lblWindowTitle->setTextAlignment(platform::TextAlignment::Center);
    m_lblWindowTitle->setOutletName("lblWindowTitle");
    m_viewTopBar->addSubview(m_lblWindowTitle);

    // Made without a frame: startEvent sizes it to the text of each notice.
    m_lblServerInfo = std::make_shared<platform::Label>();
    m_lblServerInfo->setBackgroundColor(platform::Color::clear());
    m_lblServerInfo->setTextColor(platform::Color::white());
    m_lblServerInfo->setFont(platform::Font::boldSystemFont(kBarTextSize));
    m_lblServerInfo->setHidden(true);
    m_lblServerInfo->setOutletName("lblServerInfo");
    m_viewTopBar->addSubview(m_lblServerInfo);
    const double balanceWidth = platform::Device::isPad() ? kTabletBalanceWidth : kBalanceWidth;
    // The right edge ends 4 points before the menu button, and the text is aligned to that edge,
    // so a growing amount extends to the left.
    m_lblBalance = std::make_shared<platform::Label>(
        platform::Rect{width - button - balanceWidth - 4, 0, balanceWidth, height});
    m_lblBalance->setBackgroundColor(platform::Color::clear());
    m_lblBalance->setTextColor(platform::Color::rgb(255, 214, 74));
    m_lblBalance->setFont(platform::Font::boldSystemFont(platform::Device::isPad() ? 15 : 13));
    m_lblBalance->setTextAlignment(platform::TextAlignment::Right);
    m_lblBalance->setOutletName("lblBalance");
    m_lblBalance->setHidden(true);
    m_viewTopBar->addSubview(m_lblBalance);
    m_navigationController->view().addSubview(m_viewTopBar);

    m_btnBack = std::make_shared<platform::Button>(platform::Rect{0, 0, button, height});
    m_btnBack->setImage(platform::Image::namedOrStandIn("back.png"));
    m_btnBack->setBackgroundColor(platform::Color::clear());
    m_btnBack->setShowsTouchWhenHighlighted(true);
    m_btnBack->setTag(0);
    m_btnBack->setOutletName("btnBack");
    // Hidden until showScreenChange has read from the first screen's traits whether it wants a way
    // back.
    m_btnBack->setHidden(true);
    m_btnBack->addTarget(this, "doBack", [this](platform::Control&) { doBack(); }, platform::ControlEvent::TouchUpInside);
    m_navigationController->view().addSubview(m_btnBack);

    // No action is attached here; bindMenuButton connects the button to whichever screen is coming
    // in.
    m_btnMenu = std::make_shared<platform::Button>(
        platform::Rect{width - button, 0, button, height});
    m_btnMenu->setImage(platform::Image::namedOrStandIn("show.png"));
    m_btnMenu->setContentMode(platform::ContentMode::Bottom);
    m_btnMenu->setBackgroundColor(platform::Color::clear());
    m_btnMenu->setShowsTouchWhenHighlighted(true);
    m_btnMenu->setTag(0);
    m_btnMenu->setOutletName("btnMenu");
    m_navigationController->view().addSubview(m_btnMenu);
}

// Half the width and half the height as centre put the bar's top left corner at the window's
// origin.
void VuroOnlineAppDelegate::slideBarIn()
{
    platform::View::animateWithDuration(kBarSlideDuration, [this] { m_viewTopBar->setCenter({barWidth() / 2, barHeight() / 2}); });
}

// Places the bar at once, without an animation of its own. With a bar 40 high the centre goes to
// -25, so the bar spans -45 to -5 and 5 points of gap remain.
void VuroOnlineAppDelegate::hideBar()
{
    // Wholly above the window.
    m_viewTopBar->setCenter({barWidth() / 2, -(barHeight() / 2 + 5)});
}

// Falls back to the default traits when there is no controller or no screen, so callers need no
// null check.
ShellTraits VuroOnlineAppDelegate::shownTraits() const
{
    auto* top = m_navigationController ? m_navigationController->topViewController() : nullptr;
    return top ? traitsOf(*top) : ShellTraits{};
}

void VuroOnlineAppDelegate::willShowViewController(
    platform::NavigationController& navigation, platform::ViewController& screen, bool)
{
    // Told before the bar is looked at, so it also hears of the first screen, and hears of it
    // again when launch replays that screen.
    if (m_services.stackChanged)
        m_services.stackChanged(navigation);
    if (!m_viewTopBar) {
        // Remembered for didFinishLaunchingWithOptions, which repeats this call once the bar
        // exists.
        m_missedFirstScreen = true;
        return;
    }
    const ShellTraits traits = traitsOf(screen);
    // A visible title means that no notice is running.
    const bool titleShown = !m_lblWindowTitle->isHidden();
    if (titleShown)
        slideBarIn();
    // A nine table loses the bar only while no notice runs, so a notice can finish there;
    // stopEvent hides the bar afterwards. An upright table loses it in either case. This comes
    // after slideBarIn so that the hidden position is the last one set.
    if ((traits.isNineTable() && titleShown) || traits.isUprightTable())
        hideBar();
    if (m_imgBG)
        m_imgBG->setImage(platform::Image::namedOrStandIn(traits.background));
    // From here on the screen coming in answers the menu button: a tap while it
    // slides in must not open the menu of the screen going away, which would
    // leave the shared button telling "open" over the new screen's closed menu.
    bindMenuButton(screen);
}

void VuroOnlineAppDelegate::didShowViewController(
    platform::NavigationController&, platform::ViewController& screen, bool)
{
    if (!m_viewTopBar)
        return;
    // An exception from the update is logged and goes no further than this callback. Steps already
    // done stay done, so the bar may then be only partly updated.
    try {
        showScreenChange(screen);
    } catch (const std::exception& e) {
        platform::Log::format("Exception %s", platform::NamedException::nameOf(e).c_str());
    }
}

void VuroOnlineAppDelegate::showScreenChange(platform::ViewController& screen)
{
    const ShellTraits traits = traitsOf(screen);

    // A game table shows neither the back nor the menu button, whatever its own traits ask for.
    m_btnBack->setHidden(!traits.backButton || traits.isGameTable());

    // Music ends when a table opens; leaving the table does not start it again here.
    if (UIController::sound() && traits.isGameTable())
        UIController::stopMusicBackgrond();

    m_btnMenu->setHidden(!traits.menuButton || traits.isGameTable());
    // Already bound in willShowViewController; binding again adds no second handler, because
    // bindMenuButton removes the old one first.
    bindMenuButton(screen);
    // Stored before the refresh, which reads them, and kept because notices also refresh the
    // balance between screen changes.
    m_balanceTraits = traits;
    refreshBalance();

    // The old badge goes even if the new screen takes none; otherwise it would stay registered for
    // a screen no longer shown.
    UIController::removeBtnAlertMessage();
    if (!UIController::listMessage().empty() && traits.mailBadge)
        reloadNewMails(screen);
}

// Decides anew whether the balance is visible and what it says. It runs after a screen change and
// at the start and end of a notice, and does nothing before the bar is built.
void VuroOnlineAppDelegate::refreshBalance()
{
    if (!m_lblBalance)
        return;
    // Holding the pointer keeps this player alive to the end of the method, even if a new sign-in
    // replaces it meanwhile.
    const auto me = UIController::myInfo();
    // Like the title, the balance makes way while a notice crosses the bar.
    const bool noticeRuns = m_lblServerInfo && !m_lblServerInfo->isHidden();
    const bool shown = me && m_balanceTraits.balance && !m_balanceTraits.isGameTable() && !noticeRuns;
    m_lblBalance->setHidden(!shown);
    if (shown) {
        const std::string money = Util::format("%@ %@",
            { Util::formatNumber(me->money()), Resources::getInstance().textOrEmpty("VURO_zel") });
        // The phone's bar has room for the money only.
        const bool withName = m_balanceTraits.balanceWithName && platform::Device::isPad();
        m_lblBalance->setText(withName ? Util::format("%@ · %@", { me->name(), money }) : money);
    }
    // Needed when the balance is hidden too, since the title then gets its full width back.
    layoutBar();
}

void VuroOnlineAppDelegate::layoutBar()
{
    const double width = barWidth();
    const double height = barHeight();
    const bool balanceShown = !m_lblBalance->isHidden();
    const double balanceText = balanceShown ? m_lblBalance->font().widthOf(m_lblBalance->text()) : 0;
    // The title stays centred in the bar and keeps clear of the balance.
    const double inset = balanceShown ? buttonWidth() + 8 + balanceText : 0;
    m_lblWindowTitle->setFrame({inset, 0, std::max(0.0, width - 2 * inset), height});
}

void VuroOnlineAppDelegate::bindMenuButton(platform::ViewController& screen)
{
    // Only the screen shown answers the menu button.
    m_btnMenu->removeTarget(nullptr, "showMenu", platform::ControlEvent::TouchUpInside);
    // A screen that is not a ShellScreen gets no handler, so a tap on the button then does
    // nothing.
    if (auto* shell = dynamic_cast<ShellScreen*>(&screen)) {
        // The handler holds a bare pointer to the screen. It must not outlive that screen, which
        // is why each screen change replaces it.
        m_btnMenu->addTarget(
            screen, "showMenu", [shell](platform::Control&) { shell->showMenu(); },
            platform::ControlEvent::TouchUpInside);
    }
}

// Only pops the screen; the bar follows through the navigation callbacks.
void VuroOnlineAppDelegate::doBack()
{
    m_navigationController->popViewController(true);
}

void VuroOnlineAppDelegate::cancelScheduledStop()
{
    // Zero means that nothing is scheduled, so calling this twice has no effect.
    if (m_scheduledStop != 0) {
        platform::RunLoop::main().cancel(m_scheduledStop);
        m_scheduledStop = 0;
    }
}

// The common start of both kinds of notice. It first ends the timer or pending stop of an earlier
// notice, which would otherwise move or cut off the new one. The callers have checked that the bar
// exists.
void VuroOnlineAppDelegate::startEvent(const std::string& text)
{
    if (m_mytimer) {
        m_mytimer->invalidate();
        m_mytimer.reset();
    }
    cancelScheduledStop();

    // Must come before refreshBalance, which hides the balance when it finds this label visible.
    m_lblServerInfo->setHidden(false);
    m_lblWindowTitle->setHidden(true);
    refreshBalance();
    m_lblServerInfo->setText(text);
    const double width = m_lblServerInfo->font().sizeOf(text).width;
    // The distance still to run, counted from the text's width down to minus the bar's width.
    // Together these make the full way from just beyond the right edge to just beyond the left
    // one.
    m_lenEvent = static_cast<float>(width);
    m_lblServerInfo->setFrame({barWidth(), kTickerInset, width, barHeight() - 2 * kTickerInset});

    // On a nine table the bar is normally out of sight, so it is brought in for the notice.
    if (shownTraits().isNineTable())
        slideBarIn();
}

void VuroOnlineAppDelegate::startEventWithiOS4(const std::string& text)
{
    if (!m_viewTopBar)
        return;
    startEvent(text);
    const double width = m_lblServerInfo->frame().size.width;
    // About 23 milliseconds per point of travel, cut to whole seconds: a text 100 wide on a bar of
    // 480 has 580 to go, 13.34 seconds, so it gets 13.
    const double duration = std::trunc((barWidth() + width) * 23 / 1000);
    m_scheduledStop = platform::RunLoop::main().schedule(duration, [this] {
        // Cleared first, because this entry has now fired and its number must not be cancelled
        // later.
        m_scheduledStop = 0;
        stopEvent();
    }, this);

    platform::AnimationOptions options;
    options.curve = platform::AnimationCurve::Linear;
    // Lets taps through while the text moves; the notice lasts many seconds.
    options.allowUserInteraction = true;
    platform::View::animateWithDuration(duration, options, [this, width] {
        // At -width the text's right edge touches the window's left edge, so it has just left the
        // view.
        m_lblServerInfo->setFrame({-width, kTickerInset, width, barHeight() - 2 * kTickerInset});
    });
}

// Moves the text in small timer steps instead of one animation; runEvent counts the distance and
// ends the notice, so no stop is scheduled.
void VuroOnlineAppDelegate::startEventWithiOS3(const std::string& text)
{
    if (!m_viewTopBar)
        return;
    startEvent(text);
    m_mytimer = platform::Timer::scheduled(kTickerInterval, true, [this] { runEvent(); });
}

void VuroOnlineAppDelegate::runEvent()
{
    // For a text 100 wide on a bar of 480, m_lenEvent falls from 100 to -480, which is 580 points
    // of travel.
    if (m_lenEvent > -static_cast<float>(barWidth()))
        scrollEvent();
    else
        stopEvent();
}

void VuroOnlineAppDelegate::scrollEvent()
{
    platform::Rect frame = m_lblServerInfo->frame();
    frame.origin.x -= kTickerStep;
    frame.origin.y = kTickerInset;
    m_lblServerInfo->setFrame(frame);
    // Lowered by the same step as the frame; if the two differed, the notice would end too early
    // or too late.
    m_lenEvent -= kTickerStep;
}

// Ends either kind of notice and gives the bar back to title and balance.
void VuroOnlineAppDelegate::stopEvent()
{
    if (!m_viewTopBar)
        return;
    // On a game table the bar was only there for the notice; on other screens it stays.
    if (shownTraits().isGameTable())
        hideBar();
    if (m_mytimer) {
        m_mytimer->invalidate();
        m_mytimer.reset();
    }
    // Hidden before refreshBalance, which shows no balance while this label is visible.
    m_lblServerInfo->setHidden(true);
    m_lblWindowTitle->setHidden(false);
    refreshBalance();
}

int8_t VuroOnlineAppDelegate::providerCode(const nlohmann::json& info)
{
    const int64_t provider = info.is_object() && info.contains("Provider") ? integerValue(info["Provider"]) : 0;
    // Keeps the low eight bits and reads them as a signed byte: 300 becomes 44 and 200 becomes
    // -56. Anything but an object holding the entry gives 0.
    return static_cast<int8_t>(static_cast<uint8_t>(provider & 0xFF));
}

// Null entries are counted too, unlike in reloadNewMails, which skips them.
int VuroOnlineAppDelegate::countMessagesInList(const std::vector<std::shared_ptr<VuroMessage>>& list)
{
    return static_cast<int>(list.size());
}

std::shared_ptr<platform::Button> VuroOnlineAppDelegate::btnAlertMessage() const
{
    return UIController::btnAlertMessage();
}

void VuroOnlineAppDelegate::reloadNewMails(platform::ViewController& screen)
{
    // Removed before counting, so a mailbox with nothing unseen ends up without a badge.
    UIController::removeBtnAlertMessage();
    int unseen = 0;
    for (const auto& entry : UIController::listMessage()) {
        if (entry && !entry->isSee())
            ++unseen;
    }
    if (unseen == 0)
        return;

    // The badge hangs directly below the top bar, near the right edge of the tablet or phone
    // layout.
    const platform::Rect frame
        = platform::Device::isPad() ? platform::Rect{980, barHeight(), 50, 42} : platform::Rect{435, barHeight(), 44, 36};
    auto badge = std::make_shared<platform::Button>(frame);
    badge->setBackgroundImage(platform::Image::namedOrStandIn("new_mail.png"));
    badge->setTitle(std::to_string(unseen));
    badge->titleLabel().setFont(platform::Font::boldSystemFont(15));
    badge->setTitleColor(platform::Color::black());
    badge->addTarget(this, "onOpenMessage", [this](platform::Control&) { onOpenMessage(); },
        platform::ControlEvent::TouchUpInside);
    // Registered so that removeBtnAlertMessage can find it later. It is a subview of the screen,
    // not of the bar, and so moves with that screen.
    UIController::setBtnAlertMessage(badge);
    screen.view().addSubview(badge);
    screen.view().bringSubviewToFront(*badge);
}

void VuroOnlineAppDelegate::onOpenMessage()
{
    // Marks the whole mailbox as seen, not just the kind that opens below. The entries are shared
    // pointers, so the change reaches the mailbox itself.
    for (const auto& entry : UIController::listMessage()) {
        if (entry)
            entry->setIsSee(true);
    }
    std::shared_ptr<platform::ViewController> screen;
    // The first kind with entries wins: advertisements, then service notices, then friend chats.
    // With two notices and five chats, only the two notices open. If none of the three has
    // entries, an empty advertisement list is shown.
    if (auto ads = UIController::listMessageWithFilter(kAdvertisement); countMessagesInList(ads) > 0)
        screen = makeMailList("MessageView", kAdvertisement, std::move(ads));
    else if (auto notices = UIController::listMessageWithFilter(kServiceNotice); countMessagesInList(notices) > 0)
        screen = makeMailList("MessageView", kServiceNotice, std::move(notices));
    else if (auto chats = UIController::listMessageWithFilter(kFriendChat); countMessagesInList(chats) > 0)
        screen = makeMailList("FriendListView", kFriendChat, std::move(chats));
    else
        screen = makeMailList("MessageView", kAdvertisement, {});
    // Without a screen nothing is pushed and the current one stays, although the entries are
    // already marked as seen.
    if (!screen) {
        platform::Log::print("onOpenMessage: no mailbox screen to show");
        return;
    }
    m_navigationController->pushViewController(std::move(screen), true);
}
