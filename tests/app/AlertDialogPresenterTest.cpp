/*
 * Checks how dialogs started through UIController appear as alerts in a window, which button runs
 * the pending action, and how an alert leaves. The fixture installs a real presenter over a
 * visible window, while the effects of an action are read from the call list of the fakes. Closing
 * takes time, so the tests move the clock on with advance before they look at what remains.
 */
#include "AppStateTest.h"

#include "app/AlertDialogPresenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace {

class AlertDialogs : public AppStateTest {
protected:
    AlertDialogs()
    {
        window->makeKeyAndVisible();
        // UIController gets a bare pointer to a member of this fixture, so the destructor takes it
        // back before the presenter is destroyed.
        UIController::setDialogPresenter(&presenter);
    }
    ~AlertDialogs() override
    {
        // Alerts leave the window when their fade-out ends.
        UIController::closeDialog();
        // Lets the fade-out finish while the window and the presenter still exist.
        advance(1);
        UIController::setDialogPresenter(nullptr);
    }

    platform::AlertView* shown() const { return window->visibleAlert(); }

    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>(platform::Size { 480, 320 });
    AlertDialogPresenter presenter;
};

TEST_F(AlertDialogs, ADialogIsAnAlertWithAnEmptyTitleAndItsButtons)
{
    // The arguments are the message, the cancel title and the OK title, in that order.
    UIController::startCancelOkDlg("Rời bàn?", "Hủy", "Đồng ý");
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title(), "");
    EXPECT_EQ(shown()->message(), "Rời bàn?");
    EXPECT_EQ(shown()->buttonTitleAtIndex(shown()->cancelButtonIndex()), "Hủy");
    EXPECT_EQ(shown()->buttonTitleAtIndex(shown()->firstOtherButtonIndex()), "Đồng ý");
}

TEST_F(AlertDialogs, PressingOKRunsTheKindAndCancelDoesNot)
{
    // Game 1 has an open table with the numbers 2 and 3, which come back below in "leaveBoard 2
    // 3".
    fakes.tables = { { 1, { 2, 3 } } };
    UIController::setGameType(1);
    UIController::setOkValue(DLG_LEAVE_TABLE);
    UIController::startCancelOkDlg("leave?", "c", "o");
    shown()->pressButtonAtIndex(shown()->cancelButtonIndex());
    advance(1);
    EXPECT_TRUE(fakes.calls.empty());

    // The OK value is set again for the second dialog, so this half doesn't rely on what the
    // cancel left behind.
    UIController::setOkValue(DLG_LEAVE_TABLE);
    UIController::startCancelOkDlg("leave?", "c", "o");
    shown()->pressButtonAtIndex(shown()->firstOtherButtonIndex());
    advance(1);
    EXPECT_EQ(fakes.calls, (std::vector<std::string> { "leaveBoard 2 3", "pop" }));
}

TEST_F(AlertDialogs, ANewDialogClosesTheOpenOneWithoutItsAction)
{
    fakes.top = AppFakes::Screen::AvatarShop;
    // Gives the shop an avatar to buy, so the empty call list at the end shows that the replaced
    // dialog didn't act.
    fakes.avatarToBuy = 4;
    UIController::setOkValue(DLG_BUY_AVATAR);
    UIController::startCancelOkDlg("buy?", "c", "o");
    UIController::startNilDlg("checking the network");
    // Gives the first alert time to fade out, so that only the new one is counted.
    advance(1);
    ASSERT_EQ(window->alerts().size(), 1u);
    EXPECT_EQ(shown()->message(), "checking the network");
    EXPECT_EQ(shown()->numberOfButtons(), 0);
    UIController::closeDialog();
    advance(1);
    EXPECT_TRUE(window->alerts().empty());
    EXPECT_TRUE(fakes.calls.empty());
}

TEST_F(AlertDialogs, ClosingADialogFadesItOut)
{
    UIController::startNilDlg("checking the network");
    // Held here because shown() no longer returns the alert once it is closing.
    const auto open = window->alerts().front();
    UIController::closeDialog();
    EXPECT_EQ(shown(), nullptr) << "a closed dialog still answers";
    EXPECT_EQ(open->superview(), window.get()) << "the dialog left at once";
    EXPECT_DOUBLE_EQ(open->presentation().alpha, 1);
    advance(platform::AlertView::kFadeDuration / 2);
    EXPECT_GT(open->presentation().alpha, 0);
    EXPECT_LT(open->presentation().alpha, 1);
    // Half a duration has already passed, so this step goes beyond the end of the fade.
    advance(platform::AlertView::kFadeDuration);
    EXPECT_EQ(open->superview(), nullptr);
}

} // namespace
