/*
 * Forwards each call to the delegate's navigation controller or its top-bar labels, which are
 * fetched afresh every time, so no screen or label is cached here.
 */
#include "shell/NavigationScreenStack.h"

#include "app/VuroOnlineAppDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

std::shared_ptr<platform::ViewController> NavigationScreenStack::topScreen()
{
    const auto& stack = m_delegate.navigationController()->viewControllers();
    return stack.empty() ? nullptr : stack.back();
}

void NavigationScreenStack::popTopScreen() { m_delegate.navigationController()->popViewController(true); }

void NavigationScreenStack::pushScreen(std::string_view className)
{
    // When the registry makes no screen for the name, the stack stays as it was.
    if (auto screen = ScreenRegistry::make(className))
        m_delegate.navigationController()->pushViewController(std::move(screen), true);
}

bool NavigationScreenStack::isServerInfoHidden()
{
    const auto& ticker = m_delegate.lblServerInfo();
    // A missing label counts as hidden.
    return !ticker || ticker->isHidden();
}

void NavigationScreenStack::showWindowTitle()
{
    if (const auto& title = m_delegate.lblWindowTitle())
        title->setHidden(false);
}
