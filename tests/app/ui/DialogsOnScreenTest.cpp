#include "ShellTest.h"

#include "app/AlertDialogPresenter.h"
#include "app/ui/CustomAlertView.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class DialogsOnScreenTest : public ShellTest {
protected:
    DialogsOnScreenTest()
    {
        launch();
        UIController::setDialogPresenter(&presenter);
    }
    ~DialogsOnScreenTest() override { UIController::setDialogPresenter(nullptr); }

    AlertDialogPresenter presenter;
};

TEST_F(DialogsOnScreenTest, ADialogIsShownAsTheClientsAlertAndItsButtonsAnswerUIController)
{
    UIController::startCancelOkDlg("Bạn có muốn thoát?", "Không", "Có");
    auto* alert = driver->visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(dynamic_cast<CustomAlertView*>(alert));
    EXPECT_EQ(alert->message(), "Bạn có muốn thoát?");
    EXPECT_EQ(driver->alertButtonTitles(), (std::vector<std::string>{"Không", "Có"}));

    testing_support::LogCapture log;
    ASSERT_TRUE(driver->tapAlertButton("Có"));
    advance(1);
    EXPECT_FALSE(driver->visibleAlert());
    // The press was taken: the dialog is no longer open, so pressing it again is refused.
    UIController::getInstance().onDialogButton(1, false);
    EXPECT_TRUE(log.contains("no longer open"));
}

TEST_F(DialogsOnScreenTest, ANewDialogReplacesTheOneShownAndClosingLeavesNone)
{
    UIController::startOKDlg("Một");
    UIController::startOKDlg("Hai");
    advance(1);
    ASSERT_TRUE(driver->visibleAlert());
    EXPECT_EQ(driver->visibleAlert()->message(), "Hai");
    EXPECT_EQ(driver->window().alerts().size(), 1u);

    UIController::closeDialog();
    advance(1);
    EXPECT_FALSE(driver->visibleAlert());
}

// The dialog wears the popups' look: a heading in the panel's band, since the
// client's dialogs have no title, and the message and buttons below the band,
// inside the panel, the cancel grey and the other orange.
TEST_F(DialogsOnScreenTest, ADialogHasAHeadingAndItsContentsLieBelowTheBandInsideThePanel)
{
    for (const bool withCancel : {false, true}) {
        if (withCancel)
            UIController::startCancelOkDlg("Bạn không đủ tiền để vào bàn này, nạp thêm Zel?", "Hủy", "Nạp Zel");
        else
            UIController::startOKDlg("Bạn không đủ tiền để vào bàn này.");
        advance(1);
        auto* alert = dynamic_cast<CustomAlertView*>(driver->visibleAlert());
        ASSERT_TRUE(alert);
        alert->layoutSubviews();
        EXPECT_EQ(alert->title(), "");
        EXPECT_EQ(alert->heading(), Resources::getInstance().textOrEmpty("VURO_dialogTitle"));
        EXPECT_FALSE(alert->heading().empty());
        const auto& panel = *alert->panel();
        const double band = alert->bandBottom();
        for (const auto& button : alert->buttons()) {
            const auto place = button->frame();
            EXPECT_GE(place.minY(), band);
            EXPECT_GT(place.minX(), 0);
            EXPECT_LT(place.maxX(), panel.bounds().size.width);
            EXPECT_LE(place.maxY(), panel.bounds().size.height);
            const auto picture = button->currentBackgroundImage();
            ASSERT_TRUE(picture);
            const bool cancels = button == alert->buttons().front() && alert->cancelButtonIndex() == 0;
            EXPECT_EQ(picture->name(), cancels ? "button_dialog_cancel.png" : "button_dialog.png");
        }
    }
}

// The upright falling-block table's window is 320 points wide, narrower than
// the panel the landscape screens give a dialog.
TEST_F(DialogsOnScreenTest, ADialogsPanelStaysInsideANarrowWindow)
{
    for (const double width : {480.0, 320.0}) {
        auto alert = std::make_shared<CustomAlertView>("", "minh: Thắng\nCấp độ: +12%\nTiền: +4,750 Zel", nullptr,
            std::nullopt, std::vector<std::string>{"OK"});
        alert->setFrame({0, 0, width, 480});
        alert->layoutSubviews();
        const auto panel = alert->panel()->frame();
        EXPECT_GE(panel.minX(), 0) << width;
        EXPECT_LE(panel.maxX(), width) << width;
        EXPECT_LE(panel.size.width, CustomAlertView::kPhonePanelWidth) << width;
        if (width > CustomAlertView::kPhonePanelWidth + 2 * CustomAlertView::kWindowMargin) {
            EXPECT_EQ(panel.size.width, CustomAlertView::kPhonePanelWidth) << "the landscape panel keeps its width";
        }
    }
}

} // namespace
