/*
 * Checks what the buttons of a dialog do. A test stores a kind with setOkValue, and for some kinds
 * an object, shows a dialog and presses a button by the id the fake presenter recorded; the fakes
 * then list the calls the press caused. UIController holds one kind at a time, not one per dialog,
 * so the effect of a press depends on which kind is stored when it arrives. Later tests spread the
 * storing, showing and closing over separate turns of the main loop to pin down that order. The
 * last ones check the text of the match report.
 */
#include "AppStateTest.h"

#include "app/DialogKind.h"
#include "app/DialogPresenter.h"
#include "platform/foundation/NamedException.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Screen = AppFakes::Screen;
using Calls = std::vector<std::string>;

std::shared_ptr<VuroMessage> friendRequest(int32_t from)
{
    auto message = std::make_shared<VuroMessage>();
    message->setFromID(from);
    message->setType(3);
    message->setIsRequestAddFriend(true);
    return message;
}

// Room, board and password reach the join call unchanged, the negative room included: OK records
// the switch to the invited game and then joinBoard -2 7 pw.
nlohmann::json invitation(int game)
{
    return { { "gameid", game }, { "roomid", -2 }, { "boardid", 7 }, { "password", "pw" } };
}

// The SMS content also serves as the store's product identifier: a store purchase of this entry
// records buyProductIdentifier com.pack10, while the charge and receipt calls carry the text pack
// 10k.
ChargeMoneyInfo moneyEntry()
{
    auto info = ChargeMoneyInfo::initWithType(1);
    info.setInfo("pack 10k");
    info.setSmsContent("com.pack10");
    info.setSmsTo("0900");
    return info;
}

TransactionMoneyInfo pendingEntry()
{
    TransactionMoneyInfo info;
    info.setInfo("pack 20k");
    info.setReceiptContent("stored-receipt");
    return info;
}

// One row of the table below. The defaults stand for game 0, no particular screen, no object and
// no effect, so a row spells out only what matters to it; an empty expected list means the press
// must record nothing.
struct KindCase {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    int kind;
    bool cancel;
    int game = 0;
    Screen top = Screen::Other;
    UIController::DialogObject object = {};
    Calls expected = {};
};

class DialogKindButtons : public AppStateTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(DialogKindButtons, RunTheKindsAction)
{
    const auto& c = GetParam();
    fakes.top = c.top;
    // Each game gets its own pair of numbers, so a call aimed at another game's table shows up in
    // the comparison. Games 7 and 13 have none: leaving in game 7 only pops the screen, and
    // skipping in game 13 records nothing.
    fakes.tables = { { 1, { 1, 11 } }, { 3, { 3, 13 } }, { 4, { 4, 14 } }, { 5, { 5, 15 } }, { 8, { 8, 18 } },
        { 9, { 9, 19 } }, { 12, { 12, 22 } } };
    fakes.avatarToBuy = 77;
    fakes.itemToBuy = 88;
    fakes.moneyInfo = moneyEntry();
    fakes.transactionInfo = pendingEntry();
    UIController::setGameType(c.game);

    UIController::setOkValue(c.kind);
    UIController::setObject(c.object);
    UIController::startCancelOkDlg("question", "cancel", "ok");
    press(c.cancel);

    EXPECT_EQ(fakes.calls, c.expected);
    // The kind is gone after either button, also when it had no action, as for the unknown kind
    // 99.
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
}

// Some rows are easy to misread. In the full-table question Cancel is the button that says yes, so
// it records a trailing 0 and OK a 1. An invitation accepted while a card or Phỏm table is on top
// records nothing. A Tetris draw is answered through the service of game 1 but with the numbers of
// game 8's table, hence service 1 8 18. A resend of a pending receipt sends the stored one, while
// a retry sends the panel's.
INSTANTIATE_TEST_SUITE_P(Table, DialogKindButtons,
    ::testing::Values(
        KindCase { "NoneOK", DLG_NONE, false },
        KindCase { "BuyAvatarOnTheShop", DLG_BUY_AVATAR, false, 0, Screen::AvatarShop, {}, { "buyAvatarWithId 77" } },
        KindCase { "BuyAvatarElsewhere", DLG_BUY_AVATAR, false, 0, Screen::Money },
        KindCase { "BuyAvatarCancel", DLG_BUY_AVATAR, true, 0, Screen::AvatarShop },
        KindCase { "InvitationAccepted", DLG_INVITATION, false, 3, Screen::Other, invitation(5),
            { "onSetGameTypeSuccess 5 no-rooms", "joinBoard -2 7 pw" } },
        KindCase { "InvitationOnACardTable", DLG_INVITATION, false, 3, Screen::TienLenTable, invitation(5) },
        KindCase { "InvitationOnAPhomTable", DLG_INVITATION, false, 13, Screen::PhomTable, invitation(5) },
        KindCase { "LeaveCaro", DLG_LEAVE_TABLE, false, 1, Screen::Other, {}, { "leaveBoard 1 11", "pop" } },
        KindCase { "LeavePoker", DLG_LEAVE_TABLE, false, 4, Screen::Other, {},
            { "leaveBoard 4 14", "pop" } },
        KindCase { "LeaveWithoutATableGame", DLG_LEAVE_TABLE, false, 7, Screen::Other, {}, { "pop" } },
        KindCase { "LeaveCancel", DLG_LEAVE_TABLE, true, 1 },
        KindCase { "SkipTienLen", DLG_SKIP_TURN, false, 3, Screen::Other, {}, { "setForceMove3Bich 3 no", "skip 3 3 13" } },
        KindCase { "SkipTienLenMB", DLG_SKIP_TURN, false, 12, Screen::Other, {},
            { "setForceMove3Bich 12 no", "skip 12 12 22" } },
        KindCase { "SkipPhom", DLG_SKIP_TURN, false, 13 },
        KindCase { "Kicked", DLG_KICKED, false, 3 },
        KindCase { "SendMailOnTheMailbox", DLG_SEND_MAIL, false, 0, Screen::Mailbox, {}, { "showSendMailView" } },
        KindCase { "HotlineFromTheMoneyScreen", DLG_CALL_HOTLINE, false, 0, Screen::Money, {},
            { "getInfoWithKey 2" } },
        KindCase { "HotlineElsewhere", DLG_CALL_HOTLINE, false, 0, Screen::Other },
        KindCase { "ChargeMoney", DLG_CHARGE_MONEY, false, 0, Screen::Money, {}, { "sendChargeMoney pack 10k - -" } },
        KindCase { "GetPassword", DLG_GET_PASSWORD, false, 0, Screen::Other, {}, { "getSMSInfoWithKey 1" } },
        KindCase { "GetPasswordNo", DLG_GET_PASSWORD, true },
        KindCase { "TopUp", DLG_TOP_UP, false, 0, Screen::Other, {}, { "push MoneyView" } },
        KindCase { "NoticeLink", DLG_OPEN_NOTICE_LINK, false, 0, Screen::Other, std::string("http://127.0.0.1/n"),
            { "browser http://127.0.0.1/n" } },
        KindCase { "FriendAdded", DLG_FRIEND_ADDED, false, 0, Screen::Other, {}, { "requestFriendList" } },
        KindCase { "NewVersion", DLG_NEW_VERSION, false, 0, Screen::Other, std::string("http://127.0.0.1/v"),
            { "browser http://127.0.0.1/v" } },
        KindCase { "NewVersionLater", DLG_NEW_VERSION, true, 0, Screen::Other, std::string("http://127.0.0.1/v") },
        KindCase { "DrawAcceptedCaro", DLG_DRAW_OFFER, false, 1, Screen::Other, {}, { "answerDraw service 1 1 11 yes" } },
        KindCase { "DrawRefusedCoTuong", DLG_DRAW_OFFER, true, 5, Screen::Other, {}, { "answerDraw service 5 5 15 no" } },
        KindCase { "DrawAcceptedCoVua", DLG_DRAW_OFFER, false, 9, Screen::Other, {}, { "answerDraw service 9 9 19 yes" } },
        KindCase { "DrawTetrisGoesThroughCaro", DLG_DRAW_OFFER, false, 8, Screen::Other, {},
            { "answerDraw service 1 8 18 yes" } },
        KindCase { "DrawOtherGame", DLG_DRAW_OFFER, false, 3 },
        KindCase { "ResignCaro", DLG_RESIGN, false, 1, Screen::Other, {},
            { "setIsLosing 1 yes", "requestLose 1 1 11", "resignTitle 1 Xin chờ..." } },
        KindCase { "ResignTetrisDoesNothing", DLG_RESIGN, false, 8 },
        KindCase { "SigningInCancelled", DLG_SIGNING_IN, true, 0, Screen::Other, {}, { "manualDisconnect" } },
        KindCase { "RegisteringCancelled", DLG_REGISTERING, true, 0, Screen::Other, {}, { "manualDisconnect" } },
        KindCase { "CopySyntax", DLG_COPY_SMS_SYNTAX, false, 0, Screen::Other, std::string("DK VURO"),
            { "pasteboard DK VURO" } },
        KindCase { "StorePurchase", DLG_STORE_PURCHASE, false, 0, Screen::Money, {},
            { "showMoneyLoadingScreen", "buyProductIdentifier com.pack10" } },
        KindCase { "PendingReceiptResend", DLG_PENDING_RECEIPT_RESEND, false, 0, Screen::Profile, {},
            { "showTransactionLoadingScreen", "sendReceiptString type 5 pack 20k stored-receipt -" } },
        KindCase { "PurchaseDone", DLG_PURCHASE_DONE, false, 0, Screen::Money, {}, { "moneyCompleteRecharge" } },
        KindCase { "PurchaseDoneElsewhere", DLG_PURCHASE_DONE, false, 0, Screen::Profile },
        KindCase { "PurchaseRetry", DLG_PURCHASE_RETRY, false, 0, Screen::Money, {},
            { "showMoneyLoadingScreen", "sendReceiptString type 5 pack 10k money-receipt -" } },
        KindCase { "PendingReceiptDone", DLG_PENDING_RECEIPT_DONE, false, 0, Screen::Profile, {},
            { "transactionCompleteRecharge" } },
        KindCase { "PendingReceiptRetry", DLG_PENDING_RECEIPT_RETRY, false, 0, Screen::Profile, {},
            { "showTransactionLoadingScreen", "sendReceiptString type 5 pack 20k panel-receipt -" } },
        KindCase { "WatchFullTableNo", DLG_WATCH_FULL_TABLE, false, 4, Screen::Other, {}, { "doSendObserver 4 14 1" } },
        KindCase { "WatchFullTableYes", DLG_WATCH_FULL_TABLE, true, 4, Screen::Other, {}, { "doSendObserver 4 14 0" } },
        KindCase { "BuyItem", DLG_BUY_ITEM, false, 0, Screen::AvatarShop, {}, { "requestBuyItem 88" } },
        KindCase { "BuyItemElsewhere", DLG_BUY_ITEM, false, 0, Screen::Mailbox },
        KindCase { "FriendRequestAccepted", DLG_FRIEND_REQUEST, false, 0, Screen::Mailbox, friendRequest(42),
            { "addFriendWithId 42 2" } },
        KindCase { "FriendRequestRefused", DLG_FRIEND_REQUEST, true, 0, Screen::Mailbox, friendRequest(42),
            { "addFriendWithId 42 3" } },
        KindCase { "DeleteAllOnTheMailbox", DLG_DELETE_ALL_MESSAGES, false, 0, Screen::Mailbox, {}, { "mailboxRemoveAll" } },
        KindCase { "DeleteAllOnTheFriendList", DLG_DELETE_ALL_MESSAGES, false, 0, Screen::FriendList, {},
            { "friendListRemoveAll" } },
        KindCase { "UnknownKind", 99, false, 1, Screen::AvatarShop }),
    [](const auto& info) { return std::string(info.param.name); });

// The plain poker row above records only leaveBoard and pop. The two flags set here add
// pokerHideTimer before leaving and showWindowTitle after the pop, and the comparison fixes that
// order.
TEST_F(AppStateTest, LeavingAZoomedPokerTableStopsItsClockFirst)
{
    fakes.tables = { { 4, { 4, 14 } } };
    fakes.zoomed = true;
    fakes.serverInfoHidden = true;
    UIController::setGameType(4);
    UIController::setOkValue(DLG_LEAVE_TABLE);
    UIController::startCancelOkDlg("leave?", "c", "o");
    pressOK();
    EXPECT_EQ(fakes.calls, (Calls { "pokerHideTimer", "leaveBoard 4 14", "pop", "showWindowTitle" }));
}

TEST_F(AppStateTest, InvitationForAGameNoHandlerTakesEndsInANotice)
{
    // Only game 3 can be handled, so the invitation to game 7 ends before any switch or join. The
    // notice is raised while the press is still being handled, and no kind may remain for its OK
    // to act on.
    fakes.gamesWithHandler = { 3 };
    UIController::setOkValue(DLG_INVITATION);
    UIController::setObject(invitation(7));
    UIController::startCancelOkDlg("invite", "c", "o");
    pressOK();
    EXPECT_TRUE(fakes.calls.empty());
    EXPECT_EQ(fakes.lastDialog().message, text("VURO_notAllowAcceptInviting"));
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
    pressOK();
    EXPECT_TRUE(fakes.calls.empty());
}

TEST_F(AppStateTest, CancelOnAnInvitationOffersToTurnInvitationsOff)
{
    UIController::setKinkOfDialog(1);
    UIController::setOkValue(DLG_INVITATION);
    UIController::setObject(invitation(3));
    UIController::startCancelOkDlg("invite", "c", "o");
    // Answering the first question raises the second, whose kind must survive the clearing that
    // goes with the first press. Otherwise the OK below would do nothing.
    pressCancel();
    EXPECT_EQ(fakes.lastDialog().message, text("VURO_turnOffInviteFeature"));
    EXPECT_EQ(fakes.lastDialog().cancelTitle, text("VURO_no"));
    EXPECT_EQ(fakes.lastDialog().okTitle, text("VURO_yes"));
    EXPECT_EQ(UIController::okValue(), DLG_TURN_OFF_INVITATIONS);
    EXPECT_EQ(UIController::kindOfDialog(), 1);

    pressOK();
    EXPECT_FALSE(UIController::inviting());
    EXPECT_FALSE(platform::UserDefaults::standardUserDefaults().boolForKey("savedInviting"));
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
    // Only a Cancel, or the OK of an invitation, clears the invitation marker.
    EXPECT_EQ(UIController::kindOfDialog(), 1);
}

TEST_F(AppStateTest, KeepingInvitationsOnLeavesTheSetting)
{
    UIController::loadSettings();
    // Raises the question directly, with no invitation before it; Cancel here means no, keep them
    // on.
    UIController::getInstance().turnInviteOff();
    pressCancel();
    EXPECT_TRUE(UIController::inviting());
    EXPECT_TRUE(platform::UserDefaults::standardUserDefaults().boolForKey("savedInviting"));
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
}

TEST_F(AppStateTest, DialogOperationsShowTheirButtons)
{
    UIController::startOKDlg("a");
    EXPECT_EQ(fakes.lastDialog().okTitle, text("VURO_OK"));
    EXPECT_EQ(fakes.lastDialog().cancelTitle, std::nullopt);
    UIController::startCancelDlg("b");
    EXPECT_EQ(fakes.lastDialog().cancelTitle, text("VURO_cancel"));
    EXPECT_EQ(fakes.lastDialog().okTitle, std::nullopt);
    UIController::startNilDlg("c");
    EXPECT_EQ(fakes.lastDialog().cancelTitle, std::nullopt);
    EXPECT_EQ(fakes.lastDialog().okTitle, std::nullopt);
    // Each of the three calls dismissed what was open before showing its own dialog, the first one
    // included though nothing was open yet, so the count is 3; closeDialog makes it 4.
    EXPECT_EQ(fakes.dismissals, 3);
    UIController::closeDialog();
    EXPECT_EQ(fakes.dismissals, 4);
}

TEST_F(AppStateTest, AFailureWhileShowingAWaitingNoticeIsLoggedByItsName)
{
    class FailingPresenter : public DialogPresenter {
    public:
        // Fails at the point where a dialog is put on screen. startNilDlg has to catch this, or
        // the exception would end the test before the log is checked.
        void present(const Dialog&) override { throw platform::NamedException("NSInternalInconsistencyException", "no window"); }
        void dismissAll() override {}
    } failing;
    UIController::setDialogPresenter(&failing);
    testing_support::LogCapture log;
    UIController::startNilDlg("checking the network");
    // UIController was given the address of a local object, so the fakes are put back before it
    // goes out of scope.
    UIController::setDialogPresenter(&fakes);
    EXPECT_TRUE(log.contains("Exception - startNilDlg: NSInternalInconsistencyException"));
}

TEST_F(AppStateTest, StoringAKindIsLogged)
{
    testing_support::LogCapture log;
    UIController::setOkValue(DLG_TOP_UP);
    // The line carries the kind's number rather than its name; 9 is DLG_TOP_UP.
    EXPECT_TRUE(log.contains("Value: 9"));
}

TEST_F(AppStateTest, APressOnADialogThatWasClosedDoesNothing)
{
    fakes.top = Screen::AvatarShop;
    fakes.avatarToBuy = 3;
    UIController::setOkValue(DLG_BUY_AVATAR);
    UIController::startCancelOkDlg("buy?", "c", "o");
    // The id is kept because the press must name the closed question. Kind, screen and avatar are
    // all ready for a purchase, so only the closing keeps it from running.
    const auto question = fakes.lastDialog().id;
    UIController::closeDialog();
    UIController::getInstance().onDialogButton(question, false);
    EXPECT_TRUE(fakes.calls.empty());
}

TEST_F(AppStateTest, AQuestionForAScreenNotBuiltAnswersNotOnTopAndNamesIt)
{
    // These tests build no screens, so the avatar shop is missing.
    testing_support::LogCapture log;
    fakes.top = Screen::Money;
    fakes.avatarToBuy = 3;
    inTurn([] {
        UIController::setOkValue(DLG_BUY_AVATAR);
        UIController::startCancelOkDlg("buy?", "c", "o");
    });
    pressOK();
    EXPECT_TRUE(fakes.calls.empty());
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "No AvatarShopView screen is built"), 1);
}

// One stored kind, in force until the next press of any dialog.

TEST_F(AppStateTest, AMatchReportOverTheLeaveQuestionLeavesTheTableOnItsOK)
{
    fakes.tables = { { 5, { 5, 15 } } };
    UIController::setGameType(5);
    inTurn([] {
        UIController::setOkValue(DLG_LEAVE_TABLE);
        UIController::startCancelOkDlg(text("VURO_doYouWantExit"), text("VURO_cancel"), text("VURO_OK"));
    });
    // The report takes the question's place without storing a kind of its own, so the leave kind
    // stays and the report's OK acts on it: game 5 leaves table 5 15 and the screen is popped.
    inTurn([] {
        MatchResultInfo result;
        result.setName("an");
        result.setResult(1);
        UIController::startReportDlg(result);
    });
    EXPECT_EQ(UIController::okValue(), DLG_LEAVE_TABLE) << "closing the question keeps its kind";
    pressOK();
    EXPECT_EQ(fakes.calls, (Calls { "leaveBoard 5 15", "pop" }));
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
}

// A report that arrives over an open one takes its place at once; the first is
// not shown again after the second's OK.
TEST_F(AppStateTest, AMatchReportClosesTheOpenReport)
{
    for (const char* name : {"an", "binh"}) {
        MatchResultInfo result;
        result.setName(name);
        result.setResult(1);
        // Capturing by reference works because inTurn runs the loop until idle before it returns,
        // while result is still alive.
        inTurn([&result] { UIController::startReportDlg(result); });
    }
    ASSERT_EQ(fakes.presented.size(), 2u);
    EXPECT_EQ(fakes.lastDialog().message.rfind("binh: ", 0), 0u);
    pressOK();
    EXPECT_EQ(fakes.presented.size(), 2u);
}

// The present notices store the avatar purchase's kind before informing, and a
// withdrawn invitation leaves the item purchase's stored with no dialog: a
// notice's OK spends nothing, where the shop's own question does buy.
TEST_F(AppStateTest, APurchaseRunsOnlyFromTheQuestionThatAskedForIt)
{
    fakes.top = Screen::AvatarShop;
    fakes.avatarToBuy = 12;
    fakes.itemToBuy = 5;
    // Both purchase kinds are stored right before a notice in the same turn, and still its OK must
    // not buy. The kind is cleared all the same, so it cannot wait for a later question and act
    // there.
    for (int kind : { DLG_BUY_AVATAR, DLG_BUY_ITEM }) {
        inTurn([kind] {
            UIController::setOkValue(kind);
            UIController::startOKDlg(text("VURO_getPresent"));
        });
        pressOK();
        EXPECT_EQ(UIController::okValue(), DLG_NONE);
    }
    EXPECT_TRUE(fakes.calls.empty());
    inTurn([] {
        UIController::setOkValue(DLG_BUY_AVATAR);
        UIController::startCancelOkDlg("buy?", text("VURO_cancel"), text("VURO_OK"));
    });
    pressOK();
    EXPECT_EQ(fakes.calls, (Calls { "buyAvatarWithId 12" }));
}

TEST_F(AppStateTest, AKindStoredInAnEarlierTurnActsOnTheNextPressAndIsThenCleared)
{
    // No dialog is shown in this turn, so the kind stays stored until the unrelated notice of the
    // next turn is pressed. Unlike the purchase kinds above, this one does act from a notice with
    // only an OK.
    inTurn([] { UIController::setOkValue(DLG_GET_PASSWORD); });
    inTurn([] { UIController::startOKDlg("a notice raised without a kind"); });
    pressOK();
    EXPECT_EQ(fakes.calls, (Calls { "getSMSInfoWithKey 1" }));
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
    inTurn([] { UIController::startCancelDlg("refused"); });
    pressCancel();
    EXPECT_EQ(fakes.calls, (Calls { "getSMSInfoWithKey 1" }));
}

TEST_F(AppStateTest, AKindStoredRightAfterItsDialogIsThatDialogs)
{
    fakes.tables = { { 4, { 4, 14 } } };
    inTurn([] {
        // The Cancel title comes first and reads YES, so pressing Cancel below means watching,
        // recorded with a trailing 0.
        UIController::startCancelOkDlg(text("VURO_doYouWantToWatch"), "YES", "NO");
        UIController::setOkValue(DLG_WATCH_FULL_TABLE);
    });
    EXPECT_EQ(UIController::okValue(), DLG_WATCH_FULL_TABLE);
    pressCancel();
    EXPECT_EQ(fakes.calls, (Calls { "doSendObserver 4 14 0" }));
}

TEST_F(AppStateTest, AKindStoredWhileANoticeIsShownIsTheNoticesOnItsOK)
{
    fakes.tables = { { 5, { 5, 15 } } };
    UIController::setGameType(5);
    inTurn([] { UIController::startOKDlg("you won a prize"); });
    // The notice is already on screen when the kind arrives in a later turn, and the press still
    // to come takes it.
    inTurn([] { UIController::setOkValue(DLG_LEAVE_TABLE); });
    pressOK();
    EXPECT_EQ(fakes.calls, (Calls { "leaveBoard 5 15", "pop" }));
}

// The match report.

struct ReportCase {
    const char* name;
    // Zero is a draw, below zero a loss and above zero a win, so 3 reads like 1.
    int8_t result;
    // Not printed itself: a value of 30 with dExpPercent 15 shows as +15%.
    int32_t dExp;
    int32_t dMoney;
    int32_t dExpPercent;
    const char* expected;
};

class MatchReport : public AppStateTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(MatchReport, ShowsOutcomeLevelAndMoney)
{
    const auto& c = GetParam();
    MatchResultInfo result;
    result.setName("an");
    result.setResult(c.result);
    result.setD_exp(c.dExp);
    result.setD_money(c.dMoney);
    result.setD_exp_percent(c.dExpPercent);
    UIController::startReportDlg(result);
    EXPECT_EQ(fakes.lastDialog().message, c.expected);
    EXPECT_EQ(fakes.lastDialog().okTitle, text("VURO_OK"));
    EXPECT_EQ(fakes.lastDialog().cancelTitle, std::nullopt);
}

// In the Won row 2500 prints as +2,500, with the English grouping set by AppStateTest, and a loss
// shows a minus, as in -1,500. With nothing changed, the level line says so and the money line has
// no amount. A level change of zero alone is not enough for that: with 10 in money the level line
// reads +0%.
INSTANTIATE_TEST_SUITE_P(Reports, MatchReport,
    ::testing::Values(ReportCase { "Won", 1, 30, 2500, 15, "an: Thắng\nCấp độ+15%\nTiền+2,500Zel." },
        ReportCase { "NoChange", 0, 0, 0, 0, "an: Hòa\nKhông thay đổi\nTiền" },
        ReportCase { "Lost", -1, -10, -1500, -5, "an: Thua\nCấp độ-5%\nTiền-1,500Zel." },
        ReportCase { "OddResultCountsAsWon", 3, 0, 10, 0, "an: Thắng\nCấp độ+0%\nTiền+10Zel." }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
