/*
 * Tests the modal alert in two ways. The first tests show alerts in a real window and follow what
 * the delegate hears and which alert is visible as buttons are tapped, code dismisses them or time
 * advances. The later ones never show the alert: they set its frame, call layoutSubviews
 * themselves and measure the panel and buttons for phone and tablet. The device idiom is shared
 * state, so those tests set it before building an alert and return it to the phone at the end.
 */
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace platform;
using testing_support::MainLoopTest;
using testing_support::UiDriver;

namespace {

// Puts the three callbacks into one list, so a test can check their order as well as their
// indices.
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
    // Gives the window a root view controller, whose view one test uses to place a button behind
    // the alert.
    AlertTest() { ui.show(std::make_shared<ViewController>()); }

    std::shared_ptr<AlertView> alert(const std::string& message)
    {
        // The cancel button takes index 0 and OK index 1, which are the numbers the listener
        // writes down.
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
    // Both calls have come by the time the tap returns; the did call waits for the fade. The alert
    // stops counting as visible when the fade starts, not when it ends.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"clicked 1", "will 1"}));
    EXPECT_EQ(ui.visibleAlert(), nullptr);
    // Exactly the fade's length is enough for the alert to report its end and leave its window.
    ui.advance(AlertView::kFadeDuration);
    EXPECT_EQ(listener.heard.back(), "did 1");
    EXPECT_EQ(a->window(), nullptr);
}

TEST_F(AlertTest, DismissalByCodeRunsNoButtonAction)
{
    auto a = alert("Đang kết nối");
    a->show();
    // The second argument asks for the fade, so the did call needs the clock to advance. No
    // clicked entry may appear, although the index is that of a real button.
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
    // Without the fade the older alert is back at once, with no advance of the clock.
    second->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(ui.visibleAlert(), first.get());
    EXPECT_FALSE(first->isHidden());
}

TEST_F(AlertTest, NothingBehindAnAlertTakesATouch)
{
    int pressed = 0;
    auto behind = std::make_shared<Button>(Rect{0, 0, 60, 60});
    // The counter is captured by reference, so it shows directly whether the touch got through.
    behind->addTarget(this, "press", [&](Control&) { ++pressed; }, ControlEvent::TouchUpInside);
    ui.window().rootViewController()->view().addSubview(behind);
    auto a = alert("modal");
    a->show();
    // The point is the middle of the 60 x 60 button behind. The tap must neither reach that button
    // nor dismiss the alert.
    ui.tapAt({30, 30});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(ui.visibleAlert(), a.get());
}

TEST_F(AlertTest, AnAlertWithoutButtonsWaitsToBeDismissedByCode)
{
    // No delegate, no cancel title and no other titles: the alert has to work without anyone to
    // tell.
    auto waiting = std::make_shared<AlertView>("", "VURO_checkNetwork", nullptr, std::nullopt);
    waiting->show();
    EXPECT_EQ(waiting->numberOfButtons(), 0);
    // An index of -1 stands for a button that does not exist, since 0 would be a real one.
    EXPECT_EQ(waiting->cancelButtonIndex(), -1);
    EXPECT_EQ(waiting->firstOtherButtonIndex(), -1);
    waiting->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(ui.visibleAlert(), nullptr);
}

// The panel is the game popups' framed panel picture (opaque, so nothing of
// the screen reads through the message), and the tablet's alert is in
// proportion to its screen: as wide a share of it as the phone's (within a
// tenth), with its text and buttons enlarged alike.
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
        // The alert is not shown, so nothing else gives it a size. The screen size is read after
        // the idiom is set, in order to belong to that device.
        a->setFrame({{0, 0}, Device::screenSize()});
        a->layoutSubviews();
        auto* panel = dynamic_cast<ImageView*>(a->panel().get());
        ASSERT_TRUE(panel && panel->image());
        EXPECT_EQ(panel->image()->name(), AlertView::kPanelPicture);
        EXPECT_FALSE(panel->image()->isMissing());
        // Phone results go to slot 0 and tablet results to slot 1, whatever the order of the loop.
        auto& m = measured[idiom == Device::Idiom::Pad ? 1 : 0];
        m.share = a->panel()->frame().size.width / Device::screenSize().width;
        m.textSize = a->buttons()[0]->titleLabel().font().pointSize();
        m.buttonHeight = a->buttons()[0]->frame().size.height;
    }
    // The idiom is set through a static call and outlives the test, so the phone is put back for
    // the next one.
    Device::setIdiom(Device::Idiom::Phone);
    // The tenth is an absolute difference in share: a phone panel taking 0.6 of the width allows
    // 0.5 to 0.7 on the tablet.
    EXPECT_NEAR(measured[1].share, measured[0].share, 0.1);
    // Text of 16 points on the phone would have to be at least 24 on the tablet.
    EXPECT_GE(measured[1].textSize, 1.5 * measured[0].textSize);
    EXPECT_GE(measured[1].buttonHeight, 1.5 * measured[0].buttonHeight);
}

// The buttons wear the popups' pill pictures, the cancel button the grey one,
// in their proportions (125 x 34 on the phone) unless a title needs more; two
// stand side by side in index order when both fit, otherwise each stands
// under the one before it. None leaves the panel or cuts its title.
TEST_F(AlertTest, TheButtonsAreThePopupsPillsInIndexOrder)
{
    struct Case {
        const char* what;
        std::optional<std::string> cancel;
        std::vector<std::string> others;
        Size screen;
        bool sideBySide;
    };
    // The same two short titles stand side by side on a wide screen but stack on a portrait one:
    // two pills need at least 2 x 125 = 250 points, more than the 170 between the side columns
    // there. The flag is read only from the second button on, so it has no effect for a single
    // button.
    const std::vector<Case> cases {
        {"cancel and OK", "Hủy", {"Đồng ý"}, {480, 320}, true},
        {"OK alone", std::nullopt, {"Đồng ý"}, {480, 320}, false},
        {"three", "Hủy", {"Nạp Zel", "Đồng ý"}, {480, 320}, false},
        {"long titles", "Không, cảm ơn bạn", {"Nạp thêm Zel ngay bây giờ"}, {480, 320}, false},
        {"cancel and OK, portrait", "Hủy", {"Đồng ý"}, {320, 480}, false},
    };
    for (const auto idiom : {Device::Idiom::Phone, Device::Idiom::Pad}) {
        Device::setIdiom(idiom);
        // Scales the screens and the expected pill alike: on the tablet 480 x 320 becomes 960 x
        // 640, and 125 x 34 becomes 250 x 68.
        const double k = idiom == Device::Idiom::Pad ? 2 : 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (k > 1 ? " (tablet)" : " (phone)"));
            auto a = std::make_shared<AlertView>("", "Bạn có muốn rời bàn?", &listener, c.cancel, c.others);
            // The size comes from the table rather than from the device, so portrait cases can be
            // laid out too.
            a->setFrame({{0, 0}, {c.screen.width * k, c.screen.height * k}});
            a->layoutSubviews();
            const auto& buttons = a->buttons();
            // Bounds rather than frame, because the button frames are read in the panel's own
            // coordinates.
            const Rect inside = a->panel()->bounds();
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const Button& button = *buttons[i];
                const auto picture = button.currentBackgroundImage();
                ASSERT_TRUE(picture);
                EXPECT_FALSE(picture->isMissing());
                // The cast keeps the comparison signed, so a cancel index of -1 matches no button.
                EXPECT_EQ(picture->name(), static_cast<int>(i) == a->cancelButtonIndex() ? AlertView::kCancelButtonPicture
                                                                                          : AlertView::kButtonPicture);
                const Rect f = button.frame();
                EXPECT_EQ(f.size.height, 34 * k);
                EXPECT_GE(f.size.width, 125 * k);
                // The huge box leaves the title free to take its natural width. For the long
                // titles that can exceed 125 points, and then the pill has to grow with it.
                EXPECT_GE(f.size.width,
                    button.titleLabel().font().sizeOf(*button.currentTitle(), {10000, 10000}).width);
                EXPECT_TRUE(f.minX() >= inside.minX() && f.maxX() <= inside.maxX() && f.minY() >= inside.minY()
                    && f.maxY() <= inside.maxY())
                    << i;
                if (i == 0)
                    continue;
                const Rect before = buttons[i - 1]->frame();
                if (c.sideBySide) {
                    EXPECT_EQ(f.minY(), before.minY());
                    // Strictly greater, so neighbours may not even touch; the stacked case below
                    // asks the same vertically.
                    EXPECT_GT(f.minX(), before.maxX());
                } else {
                    EXPECT_GT(f.minY(), before.maxY());
                }
            }
        }
    }
    Device::setIdiom(Device::Idiom::Phone);
}

// On a portrait screen (the upright falling-block table, 320 x 480 on the
// phone) the panel stands between the columns down the screen's sides, which
// leave x 75-245 free (200-575 of 768 on the tablet); a landscape screen keeps
// the wide panel.
TEST_F(AlertTest, OnAPortraitScreenThePanelStaysBetweenTheSideColumns)
{
    struct Case {
        Device::Idiom idiom;
        Size screen;
        double minX, maxX;
    };
    // The limits leave the panel at most 245 - 75 = 170 points on the phone and 575 - 200 = 375 on
    // the tablet.
    for (const auto& c : {Case {Device::Idiom::Phone, {320, 480}, 75, 245},
             Case {Device::Idiom::Pad, {768, 1024}, 200, 575}}) {
        Device::setIdiom(c.idiom);
        auto a = std::make_shared<AlertView>("", "minh: Thắng\nCấp độ+2%\nTiền+4,750Zel.", &listener, std::nullopt,
            std::vector<std::string>{"Đồng ý"});
        a->setFrame({{0, 0}, c.screen});
        a->layoutSubviews();
        const Rect panel = a->panel()->frame();
        EXPECT_GE(panel.minX(), c.minX) << c.screen.width;
        EXPECT_LE(panel.maxX(), c.maxX) << c.screen.width;
        // Swapping the sides turns the same alert to landscape, 480 x 320 on the phone. The panel
        // has to go back to its full width, so the narrow portrait width must not stick from the
        // first layout.
        a->setFrame({{0, 0}, {c.screen.height, c.screen.width}});
        a->layoutSubviews();
        EXPECT_EQ(a->panel()->frame().size.width, AlertView::kPanelWidth * (c.idiom == Device::Idiom::Pad ? 2 : 1));
    }
    Device::setIdiom(Device::Idiom::Phone);
}

} // namespace
