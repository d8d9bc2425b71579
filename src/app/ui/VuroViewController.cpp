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
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kServiceNoticeType = 3;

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
    m_lottoSubView = std::move(panel);
}

void VuroViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_lottoSubView = ScreenRegistry::make<CustomUIActionSheetViewController2>("LottoSubView");
    if (!m_viewMenu)
        return;
    // The layout file's menu is the phone's or the tablet's; the lottery entry
    // and the margins follow it.
    const double scale = m_viewMenu->frame().size.width / kPhoneMenuWidth;
    SideMenuLayout::widen(*m_viewMenu, std::max(m_viewMenu->frame().size.width, SideMenuLayout::kPhoneWidth));
    if (platform::Device::idiom() == platform::Device::Idiom::Pad)
        SideMenuLayout::spread(*m_viewMenu, SideMenuLayout::kTabletSpread);
    if (shellTraits().lottoEntry)
        addLottoEntry(scale);
    // The menu hangs from the top bar: no taller than the room under it.
    platform::Rect menu = m_viewMenu->frame();
    menu.size.height = std::min(menu.size.height,
        platform::Device::screenSize().height - VuroOnlineAppDelegate::barHeight());
    m_viewMenu->setFrame(menu);
    SideMenuLayout::fitToEntries(*m_viewMenu, kMenuMargin * scale);
}

void VuroViewController::addLottoEntry(double k)
{
    // The lottery's entry takes the top of the menu, in the menu's own points
    // on both devices: its coin, its caption under the coin, and the button
    // over both.
    auto icon = std::make_shared<platform::ImageView>(kLottoIconFrame);
    icon->setImage(platform::Image::namedOrStandIn("icon-lotto.png"));
    icon->setContentMode(platform::ContentMode::ScaleToFill);

    m_lblLotto = std::make_shared<platform::Label>(kLottoCaptionFrame);
    m_lblLotto->setText(Resources::getInstance().textOrEmpty("VURO_Lotto"));
    m_lblLotto->setFont(platform::Font::systemFont(kLottoCaptionSize));
    m_lblLotto->setTextColor(platform::Color::white());
    m_lblLotto->setTextAlignment(platform::TextAlignment::Center);
    m_lblLotto->setBackgroundColor(platform::Color::clear());

    auto entry = std::make_shared<platform::Button>(kLottoEntryFrame);
    entry->setShowsTouchWhenHighlighted(true);
    entry->addTarget(*this, "showLottoSubView", [this](platform::Control&) { showLottoSubView(); },
        platform::ControlEvent::TouchUpInside);

    // The screen's own entries start below the lottery's, with the gap the
    // layout files leave between two of them.
    auto* behind = SideMenuLayout::backdrop(*m_viewMenu);
    double firstTop = std::numeric_limits<double>::max();
    for (const auto& own : m_viewMenu->subviews()) {
        if (own.get() != behind)
            firstTop = std::min(firstTop, own->frame().minY());
    }
    const double lower = kLottoEntryFrame.maxY() + kEntryGap * k - firstTop;
    for (const auto& own : m_viewMenu->subviews()) {
        if (own.get() == behind || lower <= 0)
            continue;
        platform::Rect moved = own->frame();
        moved.origin.y += lower;
        own->setFrame(moved);
    }

    m_viewMenu->addSubview(icon);
    m_viewMenu->addSubview(m_lblLotto);
    m_viewMenu->addSubview(entry);
}

void VuroViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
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
    auto* top = navigation ? dynamic_cast<ShellScreen*>(navigation->topViewController()) : nullptr;
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    if (top && top->shellTraits().bindsMenuButton && delegate && delegate->btnMenu())
        delegate->btnMenu()->addTarget(*this, "showMenu", [this](platform::Control&) { showMenu(); },
            platform::ControlEvent::TouchUpInside);
}

void VuroViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (m_viewMenu)
        m_viewMenu->setHidden(true);
    if (auto* delegate = VuroOnlineAppDelegate::sharedDelegate(); delegate && delegate->btnMenu()) {
        delegate->btnMenu()->setImage(platform::Image::namedOrStandIn("show.png"));
        delegate->btnMenu()->setTag(0);
    }
    moveMenu(false);
    if (m_lottoSubView)
        m_lottoSubView->slideOut();
}

void VuroViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    if (auto* delegate = VuroOnlineAppDelegate::sharedDelegate(); delegate && delegate->btnMenu())
        delegate->btnMenu()->removeTarget(asTarget(*this), "showMenu", platform::ControlEvent::TouchUpInside);
}

void VuroViewController::showMenu()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    auto button = delegate ? delegate->btnMenu() : nullptr;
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
    // Centred a little below the middle of the right edge: open, its right
    // side on the edge; closed, just outside it. A menu wider than 120 points
    // (every layout file's) keeps its whole width inside when open and out of
    // sight when closed.
    const double half = menu.width / 2;
    const double middle = size.height / 2 + kMenuDrop;
    platform::View::beginAnimations(open ? "showmenu" : "hidemenu");
    platform::View::setAnimationDuration(kMenuDuration);
    m_viewMenu->setCenter({open ? size.width - half : size.width + half, middle});
    platform::View::commitAnimations();
}

void VuroViewController::showLoadingScreen() { LoadingSpinner::show(view()); }

void VuroViewController::hideLoadingScreen() { LoadingSpinner::hide(view()); }

void VuroViewController::logout()
{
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
    m_lottoSubView->viewWillAppear(true);
    // Added as a view, the panel is told it has appeared by its host: its status
    // strip fades in then.
    m_lottoSubView->viewDidAppear(true);
}

LottoPanel* VuroViewController::lottoPanel() const
{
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
