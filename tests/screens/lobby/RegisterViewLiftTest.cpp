#include "LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "platform/ui/TextField.h"
#include "screens/lobby/RegisterView.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"

namespace {

// What a phone's keyboard leaves of the 320-point-high screen in landscape.
constexpr double kPhoneKeyboardTop = 320 - 162;

class RegisterViewLiftTest : public LobbyFlowTest { };

// On the phone the form moves up 70 points for the first two fields and 140
// for the third; the field being typed in must then be neither under the top
// bar nor under the keyboard.
TEST_F(RegisterViewLiftTest, TheFieldBeingTypedInStaysBetweenTheTopBarAndTheKeyboard)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, "Test|127.0.0.1:1");
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});
    auto registration = ScreenRegistry::make<RegisterView>("RegisterView");
    ASSERT_NE(registration, nullptr);
    push(registration);
    const auto& topBar = VuroOnlineAppDelegate::sharedDelegate()->viewTopBar();
    ASSERT_NE(topBar, nullptr);
    const double topBarBottom = topBar->convertRectTo(topBar->bounds(), nullptr).maxY();

    for (const char* name : {"txvUser", "txvPass", "txvRePass"}) {
        SCOPED_TRACE(name);
        auto field = driver.outlet<platform::TextField>(*registration, name);
        ASSERT_NE(field, nullptr);
        driver.typeInto(*field, "a");
        driver.advance(1.0);
        ASSERT_TRUE(field->isFirstResponder());
        const auto shown = field->convertRectTo(field->bounds(), nullptr);
        EXPECT_GE(shown.minY(), topBarBottom);
        EXPECT_LE(shown.maxY(), kPhoneKeyboardTop);
    }
}

} // namespace
