/*
 * Feeds community replies to GlobalMessageHandler, first cut short and then whole, and checks what
 * they leave behind. One table of replies serves both tests, with marks for the lengths at which a
 * reply may rightly end. The fixture first fills the state that a reply could disturb: player,
 * passwords, a pending receipt, an empty province list. A cut reply must log an out-of-range
 * exception and leave the checked state alone, with nothing queued for the main thread. A whole
 * one must be read without an exception in the log, and neither kind may reach the chosen game.
 */
#include "LobbyTest.h"
#include "RecordingCommunityScreens.h"
#include "ReplyBytes.h"

#include "app/Resources.h"
#include "app/model/Province.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

namespace {

// Every reply of friends, mail, profile, rankings, lottery, shop, gifts, pictures,
// money and SMS, with the lengths at which it is whole.
std::vector<ReplyBytes> communityReplies()
{
    // Each complete() marks the payload built so far as a valid end, so a list needs a mark before
    // its first entry, if it may be empty, and after each entry. Reply 36 is whole with no friend,
    // with 9 "lan", or with 10 "lan2" as well; ending inside an entry is a cut. Reply 41 is whole
    // with no payload at all, so it has no shorter form to test. A mark left out makes a valid
    // length count as a cut, and the first test then fails because no exception is logged.
    return {
        // Friends, chat, mail, invitations.
        ReplyBytes(5).int32(9).utf("Lan").utf("chào").complete(),
        ReplyBytes(32).byte(0).complete(),
        ReplyBytes(33).byte(0).complete(),
        ReplyBytes(36).complete().int32(9).utf("lan").complete().int32(10).utf("lan2").complete(),
        ReplyBytes(74).byte(3).byte(1).byte(2).utf("").utf("Vào chơi").complete(),
        ReplyBytes(104).byte(1).byte(0).complete(),
        ReplyBytes(104).byte(1).byte(1).utf("Đã gửi").complete(),
        ReplyBytes(104).byte(2).utf("Đồng ý").complete(),
        ReplyBytes(104).byte(3).utf("Từ chối").complete(),
        ReplyBytes(104).byte(4).complete().int32(9).utf("Lan").complete().int32(10).utf("Minh").complete(),
        ReplyBytes(104)
            .byte(5)
            .complete()
            .int32(9)
            .utf("lan")
            .int64(900)
            .int16(3)
            .byte(1)
            .byte(1)
            .byte(2)
            .byte(3)
            .utf("")
            .complete()
            .int32(10)
            .utf("minh")
            .int64(5)
            .int16(-1)
            .byte(0)
            .utf("vắng")
            .complete(),
        ReplyBytes(104).byte(9).complete(),
        ReplyBytes(1701)
            .complete()
            .int32(4)
            .int64(1700000000000)
            .int32(5)
            .utf("Admin")
            .utf("Khuyến mãi")
            .complete(),
        // Profile, achievements, rankings, player card.
        ReplyBytes(30).byte(3).byte(0).complete().int32(9).utf("lan").int64(900).int16(3).int32(500).utf("hi").complete(),
        ReplyBytes(31).byte(0).complete().int32(9).utf("lan").int64(900).int16(3).int32(500).utf("hi").complete(),
        ReplyBytes(34).int32(-1).complete(),
        ReplyBytes(34)
            .int32(9)
            .utf("lan")
            .int64(900)
            .int16(3)
            .int32(500)
            .int32(1)
            .int32(2)
            .int32(3)
            .int32(4)
            .complete(),
        ReplyBytes(40)
            .byte(1)
            .utf("Lan")
            .byte(1)
            .int16(1990)
            .utf("HN")
            .utf("012")
            .utf("vui")
            .utf("09")
            .byte(33)
            .utf("Quảng Ninh")
            .complete(),
        ReplyBytes(40).byte(1).utf("Lan").byte(1).int16(1990).utf("HN").utf("012").utf("vui").utf("09").byte(-1).complete(),
        ReplyBytes(40).byte(2).complete().int32(1).utf("Hoa").utf("đẹp").int32(2).complete(),
        ReplyBytes(40).byte(3).byte(5).int32(1).int32(2).int32(3).int32(4).int32(5).complete(),
        ReplyBytes(40).byte(7).complete(),
        ReplyBytes(41).complete(),
        ReplyBytes(78).byte(1).complete().byte(0).utf("Giàu").complete(),
        ReplyBytes(78).byte(2).complete().int32(9).utf("lan").int64(900).int16(3).int32(500).utf("hi").complete(),
        ReplyBytes(78).byte(3).complete().byte(33).utf("Quảng Ninh").complete(),
        ReplyBytes(1003).boolean(true).complete(),
        ReplyBytes(1005)
            .int32(42)
            .utf("binh")
            .int64(100)
            .utf("Bình")
            .byte(1)
            .boolean(true)
            .int16(1990)
            .utf("HN")
            .utf("012")
            .boolean(false)
            .utf("vui")
            .utf("09")
            .byte(34)
            .utf("Lào Cai")
            .byte(5)
            .byte(6)
            .boolean(true)
            .int32(40)
            .boolean(false)
            .utf("10h")
            .int32(7)
            .complete(),
        // Lottery.
        ReplyBytes(1400).int32(60).complete(),
        ReplyBytes(1401).complete().int32(7).utf("kỳ 1").complete(),
        ReplyBytes(1402).complete().int32(7).int32(500).boolean(false).complete(),
        ReplyBytes(1403).boolean(true).int32(500).utf("Đã mua").complete(),
        ReplyBytes(1404).int32(7).utf("Trúng").complete(),
        // Shop, items, presents, gifts, pictures.
        ReplyBytes(1201).int32(3).complete().int32(1).utf("Áo").int32(100).int32(2).int32(30).complete(),
        ReplyBytes(1202).int32(1).complete(),
        ReplyBytes(1008).int32(5).complete(),
        ReplyBytes(1010).int32(1).complete().int32(42).int32(5).utf("Áo").utf("đẹp").complete(),
        ReplyBytes(101).byte(1).complete().int32(8).utf("Quà").int32(0).complete(),
        ReplyBytes(101).byte(2).int32(2).byte(0).int32(4).complete().int32(5).utf("Mũ").int32(50).utf("ấm").boolean(false).complete(),
        ReplyBytes(101).byte(3).int32(2).byte(0).int32(1).complete().int32(1).int32(5).utf("Mũ").int32(50).utf("ấm").boolean(true).complete(),
        ReplyBytes(101)
            .byte(5)
            .int32(5)
            .utf("Mũ")
            .int32(50)
            .int16(1)
            .int16(2)
            .int32(3)
            .byte(0)
            .boolean(true)
            .boolean(false)
            .int16(4)
            .int16(5)
            .int32(2)
            .int16(6)
            .complete(),
        ReplyBytes(101).byte(6).byte(0).int32(50).complete(),
        ReplyBytes(101).byte(6).byte(1).utf("Thiếu tiền").complete(),
        ReplyBytes(101).byte(7).byte(1).utf("Không tặng được").complete(),
        ReplyBytes(101).byte(7).byte(0).int32(9).int32(5).int32(42).complete(),
        ReplyBytes(101)
            .byte(9)
            .int32(1)
            .int32(5)
            .utf("Mũ")
            .utf("1/1")
            .byte(0)
            .boolean(true)
            .int16(3)
            .int16(4)
            .int16(5)
            .int32(2)
            .int16(6)
            .complete(),
        ReplyBytes(101).byte(10).int32(1).byte(0).complete(),
        ReplyBytes(101).byte(10).int32(1).byte(1).utf("Lỗi").complete(),
        ReplyBytes(101).byte(11).byte(0).complete(),
        ReplyBytes(101).byte(11).byte(1).utf("Lỗi").complete(),
        ReplyBytes(101).byte(12).int32(42).byte(0).complete().int32(5).int32(2).complete(),
        ReplyBytes(101).byte(14).complete().int32(8).utf("Hoa").int32(0).complete(),
        ReplyBytes(101).byte(15).int32(8).int32(2).complete().int32(5).utf("Hồng").int32(10).complete(),
        ReplyBytes(101).byte(16).complete().int32(1).int32(5).utf("Hộp").utf("quà").complete(),
        ReplyBytes(101).byte(17).byte(0).utf("Mở quà").int32(300).complete(),
        ReplyBytes(101).byte(13).complete(),
        ReplyBytes(38).int16(5).int16(3).byte(1).byte(2).byte(3).complete(),
        ReplyBytes(79).complete().byte(4).int32(5).int16(2).byte(1).byte(2).complete(),
        ReplyBytes(79).complete().byte(2).complete(),
        ReplyBytes(79).complete().byte(1).int32(5).int16(0).complete(),
        // Money and SMS.
        ReplyBytes(17).int64(777).utf("Đã chuyển").complete(),
        ReplyBytes(44)
            .complete()
            .byte(0)
            .utf("SMS")
            .utf("NAP")
            .utf("8077")
            .complete()
            .byte(2)
            .byte(3)
            .utf("Thẻ")
            .utf("")
            .utf("")
            .complete(),
        ReplyBytes(71).byte(0).byte(1).utf("Thành công").utf("cmVjZWlwdA==").int64(1000).complete(),
        ReplyBytes(73).byte(1).utf("MK?x").utf("8077").complete(),
    };
}

class TruncatedCommunityReplyTest : public LobbyTest {
protected:
    // Gives the state values that the replies would visibly replace: money is 5000 while reply 17
    // carries 777, and the avatar is 3 while reply 1008 carries 5. If a value here equalled the
    // one in a reply, a wrongly applied reply would pass unnoticed.
    TruncatedCommunityReplyTest()
    {
        // Starts from a fresh client, so requests queued by an earlier test are not counted in
        // this one.
        transport::MobileClient::resetForTesting();
        me = signedInPlayer(42, "binh");
        me->setMoney(5000);
        me->setAvatar(3);
        platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
        platform::UserDefaults::standardUserDefaults().setString("lan", "REQUEST_ADD_FRIEND");
        // The old and new passwords must differ: the first test looks for "cũ" under loginOldPass,
        // and that tells something only while the new one is another text.
        platform::CredentialStore::shared().setPassword("cũ", platform::CredentialStore::loginOldPass);
        platform::CredentialStore::shared().setPassword("mới", platform::CredentialStore::loginNewPass);
        // The entry holds the same receipt text as reply 71 and the name of the signed-in user, so
        // a cut reply 71 has a matching receipt it could wrongly remove. The first test expects
        // this one entry to remain.
        PendingReceipts::add(PendingReceipts::entry("binh", "Gói 1", "cmVjZWlwdA==", "Dec 14, 2026 10:00"));
        // Replies 40 and 78 carry a province, and the list is reached through static calls, so it
        // may still hold entries from elsewhere. It has to be empty here for the first test to see
        // that no cut reply filled it.
        Province::setList({});
        shell.show(std::make_shared<RecordingCardTable>());
    }
    // The province list and the client outlive the fixture object, and the whole replies may fill
    // both, so they are put back for whichever test runs next.
    ~TruncatedCommunityReplyTest() override
    {
        Province::setList({});
        transport::MobileClient::resetForTesting();
    }

    // Kept so that the tests can compare it with UIController::myInfo(): a reply that signed in a
    // new player object would show even if its values were the same.
    std::shared_ptr<Player> me;
};

// All cuts run against one fixture without a reset between them. That works because none may
// change anything; after a first failure, later ones may only be repeating the same damage.
TEST_F(TruncatedCommunityReplyTest, aReplyCutShortAnywhereIsDroppedByTheGuardAndChangesNothing)
{
    auto game = std::make_shared<RecordingGameHandler>(3);
    registerAndChoose(game);
    // Gives the lottery answer, reply 1403, a purchase in progress to act on; the number 7 is
    // looked for again at the end.
    GlobalService::getInstance().requestBuyLottoWithNumber(7, 500);
    // Counted after the purchase request, so that whatever it queued belongs to the starting point
    // and only requests caused by replies make a difference.
    const auto queuedBefore = transport::MobileClient::getInstance().queuedRequestCount();

    forEachCutShortReply(communityReplies(), [&](transport::Message message) {
        // Without this, the exception logged for an earlier cut would satisfy the check for this
        // one.
        log.clear();
        GlobalMessageHandler::getInstance().onMessage(message);

        // The cut has to be noticed by running out of bytes. A reader that fills in a default for
        // a missing field fails here, even when it changes nothing.
        EXPECT_TRUE(log.contains("Exception OutOfRangeException"));
        // Besides counting, this runs whatever was queued, so the checks below would also see a
        // change made by a task on the main thread. Keep it ahead of them.
        EXPECT_EQ(loop().runUntilIdle(), 0u) << "something was handed to the main thread";
        EXPECT_EQ(UIController::myInfo(), me);
        EXPECT_EQ(me->money(), 5000);
        EXPECT_EQ(me->avatar(), 3);
        EXPECT_TRUE(UIController::listMessage().empty());
        EXPECT_TRUE(Province::list().empty());
        EXPECT_EQ(platform::CredentialStore::shared().passwordForName(platform::CredentialStore::loginOldPass), "cũ");
        EXPECT_EQ(PendingReceipts::all().size(), 1u);
        EXPECT_FALSE(platform::UserDefaults::standardUserDefaults().hasValue("5"));
        EXPECT_TRUE(game->commands().empty()) << "a lobby reply reached the game";
        EXPECT_EQ(transport::MobileClient::getInstance().queuedRequestCount(), queuedBefore) << "a request was sent";
    });
    // Asked once, after the last cut, because taking the number is the very thing no cut reply may
    // have done; asking inside the loop would disturb what is being checked.
    EXPECT_EQ(GlobalService::getInstance().takeLottoPurchaseNumber(), 7) << "no cut answer took the bought number";
}

// The replies run in table order on one fixture, so each meets the state its forerunners left,
// such as a changed avatar or a filled province list. Only the log and the game's commands are
// checked here, not the values read.
TEST_F(TruncatedCommunityReplyTest, aWholeReplyIsReadWithoutComplaintAndNeverReachesTheGame)
{
    auto game = std::make_shared<RecordingGameHandler>(3);
    registerAndChoose(game);
    for (const auto& reply : communityReplies()) {
        // Names the command alone. Commands such as 101 and 104 stand in the table many times,
        // told apart by their first byte, so a failure there has to be narrowed down by that byte.
        SCOPED_TRACE(testing::Message() << "reply " << reply.command());
        log.clear();
        auto message = reply.received();
        GlobalMessageHandler::getInstance().onMessage(message);
        EXPECT_FALSE(log.contains("Exception"));
        EXPECT_TRUE(game->commands().empty());
        // Finishes the work this reply queued before the next is read, so tasks do not pile up and
        // run against the state of a later reply.
        runUntilIdle();
    }
}

} // namespace
