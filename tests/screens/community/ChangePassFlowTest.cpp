/*
 * Drives the change-password popup inside a signed-in client, from typed fields to the alert the
 * user sees. Each round shows the popup, types three passwords and presses Return, then checks the
 * alert, the request sent, the user record and the stored password. One popup, record and
 * credential store serve all rounds of a test, so the rounds depend on their order.
 */
#include "CommunityFlowTest.h"

#include "platform/foundation/CredentialStore.h"
#include "screens/community/ChangePassView.h"

namespace {

class ChangePassFlowTest : public CommunityFlowTest {
protected:
    // The confirmation goes through the driver because Return, pressed right after, is what
    // submits the form. It is emptied first, since the reused popup may still hold an earlier
    // round's text.
    void typePasswords(const std::string& oldPass, const std::string& newPass, const std::string& again)
    {
        popup->txtOldPass()->setText(oldPass);
        popup->txtNewPass()->setText(newPass);
        popup->txtConfirmNewPass()->setText("");
        driver.typeInto(*popup->txtConfirmNewPass(), again);
        driver.pressReturn();
        settle();
    }

    void show()
    {
        // The popup is not pushed as a screen, so its view is attached and its appearance call
        // made by hand.
        driver.topScreen()->view().addSubview(popup->rootView());
        popup->viewWillAppear(false);
        settle();
    }

    std::shared_ptr<ChangePassView> popup = ScreenRegistry::make<ChangePassView>("ChangePassView");
};

// On the phone the panel rises to 30 points from the top as it shows, the
// height of the top bar, and stays there while a field is edited.
TEST_F(ChangePassFlowTest, OnThePhoneThePanelRisesToThirtyPoints)
{
    signInAsBinh();
    show();
    ASSERT_TRUE(popup->actionSheetView());
    EXPECT_EQ(popup->actionSheetView()->frame().origin.y, 30);
    EXPECT_EQ(popup->actionSheetView()->frame().origin.x, 0);
    popup->doBeginEditText();
    settle();
    EXPECT_EQ(popup->actionSheetView()->frame().origin.y, 30);
}

TEST_F(ChangePassFlowTest, RefusedLocallyRefusedByTheServerAndAccepted)
{
    signInAsBinh();
    auto& credentials = platform::CredentialStore::shared();
    // The typed old password is checked against this entry: "sai" is refused, "cũ" passes.
    credentials.setPassword("cũ", platform::CredentialStore::loginOldPass);
    auto record = std::make_shared<User>();
    popup->setUserData(record);

    struct Refusal {
        const char* oldPass;
        const char* newPass;
        const char* again;
        const char* key;
    };
    // The first case also has differing new passwords, so it shows that the old password is judged
    // first. The last pair matches but is empty, and is still refused.
    for (const Refusal& r : {Refusal {"sai", "a", "b", "VURO_invalidOldPass"}, Refusal {"cũ", "a", "b", "VURO_invalidNewPass"},
             Refusal {"cũ", "", "", "VURO_invalidNewPass"}}) {
        SCOPED_TRACE(r.key);
        show();
        typePasswords(r.oldPass, r.newPass, r.again);
        EXPECT_EQ(alertMessage(), text(r.key));
        dismissAlert();
        EXPECT_TRUE(record->newPass().empty());
    }

    // Shown again, it keeps what was typed.
    show();
    EXPECT_EQ(popup->txtOldPass()->text(), "cũ");
    typePasswords("cũ", "mới", "mới");
    auto change = request(LobbyCommand::CS_UPDATE_PASSWORD);
    ASSERT_TRUE(change) << "the refusals sent nothing; " << alertMessage();
    // Reads consume the message, so they must follow its field order: old password, then new.
    EXPECT_EQ(change->readUTF(), "cũ");
    EXPECT_EQ(change->readUTF(), "mới");
    EXPECT_EQ(record->newPass(), "mới");
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_UPDATE_PASSWORD).boolean(false).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(alertMessage(), text("VURO_changePassUnSuccess"));
    // The record already holds "mới", but the stored password changes only once the server
    // accepts.
    EXPECT_EQ(credentials.passwordForName(platform::CredentialStore::loginOldPass), "cũ");
    dismissAlert();

    show();
    typePasswords("cũ", "mới", "mới");
    ASSERT_TRUE(request(LobbyCommand::CS_UPDATE_PASSWORD));
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_UPDATE_PASSWORD).boolean(true).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(alertMessage(), text("VURO_changePassSuccess"));
    EXPECT_EQ(credentials.passwordForName(platform::CredentialStore::loginOldPass), "mới");

    // An empty old password only closes the popup.
    dismissAlert();
    show();
    // The store now holds "mới", so the empty text differs from it as "sai" did, yet no alert
    // appears.
    typePasswords("", "x", "x");
    EXPECT_EQ(driver.visibleAlert(), nullptr);
}

} // namespace
