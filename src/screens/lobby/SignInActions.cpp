/*
 * Gathers small helpers for the screens in front of the lobby, all static and holding no state of
 * their own. The settings and language come from Resources and UserDefaults. To connect, a caller
 * first lets useLastOrDefaultServer fill in GlobalService's address and then calls connectWith,
 * which uses whatever address is set at that moment. The navigation helpers go through open, which
 * reports whether a screen was really pushed.
 */
#include "screens/lobby/SignInActions.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "transport/MobileClient.h"

std::string SignInActions::nextLanguageFlag()
{
    // The flag shown is that of the other language: with "vi" current the result is "en.png", and
    // with any other value it is "vi.png".
    return Resources::getInstance().currentLanguage() == "vi" ? "en.png" : "vi.png";
}

void SignInActions::animateButton(platform::ImageView& view, const std::string& first, const std::string& second)
{
    view.stopAnimating();
    view.setAnimationImages({platform::Image::namedOrStandIn(first), platform::Image::namedOrStandIn(second)});
    view.setAnimationDuration(kButtonCycleSeconds);
    view.setContentMode(platform::ContentMode::ScaleToFill);
    view.startAnimating();
}

void SignInActions::useLastOrDefaultServer()
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    // The stored host alone decides. The stored port is read only together with it, so a stored
    // host is not mixed with the configured port.
    if (auto host = settings.stringForKey("ipServer")) {
        GlobalService::setIP(*host);
        GlobalService::setPORT(static_cast<int32_t>(settings.integerForKey("portServer")));
        return;
    }
    auto& resources = Resources::getInstance();
    GlobalService::setIP(resources.configText("Server").value_or(""));
    GlobalService::setPORT(resources.configInt("Port"));
}

void SignInActions::connectWith(platform::ViewController& screen, ConnectOKListener& listener)
{
    if (GlobalService::isConnected())
        transport::MobileClient::getInstance().manualDisconnect();
    auto& service = GlobalService::getInstance();
    // The listener lives as long as its screen: once the screen is gone the
    // connection's answer finds no one to tell.
    service.setConnectOKListener(std::shared_ptr<ConnectOKListener>(screen.weak_from_this().lock(), &listener));
    // The listener must be named before this call, or an early answer would have no receiver.
    service.connect();
}

bool SignInActions::open(platform::NavigationController* navigation, std::string_view className)
{
    if (!navigation)
        return false;
    auto screen = ScreenRegistry::make(className);
    if (!screen)
        return false;
    navigation->pushViewController(std::move(screen), true);
    return true;
}

void SignInActions::openGuide(platform::NavigationController* navigation)
{
    // The title is changed only after a successful push, so a failed one leaves the current
    // screen's title alone.
    if (open(navigation, "EventView"))
        WindowTitle::setUppercaseTextOfKey("VURO_guide");
}

// The tell-a-friend screen comes with the community screens; until then the
// registry logs that it is missing.
void SignInActions::openTellFriend(platform::NavigationController* navigation) { open(navigation, "TellFriendView"); }

void SignInActions::callHotline() { UIController::callHotline(Resources::getInstance().configText("Hotline").value_or("")); }
