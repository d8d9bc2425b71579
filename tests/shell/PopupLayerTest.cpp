#include "app/ScreenRegistry.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using platform::Device;

class PopupLayerTest : public testing_support::MainLoopTest {
protected:
    ~PopupLayerTest() override { Device::setIdiom(Device::Idiom::Phone); }
};

// Every popup, built from its own layout file on the phone and the tablet and
// shown over a screen, darkens nothing of that screen: its layer is clear, and
// so is anything else that covers the whole layer.
TEST_F(PopupLayerTest, NoPopupDarkensWhatLiesBehindIt)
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
            platform::View& layer = popup->view();
            EXPECT_TRUE(layer.backgroundColor().isClear()) << "the layer is tinted";
            const platform::Size whole = layer.bounds().size;
            for (const auto& child : layer.subviews()) {
                const platform::Rect frame = child->frame();
                if (child->isHidden() || frame.minX() > 0 || frame.minY() > 0 || frame.maxX() < whole.width
                    || frame.maxY() < whole.height)
                    continue;
                EXPECT_TRUE(child->backgroundColor().isClear()) << "a tinted backdrop over the whole layer";
            }
        }
    }
    // Among them the table popups, the falling-block table's upright ones, the
    // chess promotion picker and the shop's, lottery's and lobby's popups.
    for (const char* name : {"menuSetup", "menuSoNguoi", "menuSpeed", "menuPassword", "boardChat", "boardChatTetris",
             "menuPasswordTetris", "PhongCapView", "napGate", "TransferMoneyView", "LottoSubView", "MyHistoryLottoView",
             "LottoHistoryView", "ItemProfileView", "menuGame", "IntoBoard", "PasswordIntoBoard"})
        EXPECT_TRUE(shown.contains(name)) << name;
}

} // namespace
