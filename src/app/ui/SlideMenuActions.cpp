/*
 * Carries out menu entries on behalf of the screen passed in as host. Full screens are made by
 * name in the registry and pushed on the host's navigation controller, and nothing happens if
 * either is missing; the popup is laid over the host's own view instead.
 */
#include "app/ui/SlideMenuActions.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/WindowTitle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

void SlideMenuActions::showSendAdminView(
    platform::ViewController& host, const std::shared_ptr<platform::ViewController>& popup)
{
    if (!popup)
        return;
    // Called for its effect, not its result: the view has to be loaded before its title outlet can
    // be looked up.
    popup->view();
    if (auto title = std::dynamic_pointer_cast<platform::Label>(popup->outletNamed("lblTitle")))
        title->setText(Resources::getInstance().textOrEmpty("VURO_Comment"));
    host.view().addSubview(popup->rootView());
    popup->viewWillAppear(false);
}

void SlideMenuActions::showTellFriendView(platform::ViewController& host)
{
    auto* navigation = host.navigationController();
    auto screen = ScreenRegistry::make("TellFriendView");
    if (navigation && screen)
        navigation->pushViewController(screen, true);
}

void SlideMenuActions::callHotline()
{
    UIController::callHotline(Resources::getInstance().configText("Hotline").value_or(""));
}

void SlideMenuActions::showEventPage(platform::ViewController& host, std::string_view titleKey)
{
    auto* navigation = host.navigationController();
    auto screen = ScreenRegistry::make("EventView");
    if (!navigation || !screen)
        return;
    navigation->pushViewController(screen, true);
    // Set after the push, so it replaces a title set while pushing. The early return above leaves
    // the old title in place.
    WindowTitle::setUppercaseTextOfKey(titleKey);
}

bool SlideMenuActions::isMenuOut()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    return delegate && delegate->btnMenu() && delegate->btnMenu()->tag() == 1;
}
