/*
 * Checks the message list that UIController keeps for the signed-in user: its order, filters,
 * removals and its copy in the user settings. The fixture signs a user in by setting the player
 * and loading the list stored for that id, and the tests then change the list through static
 * UIController calls. Because that state is static, signing in again is how a test gets to see the
 * stored copy instead of the objects it still holds.
 */
#include "AppStateTest.h"

#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sender, time and the read and seen flags keep the defaults of VuroMessage; a test that needs
// them sets them on the returned pointer.
std::shared_ptr<VuroMessage> entry(int type, std::string text, bool friendRequest = false)
{
    auto message = std::make_shared<VuroMessage>();
    message->setType(type);
    message->setMessage(std::move(text));
    message->setIsRequestAddFriend(friendRequest);
    return message;
}

// Reduces a list to its texts, so that one comparison checks both content and order.
std::vector<std::string> texts(const UIController::MessageList& list)
{
    std::vector<std::string> out;
    for (const auto& message : list)
        out.push_back(message->message());
    return out;
}

class Mailbox : public AppStateTest {
protected:
    // A second call for the same id loads the stored mailbox anew, so changes made only in memory
    // are gone after it.
    void signIn(int32_t iddb)
    {
        auto player = std::make_shared<Player>();
        player->setIDDB(iddb);
        UIController::setMyInfo(player);
        UIController::loadListMessageOfUser(iddb);
    }
};

TEST_F(Mailbox, NewestEntryComesFirstAndFiltersKeepTheOrder)
{
    signIn(7);
    UIController::addItemIntoListMessage(entry(0, "a"));
    UIController::addItemIntoListMessage(entry(2, "b"));
    UIController::addItemIntoListMessage(entry(0, "c"));
    EXPECT_EQ(texts(UIController::listMessage()), (std::vector<std::string> { "c", "b", "a" }));
    EXPECT_EQ(texts(UIController::listMessageWithFilter(0)), (std::vector<std::string> { "c", "a" }));
    // A type without entries gives an empty list, and filtering takes nothing out of the mailbox,
    // which still has three entries below.
    EXPECT_TRUE(UIController::listMessageWithFilter(4).empty());
    EXPECT_EQ(UIController::listMessage().size(), 3u);
}

TEST_F(Mailbox, EachUserKeepsAMailboxOfHisOwnAcrossARestart)
{
    signIn(7);
    auto kept = entry(2, "hello from a friend");
    kept->setFromID(99);
    kept->setFromName("binh");
    // Too large for 32 bits, so a time cut short on its way through the store would show.
    kept->setTime(1'700'000'000'000);
    // Only the read flag is set; the seen flag stays off, so the checks after the restart would
    // notice the two being mixed up.
    kept->setIsRead(true);
    UIController::addItemIntoListMessage(kept);
    signIn(8);
    // Loading replaces the list: nothing of user 7 stays visible to user 8.
    EXPECT_TRUE(UIController::listMessage().empty());
    UIController::addItemIntoListMessage(entry(0, "for user 8"));

    UIController::resetForTesting(); // the application closes and starts again
    install();
    signIn(7);
    ASSERT_EQ(UIController::listMessage().size(), 1u);
    const auto& back = *UIController::listMessage().front();
    EXPECT_EQ(back.message(), "hello from a friend");
    EXPECT_EQ(back.fromID(), 99);
    EXPECT_EQ(back.fromName(), "binh");
    EXPECT_EQ(back.type(), 2);
    EXPECT_EQ(back.time(), 1'700'000'000'000);
    EXPECT_TRUE(back.isRead());
    EXPECT_FALSE(back.isSee());
    signIn(8);
    EXPECT_EQ(texts(UIController::listMessage()), (std::vector<std::string> { "for user 8" }));
}

TEST_F(Mailbox, ANewAdvertisementReplacesTheStoredOnes)
{
    signIn(7);
    // On the first pass the filter finds nothing, so removing an empty list must do no harm; on
    // the second it finds "first ad", which goes before "second ad" is added.
    for (const char* ad : { "first ad", "second ad" }) {
        UIController::removeItemsIntoListMessage(UIController::listMessageWithFilter(4));
        UIController::addItemIntoListMessage(entry(4, ad));
    }
    EXPECT_EQ(texts(UIController::listMessage()), (std::vector<std::string> { "second ad" }));
}

TEST_F(Mailbox, FriendRequestsSideBySideAreAllRemovedButNotices)
{
    signIn(7);
    UIController::addItemIntoListMessage(entry(0, "chat"));
    UIController::addItemIntoListMessage(entry(3, "service notice"));
    // The requests share type 3 with the notice, so only the flag tells them apart. They are
    // neighbours on purpose: a loop that steps on after erasing one would skip the other.
    UIController::addItemIntoListMessage(entry(3, "request 1", true));
    UIController::addItemIntoListMessage(entry(3, "request 2", true));
    UIController::removeAllAddFriendMessagesIntoListMessage();
    EXPECT_EQ(texts(UIController::listMessage()), (std::vector<std::string> { "service notice", "chat" }));
}

TEST_F(Mailbox, RemovingAnEntryRemovesThatEntryOnly)
{
    signIn(7);
    // Equal type and text, so the removal has to go by the pointer and not by content; the last
    // check compares pointers too.
    auto first = entry(0, "same");
    auto second = entry(0, "same");
    UIController::addItemIntoListMessage(first);
    UIController::addItemIntoListMessage(second);
    UIController::removeItemIntoListMessage(first);
    ASSERT_EQ(UIController::listMessage().size(), 1u);
    EXPECT_EQ(UIController::listMessage().front(), second);
}

TEST_F(Mailbox, FlagsReachTheStoredCopyWithTheNextChange)
{
    signIn(7);
    auto seen = entry(0, "seen later");
    UIController::addItemIntoListMessage(seen);
    // Set after the addition, so the copy stored by that addition is still unseen. Adding the next
    // entry stores the whole list again and carries the flag along.
    seen->setIsSee(true);
    auto unstored = entry(2, "flag not stored yet");
    UIController::addItemIntoListMessage(unstored);
    UIController::addItemIntoListMessage(entry(0, "next"));
    unstored->setIsSee(true); // no addition or removal follows: the stored copy keeps it unseen

    // Reads the stored copy in place of the objects changed above.
    signIn(7);
    const auto& list = UIController::listMessage();
    ASSERT_EQ(list.size(), 3u);
    // The oldest entry is last. Of the three, this one is stored as seen, which leaves "next" and
    // the one whose flag came too late.
    EXPECT_TRUE(list.back()->isSee());
    // What the top bar's badge counts: the entries not yet seen.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& m) { return !m->isSee(); }), 2);
}

// The settings file names each mailbox by its user's id: a mailbox stored by an
// earlier run, or by another build, is found again only under that same key.
TEST_F(Mailbox, TheMailboxIsStoredUnderTheKeyNamedAfterTheUsersId)
{
    signIn(1234);
    UIController::addItemIntoListMessage(entry(2, "kept"));
    // Opens the settings file itself instead of asking the shared instance, so the test sees what
    // has reached the disk by now.
    const platform::UserDefaults written(platform::UserDefaults::standardDirectory() / platform::UserDefaults::fileName);
    const auto stored = written.dataForKey("SAVED_OLD_MESSAGE_OF_1234");
    ASSERT_TRUE(stored);
    EXPECT_FALSE(written.hasValue("SAVED_OLD_MESSAGE_OF_77"));

    // A mailbox found under the key of another user is that user's at his sign-in.
    platform::UserDefaults::standardUserDefaults().setData(*stored, "SAVED_OLD_MESSAGE_OF_77");
    signIn(77);
    EXPECT_EQ(texts(UIController::listMessage()), (std::vector<std::string> { "kept" }));
}

TEST_F(Mailbox, StoredDataThatIsNoListGivesAnEmptyMailbox)
{
    const std::string junk = "not an archive";
    // Has to be in place before the sign-in, which is when the key is read.
    platform::UserDefaults::standardUserDefaults().setData(
        platform::UserDefaults::Bytes(junk.begin(), junk.end()), UIController::mailboxSettingsKey(7));
    signIn(7);
    EXPECT_TRUE(UIController::listMessage().empty());
}

} // namespace
