#include "app/ScreenRegistry.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using platform::Device;

class PopupDimTest : public testing_support::MainLoopTest {
protected:
    ~PopupDimTest() override { Device::setIdiom(Device::Idiom::Phone); }
};

// Every popup, built from its own layout file on the phone and the tablet and
// shown over a screen, darkens that screen only as far as its layout does: the
// popup base lays nothing of its own over the screen.
TEST_F(PopupDimTest, NoPopupDarkensTheScreenBeyondWhatItsLayoutDraws)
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
            const platform::Color drawn = popup->view().backgroundColor();
            popup->slideIn();
            advance(0.5);
            EXPECT_EQ(popup->view().backgroundColor(), drawn);
        }
    }
    // Among them the shop's, the lottery's and the lobby's popups, and the table's chat.
    for (const char* name : {"napGate", "TransferMoneyView", "TopupGuide", "LottoSubView", "MyHistoryLottoView",
             "LottoHistoryView", "ItemProfileView", "menuGame", "IntoBoard", "PasswordIntoBoard", "boardChat"})
        EXPECT_TRUE(shown.contains(name)) << name;
}

} // namespace
