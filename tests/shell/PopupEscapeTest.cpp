#include "shell/PopupEscape.h"

#include "app/ScreenRegistry.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Device;
using platform::Rect;

// A popup whose panel is made in code rather than by a layout file.
class CodePopup : public CustomUIActionSheetViewController {
public:
    CodePopup() : CustomUIActionSheetViewController("LottoSubView") {}
    void loadView() override
    {
        setView(std::make_shared<platform::View>());
        setActionSheetView(std::make_shared<platform::View>(Rect{0, 0, 400, 200}));
        view().addSubview(actionSheetView());
    }
};

class PopupEscapeTest : public testing_support::MainLoopTest {
protected:
    PopupEscapeTest() { ui.show(screen); }
    ~PopupEscapeTest() override { Device::setIdiom(Device::Idiom::Phone); }

    // A popup with an OK button and a button wired to `action` that moves it out.
    std::shared_ptr<CustomUIActionSheetViewController> popupWith(const std::string& action,
        const std::function<void(platform::Button&)>& change = {})
    {
        std::shared_ptr<CustomUIActionSheetViewController> popup = std::make_shared<CodePopup>();
        popup->view();
        const auto panel = popup->actionSheetView();
        auto ok = std::make_shared<platform::Button>(Rect{10, 10, 80, 30});
        ok->addTarget(nullptr, "doOK", [this](platform::Control&) { ++oks; }, platform::ControlEvent::TouchUpInside);
        auto close = std::make_shared<platform::Button>(Rect{100, 10, 80, 30});
        close->addTarget(*popup, action, [p = popup.get()](platform::Control&) { p->slideOut(); },
            platform::ControlEvent::TouchUpInside);
        if (change)
            change(*close);
        panel->addSubview(ok);
        panel->addSubview(close);
        screen->view().addSubview(popup->rootView());
        popup->slideIn();
        advance(0.5);
        return popup;
    }
    static bool isUp(CustomUIActionSheetViewController& popup) { return popup.rootView()->superview() != nullptr; }

    testing_support::UiDriver ui;
    std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
    int oks = 0;
};

TEST_F(PopupEscapeTest, PressesTheFrontmostPopupsCancelButton)
{
    for (const auto action : PopupEscape::kCancelActions) {
        auto behind = popupWith("close");
        auto front = popupWith(std::string(action));
        EXPECT_TRUE(PopupEscape::closeFrontmost(ui.window())) << action;
        advance(0.5);
        EXPECT_FALSE(isUp(*front)) << action << ": closed as its button would";
        EXPECT_TRUE(isUp(*behind)) << action << ": the popup behind stays";
        behind->rootView()->removeFromSuperview();
    }
    EXPECT_FALSE(PopupEscape::closeFrontmost(ui.window())) << "no popup up";
    EXPECT_EQ(oks, 0);
}

TEST_F(PopupEscapeTest, APopupWithoutAShownCancelStaysAndCoversThoseBehind)
{
    const std::vector<std::pair<const char*, std::function<void(platform::Button&)>>> cases{
        {"a hidden close button", [](platform::Button& b) { b.setHidden(true); }},
        {"a disabled close button", [](platform::Button& b) { b.setEnabled(false); }},
        {"no close button", [](platform::Button& b) { b.removeTarget(nullptr, "", platform::ControlEvent::AllEvents); }},
    };
    for (const auto& [what, change] : cases) {
        auto behind = popupWith("close");
        auto front = popupWith("close", change);
        EXPECT_FALSE(PopupEscape::closeFrontmost(ui.window())) << what;
        advance(0.5);
        EXPECT_TRUE(isUp(*front)) << what;
        EXPECT_TRUE(isUp(*behind)) << what << ": covered by the front popup";
        front->rootView()->removeFromSuperview();
        behind->rootView()->removeFromSuperview();
    }
    EXPECT_EQ(oks, 0);
}

// Every popup, from its own layout file on the phone and the tablet: Escape
// closes it, but for the chess promotion, a choice that must be made, for
// the game menu, the two board entries and the table owner's set-up, player
// count and speed popups, which have no cancel of their own (Escape then
// leaves their screen with them), and for the scratch card, which only its OK
// closes.
TEST_F(PopupEscapeTest, EscapeClosesEveryPopupThatHasACancel)
{
    const std::set<std::string> withoutCancel{"PhongCapView", "menuGame", "IntoBoard", "PasswordIntoBoard", "menuSetup",
        "menuSoNguoi", "menuSpeed", "napGate"};
    std::set<std::string> notShown;
    for (const auto idiom : {Device::Idiom::Phone, Device::Idiom::Pad}) {
        Device::setIdiom(idiom);
        for (const auto& className : ScreenRegistry::classNames()) {
            auto made = ScreenRegistry::make(className);
            auto popup = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(made);
            if (!popup)
                continue;
            SCOPED_TRACE(className + (idiom == Device::Idiom::Pad ? " on the tablet" : " on the phone"));
            screen->view().addSubview(popup->rootView());
            popup->slideIn();
            advance(0.5);
            if (!isUp(*popup)) {
                notShown.insert(className);
                continue;
            }
            const bool closes = !withoutCancel.contains(className);
            EXPECT_EQ(PopupEscape::closeFrontmost(ui.window()), closes);
            advance(0.5);
            EXPECT_EQ(isUp(*popup), !closes);
            popup->rootView()->removeFromSuperview();
        }
    }
    // The sheet of the automatic play shows only with a message, which no table gave it here.
    EXPECT_EQ(notShown, std::set<std::string>{"menuAuto"});
}

} // namespace
