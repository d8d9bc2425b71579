/*
 * Feeds replies straight to GlobalMessageHandler, without a connection, and checks the dialog each
 * one leads to. A reply only queues its dialog; runUntilIdle then shows it on the main thread, so
 * tests check the recorded dialogs after that call. Besides the text and button titles they look
 * at okValue and object in UIController, which hold what the OK button will act on. The last test
 * covers the default server address instead.
 */
#include "LobbyTest.h"
#include "ReplyBytes.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The replies that end in a dialog: each shows its text on the main thread, with
// the kind and context its buttons act on.
class LobbyDialogTest : public LobbyTest {
protected:
    // Handles the reply on the calling thread, so a test chooses the thread that stands in for the
    // reading one.
    void receive(const ReplyBytes& reply)
    {
        auto message = reply.received();
        GlobalMessageHandler::getInstance().onMessage(message);
    }
    static std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }
    // At least one dialog must have been shown: back() on an empty list is undefined.
    const DialogPresenter::Dialog& lastDialog() const { return dialogs.shown.back(); }
};

TEST_F(LobbyDialogTest, aServerNoticeIsShownInAnOkDialog)
{
    receive(ReplyBytes(45).byte(0).utf("Máy chủ bảo trì lúc 2 giờ"));
    EXPECT_TRUE(dialogs.shown.empty()) << "dialogs are raised on the main thread";
    runUntilIdle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(lastDialog().message, "Máy chủ bảo trì lúc 2 giờ");
    EXPECT_EQ(lastDialog().okTitle, text("VURO_OK"));
    EXPECT_FALSE(lastDialog().cancelTitle);
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
}

TEST_F(LobbyDialogTest, aNewVersionIsOfferedWithItsDownloadAddress)
{
    // Command 48 and command 45 with kind 2 carry the same two texts and have to give the same
    // dialog. The dialogs pile up over the passes, so each pass looks at the last.
    for (const auto& reply : { ReplyBytes(48).utf("Có bản 2.4").utf("http://127.0.0.1/get"),
             ReplyBytes(45).byte(2).utf("Có bản 2.4").utf("http://127.0.0.1/get") }) {
        receive(reply);
        runUntilIdle();
        EXPECT_EQ(lastDialog().message, "Có bản 2.4");
        EXPECT_EQ(lastDialog().cancelTitle, text("VURO_cancel"));
        EXPECT_EQ(lastDialog().okTitle, text("VURO_download"));
        EXPECT_EQ(UIController::okValue(), DLG_NEW_VERSION);
        EXPECT_EQ(UIController::object(), UIController::DialogObject(std::string("http://127.0.0.1/get")));
    }
}

TEST_F(LobbyDialogTest, aNoticeLinkIsOfferedBehindAQuestion)
{
    receive(ReplyBytes(72).byte(3).utf("http://127.0.0.1/news"));
    // A first byte of -1 marks an answer without a text; the key it answers, here 3, follows.
    receive(ReplyBytes(72).byte(-1).byte(3));
    runUntilIdle();
    ASSERT_EQ(dialogs.shown.size(), 1u) << "an answer without a link offers nothing";
    EXPECT_EQ(lastDialog().message, text("VURO_notice"));
    EXPECT_EQ(lastDialog().cancelTitle, text("VURO_cancel"));
    EXPECT_EQ(lastDialog().okTitle, text("VURO_OK"));
    EXPECT_EQ(UIController::okValue(), DLG_OPEN_NOTICE_LINK);
    EXPECT_EQ(UIController::object(), UIController::DialogObject(std::string("http://127.0.0.1/news")));
}

// The screen on top is looked at on the main thread only, which owns the
// navigation stack, also for the grid's tap guard.
TEST_F(LobbyDialogTest, aRefusedStakeReleasesTheBoardGridOnTheMainThreadAndShowsTheReason)
{
    auto grid = std::make_shared<RecordingBoardGrid>();
    shell.show(grid);
    std::thread reading([&] { receive(ReplyBytes(10).utf("Không đủ tiền")); });
    // Joining first means the reply has been fully handled, so a tap guard still at 1 shows that
    // its release was left to the main thread.
    reading.join();
    EXPECT_EQ(grid->numOfTouchUp, 1);
    runUntilIdle();
    EXPECT_EQ(grid->numOfTouchUp, 0);
    // The test body runs on the main thread, so its id is the one expected.
    EXPECT_EQ(grid->touchUpThread, std::this_thread::get_id());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string> { "Không đủ tiền" });
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
}

TEST_F(LobbyDialogTest, aTakenRegistrationNameIsReported)
{
    // The false marks the name as taken; the two texts after it are left empty.
    receive(ReplyBytes(35).utf("an").boolean(false).utf("").utf(""));
    runUntilIdle();
    EXPECT_GE(dialogs.dismissals, 1) << "the waiting dialog is closed";
    EXPECT_EQ(dialogs.messages(), std::vector<std::string> { text("VURO_gameIDAlreadyUsed") });
}

TEST_F(LobbyDialogTest, anAvailableNameGivesTheRegistrationSmsToCopy)
{
    receive(ReplyBytes(35).utf("an").boolean(true).utf("DK an").utf("8077"));
    runUntilIdle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The text is filled with the SMS content and the number to send it to, in that order. The
    // object kept for the copy button is the content alone.
    EXPECT_EQ(lastDialog().message, Util::format(text("VURO_syntaxSMS1"), { "DK an", "8077" }));
    EXPECT_NE(lastDialog().message.find("DK an"), std::string::npos);
    EXPECT_EQ(lastDialog().cancelTitle, text("VURO_cancel"));
    EXPECT_EQ(lastDialog().okTitle, text("VURO_copy"));
    EXPECT_EQ(UIController::okValue(), DLG_COPY_SMS_SYNTAX);
    EXPECT_EQ(UIController::object(), UIController::DialogObject(std::string("DK an")));
}

TEST_F(LobbyDialogTest, theServerAddressDefaultsToTheConfiguration)
{
    // Read before anything is set, so both values fall back to the configuration; from then on a
    // set value takes its place.
    EXPECT_EQ(GlobalService::IP(), Resources::getInstance().configText("Server"));
    EXPECT_EQ(GlobalService::PORT(), Resources::getInstance().configInt("Port"));
    GlobalService::setIP("10.0.0.7");
    GlobalService::setPORT(4000);
    EXPECT_EQ(GlobalService::IP(), "10.0.0.7");
    EXPECT_EQ(GlobalService::PORT(), 4000);
}

} // namespace
