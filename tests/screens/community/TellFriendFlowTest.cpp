#include "CommunityFlowTest.h"

#include "app/Util.h"

#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/ContactPicker.h"
#include "platform/services/Person.h"
#include "platform/ui/TextView.h"
#include "screens/community/TellFriendView.h"

#include <string>

namespace {

class TellFriendFlowTest : public CommunityFlowTest {};

TEST_F(TellFriendFlowTest, TheInvitationTextArrivesAndTheRecipientsAreChecked)
{
    signInAsBinh();
    auto tell = open<TellFriendView>("TellFriendView");
    auto asked = request(LobbyCommand::CS_GET_INFO);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readByte(), 1);
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_GET_INFO).byte(1).utf("Chơi cùng mình nhé!").received()));
    ASSERT_TRUE(waitUntil([&] { return tell->tvMessage()->text() == "Chơi cùng mình nhé!"; }));

    platform::ContactPicker picker;
    for (const char* number : {"0901", "0901", "0902", "0901"})
        EXPECT_FALSE(tell->peoplePickerNavigationController(picker, platform::Person {"", {number}}));
    EXPECT_FALSE(tell->peoplePickerNavigationController(picker, platform::Person {"no number", {}}));
    EXPECT_EQ(tell->txtPhone()->text(), "0901;0902;0901");

    // Once the checks pass, the desktop (which sends no texts) shows the text and
    // the numbers to send it to by hand.
    // A ";" at the end leaves an empty last recipient, which is sent to as well.
    const auto byHand = [&](const char* numbers) {
        return Util::format(text("VURO_syntaxSMS1"), {"Chơi cùng mình nhé!", numbers});
    };
    struct Case {
        const char* recipients;
        const char* model;
        std::string shown;
    };
    for (const Case& c : {Case {"1234", "iPhone", text("VURO_invalidPhoneNumber")},
             Case {"12345;0903", "iPad", text("VURO_device_not_allow")},
             Case {"12345;0903", "iPhone", byHand("12345;0903")}, Case {"12345;", "iPhone", byHand("12345;")},
             Case {"12345;;0903", "iPhone", byHand("12345;;0903")}}) {
        SCOPED_TRACE(std::string(c.recipients) + " on " + c.model);
        platform::UserDefaults::standardUserDefaults().setString(c.model, platform::DeviceInfo::modelKey);
        tell->txtPhone()->setText(c.recipients);
        ASSERT_TRUE(driver.tap(*driver.outlet(*tell, "btnSend")));
        settle();
        EXPECT_EQ(alertMessage(), c.shown);
        dismissAlert();
    }
}

// The desktop has no address book: its picker closes as a cancel, with no
// dialog of its own, and the numbers already typed stay.
TEST_F(TellFriendFlowTest, TheAddressBookButtonRaisesNoDialog)
{
    signInAsBinh();
    auto tell = open<TellFriendView>("TellFriendView");
    ASSERT_TRUE(request(LobbyCommand::CS_GET_INFO));
    tell->txtPhone()->setText("0903123456");
    ASSERT_TRUE(driver.tap(*driver.outlet(*tell, "btnGetList")));
    settle();
    EXPECT_EQ(alertMessage(), "");
    EXPECT_EQ(tell->txtPhone()->text(), "0903123456");
}

} // namespace
