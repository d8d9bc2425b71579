#include "ShellTest.h"

#include "app/AlertDialogPresenter.h"
#include "app/ui/CustomAlertView.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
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

// The dialog is the platform's alert as it is: made alike and laid out in the
// same window, the two have the same panel, parts and places, and no heading,
// band or button picture of the client's own (the buttons wear the alert's);
// an untitled dialog stays untitled.
TEST_F(DialogsOnScreenTest, ADialogWearsThePlatformAlertsOwnLook)
{
    for (const bool withCancel : {false, true}) {
        SCOPED_TRACE(withCancel ? "OK and cancel" : "OK");
        const std::string message = "Bạn không đủ tiền để vào bàn này, nạp thêm Zel?";
        const std::optional<std::string> cancel = withCancel ? std::optional<std::string>("Hủy") : std::nullopt;
        const std::vector<std::string> others {"OK"};
        CustomAlertView dialog("", message, nullptr, cancel, others);
        platform::AlertView plain("", message, nullptr, cancel, others);
        for (platform::AlertView* alert : {static_cast<platform::AlertView*>(&dialog), &plain}) {
            alert->setFrame({0, 0, 480, 320});
            alert->layoutSubviews();
        }
        EXPECT_EQ(dialog.title(), "");
        EXPECT_EQ(dialog.backgroundColor(), plain.backgroundColor());
        EXPECT_EQ(dialog.panel()->frame(), plain.panel()->frame());
        EXPECT_EQ(dialog.panel()->backgroundColor(), plain.panel()->backgroundColor());
        ASSERT_EQ(dialog.panel()->subviews().size(), plain.panel()->subviews().size()) << "parts of its own";
        for (std::size_t i = 0; i < plain.panel()->subviews().size(); ++i)
            EXPECT_EQ(dialog.panel()->subviews()[i]->frame(), plain.panel()->subviews()[i]->frame()) << i;
        ASSERT_EQ(dialog.buttons().size(), plain.buttons().size());
        for (std::size_t i = 0; i < plain.buttons().size(); ++i)
            EXPECT_EQ(dialog.buttons()[i]->currentBackgroundImage(), plain.buttons()[i]->currentBackgroundImage())
                << "a picture of its own on " << dialog.buttons()[i]->currentTitle().value_or("");
    }
}

// The upright falling-block table's window is 320 points wide: the dialog's
// panel stays inside it.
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
    }
}

} // namespace
