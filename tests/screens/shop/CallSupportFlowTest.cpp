#include "screens/lobby/LobbyFlowTest.h"

#include "app/DialogKind.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ScreenRegistry.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Responder.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "screens/shop/MoneyView.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kServerHotline = "19001234";

// The desktop places no calls: every road to the hotline ends by showing the
// number to call by hand.
class CallSupportFlowTest : public LobbyFlowTest {
protected:
    // The button of `screen` whose tap calls the hotline; null when it has none.
    static platform::Button* hotlineButton(platform::View& view, const platform::ViewController& screen)
    {
        const void* target = static_cast<const platform::Responder*>(&screen);
        if (auto* button = dynamic_cast<platform::Button*>(&view)) {
            const auto actions = button->actionsForTarget(target, platform::ControlEvent::TouchUpInside);
            if (std::find(actions.begin(), actions.end(), "callHotline") != actions.end())
                return button;
        }
        for (const auto& sub : view.subviews()) {
            if (auto* found = hotlineButton(*sub, screen))
                return found;
        }
        return nullptr;
    }

    // The server is asked for its hotline number and gives `number`.
    void answerHotlineRequest(const std::string& number)
    {
        auto asked = server.expectRequest(LobbyCommand::CS_GET_INFO, 10.0);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->readByte(), 2);
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_GET_INFO).byte(2).utf(number).received()));
    }

    void expectNumberShown(const std::string& number)
    {
        const std::string shown = text("VURO_callHelp") + ": " + number;
        ASSERT_TRUE(waitUntil(
            [&] { return driver.visibleAlert() && driver.visibleAlert()->message() == shown; }, 10.0));
        settle();
        driver.tapAlertButton(driver.alertButtonTitles().front());
        settle();
    }
};

TEST_F(CallSupportFlowTest, EveryHotlineButtonShowsTheNumberToCallByHand)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, "Test|127.0.0.1:1");
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    // Before signing in, the sign-in screen connects to ask the server for the number.
    auto* login = application->navigation()->topViewController();
    ASSERT_NE(login, nullptr);
    auto* first = hotlineButton(login->view(), *login);
    ASSERT_NE(first, nullptr);
    GlobalService::setIP(server.host());
    GlobalService::setPORT(server.port());
    ASSERT_TRUE(driver.tap(*first));
    ASSERT_TRUE(server.waitForClient(10.0));
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO, 10.0));
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
    answerHotlineRequest(kServerHotline);
    expectNumberShown(kServerHotline);
    transport::MobileClient::getInstance().manualDisconnect();

    signIn();
    for (const char* className : {"RegisterView", "MainView", "ShopView", "AvatarShopView", "LottoView"}) {
        SCOPED_TRACE(className);
        auto screen = ScreenRegistry::make(className);
        ASSERT_NE(screen, nullptr);
        push(screen);
        settle();
        // The registration form starts moved up for the keyboard; a tap beside it
        // puts it down, links and all.
        if (std::string(className) == "RegisterView") {
            driver.tapAt({20, 300});
            settle();
        }
        auto* button = hotlineButton(screen->view(), *screen);
        ASSERT_NE(button, nullptr);
        // A button of the side menu shows once the menu has slid in.
        if (testing_support::UiDriver::centreOf(*button).x > driver.window().frame().maxX()) {
            ASSERT_TRUE(driver.tap(*application->delegate().btnMenu()));
            settle();
        }
        ASSERT_TRUE(driver.tap(*button));
        answerHotlineRequest(kServerHotline);
        expectNumberShown(kServerHotline);
        application->navigation()->popToRootViewController(false);
        settle();
    }

    // Without a number from the server, the configured one is shown.
    auto* root = application->navigation()->topViewController();
    ASSERT_TRUE(driver.tap(*hotlineButton(root->view(), *root)));
    answerHotlineRequest("");
    expectNumberShown(Resources::getInstance().configText("Hotline").value_or(""));
}

// The top-up list's call entry asks first, then shows the number to call.
TEST_F(CallSupportFlowTest, TheTopUpCallEntryShowsTheNumberToCallByHand)
{
    signIn();
    auto money = ScreenRegistry::make<MoneyView>("MoneyView");
    ASSERT_NE(money, nullptr);
    push(money);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CHARGE_MONEY_INFO, 10.0));
    ASSERT_TRUE(server.send(
        ReplyBytes(44).byte(4).byte(1).utf("Gọi tổng đài").utf("Gọi 19005678?").utf("19005678").received()));
    ASSERT_TRUE(waitUntil([&] { return !money->listMoney().empty(); }, 10.0));
    settle();
    ASSERT_TRUE(driver.selectRow(*money->tableView(), platform::IndexPath::forRow(0, 0)));
    ASSERT_EQ(UIController::okValue(), DLG_CALL_HOTLINE);
    ASSERT_TRUE(driver.tapAlertButton(text("VURO_OK")));
    settle();
    answerHotlineRequest(kServerHotline);
    expectNumberShown(kServerHotline);
}

} // namespace
