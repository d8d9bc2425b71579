#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::MainLoopTest;
using testing_support::UiDriver;

namespace {

class Listener : public AlertViewDelegate {
public:
    std::vector<std::string> heard;
    void alertViewClickedButtonAtIndex(AlertView&, int index) override { heard.push_back("clicked " + std::to_string(index)); }
    void alertViewWillDismissWithButtonIndex(AlertView&, int index) override
    {
        heard.push_back("will " + std::to_string(index));
    }
    void alertViewDidDismissWithButtonIndex(AlertView&, int index) override
    {
        heard.push_back("did " + std::to_string(index));
    }
};

class AlertTest : public MainLoopTest {
protected:
    AlertTest() { ui.show(std::make_shared<ViewController>()); }

    std::shared_ptr<AlertView> alert(const std::string& message)
    {
        return std::make_shared<AlertView>("", message, &listener, "Cancel", std::vector<std::string>{"OK"});
    }

    UiDriver ui;
    Listener listener;
};

TEST_F(AlertTest, PressingAButtonRunsItsActionThenDismisses)
{
    auto a = alert("Bạn có muốn rời bàn?");
    a->show();
    ASSERT_EQ(ui.visibleAlert(), a.get());
    EXPECT_EQ(ui.alertButtonTitles(), (std::vector<std::string>{"Cancel", "OK"}));
    EXPECT_EQ(a->cancelButtonIndex(), 0);
    EXPECT_EQ(a->firstOtherButtonIndex(), 1);
    EXPECT_TRUE(ui.tapAlertButton("OK"));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"clicked 1", "will 1"}));
    EXPECT_EQ(ui.visibleAlert(), nullptr);
    ui.advance(AlertView::kFadeDuration);
    EXPECT_EQ(listener.heard.back(), "did 1");
    EXPECT_EQ(a->window(), nullptr);
}

TEST_F(AlertTest, DismissalByCodeRunsNoButtonAction)
{
    auto a = alert("Đang kết nối");
    a->show();
    a->dismissWithClickedButtonIndex(a->cancelButtonIndex(), true);
    ui.advance(1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"will 0", "did 0"}));
    a->dismissWithClickedButtonIndex(0, false); // already gone: nothing more
    EXPECT_EQ(listener.heard.size(), 2u);
}

TEST_F(AlertTest, ANewerAlertCoversTheOlderUntilItGoes)
{
    auto first = alert("first"), second = alert("second");
    first->show();
    second->show();
    EXPECT_EQ(ui.visibleAlert(), second.get());
    EXPECT_TRUE(first->isHidden());
    second->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(ui.visibleAlert(), first.get());
    EXPECT_FALSE(first->isHidden());
}

TEST_F(AlertTest, NothingBehindAnAlertTakesATouch)
{
    int pressed = 0;
    auto behind = std::make_shared<Button>(Rect{0, 0, 60, 60});
    behind->addTarget(this, "press", [&](Control&) { ++pressed; }, ControlEvent::TouchUpInside);
    ui.window().rootViewController()->view().addSubview(behind);
    auto a = alert("modal");
    a->show();
    ui.tapAt({30, 30});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(ui.visibleAlert(), a.get());
}

TEST_F(AlertTest, AnAlertWithoutButtonsWaitsToBeDismissedByCode)
{
    auto waiting = std::make_shared<AlertView>("", "VURO_checkNetwork", nullptr, std::nullopt);
    waiting->show();
    EXPECT_EQ(waiting->numberOfButtons(), 0);
    EXPECT_EQ(waiting->cancelButtonIndex(), -1);
    EXPECT_EQ(waiting->firstOtherButtonIndex(), -1);
    waiting->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(ui.visibleAlert(), nullptr);
}

// Nothing of the screen reads through the alert's panel, and the tablet's
// alert is in proportion to its screen: as wide a share of it as the phone's
// (within a tenth), with its text and buttons enlarged alike.
TEST_F(AlertTest, ThePanelIsOpaqueAndInProportionToTheScreen)
{
    struct Measure {
        double share = 0;
        double textSize = 0;
        double buttonHeight = 0;
    };
    Measure measured[2];
    for (const auto idiom : {Device::Idiom::Phone, Device::Idiom::Pad}) {
        Device::setIdiom(idiom);
        auto a = alert("Bạn có muốn rời bàn?");
        a->setFrame({{0, 0}, Device::screenSize()});
        a->layoutSubviews();
        EXPECT_EQ(a->panel()->backgroundColor().a, 1.0);
        auto& m = measured[idiom == Device::Idiom::Pad ? 1 : 0];
        m.share = a->panel()->frame().size.width / Device::screenSize().width;
        m.textSize = a->buttons()[0]->titleLabel().font().pointSize();
        m.buttonHeight = a->buttons()[0]->frame().size.height;
    }
    Device::setIdiom(Device::Idiom::Phone);
    EXPECT_NEAR(measured[1].share, measured[0].share, 0.1);
    EXPECT_GE(measured[1].textSize, 1.5 * measured[0].textSize);
    EXPECT_GE(measured[1].buttonHeight, 1.5 * measured[0].buttonHeight);
}

} // namespace
