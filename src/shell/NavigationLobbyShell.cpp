/*
 * Carries out the lobby's requests by passing them on to the delegate, the screen stack or static
 * functions of other classes, and keeps nothing of its own but two references. Only the
 * unread-mail button is built here: it is added to the screen on top and also handed to
 * UIController, through which it is later removed.
 */
#include "shell/NavigationLobbyShell.h"

#include "app/ScreenStack.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "games/common/ui/GameController.h"
#include "lobby/ILobbyScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Rect.h"
#include "screens/lobby/menuGame.h"

std::shared_ptr<ILobbyScreen> NavigationLobbyShell::topScreen()
{
    // Null both when no screen is on top and when the top one is not an ILobbyScreen, so callers
    // must test the result.
    return std::dynamic_pointer_cast<ILobbyScreen>(m_screens.topScreen());
}

void NavigationLobbyShell::popToRootScreen() { m_delegate.navigationController()->popToRootViewController(true); }

void NavigationLobbyShell::closeTables() { GameController::closeTables(); }

void NavigationLobbyShell::pushScreen(std::string_view className) { m_screens.pushScreen(className); }

void NavigationLobbyShell::startEventWithiOS4(const std::string& text) { m_delegate.startEventWithiOS4(text); }

void NavigationLobbyShell::startEventWithiOS3(const std::string& text) { m_delegate.startEventWithiOS3(text); }

void NavigationLobbyShell::showAlertMessageButton(int unreadCount)
{
    // Done before the check for a screen, so the old button goes even if no new one can be shown,
    // and a repeated call replaces the button instead of stacking a second one.
    removeAlertMessageButton();
    auto* screen = m_delegate.navigationController()->topViewController();
    if (!screen)
        return;

    const platform::Rect frame{kMailButtonX, kMailButtonY, kMailButtonWidth, kMailButtonHeight};
    auto button = std::make_shared<platform::Button>(frame);
    button->setBackgroundImage(platform::Image::namedOrStandIn("email.png"));
    // The label is as wide as the button but starts at x 25, so the centred count sits around x 55
    // (25 + 60 / 2) rather than in the button's middle at 30.
    auto count = std::make_shared<platform::Label>(platform::Rect{kMailCountX, 0, kMailButtonWidth, kMailButtonHeight});
    count->setText(std::to_string(unreadCount));
    count->setFont(platform::Font::systemFont(12));
    count->setTextAlignment(platform::TextAlignment::Center);
    count->setBackgroundColor(platform::Color::clear());
    button->addSubview(count);
    // The handler captures the delegate and not this object, so a press depends on the delegate's
    // lifetime, not the shell's.
    VuroOnlineAppDelegate* delegate = &m_delegate;
    button->addTarget(
        this, "onOpenMessage", [delegate](platform::Control&) { delegate->onOpenMessage(); },
        platform::ControlEvent::TouchUpInside);

    UIController::setBtnAlertMessage(button);
    screen->view().addSubview(button);
}

void NavigationLobbyShell::removeAlertMessageButton() { UIController::removeBtnAlertMessage(); }

void NavigationLobbyShell::reloadNewMails()
{
    // With no screen on top the request is dropped, since the delegate takes the screen by
    // reference.
    if (auto* screen = m_delegate.navigationController()->topViewController())
        m_delegate.reloadNewMails(*screen);
}

bool NavigationLobbyShell::findAutoPress() { return menuGame::findAutoPress(); }

// The desktop cannot send text messages (MessageComposer::canSendText is false),
// so the lobby takes its fall-back before it asks for a composer.
void NavigationLobbyShell::presentMessageComposer(std::shared_ptr<platform::MessageComposer>)
{
    platform::Log::print("No message composer to show on this device");
}

// Presenting only writes a log line, so there is nothing to take down.
void NavigationLobbyShell::dismissMessageComposer() { }
