#include "app/ScreenRegistry.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

using platform::Device;

class PopupDimTest : public testing_support::MainLoopTest {
protected:
    ~PopupDimTest() override { Device::setIdiom(Device::Idiom::Phone); }
};

// How dark a popup makes the screen behind its panel: its layer's colour and
// any tinted backdrop that covers the whole layer, laid one over the other.
double darkening(platform::View& layer, double& brightness)
{
    double seen = 1;
    brightness = 0;
    auto lay = [&](const platform::Color& colour) {
        seen *= 1 - colour.a;
        brightness = std::max(brightness, colour.a > 0 ? (colour.r + colour.g + colour.b) / 3 : 0.0);
    };
    lay(layer.backgroundColor());
    const platform::Size whole = layer.bounds().size;
    for (const auto& child : layer.subviews()) {
        const platform::Rect frame = child->frame();
        if (!child->isHidden() && frame.minX() <= 0 && frame.minY() <= 0 && frame.maxX() >= whole.width
            && frame.maxY() >= whole.height)
            lay(child->backgroundColor());
    }
    return 1 - seen;
}

// Every popup, built from its own layout file on the phone and the tablet and
// shown over a screen, darkens that screen once: nothing behind it reads as if it
// were part of the popup, and what lies behind is not blacked out either.
TEST_F(PopupDimTest, EveryPopupDimsWhatLiesBehindItOnce)
{
    std::set<std::string> shown;
    for (const auto idiom : {Device::Idiom::Phone, Device::Idiom::Pad}) {
        Device::setIdiom(idiom);
        for (const auto& className : ScreenRegistry::classNames()) {
            auto screen = ScreenRegistry::make(className);
            auto* popup = dynamic_cast<CustomUIActionSheetViewController*>(screen.get());
            if (!popup)
                continue;
            SCOPED_TRACE(className + (idiom == Device::Idiom::Pad ? " on the tablet" : " on the phone"));
            shown.insert(className);
            auto owner = std::make_shared<platform::View>(platform::Rect {{0, 0}, Device::screenSize()});
            owner->addSubview(popup->rootView());
            popup->slideIn();
            advance(0.5);
            double brightness = 0;
            const double dark = darkening(popup->view(), brightness);
            EXPECT_GE(dark, 0.3) << "the screen behind shows through as if undimmed";
            EXPECT_LE(dark, 0.6) << "the screen behind is dimmed twice over";
            EXPECT_LE(brightness, 0.2) << "the layer over the screen lightens it";
        }
    }
    // Among them the shop's, the lottery's and the lobby's popups, and the table's chat.
    for (const char* name : {"napGate", "TransferMoneyView", "TopupGuide", "LottoSubView", "MyHistoryLottoView",
             "LottoHistoryView", "ItemProfileView", "menuGame", "IntoBoard", "PasswordIntoBoard", "boardChat"})
        EXPECT_TRUE(shown.contains(name)) << name;
}

} // namespace
