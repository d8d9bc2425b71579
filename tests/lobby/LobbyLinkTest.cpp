/*
 * These tests press the buttons of the shell's dialogs and check what GlobalLobbyLink sends to the
 * server. A dialog acts on the ok value, and on the object where one is needed, that UIController
 * holds when a button is pressed, so both are set before the dialog opens. The last test asks the
 * link itself about handlers and the connection.
 */
#include "ConnectedLobbyTest.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "lobby/GlobalLobbyLink.h"
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

// The dialogs of the application shell reach the server through the lobby's link.
class LobbyLinkTest : public ConnectedLobbyTest {
protected:
    // Without a link set, the dialogs of UIController would have no way to the lobby.
    LobbyLinkTest() { UIController::setLobbyLink(&GlobalLobbyLink::getInstance()); }

    // The flag tells Cancel (true) from OK (false). A dialog must have been shown before, since
    // back() of an empty list is undefined.
    void pressOK() { UIController::getInstance().onDialogButton(dialogs.shown.back().id, false); }
    void pressCancel() { UIController::getInstance().onDialogButton(dialogs.shown.back().id, true); }
};

TEST_F(LobbyLinkTest, aConfirmedForgottenPasswordAsksForTheSyntaxAndShowsIt)
{
    platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_FORGET_PASSWORD_USERNAME");
    UIController::setOkValue(DLG_GET_PASSWORD);
    UIController::startCancelOkDlg("Lấy lại mật khẩu?", "Hủy", "OK");
    pressOK();
    auto asked = request(73);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readByte(), 1);

    // The "?" stands for the stored user name, so "MK ?" is shown as "MK binh".
    send(ReplyBytes(73).byte(1).utf("MK ?").utf("8077"));
    settle();
    EXPECT_EQ(dialogs.messages().back(),
        Util::format(Resources::getInstance().textOrEmpty("VURO_syntaxSMS1"), { "MK binh", "8077" }));
}

TEST_F(LobbyLinkTest, aFriendRequestFromTheMailboxIsAcceptedOrRefusedByItsSender)
{
    send(ReplyBytes(104).byte(4).int32(9).utf("Lan"));
    settle();
    ASSERT_EQ(UIController::listMessage().size(), 1u);
    const auto entry = UIController::listMessage().front();

    // OK answers with subtype 2, Cancel with 3, and both name the sender's id 9 from the stored
    // entry. Cancel is therefore an answer too and not just a closed dialog.
    for (const auto& [accept, type] : { std::pair { true, 2 }, std::pair { false, 3 } }) {
        UIController::setOkValue(DLG_FRIEND_REQUEST);
        UIController::setObject(entry);
        UIController::startCancelOkDlg(entry->message(), "Không", "Đồng ý");
        accept ? pressOK() : pressCancel();
        auto answer = request(104);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->readByte(), type);
        EXPECT_EQ(answer->readInt(), 9);
    }
}

TEST_F(LobbyLinkTest, theLinkKnowsTheRegisteredGamesAndTheConnection)
{
    auto& link = GlobalLobbyLink::getInstance();
    EXPECT_TRUE(link.isConnected());
    EXPECT_FALSE(link.hasGameMessageHandlerFor(3));
    registerAndChoose(std::make_shared<RecordingGameHandler>(3));
    EXPECT_TRUE(link.hasGameMessageHandlerFor(3));
    EXPECT_FALSE(link.hasGameMessageHandlerFor(4));

    link.manualDisconnect();
    EXPECT_TRUE(server.waitForClientToClose());
    EXPECT_FALSE(link.isConnected());
}

} // namespace
