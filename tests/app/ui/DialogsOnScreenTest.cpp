#include "ShellTest.h"

#include "app/AlertDialogPresenter.h"
#include "app/ui/CustomAlertView.h"
#include "platform/ui/AlertView.h"
#include "support/LogCapture.h"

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

} // namespace
