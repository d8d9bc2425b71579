#include "gallery/GalleryPage.h"

#include "app/ScreenRegistry.h"
#include "app/ui/WindowTitle.h"
#include "lobby/IEventScreen.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "screens/lobby/LoginView.h"
#include "screens/lobby/SignInActions.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

namespace {

using testing_support::UiDriver;

void keep(const std::string& key, const std::string& value)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setString(value, key);
    settings.synchronize();
}

LoginView& signIn(UiDriver& driver) { return dynamic_cast<LoginView&>(*driver.navigationStack().front()); }

const GallerySection signInAndLobby(10, {
        // The sign-in screens.
        {"LoginView", "", [](Application&, UiDriver&) {}},
        {"LoginView", "forgotPassword", [](Application&, UiDriver& driver) { signIn(driver).onForgotPassword(); }},
        {"ServerView", "",
            [](Application& app, UiDriver& driver) {
                keep("serverdata", "Miền Bắc|10.0.0.1:2011;Miền Nam|10.0.0.2:2011;Quốc tế|10.0.0.3:2011;");
                SignInActions::open(app.navigation().get(), "ServerView");
                driver.advance(1.0);
            }},
        {"RegisterView", "", {}},
        {"ConfigView", "", {}},
        {"EventView", "guide",
            [](Application& app, UiDriver& driver) {
                keep("guideofuser",
                    "<h1>Hướng dẫn</h1><p>Chọn trò chơi, vào phòng và ngồi vào bàn.</p>"
                    "<p>Tiến lên, Phỏm, Xì dách, Cờ tướng, Cờ vua, Caro.</p>");
                SignInActions::openGuide(app.navigation().get());
                driver.advance(1.0);
            }},
        {"EventView", "event",
            [](Application& app, UiDriver& driver) {
                auto screen = ScreenRegistry::make<IEventScreen>("EventView");
                app.navigation()->pushViewController(std::dynamic_pointer_cast<platform::ViewController>(screen), true);
                driver.advance(1.0);
                screen->showEventWithInfo("Tuần lễ vàng: nạp thẻ nhận thêm 50% Xu đến hết Chủ nhật.");
            }},
        // The lobby's screens.
        {"MainView", "", {}},
        {"GameView", "", {}},
        {"RoomView", "", {}},
        {"BoardView", "", {}},
});

} // namespace
