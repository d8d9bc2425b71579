/*
 * Feeds the lobby's own replies to GlobalMessageHandler in three forms: cut short, whole, and
 * filled with random bytes. The first two share a table that marks the lengths at which a reply
 * may end. Cut replies must log an exception and leave player, game choice, screens and request
 * queue as they were, while whole ones must log none. The random ones only have to leave the
 * client running and still passing messages to the game.
 */
#include "LobbyTest.h"
#include "ReplyBytes.h"

#include "lobby/GlobalMessageHandler.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Every reply the lobby reads itself, with the lengths at which it is whole.
std::vector<ReplyBytes> lobbyReplies()
{
    // complete() marks each length at which the payload may end. Reply 6 has groups of four single
    // bytes, with a mark before the first and after each, so it is whole at 0, 4 and 8 bytes and
    // cut at 1 to 3 and 5 to 7.
    return {
        // 220 cut short is a refusal (LobbyConnectionTest), not a dropped reply.
        ReplyBytes(3).int32(17).int64(5000).int16(-1).int32(300).complete(),
        ReplyBytes(4).utf("Sai mật khẩu").complete(),
        ReplyBytes(35).utf("an").boolean(true).utf("DK an").utf("8077").complete(),
        ReplyBytes(6).complete().byte(1).byte(20).byte(3).byte(0).complete().byte(2).byte(5).byte(1).byte(2).complete(),
        ReplyBytes(7)
            .byte(3)
            .complete()
            .byte(1)
            .byte(2)
            .boolean(false)
            .int32(1000)
            .complete()
            .byte(2)
            .byte(4)
            .boolean(true)
            .int32(-5)
            .complete(),
        ReplyBytes(10).utf("Không đủ tiền").complete(),
        ReplyBytes(61).byte(5).complete(),
        ReplyBytes(45).byte(0).utf("Bảo trì lúc 2 giờ").complete(),
        ReplyBytes(45).byte(1).utf("Sự kiện mới").complete(),
        ReplyBytes(45).byte(2).utf("Có bản 2.4").utf("http://127.0.0.1/get").complete(),
        ReplyBytes(45).byte(3).complete().int32(7).utf("Hoa").complete().int32(8).utf("Bánh").complete(),
        ReplyBytes(45).byte(4).complete(),
        ReplyBytes(46).utf("Giải đấu tối nay").complete(),
        ReplyBytes(47).utf("ok").complete(),
        ReplyBytes(48).utf("Có bản 2.4").utf("http://127.0.0.1/get").complete(),
        ReplyBytes(55).byte(2).utf("một").utf("hai").complete(),
        ReplyBytes(72).byte(8).utf("0-1;1-2.3.0").complete(),
        ReplyBytes(72).byte(3).utf("http://127.0.0.1/news").complete(),
        ReplyBytes(72).byte(-1).byte(6).complete(),
    };
}

class TruncatedReplyTest : public LobbyTest { };

TEST_F(TruncatedReplyTest, aReplyCutShortAnywhereIsDroppedByTheGuardAndChangesNothing)
{
    // The queue is compared with a plain 0 below, so requests left by another test have to go
    // first.
    transport::MobileClient::resetForTesting();
    auto game = std::make_shared<RecordingGameHandler>(3);
    registerAndChoose(game);
    const auto myInfo = signedInPlayer(42, "binh");
    // Remembered after the game is registered and chosen, since it is the state after that choice
    // which the cut replies must keep.
    const int gameType = UIController::gameType();
    const bool switchOnSMS = VuroOnlineAppDelegate::switchOnSMS();

    forEachCutShortReply(lobbyReplies(), [&](transport::Message message) {
        log.clear();
        GlobalMessageHandler::getInstance().onMessage(message);

        EXPECT_TRUE(log.contains("Exception OutOfRangeException"));
        EXPECT_EQ(loop().runUntilIdle(), 0u) << "something was handed to the main thread";
        EXPECT_EQ(UIController::myInfo(), myInfo);
        EXPECT_EQ(UIController::gameType(), gameType);
        EXPECT_EQ(GlobalMessageHandler::getInstance().gameMessageHandler(), game);
        EXPECT_EQ(VuroOnlineAppDelegate::switchOnSMS(), switchOnSMS);
        EXPECT_TRUE(game->commands().empty()) << "a lobby reply reached the game";
        EXPECT_EQ(shell.pushed.size(), 0u);
        EXPECT_EQ(transport::MobileClient::getInstance().queuedRequestCount(), 0u) << "a request was sent";
    });
}

TEST_F(TruncatedReplyTest, aWholeReplyIsReadWithoutComplaint)
{
    transport::MobileClient::resetForTesting();
    auto game = std::make_shared<RecordingGameHandler>(3);
    registerAndChoose(game);
    signedInPlayer(42, "binh");

    for (const auto& reply : lobbyReplies()) {
        SCOPED_TRACE(testing::Message() << "reply " << reply.command());
        log.clear();
        auto message = reply.received();
        GlobalMessageHandler::getInstance().onMessage(message);
        EXPECT_FALSE(log.contains("Exception"));
        EXPECT_TRUE(game->commands().empty());
        runUntilIdle();
    }
    // Counted over the whole table: the queue was emptied at the start and is not emptied between
    // replies, so a second reply that sends a request makes this 2.
    EXPECT_EQ(transport::MobileClient::getInstance().queuedRequestCount(), 1u)
        << "the device information after reply 3";
    transport::MobileClient::resetForTesting();
}

} // namespace

namespace {

// Inside the loop nothing is expected of what was read, since random bytes may happen to form a
// valid reply. A crash or an exception that escapes onMessage or a queued task is what fails the
// test there.
TEST_F(TruncatedReplyTest, repliesOfRandomBytesAreReadSafely)
{
    transport::MobileClient::resetForTesting();
    auto game = std::make_shared<RecordingGameHandler>(3);
    registerAndChoose(game);
    shell.show(std::make_shared<RecordingRoomList>());
    shell.show(std::make_shared<RecordingBoardGrid>());

    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Lengths and
    // contents come from this one generator, so changing the commands, their order or the rounds
    // changes the payloads that follow.
    std::mt19937 random(20261214);
    for (int command : { 220, 3, 4, 35, 6, 7, 10, 61, 45, 46, 47, 48, 55, 72, 8, 9 }) {
        for (int round = 0; round < 300; ++round) {
            // Lengths run from 0 to 47, so empty payloads are tried as well.
            std::vector<uint8_t> payload(random() % 48);
            for (auto& byte : payload)
                byte = static_cast<uint8_t>(random());
            transport::Message message(static_cast<int16_t>(command), std::move(payload));
            GlobalMessageHandler::getInstance().onMessage(message);
            // Run after each message, so that a failure in queued work shows up next to the reply
            // that caused it.
            runUntilIdle();
        }
    }
    // Whatever it read, the client is still there and the lobby still dispatches.
    auto message = ReplyBytes(9).byte(1).byte(1).int32(1).utf("still here").received();
    GlobalMessageHandler::getInstance().onMessage(message);
    EXPECT_EQ(game->commands().back(), 9);
    transport::MobileClient::resetForTesting();
}

} // namespace
