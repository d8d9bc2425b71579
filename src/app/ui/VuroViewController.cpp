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
    // The lottery's entry is a button like the screen's own entries, as wide
    // and as tall as they are and drawn with the same picture: the lottery's
    // coin at its left and the caption beside it say what it opens. A menu
    // with no drawn entry to follow takes the phone's frames, in proportion.
    auto* behind = SideMenuLayout::backdrop(*m_viewMenu);
    const platform::Button* model = nullptr;
    for (const auto& own : m_viewMenu->subviews()) {
        const auto* button = dynamic_cast<const platform::Button*>(own.get());
        if (own.get() != behind && button && button->backgroundImageForState(platform::ControlStates::Normal)
            && (!model || button->frame().minY() < model->frame().minY()))
            model = button;
    }
    const double defaultLeft = (m_viewMenu->frame().size.width - kPhoneMenuWidth * k) / 2;
    const platform::Rect place = model ? platform::Rect{model->frame().minX(), 0, model->frame().width(), model->frame().height()}
                                       : platform::Rect{defaultLeft, 0, kPhoneMenuWidth * k, 34 * k};
    const double coin = place.height() * kLottoCoinShare;
    const double inset = (place.height() - coin) / 2;
    auto icon = std::make_shared<platform::ImageView>(platform::Rect{place.minX() + inset * 1.5, inset, coin, coin});
    icon->setImage(platform::Image::namedOrStandIn("icon-lotto.png"));
    icon->setContentMode(platform::ContentMode::ScaleToFill);

    const double captionLeft = icon->frame().maxX() + inset;
    m_lblLotto = std::make_shared<platform::Label>(
        platform::Rect{captionLeft, 0, place.maxX() - inset - captionLeft, place.height()});
    m_lblLotto->setText(Resources::getInstance().textOrEmpty("VURO_Lotto"));
    // Gold and bold, as the lottery's coin: an entry, not a note.
    m_lblLotto->setFont(platform::Font::boldSystemFont(13 * (k > 1 ? 1.6 : 1)));
    m_lblLotto->setTextColor(kLottoCaptionColour);
    m_lblLotto->setTextAlignment(platform::TextAlignment::Center);
    m_lblLotto->setBackgroundColor(platform::Color::clear());

    // The entry's picture lies under the coin and the caption; the tap area
    // over them is the entry itself.
    std::shared_ptr<platform::ImageView> face;
    if (model) {
        face = std::make_shared<platform::ImageView>(place);
        face->setImage(model->backgroundImageForState(platform::ControlStates::Normal));
        face->setContentMode(platform::ContentMode::ScaleToFill);
    }
    auto entry = std::make_shared<platform::Button>(place);

    // The screen's own entries start below the lottery's, with the gap the
    // layout files leave between two of them.
    double firstTop = std::numeric_limits<double>::max();
    for (const auto& own : m_viewMenu->subviews()) {
        if (own.get() != behind)
            firstTop = std::min(firstTop, own->frame().minY());
    }
    const double lower = entry->frame().maxY() + kEntryGap * k - firstTop;
    for (const auto& own : m_viewMenu->subviews()) {
        if (own.get() == behind || lower == 0)
            continue;
        platform::Rect moved = own->frame();
        moved.origin.y += lower;
        own->setFrame(moved);
    }
    entry->setShowsTouchWhenHighlighted(true);
    entry->addTarget(*this, "showLottoSubView", [this](platform::Control&) { showLottoSubView(); },
        platform::ControlEvent::TouchUpInside);

    if (face)
        m_viewMenu->addSubview(face);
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
    // Hung from the top bar at the right edge, as tall as its entries; closed
    // just outside the edge.
    const double half = menu.width / 2;
    const double middle = VuroOnlineAppDelegate::barHeight() + menu.height / 2;
    platform::View::beginAnimations(open ? "showmenu" : "hidemenu");
    platform::View::setAnimationDuration(kMenuDuration);
    m_viewMenu->setCenter({open ? size.width - half : size.width + half, middle});
    platform::View::commitAnimations();
    shadeBehindMenu(open);
}

void VuroViewController::shadeBehindMenu(bool open)
{
    if (m_menuShade) {
        m_menuShade->removeFromSuperview();
        m_menuShade.reset();
    }
    platform::View* host = m_viewMenu->superview();
    if (!open || !host)
        return;
    // While the menu is open the screen behind it is dimmed and takes no touch:
    // a tap on it closes the menu, as the top bar's menu button does.
    m_menuShade = std::make_shared<platform::Button>(host->bounds());
    m_menuShade->setBackgroundColor(kMenuShade);
    m_menuShade->addTarget(*this, "closeMenu", [this](platform::Control&) { showMenu(); },
        platform::ControlEvent::TouchUpInside);
    host->insertSubviewBelow(m_menuShade, *m_viewMenu);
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
