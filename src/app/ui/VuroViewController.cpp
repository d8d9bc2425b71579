/*
 * Base behaviour for screens with a side menu and a compact lottery panel. Loading sizes the menu
 * and builds the panel; appearing and disappearing bind and release the shared top bar button.
 * That button's tag holds the menu's state, 0 for closed and 1 for open, and its picture and the
 * menu's position have to change together with it. Lottery replies are passed on to the panel if
 * it can take them.
 */
#include "app/ui/VuroViewController.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomUIActionSheetViewController2.h"
#include "app/ui/LoadingSpinner.h"
#include "app/ui/LottoPanel.h"
#include "app/ui/SideMenuLayout.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "transport/MobileClient.h"

#include <algorithm>

namespace {

constexpr int kServiceNoticeType = 3;

// The conversion to Responder comes first, so the result is the address of that base part, which
// may differ from the address of the whole object when a class has several bases.
const void* asTarget(const platform::Responder& screen)
{
    return static_cast<const void*>(&screen);
}

} // namespace

VuroViewController::VuroViewController(std::string interfaceName)
    : ViewController(platform::Device::interfaceFileName(interfaceName))
{
}

VuroViewController::~VuroViewController() = default;

// Built once, on the first call, and chained to the base class's table. The strings are the names
// by which outlets and actions are looked up, so renaming a method here does not require changing
// its string.
const platform::InterfaceTable& VuroViewController::vuroInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("VuroViewController", &ViewController::baseInterfaceTable())
              .outlet("viewMenu", &VuroViewController::m_viewMenu)
              .action("logout", &VuroViewController::logout)
              .action("napZel", &VuroViewController::napZel)
              .action("showLottoSubView", &VuroViewController::showLottoSubView)
              .action("showMenu", &VuroViewController::showMenu);
    return table;
}

void VuroViewController::setLottoSubView(std::shared_ptr<CustomUIActionSheetViewController2> panel)
{
    // viewDidLoad assigns a new panel, so one set before the view loads is replaced.
    m_lottoSubView = std::move(panel);
}

void VuroViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Made before the menu check, so a screen without a menu still gets its panel.
    m_lottoSubView = ScreenRegistry::make<CustomUIActionSheetViewController2>("LottoSubView");
    if (!m_viewMenu)
        return;
    // The layout file's menu is the phone's or the tablet's; its margins follow it.
    const double scale = m_viewMenu->frame().size.width / kPhoneMenuWidth;
    // The larger of the two widths is passed, so a menu already wider than the phone's minimum is
    // left as it is.
    SideMenuLayout::widen(*m_viewMenu, std::max(m_viewMenu->frame().size.width, SideMenuLayout::kPhoneWidth));
    if (platform::Device::idiom() == platform::Device::Idiom::Pad)
        SideMenuLayout::spread(*m_viewMenu, SideMenuLayout::kTabletSpread);
    const bool lottoEntry = shellTraits().lottoEntry;
    // The menu hangs from the top bar: no taller than the room under it. The
    // screen's own entries make room for the lottery's at the menu's top.
    platform::Rect menu = m_viewMenu->frame();
    // Has to precede fitToEntries, which takes the frame's current height as the room it may fill.
    menu.size.height = std::min(menu.size.height,
        platform::Device::screenSize().height - VuroOnlineAppDelegate::barHeight());
    m_viewMenu->setFrame(menu);
    SideMenuLayout::fitToEntries(*m_viewMenu, kMenuMargin * scale, lottoEntry ? kLottoEntry.maxY() : 0);
    // Added after the fitting; otherwise the icon, caption and button would be counted as rows and
    // moved down with the screen's own entries.
    if (lottoEntry)
        addLottoEntry();
}

void VuroViewController::addLottoEntry()
{
    auto icon = std::make_shared<platform::ImageView>(kLottoIcon);
    icon->setImage(platform::Image::namedOrStandIn("icon-lotto.png"));
    icon->setContentMode(platform::ContentMode::ScaleToFill);

    m_lblLotto = std::make_shared<platform::Label>(kLottoCaption);
    m_lblLotto->setText(Resources::getInstance().textOrEmpty("VURO_Lotto"));
    m_lblLotto->setFont(platform::Font::systemFont(kLottoCaptionSize));
    m_lblLotto->setTextColor(platform::Color::white());
    m_lblLotto->setTextAlignment(platform::TextAlignment::Center);
    m_lblLotto->setBackgroundColor(platform::Color::clear());

    auto entry = std::make_shared<platform::Button>(kLottoEntry);
    entry->setShowsTouchWhenHighlighted(true);
    entry->addTarget(*this, "showLottoSubView", [this](platform::Control&) { showLottoSubView(); },
        platform::ControlEvent::TouchUpInside);

    m_viewMenu->addSubview(icon);
    m_viewMenu->addSubview(m_lblLotto);
    // Last in, so the button lies in front of the icon and caption and they do not cover it.
    m_viewMenu->addSubview(entry);
}

void VuroViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Read again at each appearance, as the language may have changed since the label was made.
    // The label exists only where the screen has both a menu and the lottery entry.
    if (m_lblLotto)
        m_lblLotto->setText(Resources::getInstance().textOrEmpty("VURO_Lotto"));
}

void VuroViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    if (m_viewMenu)
        m_viewMenu->setHidden(false);
    // On the sign-in screen the button is bound here; elsewhere the application
    // delegate binds it when a screen is shown.
    auto* navigation = navigationController();
    // The trait is read from the screen on top of the navigation stack, which need not be this
    // object. The cast gives null if that screen is not a ShellScreen, and nothing is bound.
    auto* top = navigation ? dynamic_cast<ShellScreen*>(navigation->topViewController()) : nullptr;
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (top && top->shellTraits().bindsMenuButton && delegate && delegate->btnMenu())
        delegate->btnMenu()->addTarget(*this, "showMenu", [this](platform::Control&) { showMenu(); },
            platform::ControlEvent::TouchUpInside);
}

void VuroViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // Hidden before it is moved, so the closing slide below is not seen; viewDidAppear shows the
    // menu again.
    if (m_viewMenu)
        m_viewMenu->setHidden(true);
    if (auto* delegate = VuroOnlineAppDelegate::sharedDelegate(); delegate && delegate->btnMenu()) {
        delegate->btnMenu()->setImage(platform::Image::namedOrStandIn("show.png"));
        // The button is shared between screens: a tag left at 1 would make the next press close a
        // menu that is already closed.
        delegate->btnMenu()->setTag(0);
    }
    moveMenu(false);
    if (m_lottoSubView)
        m_lottoSubView->slideOut();
}

void VuroViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    // The bound handler holds a bare `this` while the button belongs to the application delegate,
    // so it must be removed before this screen is destroyed. The name and event match those used
    // in viewDidAppear.
    if (auto* delegate = VuroOnlineAppDelegate::sharedDelegate(); delegate && delegate->btnMenu())
        delegate->btnMenu()->removeTarget(asTarget(*this), "showMenu", platform::ControlEvent::TouchUpInside);
}

void VuroViewController::showMenu()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    auto button = delegate ? delegate->btnMenu() : nullptr;
    // Without a button there is no tag to read, so the call always opens the menu.
    const bool open = !button || button->tag() == 0;
    if (button) {
        button->setImage(platform::Image::namedOrStandIn(open ? "hide.png" : "show.png"));
        button->setTag(open ? 1 : 0);
    }
    moveMenu(open);
}

void VuroViewController::moveMenu(bool open)
{
    if (!m_viewMenu)
        return;
    const platform::Size size = view().bounds().size;
    const platform::Size menu = m_viewMenu->frame().size;
    // Hung from the top bar at the right edge, as tall as its entries; closed
    // just outside the edge.
    const double half = menu.width / 2;
    const double middle = VuroOnlineAppDelegate::barHeight() + menu.height / 2;
    platform::View::beginAnimations(open ? "showmenu" : "hidemenu");
    platform::View::setAnimationDuration(kMenuDuration);
    // For a menu 162 wide in a view 480 wide, the open centre is 399, covering 318 to 480, and the
    // closed centre is 561, covering 480 to 642.
    m_viewMenu->setCenter({open ? size.width - half : size.width + half, middle});
    platform::View::commitAnimations();
}

void VuroViewController::showLoadingScreen() { LoadingSpinner::show(view()); }

void VuroViewController::hideLoadingScreen() { LoadingSpinner::hide(view()); }

void VuroViewController::logout()
{
    // The notices are cleared before the connection is closed. No screen is pushed or popped here.
    UIController::removeItemsIntoListMessage(UIController::listMessageWithFilter(kServiceNoticeType));
    transport::MobileClient::getInstance().disconnect();
}

void VuroViewController::napZel()
{
    auto money = ScreenRegistry::make("MoneyView");
    auto* navigation = navigationController();
    if (!money || !navigation) {
        platform::Log::print("napZel: no money screen to show");
        return;
    }
    navigation->pushViewController(std::move(money), true);
}

void VuroViewController::showLottoSubView()
{
    if (!m_lottoSubView)
        return;
    view().addSubview(m_lottoSubView->rootView());
    // The panel is added as a subview rather than pushed, so its appearance step is called by
    // hand, once its view is in place.
    m_lottoSubView->viewWillAppear(true);
}

LottoPanel* VuroViewController::lottoPanel() const
{
    // Null when there is no panel or when its class does not implement LottoPanel; the three
    // forwarding methods below then drop their data silently.
    return dynamic_cast<LottoPanel*>(m_lottoSubView.get());
}

void VuroViewController::reloadDataLottoHistory(std::vector<LottoResult> results)
{
    if (auto* panel = lottoPanel())
        panel->reloadDataLottoHistory(std::move(results));
}

void VuroViewController::reloadDataMyHistory(std::vector<MyLotto> tickets)
{
    if (auto* panel = lottoPanel())
        panel->reloadDataMyHistory(std::move(tickets));
}

void VuroViewController::showRemainTimer(int32_t seconds)
{
    if (auto* panel = lottoPanel())
        panel->showRemainTimer(seconds);
}
