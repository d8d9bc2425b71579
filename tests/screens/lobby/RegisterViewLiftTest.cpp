/*
 * Shows the registration form without signing in and types into each of its three fields, checking
 * that the form's frame never differs from the one first laid out between the top bar and the
 * window's foot. A local web server answers the links the screen is configured with.
 */
#include "LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "platform/ui/Device.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "screens/lobby/RegisterView.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"

namespace {

class RegisterViewLiftTest : public LobbyFlowTest { };

// The desktop's keyboard covers nothing, so the form stays where it is laid
// out while each field is typed in: every field between the top bar and the
// window's foot, none moved.
TEST_F(RegisterViewLiftTest, TheFormStaysInPlaceBelowTheTopBarWhileEachFieldIsTypedIn)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, "Test|127.0.0.1:1");
    // Built after the web server, whose address it needs, and before the screen is made.
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});
    auto registration = ScreenRegistry::make<RegisterView>("RegisterView");
    ASSERT_NE(registration, nullptr);
    push(registration);
    const auto& topBar = VuroOnlineAppDelegate::sharedDelegate()->viewTopBar();
    ASSERT_NE(topBar, nullptr);
    // Converted to window coordinates, since the bar's own bounds say nothing of where it stands.
    const double topBarBottom = topBar->convertRectTo(topBar->bounds(), nullptr).maxY();

    const auto form = driver.outlet<platform::View>(*registration, "viewScroll");
    ASSERT_NE(form, nullptr);
    // A copy taken before any typing, against which the frame is compared after each field.
    const auto laidOut = form->frame();
    EXPECT_GE(laidOut.minY(), topBarBottom);
    EXPECT_LE(laidOut.maxY(), platform::Device::screenSize().height);
    for (const char* name : {"txvUser", "txvPass", "txvRePass"}) {
        SCOPED_TRACE(name);
        auto field = driver.outlet<platform::TextField>(*registration, name);
        ASSERT_NE(field, nullptr);
        driver.typeInto(*field, "a");
        // Gives a lift, if one were started, time to move the form before the comparison.
        driver.advance(1.0);
        ASSERT_TRUE(field->isFirstResponder());
        EXPECT_EQ(form->frame(), laidOut);
    }
}

} // namespace
