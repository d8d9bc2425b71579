/*
 * Plays the friend list's flows end to end: the tests tap, type and swipe through the driver, read
 * the requests the client sends, answer them with hand-built replies and check what the screens
 * then show. Waits on a condition cover the server's replies, and settle() lets the interface
 * catch up before the next check. Chat panels are looked up by the sender's name in lower case,
 * while requests carry the numeric id, so the tests check both. The last test seeds the static
 * mail list in UIController, which the mailbox and the conversation list both draw on.
 */
#include "CommunityFlowTest.h"

#include "app/ui/LoadingSpinner.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "screens/community/AddFriendView.h"
#include "screens/community/ChatView.h"
#include "screens/community/FriendListView.h"
#include "screens/community/MessageView.h"
#include "screens/community/SendAdminView.h"
#include "screens/lobby/MainView.h"

#include <functional>

namespace {

class FriendListFlowTest : public CommunityFlowTest {
protected:
    // Returns void because ASSERT_NE leaves the function with a bare return. A failure here ends
    // the helper and is recorded, but does not by itself end the calling test.
    void openFriends()
    {
        signInAsBinh();
        friends = open<FriendListView>("FriendListView");
        ASSERT_NE(friends, nullptr);
    }

    // Answers with a full friend list and waits until the screen holds as many friends as there
    // are rows. Each tuple is id, name, online flag and status line; the money is fixed at
    // 1234567, which is the figure the row text is checked against. The friends field must be set
    // before this is called.
    void sendFriends(const std::vector<std::tuple<int32_t, std::string, bool, std::string>>& rows)
    {
        ReplyBytes reply(LobbyCommand::SC_FRIEND);
        reply.byte(5);
        for (const auto& [id, name, online, status] : rows)
            addFriendRow(reply, id, name, 1234567, online, status);
        ASSERT_TRUE(server.send(reply.received()));
        ASSERT_TRUE(waitUntil([&] { return friends->friendList().size() == rows.size(); }));
        settle();
    }

    // Finds an open chat panel by its key, the lower-case name. The check is an EXPECT because a
    // function that returns a reference cannot use ASSERT, whose bare return would not compile.
    ChatView& panel(const std::string& name)
    {
        auto found = friends->listChatView().find(name);
        EXPECT_NE(found, friends->listChatView().end()) << name;
        return *found->second;
    }

    // Sends one line the way a user does. Typing adds to what the field already holds, so this
    // relies on the field being empty after the previous send.
    void say(ChatView& chat, const std::string& text)
    {
        driver.typeInto(*chat.txtChat(), text);
        driver.pressReturn();
        settle();
    }

    // Takes the next chat request and reads it in wire order, the receiver's id first and then the
    // text. Swapping the two reads would misread the bytes.
    void expectChatTo(int32_t id, const std::string& text)
    {
        auto chat = request(LobbyCommand::CS_CHAT_TO);
        ASSERT_TRUE(chat);
        EXPECT_EQ(chat->readInt(), id);
        EXPECT_EQ(chat->readUTF(), text);
    }

    // The list's actions sit in the side menu.
    void openMenu()
    {
        // The menu counts as closed while its left edge is at or past the right edge of the view.
        // showMenu() is called just in that case, so a menu that is already out is left alone.
        if (friends->viewMenu()->frame().origin.x >= friends->view().frame().size.width)
            friends->showMenu();
        settle(2.0);
    }

    // Gives the file name of a tab's normal background, or an empty string when it has none, so
    // that a missing picture fails the comparison instead of crashing the test.
    static std::string tabPicture(const platform::Button& tab)
    {
        auto picture = tab.backgroundImageForState(platform::ControlStates::Normal);
        return picture ? picture->name() : std::string();
    }

    // The screen under test. openFriends() fills it, or the test that enters by several roads
    // does; sendFriends(), panel() and openMenu() dereference it and need it set first.
    std::shared_ptr<FriendListView> friends;
};

// The friend list is asked for as it opens, from the main menu or from the
// mailbox; the screen's spinner is gone once its view has loaded, and the rows
// come with the list.
TEST_F(FriendListFlowTest, TheFriendListShowsTheListWhenItComes)
{
    signInAsBinh();
    // One way into the list, paired with the request it must produce: the main menu asks with
    // CS_FRIEND, the mailbox with CS_FRIEND_LIST_OLD. The steps sit in a function returning void
    // so that they may use ASSERT.
    struct Road {
        const char* name;
        int16_t request;
        std::function<void()> open;
    };
    const Road roads[] = {
        {"main menu", LobbyCommand::CS_FRIEND,
            [&] {
                auto main = open<MainView>("MainView");
                settle(2.0);
                ASSERT_TRUE(driver.tap(*driver.outlet(*main, "vieFriends")->subviews().front()));
            }},
        {"mailbox", LobbyCommand::CS_FRIEND_LIST_OLD,
            [&] {
                auto mailbox = open<MessageView>("MessageView");
                driver.tapAt(testing_support::UiDriver::centreOf(*driver.outlet(*mailbox, "lblSendMessage")));
            }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        road.open();
        settle();
        // The driver hands out a plain pointer, so shared ownership is taken from the screen
        // itself. The cast gives null when some other screen is on top, which the next line
        // catches.
        friends = std::dynamic_pointer_cast<FriendListView>(driver.topScreen()->shared_from_this());
        ASSERT_NE(friends, nullptr);
        ASSERT_TRUE(request(road.request));
        EXPECT_FALSE(LoadingSpinner::isShown(friends->view())) << "the spinner is hidden as the view loads";
        // No reply has been sent yet, so the table must be empty; the two rows checked further
        // down can then have come from nowhere but the reply.
        EXPECT_EQ(friends->myTableView()->numberOfRowsInSection(0), 0);
        sendFriends({{7, "lan", true, ""}, {8, "minh", false, "bận"}});
        EXPECT_FALSE(LoadingSpinner::isShown(friends->view()));
        EXPECT_EQ(friends->myTableView()->numberOfRowsInSection(0), 2);
        // Back to the root, without animation, so that the second road starts from the same place
        // as the first and does not find the old list on top.
        application->navigation()->popToRootViewController(false);
        settle();
    }
}

TEST_F(FriendListFlowTest, ChattingWithAFriendAndWithSomeoneWhoIsNotOne)
{
    openFriends();
    sendFriends({{11, "lan", true, ""}, {12, "minh", false, "đang buồn"}});
    auto& table = *friends->myTableView();
    EXPECT_TRUE(rowShows(table, 0, "lan"));
    // The grouping mark may be a dot or a comma, so both spellings of 1234567 are accepted.
    EXPECT_TRUE(rowShows(table, 0, "1.234.567 " + text("VURO_zel")) || rowShows(table, 0, "1,234,567 " + text("VURO_zel")));
    EXPECT_TRUE(rowShows(table, 1, "đang buồn"));

    ASSERT_TRUE(driver.selectRow(table, platform::IndexPath::forRow(0, 0)));
    settle();
    EXPECT_TRUE(table.isHidden());
    ChatView& lan = panel("lan");
    // Compared by address: the active panel must be the very object stored under "lan", not
    // another one with the same content.
    EXPECT_EQ(friends->activeChatView(), &lan);
    say(lan, "chào lan");
    expectChatTo(11, "chào lan");
    ASSERT_EQ(lan.arrChat().size(), 1u);
    // The sent line is in the panel without any reply from the server: it is marked as the user's
    // own and carries the signed-in name.
    EXPECT_TRUE(lan.arrChat()[0].isMe());
    EXPECT_EQ(lan.arrChat()[0].name(), "binh");

    // The sender comes as "Lan" with a capital, yet the line must join the panel keyed "lan" as
    // its second entry instead of opening another panel.
    sendChat(11, "Lan", "chào binh", [&] { return lan.arrChat().size() == 2; });
    ASSERT_EQ(lan.arrChat().size(), 2u);
    EXPECT_EQ(lan.arrChat()[1].content(), "chào binh");
    EXPECT_FALSE(lan.arrChat()[1].isMe());

    // A stranger's chat opens a panel of its own, its tab marked unread; the
    // answer goes back to the stranger's id.
    sendChat(99, "Khach", "bạn là ai?", [&] { return friends->listChatView().count("khach") == 1; });
    ChatView& stranger = panel("khach");
    EXPECT_EQ(stranger.player().IDDB(), 99);
    // Tab buttons stand in the order the panels were opened: index 0 is lan, index 1 the stranger.
    ASSERT_EQ(friends->listButtonChatView().size(), 2u);
    auto& tab = *friends->listButtonChatView()[1];
    EXPECT_EQ(tab.tag(), 1);
    // Lan's panel is still the one shown: her tab wears the shown look, the
    // list tab and the unread tab the look of tabs not shown.
    EXPECT_EQ(friends->activeChatView(), &lan);
    EXPECT_EQ(tabPicture(*friends->listButtonChatView()[0]), "tabFriend.png");
    EXPECT_EQ(tabPicture(tab), "buttonFriend_nen.png");
    EXPECT_EQ(tabPicture(*friends->btnTabFriend()), "buttonFriend_nen.png");
    driver.tap(tab);
    settle();
    EXPECT_EQ(friends->activeChatView(), &stranger);
    say(stranger, "mình là binh");
    expectChatTo(99, "mình là binh");

    // The user's own name never opens a panel (the next chat shows the first was handled).
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CHAT_FROM).int32(kMyId).utf("binh").utf("tự nói").received()));
    // Lan's panel held two lines, so the third is this one. There is nothing to wait for after the
    // user's own line, so this later chat serves as the marker.
    sendChat(11, "Lan", "còn đó không", [&] { return lan.arrChat().size() == 3; });
    EXPECT_EQ(friends->listChatView().size(), 2u);

    // Closing the shown panel shows the one left; closing that shows the list.
    stranger.onClose();
    settle();
    EXPECT_EQ(friends->activeChatView(), &panel("lan"));
    panel("lan").onClose();
    settle();
    EXPECT_TRUE(friends->listChatView().empty());
    EXPECT_FALSE(table.isHidden());
}

TEST_F(FriendListFlowTest, TheChatLineIsHeldToFiftyCharactersAndAnEmptyLineIsNotSent)
{
    openFriends();
    sendFriends({{11, "lan", true, ""}});
    ASSERT_TRUE(driver.selectRow(*friends->myTableView(), platform::IndexPath::forRow(0, 0)));
    settle();
    ChatView& lan = panel("lan");
    // Fifty letters and one more character, which takes two bytes in UTF-8. The field must keep
    // exactly the fifty and drop the last one whole.
    driver.typeInto(*lan.txtChat(), std::string(50, 'a') + "ư");
    EXPECT_EQ(lan.txtChat()->text(), std::string(50, 'a'));
    // Typing puts the panel in its editing state and Return takes it out again, whether or not
    // there was something to send.
    EXPECT_TRUE(lan.isEdit());
    driver.pressReturn();
    settle();
    EXPECT_FALSE(lan.isEdit());
    expectChatTo(11, std::string(50, 'a'));

    // Return on an empty field lowers the bar and sends nothing.
    driver.typeInto(*lan.txtChat(), "");
    driver.pressReturn();
    settle();
    EXPECT_FALSE(lan.isEdit());
    EXPECT_EQ(lan.arrChat().size(), 1u);
    // The next chat request must carry this line. Had the empty Return sent anything, that request
    // would be read first and the comparison would fail.
    say(lan, "ừ");
    expectChatTo(11, "ừ");
}

TEST_F(FriendListFlowTest, DeletingAFriendRemovesThatFriendEvenWhenTheListChangedMeanwhile)
{
    openFriends();
    sendFriends({{11, "lan", true, ""}, {12, "minh", false, ""}});
    auto& table = *friends->myTableView();
    // Row 0 is lan at this moment, so the request must name id 11. The id is fixed when the button
    // is tapped, before the order changes.
    ASSERT_TRUE(driver.swipeRow(table, platform::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(driver.tapDeleteButton(table));
    settle();
    auto asked = request(LobbyCommand::CS_DELETE_FRIEND);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 11);

    // A new list arrives first, in another order: row 0 is now minh.
    sendFriends({{12, "minh", false, ""}, {11, "lan", true, ""}});
    // The reply holds just a result byte and no id, so the screen has to remember whom it asked to
    // delete. Going by the row index would remove minh, who has moved to row 0; the check below
    // expects minh to be the one left.
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_DELETE_FRIEND).byte(0).received()));
    ASSERT_TRUE(waitUntil([&] { return friends->friendList().size() == 1; }));
    settle();
    EXPECT_EQ(friends->friendList()[0].name(), "minh");
    EXPECT_EQ(alertMessage(), text("VURO_deleteFriendOK"));
    dismissAlert();

    ASSERT_TRUE(driver.swipeRow(table, platform::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(driver.tapDeleteButton(table));
    settle();
    ASSERT_TRUE(request(LobbyCommand::CS_DELETE_FRIEND));
    // A result byte of 1 means refusal: another alert is shown and the list keeps its one friend.
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_DELETE_FRIEND).byte(1).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(alertMessage(), text("VURO_delFriendFail"));
    EXPECT_EQ(friends->friendList().size(), 1u);
}

TEST_F(FriendListFlowTest, FindingAndAddingAFriendAndSendingFeedback)
{
    openFriends();
    auto& adding = *friends->addFriendView();
    openMenu();
    driver.tap(*driver.outlet(*friends, "btnAddfriend"));
    settle();
    EXPECT_EQ(adding.txtName()->placeholder(), "") << "the nick field carries no hint";
    // Three characters are one short of the limit, so Return gives an alert in place of a search.
    driver.typeInto(*adding.txtName(), "abc");
    driver.pressReturn();
    settle();
    EXPECT_EQ(alertMessage(), text("VURO_limit4Num"));
    dismissAlert();

    friends->doAddFriend();
    settle();
    // The field still holds "abc" from the refused attempt and typing adds to it, so the nick
    // looked for is "abcd_99".
    driver.typeInto(*adding.txtName(), "d_99");
    driver.pressReturn();
    settle();
    auto search = request(LobbyCommand::CS_SEARCH_FRIEND);
    ASSERT_TRUE(search) << "the short nick sent nothing, the long one is looked for";
    EXPECT_EQ(search->readUTF(), "abcd_99");
    // Two hits come back, the first a mere prefix of the nick. The client must pick the exact
    // match, id 8, and not the first entry, id 7.
    ASSERT_TRUE(server.send(
        ReplyBytes(LobbyCommand::SC_SEARCH_FRIEND).int32(7).utf("abcd_9").int32(8).utf("abcd_99").received()));
    auto invite = request(LobbyCommand::CS_FRIEND);
    ASSERT_TRUE(invite);
    // The leading byte tells what CS_FRIEND asks for: 1 invites, while the mailbox tests see 2 for
    // accepting a request and 3 for refusing one.
    EXPECT_EQ(invite->readByte(), 1);
    EXPECT_EQ(invite->readInt(), 8);

    auto& feedback = *friends->sendAdminView();
    openMenu();
    driver.tap(*driver.outlet(*friends, "btnGopY"));
    settle();
    EXPECT_EQ(feedback.txtContent()->placeholder(), "") << "the feedback field carries no hint";
    driver.typeInto(*feedback.txtContent(), "");
    driver.pressReturn();
    settle();
    EXPECT_EQ(driver.visibleAlert(), nullptr) << "an empty feedback only closes the popup";
    friends->showSendAdminView();
    settle();
    driver.typeInto(*feedback.txtContent(), "trò chơi hay");
    driver.pressReturn();
    settle();
    // Feedback has no command of its own: it leaves as an ordinary chat line to id 5.
    expectChatTo(5, "trò chơi hay");
    EXPECT_EQ(alertMessage(), text("VURO_thankComment"));
    EXPECT_EQ(feedback.txtContent()->text(), "");
}

TEST_F(FriendListFlowTest, OpeningAConversationFromTheMessagesMovesThatSendersMailIntoThePanel)
{
    signInAsBinh();
    // Builds a mail of type 2, the kind the conversation list shows; the service notices in the
    // mailbox tests are type 3.
    auto mail = [](int32_t id, const char* name, const char* text) {
        auto entry = std::make_shared<VuroMessage>();
        entry->setType(2);
        entry->setFromID(id);
        entry->setFromName(name);
        entry->setMessage(text);
        return entry;
    };
    // Two mails from lan with one from minh between them, so the test can tell whether opening
    // lan's row gathers both of hers. They are set before the mailbox opens.
    UIController::setListMessage({mail(11, "lan", "một"), mail(12, "minh", "hai"), mail(11, "lan", "ba")});
    auto mailbox = open<MessageView>("MessageView");
    mailbox->showFriendsView();
    settle();
    auto* top = dynamic_cast<FriendListView*>(driver.topScreen());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->viewType(), FriendListView::kFriendMessages);
    ASSERT_EQ(top->listMessage().size(), 3u);
    ASSERT_TRUE(driver.selectRow(*top->myTableView(), platform::IndexPath::forRow(0, 0)));
    settle();
    auto& lan = *top->listChatView().at("lan");
    // Both of lan's mails are now in her panel in their old order, and three minus two leaves
    // minh's alone. The screen's own list and the shared one must shrink together.
    ASSERT_EQ(lan.arrChat().size(), 2u);
    EXPECT_EQ(lan.arrChat()[0].content(), "một");
    EXPECT_EQ(lan.arrChat()[1].content(), "ba");
    EXPECT_EQ(lan.player().IDDB(), 11);
    EXPECT_EQ(top->listMessage().size(), 1u);
    EXPECT_EQ(UIController::listMessage().size(), 1u);

    // A chat from someone without a panel goes to the top of the list and the mailbox.
    sendChat(13, "Hoa", "alo", [&] { return top->listMessage().size() == 2; });
    ASSERT_EQ(top->listMessage().size(), 2u);
    // The name was sent as "Hoa" and is stored in lower case, the same form the panels are keyed
    // by.
    EXPECT_EQ(top->listMessage().front()->fromName(), "hoa");
    EXPECT_EQ(UIController::listMessage().size(), 2u);
}

} // namespace
