/*
 * Plays the end of an SMS composer by calling the delegate methods directly with a result, then
 * checks the dialog, the requests queued for the server, the saved registration and the composer's
 * dismissal. SMSDelegate is tried by mode, and GlobalService by the screen on top of the recording
 * shell. The client is reset around each test, so queue counts start afresh.
 */
#include "LobbyTest.h"

#include "app/Resources.h"
#include "lobby/GlobalService.h"
#include "lobby/SMSDelegate.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/MessageComposer.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

namespace {

using Result = platform::MessageComposeDelegate::Result;
using platform::CredentialStore;

class SMSReceiverTest : public LobbyTest {
protected:
    SMSReceiverTest()
    {
        transport::MobileClient::resetForTesting();
        composer.setBody("NAP binh");
        // Three recipients, so that one request per recipient can be told from a single request
        // for the message.
        composer.setRecipients({ "8077", "8078", "8079" });
    }
    ~SMSReceiverTest() override { transport::MobileClient::resetForTesting(); }

    // Looks at the client's queue, so a request counts as soon as it is queued.
    static std::size_t requestsSent() { return transport::MobileClient::getInstance().queuedRequestCount(); }

    platform::MessageComposer composer;
};

TEST_F(SMSReceiverTest, theDelegateAnswersEachResultByMode)
{
    struct Case {
        Result result;
        int mode;
        const char* key;
        std::size_t reports;
    };
    // Each row gives a result, a mode, the text key expected and the number of requests. Mode 7
    // with Cancelled shows that the cancel text does not hang on a listed mode.
    const std::vector<Case> cases {
        { Result::Sent, 1, "VURO_sendMessageRegistrySuccess", 0 },
        { Result::Sent, 0, "VURO_requestSendMessageSuccess", 0 },
        { Result::Sent, 2, "VURO_sendMessageSuccess", 1 },
        { Result::Failed, 0, "VURO_cantSendMessage", 0 },
        { Result::Failed, 2, "VURO_cantSendMessage", 0 },
        { Result::Cancelled, 0, "VURO_cancelSendMessage", 0 },
        { Result::Cancelled, 7, "VURO_cancelSendMessage", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << int(c.result) << " mode " << c.mode);
        // The queue keeps growing from row to row, so each row compares with its own starting
        // count.
        const auto before = requestsSent();
        SMSDelegate delegate(c.mode);
        delegate.messageComposeViewController(composer, c.result);
        runUntilIdle();
        EXPECT_EQ(dialogs.messages().back(), Resources::getInstance().textOrEmpty(c.key));
        EXPECT_EQ(UIController::okValue(), DLG_NONE);
        EXPECT_EQ(requestsSent() - before, c.reports) << "only a plain SMS is reported";
    }
    // One dismissal per row, whatever the result: seven rows, seven dismissals.
    EXPECT_EQ(shell.composerDismissals, static_cast<int>(cases.size()));
}

TEST_F(SMSReceiverTest, aRegistrationSMSNotSentForgetsTheSavedRegistration)
{
    for (Result result : { Result::Failed, Result::Cancelled }) {
        // Saved again in each round, because the round before has just cleared it and the checks
        // would otherwise pass on empty storage.
        platform::UserDefaults::standardUserDefaults().setString("binh", "uname");
        CredentialStore::shared().setPassword("bí mật", CredentialStore::password);
        CredentialStore::shared().setPassword("bí mật", CredentialStore::registerPassword);
        SMSDelegate delegate;
        // Sets the mode after construction, where the table of results above passes it to the
        // constructor.
        delegate.setMode(1);
        delegate.messageComposeViewController(composer, result);
        runUntilIdle();
        EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("uname"), "");
        EXPECT_FALSE(CredentialStore::shared().passwordForName(CredentialStore::password));
        EXPECT_FALSE(CredentialStore::shared().passwordForName(CredentialStore::registerPassword));
    }
    // The opposite case: once the SMS is sent, the saved name must survive.
    platform::UserDefaults::standardUserDefaults().setString("binh", "uname");
    SMSDelegate(1).messageComposeViewController(composer, Result::Sent);
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("uname"), "binh");
}

TEST_F(SMSReceiverTest, aSentTellAFriendSMSIsReportedOnceAndEachRecipientInvited)
{
    // The screen on top decides whether recipients are invited, so the same composer and result
    // are used again below under a money screen.
    shell.show(std::make_shared<RecordingTellFriend>());
    GlobalService::getInstance().messageComposeViewController(composer, Result::Sent);
    EXPECT_EQ(requestsSent(), 1u + 3u) << "one 57, then one 1700 per recipient";
    EXPECT_EQ(dialogs.messages().back(), Resources::getInstance().textOrEmpty("VURO_sendMessageSuccess"));

    shell.show(std::make_shared<RecordingMoneyScreen>());
    GlobalService::getInstance().messageComposeViewController(composer, Result::Sent);
    // Four requests from before plus one report; with invitations it would be eight.
    EXPECT_EQ(requestsSent(), 5u) << "elsewhere only the report";
    GlobalService::getInstance().messageComposeViewController(composer, Result::Failed);
    GlobalService::getInstance().messageComposeViewController(composer, Result::Cancelled);
    EXPECT_TRUE(log.contains("Unknown Error"));
    EXPECT_TRUE(log.contains("Cancelled"));
    EXPECT_EQ(requestsSent(), 5u);
    // Two sent, one failed and one cancelled: each of the four calls dismissed the composer.
    EXPECT_EQ(shell.composerDismissals, 4);

    // The desktop cannot send SMS: no composer is ever presented.
    GlobalService::getInstance().sendSMSWithData("NAP binh", "8077");
    runUntilIdle();
    EXPECT_TRUE(shell.composers.empty());
}

} // namespace
