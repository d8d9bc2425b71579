/*
 * Chooses the control for the back key by the type of the screen on top, so a class derived from
 * MainView gives null as well.
 */
#include "shell/BackKey.h"

#include "app/VuroOnlineAppDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "screens/lobby/MainView.h"
#include "shell/Application.h"

platform::Control* BackKey::button(const Application& application)
{
    if (dynamic_cast<const MainView*>(application.navigation()->topViewController()))
        return nullptr;
    return application.delegate().btnBack().get();
}
