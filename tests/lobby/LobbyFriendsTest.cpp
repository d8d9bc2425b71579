/*
 * The tests play the server for a connected lobby client. A call on GlobalService sends a request,
 * request() hands over its bytes for checking, and a ReplyBytes answer goes back through send().
 * settle() has to follow before the recording screens, the dialogs or the UIController mailbox are
 * checked. The screen on top of the shell decides who receives a reply, so each test shows its
 * screen before it sends. Several tests repeat one reply under different screens to prove who gets
 * it and who does not.
 */
#include "ConnectedLobbyTest.h"
#include "RecordingCommunityScreens.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

class LobbyFriendsTest : public ConnectedLobbyTest {
protected:
    // Reply 104/5: an online friend at a Tiến lên table, one at poker (a game the
    // status does not name), and one offline.
    static ReplyBytes friendList()
    {
        // The 5 picks the friend list among the 104 replies. An online entry (flag 1) has three
        // more bytes before its text, an offline one (flag 0) goes straight to the text. So "lan"
        // carries 2, 7, 3 and then a text, "hoa" just a text. A reader that took the wrong branch
        // would shift every later field.
        return ReplyBytes(104)
            .byte(5)
            .int32(9)
            .utf("lan")
            .int64(900)
            .int16(3)
            .byte(1)
            .byte(2)
            .byte(7)
            .byte(3)
            .utf("bỏ qua")
            .int32(10)
            .utf("minh")
            .int64(50)
            .int16(-1)
            .byte(1)
            .byte(1)
            .byte(1)
            .byte(4)
            .utf("đang chơi poker")
            .int32(11)
            .utf("hoa")
            .int64(7)
            .int16(2)
            .byte(0)
            .utf("đi vắng");
    }
};

// One reply is sent three times with a different screen on top: the friend screen takes all three
// entries, the invitation list the two online ones, and the ranking screen none.
TEST_F(LobbyFriendsTest, theFriendListReachesTheFriendScreenWholeAndTheInvitationListOnlyOnline)
{
    auto friends = std::make_shared<RecordingFriendList>();
    shell.show(friends);
    GlobalService::getInstance().requestFriendList(5);
    auto asked = request(104);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readByte(), 5);
    EXPECT_FALSE(asked->available());

    send(friendList());
    settle();
    ASSERT_EQ(friends->friends.size(), 3u);
    // The bytes 2, 7, 3 of the first entry become the status, and its own text "bỏ qua" is not
    // used. The second entry ends in game 4, which has no status text, so there the server's text
    // stays.
    EXPECT_EQ(friends->friends[0].userProfile().status(), Util::formatStatusOnlineWithRoomId(2, 7, 3));
    // The comparison above would also hold if both sides were empty, which this line rules out.
    EXPECT_FALSE(friends->friends[0].userProfile().status().empty());
    EXPECT_EQ(friends->friends[1].userProfile().status(), "đang chơi poker");
    // The avatar is a signed 16-bit value on the wire; read as unsigned, -1 would arrive as 65535.
    EXPECT_EQ(friends->friends[1].avatar(), -1);
    EXPECT_EQ(friends->friends[2].isReady(), 0);
    EXPECT_EQ(friends->friends[2].userProfile().status(), "đi vắng");
    EXPECT_EQ(friends->reloads, 1);
    EXPECT_EQ(friends->spinnerHidden, 1);

    auto invite = std::make_shared<RecordingInviteList>();
    shell.show(invite);
    send(friendList());
    settle();
    // "hoa" has online flag 0 and is left out, so three entries become two and keep their order.
    ASSERT_EQ(invite->online.size(), 2u);
    EXPECT_EQ(invite->online[0].name(), "lan");
    EXPECT_EQ(invite->online[1].name(), "minh");
    EXPECT_EQ(invite->reloads, 1);

    // Neither on top: the list is dropped.
    shell.show(std::make_shared<RecordingRanking>());
    send(friendList());
    settle();
    // Both counts are still those of the earlier replies: a screen that was shown before but is no
    // longer on top gets nothing.
    EXPECT_EQ(friends->friends.size(), 3u);
    EXPECT_EQ(invite->reloads, 1);
}

TEST_F(LobbyFriendsTest, aSearchAsksTheFirstExactMatchToBeAFriendAndOtherwiseSaysNotFound)
{
    // Reply 36 does not repeat the nick that was searched for, so its entries are compared with
    // this setting. The test later changes the setting without a new search, and the same name no
    // longer matches.
    platform::UserDefaults::standardUserDefaults().setString("Lan", "REQUEST_ADD_FRIEND");
    GlobalService::getInstance().searchFriend("Lan");
    auto search = request(36);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->readUTF(), "Lan");

    // Entry 8 differs in letter case and is passed over, 9 is the first exact match, and 10
    // matches too but comes later, so a single request for 9 goes out.
    send(ReplyBytes(36).int32(8).utf("lan").int32(9).utf("Lan").int32(10).utf("Lan"));
    auto add = request(104);
    ASSERT_TRUE(add);
    // Within command 104 the first byte tells the requests apart: 1 asks somebody to be a friend,
    // 5 asks for the friend list.
    EXPECT_EQ(add->readByte(), 1);
    EXPECT_EQ(add->readInt(), 9) << "the first entry named exactly like the nick, letter case included";
    EXPECT_FALSE(add->available());

    send(ReplyBytes(104).byte(1).byte(1).utf("Đã gửi lời mời"));
    settle();
    // Comparing the whole list also proves that the successful search opened no dialog of its own.
    EXPECT_EQ(dialogs.messages(), std::vector<std::string> { "Đã gửi lời mời" });

    // Only a name that differs in letter case: nobody is asked.
    platform::UserDefaults::standardUserDefaults().setString("LAN", "REQUEST_ADD_FRIEND");
    // The setting now holds "LAN", so the entry "Lan" is no match and the text for an unknown nick
    // is shown.
    send(ReplyBytes(36).int32(9).utf("Lan"));
    settle();
    EXPECT_EQ(dialogs.messages().back(), text("VURO_notFoundNick"));
    // DLG_NONE means that the OK button of this dialog has no action attached.
    EXPECT_EQ(UIController::okValue(), DLG_NONE);

    // An accepted request is shown and the friend list is asked for at once.
    send(ReplyBytes(104).byte(2).utf("Lan đã đồng ý"));
    auto list = request(104);
    ASSERT_TRUE(list);
    // The same subtype as in requestFriendList(5), here sent by the client without a call from the
    // test.
    EXPECT_EQ(list->readByte(), 5);
    settle();
    EXPECT_EQ(dialogs.messages().back(), "Lan đã đồng ý");
}

TEST_F(LobbyFriendsTest, addingAndDeletingAFriendAreAnswered)
{
    // Result 0 is success and 2 a full list. Both 1 and 7 give the "exists" text, so a code
    // without a text of its own ends up there as well.
    const std::vector<std::pair<int8_t, const char*>> answers { { 0, "VURO_addFriendOK" }, { 2, "VURO_tooMuchFriend" },
        { 1, "VURO_friendExist" }, { 7, "VURO_friendExist" } };
    for (const auto& [result, key] : answers) {
        send(ReplyBytes(32).byte(result));
        settle();
        // int8_t is a character type and would be streamed as an unprintable character, hence the
        // conversion to int.
        EXPECT_EQ(dialogs.messages().back(), text(key)) << int(result);
    }

    GlobalService::getInstance().deleteFriend(11);
    auto deletion = request(33);
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion->readInt(), 11);
    send(ReplyBytes(33).byte(0));
    settle(); // not on top: dropped
    auto friends = std::make_shared<RecordingFriendList>();
    shell.show(friends);
    send(ReplyBytes(33).byte(0));
    settle();
    // The reply was sent twice but is recorded once, because the friend screen was not yet on top
    // the first time.
    EXPECT_EQ(friends->deleteResults, std::vector<int> { 0 });
}

TEST_F(LobbyFriendsTest, aPrivateMessageNoMessageScreenTakesGoesToTheMailboxWithTheUnreadButton)
{
    // An entry already read is put in first, so the number of unread entries (1) differs from the
    // number of all entries (2) when the button is checked.
    auto read = std::make_shared<VuroMessage>();
    read->setIsRead(true);
    UIController::addItemIntoListMessage(read);
    shell.show(std::make_shared<RecordingCardTable>());

    GlobalService::getInstance().chatToWithIDDB(9, "Chào Lan");
    auto chat = request(5);
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->readInt(), 9);
    EXPECT_EQ(chat->readUTF(), "Chào Lan");

    send(ReplyBytes(5).int32(9).utf("LAN Ơi").utf("Chào Bình"));
    settle();
    ASSERT_EQ(UIController::listMessage().size(), 2u);
    // New entries are put in front, so the message that just arrived stands before the read one.
    const auto& stored = UIController::listMessage().front();
    EXPECT_EQ(stored->fromID(), 9);
    // The name sent is "LAN Ơi": the lowering has to cover letters outside ASCII too, since "Ơ"
    // must become "ơ".
    EXPECT_EQ(stored->fromName(), "lan ơi") << "sender names are kept in lower case";
    EXPECT_EQ(stored->message(), "Chào Bình");
    EXPECT_EQ(stored->type(), 0);
    EXPECT_EQ(shell.alertMessageButton, 1) << "one entry not read";

    // A message screen on top takes the message itself.
    auto mailbox = std::make_shared<RecordingMailbox>();
    shell.show(mailbox);
    send(ReplyBytes(5).int32(10).utf("minh").utf("Hi"));
    settle();
    ASSERT_EQ(mailbox->messages.size(), 1u);
    // Still the two entries from before: a message handed to a screen is not stored in the mailbox
    // as well.
    EXPECT_EQ(UIController::listMessage().size(), 2u);

    auto friends = std::make_shared<RecordingFriendList>();
    shell.show(friends);
    send(ReplyBytes(5).int32(10).utf("minh").utf("Còn đó không"));
    settle();
    // The friend screen counts as a message screen too and receives the message as a chat.
    ASSERT_EQ(friends->chats.size(), 1u);
    EXPECT_EQ(friends->chats[0]->message(), "Còn đó không");
}

TEST_F(LobbyFriendsTest, storedMessagesReplaceEarlierAdvertisementsAndFriendRequestsReplaceEarlierOnes)
{
    // The mailbox starts with one advertisement (type 4) and one friend request (type 3 with the
    // request flag), so each reply below can show which of the two it replaces.
    auto oldAd = std::make_shared<VuroMessage>();
    oldAd->setType(4);
    oldAd->setMessage("Khuyến mãi cũ");
    UIController::addItemIntoListMessage(oldAd);
    auto oldRequest = std::make_shared<VuroMessage>();
    oldRequest->setType(3);
    oldRequest->setIsRequestAddFriend(true);
    UIController::addItemIntoListMessage(oldRequest);
    shell.show(std::make_shared<RecordingRanking>());

    // The entries follow one another without a count in front and are read until the data ends.
    // Each has a type, a 64-bit number, the sender's id and name, and the text. Two are
    // advertisements of type 4, one is an ordinary message.
    send(ReplyBytes(1701)
             .int32(4)
             .int64(1700000000000)
             .int32(5)
             .utf("Admin")
             .utf("Khuyến mãi 1")
             .int32(4)
             .int64(1700000000001)
             .int32(5)
             .utf("Admin")
             .utf("Khuyến mãi 2")
             .int32(2)
             .int64(1700000000002)
             .int32(9)
             .utf("Lan")
             .utf("Chào"));
    settle();
    // A friend request is shown as a fixed mark, so that one comparison covers the order of
    // messages and requests together.
    auto texts = [] {
        std::vector<std::string> all;
        for (const auto& entry : UIController::listMessage())
            all.push_back(entry->isRequestAddFriend() ? "<request>" : entry->message());
        return all;
    };
    // Each new entry goes in front, the list was built in reverse: the message order survives.
    EXPECT_EQ(texts(), (std::vector<std::string> { "Khuyến mãi 1", "Khuyến mãi 2", "Chào", "<request>" }));
    EXPECT_EQ(shell.newMailReloads, 1);
    // Mail from reply 1701 asks the shell to reload but does not set the unread button, unlike the
    // private message in the test above.
    EXPECT_FALSE(shell.alertMessageButton);

    // Subtype 4 lists id and name pairs without a text. The message is put together from the name
    // in lower case and the resource text.
    send(ReplyBytes(104).byte(4).int32(9).utf("Lan").int32(10).utf("Minh"));
    settle();
    const auto& mailbox = UIController::listMessage();
    // Four entries were there; the earlier request leaves and two new ones come in: 4 - 1 + 2 = 5.
    ASSERT_EQ(mailbox.size(), 5u);
    EXPECT_EQ(mailbox[0]->fromName(), "lan");
    EXPECT_EQ(mailbox[0]->message(), "lan " + text("VURO_wantAddFriend"));
    EXPECT_EQ(mailbox[0]->type(), 3);
    EXPECT_EQ(mailbox[1]->fromID(), 10);
    EXPECT_EQ(std::count_if(mailbox.begin(), mailbox.end(), [](const auto& m) { return m->isRequestAddFriend(); }), 2)
        << "the earlier request is gone";

    // An empty list changes nothing.
    send(ReplyBytes(104).byte(4));
    // Both bodies end before a first entry. Replacing must not start then, or the stored requests
    // and advertisements would be lost with nothing in their place.
    send(ReplyBytes(1701));
    settle();
    EXPECT_EQ(UIController::listMessage().size(), 5u);
    // One reload for the filled 1701 and one for the filled 104; the empty replies cause none.
    EXPECT_EQ(shell.newMailReloads, 2);
}

TEST_F(LobbyFriendsTest, anInvitationAsksToJoinUnlessInvitationsAreOffOrATableIsBeingSearched)
{
    // The three bytes are game 3, room 2 and board 5, followed by the table's password and the
    // text of the dialog.
    send(ReplyBytes(74).byte(3).byte(2).byte(5).utf("mk").utf("Lan mời bạn vào bàn 5"));
    settle();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "Lan mời bạn vào bàn 5");
    EXPECT_EQ(UIController::okValue(), DLG_INVITATION);
    // The object is kept in a local variable because std::get_if returns a pointer into it; taken
    // from a temporary, the pointer would dangle.
    const auto object = UIController::object();
    const auto* context = std::get_if<nlohmann::json>(&object);
    ASSERT_TRUE(context);
    EXPECT_EQ((*context)["gameid"], 3);
    EXPECT_EQ((*context)["roomid"], 2);
    EXPECT_EQ((*context)["boardid"], 5);
    EXPECT_EQ((*context)["password"], "mk");

    shell.searchingTable = true;
    send(ReplyBytes(74).byte(3).byte(2).byte(6).utf("").utf("Bàn 6"));
    settle();
    // The count stays at 1, so the invitation was dropped and not put off until the search ends.
    EXPECT_EQ(dialogs.shown.size(), 1u) << "no dialog while the game menu searches a table";

    shell.searchingTable = false;
    UIController::setInviting(false);
    send(ReplyBytes(74).byte(3).byte(2).byte(7).utf("").utf("Bàn 7"));
    settle();
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // With the setting on again the next invitation gets through, which shows that the setting
    // stopped the one for table 7.
    UIController::setInviting(true);
    send(ReplyBytes(74).byte(3).byte(2).byte(8).utf("").utf("Bàn 8"));
    settle();
    EXPECT_EQ(dialogs.messages().back(), "Bàn 8") << "a second invitation replaces the open one";
}

TEST_F(LobbyFriendsTest, theWaitingListGoesToTheInvitationListOnTop)
{
    GlobalService::getInstance().requestWaitingList();
    auto asked = request(78);
    ASSERT_TRUE(asked);
    // The request names list 2, and the reply below starts with the same byte.
    EXPECT_EQ(asked->readByte(), 2);
    auto invite = std::make_shared<RecordingInviteList>();
    shell.show(invite);
    send(ReplyBytes(78).byte(2).int32(9).utf("lan").int64(900).int16(3).int32(500).utf("sẵn sàng"));
    settle();
    ASSERT_EQ(invite->online.size(), 1u);
    // The waiting list has no ready flag on the wire; its entries count as ready, so the client
    // sets the value 1 itself.
    EXPECT_EQ(invite->online[0].isReady(), 1);
    EXPECT_EQ(invite->online[0].exp(), 500);
    EXPECT_EQ(invite->online[0].userProfile().status(), "sẵn sàng");
    EXPECT_EQ(invite->reloads, 1);

    // The invitation sends the user id; it does not name a game or table here.
    GlobalService::getInstance().requestInviteWithUserId(9);
    auto invitation = request(74);
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->readInt(), 9);
}

} // namespace

namespace {

TEST_F(LobbyFriendsTest, aTellAFriendInvitationNamesThePhoneBeforeTheTextAndTheReportTheTextFirst)
{
    // Both methods take the text first and the phone second, but 1700 writes the phone first and
    // 57 the text. Both fields are strings, so a swap would pass unnoticed without these checks.
    GlobalService::getInstance().inviteFriends("Chơi Vuro đi", "0912");
    auto invitation = request(1700);
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->readUTF(), "0912");
    EXPECT_EQ(invitation->readUTF(), "Chơi Vuro đi");
    GlobalService::getInstance().sendSMSSuccessWithContent("Chơi Vuro đi", "0912");
    auto report = request(57);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->readUTF(), "Chơi Vuro đi");
    EXPECT_EQ(report->readUTF(), "0912");
}

} // namespace
