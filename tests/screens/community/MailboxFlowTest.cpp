/*
 * Plays the mailbox screen: switching lists, reading, deleting, answering friend requests and
 * receiving a chat while it is open. The mail itself lives in a static list in UIController, so a
 * test seeds that list before opening the screen and afterwards checks both the list and what is
 * displayed. Only the last two tests need the server, one for the answer to a friend request and
 * the other for the incoming chat and the friend list request.
 */
#include "CommunityFlowTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "screens/community/MessageView.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class MailboxFlowTest : public CommunityFlowTest {
protected:
    // A mail of type 3, the same number openMailbox() filters by; with another type it would not
    // be among the rows. Tests that need another sender change the id afterwards.
    static std::shared_ptr<VuroMessage> notice(const std::string& text)
    {
        auto entry = std::make_shared<VuroMessage>();
        entry->setType(3);
        entry->setFromID(1);
        entry->setFromName("admin");
        entry->setMessage(text);
        return entry;
    }

    // Opens a new mailbox on the service notices. The filtered list is taken here, before the
    // push, so a test must seed UIController first.
    void openMailbox()
    {
        mailbox = ScreenRegistry::make<MessageView>("MessageView");
        ASSERT_NE(mailbox, nullptr);
        mailbox->showMailList(MessageView::kServiceNotice, UIController::listMessageWithFilter(3));
        push(mailbox);
    }

    // The mailbox opened last; openMailbox() makes a new one at each call, so the friend request
    // test gets a separate screen for each answer.
    std::shared_ptr<MessageView> mailbox;
};

// The mailbox shows its lists with the buttons and the empty-list text of its
// interface file, and draws no picture of its own over them.
TEST_F(MailboxFlowTest, SwitchingListsKeepsTheButtonsAndTheEmptyListAddsNoPicture)
{
    signInAsBinh();
    UIController::setListMessage({});
    openMailbox();
    // Names an outlet's normal background, or gives an empty string when the outlet is no button
    // or has no picture. The two names are noted before the switch and compared after it.
    const auto backgroundOf = [&](const char* outlet) {
        auto button = std::dynamic_pointer_cast<platform::Button>(mailbox->outletNamed(outlet));
        auto image = button ? button->backgroundImageForState(platform::ControlStates::Normal) : nullptr;
        return image ? image->name() : std::string();
    };
    const std::string admin = backgroundOf("btnAdmin");
    const std::string ads = backgroundOf("btnAds");
    // Collects the names of the pictures in the whole view tree, walking it with a stack of its
    // own instead of recursion. A picture that is itself hidden or has no image is left out. The
    // walk takes the same order each time, so two results can be compared as plain vectors.
    const auto pictures = [&] {
        std::vector<std::string> names;
        std::vector<const platform::View*> pending { &mailbox->view() };
        while (!pending.empty()) {
            const platform::View* view = pending.back();
            pending.pop_back();
            if (auto* picture = dynamic_cast<const platform::ImageView*>(view); picture && picture->image()
                && !picture->isHidden())
                names.push_back(picture->image()->name());
            for (const auto& child : view->subviews())
                pending.push_back(child.get());
        }
        return names;
    };
    EXPECT_FALSE(mailbox->lblNoMail()->isHidden());
    const auto emptyAdmin = pictures();
    ASSERT_TRUE(driver.tap(*std::dynamic_pointer_cast<platform::Button>(mailbox->outletNamed("btnAds"))));
    settle();
    EXPECT_EQ(mailbox->lblNoMail()->text(), text("VURO_noAdvMail"));
    EXPECT_EQ(backgroundOf("btnAdmin"), admin);
    EXPECT_EQ(backgroundOf("btnAds"), ads);
    // The advert list is empty as well, so switching to it must leave the same visible pictures as
    // before.
    EXPECT_EQ(pictures(), emptyAdmin);
    EXPECT_EQ(std::count(emptyAdmin.begin(), emptyAdmin.end(), std::string("icon_mail.png")), 0);
}

TEST_F(MailboxFlowTest, ReadingAndDeletingMail)
{
    signInAsBinh();
    // 121 characters, one over what a row shows. The row must keep the 120 x's, drop the y and add
    // the detail mark, while the alert shows the text in full.
    const std::string longText = std::string(120, 'x') + "y";
    UIController::setListMessage({notice(longText), notice("bảo trì lúc 2 giờ")});
    openMailbox();
    auto& table = *mailbox->myTableView();
    ASSERT_EQ(mailbox->listMessage().size(), 2u);
    auto first = table.cellForRowAtIndexPath(platform::IndexPath::forRow(0, 0));
    ASSERT_TRUE(first);
    // Rows of 50 points, each with its separator along the bottom.
    EXPECT_EQ(table.rectForRowAtIndexPath(platform::IndexPath::forRow(1, 0)).origin.y, 50);
    std::optional<platform::Rect> separator;
    for (const auto& view : first->contentView().subviews()) {
        auto picture = std::dynamic_pointer_cast<platform::ImageView>(view);
        if (picture && picture->image() && picture->image()->name() == "line_server_list.png")
            separator = picture->frame();
    }
    // The list is narrower than the phone's window: the separator keeps its
    // margin of 10 on either side.
    EXPECT_EQ(separator, (platform::Rect {{10, 48}, {table.bounds().size.width - 20, 2}}));
    EXPECT_EQ(first->textLabel().text(), std::string(120, 'x') + " ... (" + text("VURO_Detail") + ")");
    EXPECT_EQ(first->imageView().image()->name(), "email_new.png");
    EXPECT_TRUE(mailbox->lblNoMail()->isHidden());

    ASSERT_TRUE(driver.selectRow(table, platform::IndexPath::forRow(0, 0)));
    settle();
    EXPECT_EQ(alertMessage(), longText);
    // Reading marks the entry in the shared list, not just the row on the screen.
    EXPECT_TRUE(UIController::listMessage().front()->isRead());
    dismissAlert();

    // Row 0 is deleted twice, since the second mail moves up after the first is gone. The shared
    // list must go from two to one to none, and then the empty-list text returns.
    for (int left : {1, 0}) {
        ASSERT_TRUE(driver.swipeRow(table, platform::IndexPath::forRow(0, 0)));
        ASSERT_TRUE(driver.tapDeleteButton(table));
        settle();
        EXPECT_EQ(UIController::listMessage().size(), static_cast<std::size_t>(left));
    }
    EXPECT_FALSE(mailbox->lblNoMail()->isHidden());
    EXPECT_EQ(mailbox->lblNoMail()->text(), text("VURO_noAdminMail"));
    // "Xóa hết" asks even over an empty list.
    auto deleteAll = std::dynamic_pointer_cast<platform::Button>(mailbox->outletNamed("btnDeleteAll"));
    ASSERT_TRUE(deleteAll);
    ASSERT_TRUE(driver.tap(*deleteAll));
    settle();
    EXPECT_EQ(alertMessage(), text("VURO_thongbao_xoa_item"));
    dismissAlert();

    // The empty text follows the list being shown: the same label now speaks of adverts.
    mailbox->showAdsView();
    EXPECT_EQ(mailbox->lblNoMail()->text(), text("VURO_noAdvMail"));
}

TEST_F(MailboxFlowTest, AFriendRequestIsAcceptedOrRefusedWithTheSendersId)
{
    signInAsBinh();
    // The button's text key and the byte its answer must carry: 2 accepts, 3 refuses.
    struct Case {
        const char* button;
        int8_t answer;
    };
    for (const Case& c : {Case {"VURO_Accept", 2}, Case {"VURO_Deny", 3}}) {
        SCOPED_TRACE(c.button);
        // This local variable hides the fixture's request() helper inside the loop, which is why
        // the answer is fetched through server.expectRequest().
        auto request = notice("lan " + text("VURO_wantAddFriend"));
        // The flag is what sets this mail apart from a plain notice: its alert offers the two
        // answers. It keeps type 3 and so still shows among the notices.
        request->setIsRequestAddFriend(true);
        request->setFromID(77);
        UIController::setListMessage({request});
        openMailbox();
        ASSERT_EQ(mailbox->listMessage().size(), 1u);
        ASSERT_TRUE(driver.selectRow(*mailbox->myTableView(), platform::IndexPath::forRow(0, 0)));
        settle();
        EXPECT_EQ(alertMessage(), "lan " + text("VURO_wantAddFriend"));
        EXPECT_TRUE(UIController::listMessage().empty()) << "the request leaves the mailbox when it is shown";
        EXPECT_FALSE(mailbox->lblNoMail()->isHidden());
        ASSERT_TRUE(driver.tapAlertButton(text(c.button)));
        settle();
        auto answer = server.expectRequest(LobbyCommand::CS_FRIEND);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->readByte(), c.answer);
        // The mail had left the list before the button was tapped, so the sender's id must have
        // been kept for the answer.
        EXPECT_EQ(answer->readInt(), 77);
        // Leaves the screen so that the second answer starts from a newly opened mailbox.
        mailbox->doExit();
        settle();
    }
}

TEST_F(MailboxFlowTest, AMessageArrivingWhileOpenIsStoredAndTheConversationListsOpen)
{
    signInAsBinh();
    openMailbox();
    // The mailbox is open on the service notices, so the wait looks at the shared list, where the
    // chat must be stored whichever list is on view.
    sendChat(11, "Lan", "chào", [] { return !UIController::listMessage().empty(); });
    ASSERT_EQ(UIController::listMessage().size(), 1u);
    EXPECT_EQ(UIController::listMessage().front()->message(), "chào");

    mailbox->doSendMail();
    settle();
    EXPECT_TRUE(request(LobbyCommand::CS_FRIEND_LIST_OLD));
    // A test for a prefix, so an interface name with something after "FriendListView" is accepted
    // as well.
    EXPECT_EQ(driver.topScreen()->interfaceName().rfind("FriendListView", 0), 0u);
}

} // namespace
