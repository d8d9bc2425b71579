/*
 * Builds server replies byte by byte and checks what SharedTableReader makes of them: values,
 * order of fields, and the exception on a reply that ends too soon. ReplyBytes marks the lengths
 * at which a reply is whole, and the cut tests use those marks to know where reading may succeed.
 * The join tests also follow the signed-in player, whom a join may update. The last test covers
 * OpenTable, which remembers the table joined.
 */
#include "lobby/SharedTableReader.h"

#include "LobbyTest.h"
#include "ReplyBytes.h"

#include "lobby/OpenTable.h"
#include "transport/OutOfRangeException.h"

#include <functional>
#include <utility>
#include <gtest/gtest.h>

namespace {

using Reader = SharedTableReader;

// Passed to the readers that create players, which leaves the choice of player object to the
// caller.
std::shared_ptr<Player> makeSeat() { return std::make_shared<Player>(); }

// Room 3, board 7, owner 17 and stake 500, then four seats. An empty seat is the id -1 alone, with
// no name or money after it. The seats carry no count, so the reply is whole after the fixed
// fields and again after each seat.
ReplyBytes joinReplyWithFourSeats()
{
    // The chained calls return an lvalue reference to the temporary; without the move the builder
    // would be copied into the result.
    return std::move(ReplyBytes(8)
                         .byte(3)
                         .byte(7)
                         .int32(17)
                         .int32(500)
                         .complete()
                         .int32(17)
                         .utf("An")
                         .int64(12000)
                         .int16(-1)
                         .int32(300)
                         .boolean(true)
                         .complete()
                         .int32(-1)
                         .complete()
                         .int32(-1)
                         .complete()
                         .int32(23)
                         .utf("BÌNH")
                         .int64(5000)
                         .int16(4)
                         .int32(99)
                         .boolean(false)
                         .complete());
}

class SharedTableReaderTest : public LobbyTest { };

TEST_F(SharedTableReaderTest, aJoinReplyGivesOneSeatPerEntryInOrder)
{
    // Id 99 sits in no seat; the 99 in the reply is the last seat's experience. That is why
    // seatsMe must be false at the end.
    signedInPlayer(99, "me");
    auto message = joinReplyWithFourSeats().received();
    const auto join = Reader::readJoinBoard(message, makeSeat);

    EXPECT_EQ(join.table.roomId, 3);
    EXPECT_EQ(join.table.boardId, 7);
    EXPECT_EQ(join.ownerId, 17);
    EXPECT_EQ(join.stake, 500);
    ASSERT_EQ(join.seats.size(), 4u);
    EXPECT_EQ(join.seats[0]->name(), "An");
    EXPECT_EQ(join.seats[0]->money(), 12000);
    EXPECT_EQ(join.seats[0]->avatar(), -1);
    // The level is worked out from the experience sent: 300 gives level 3 here, and 100 gives
    // level 2 in the seat arrival test.
    EXPECT_EQ(join.seats[0]->level().lv(), 3);
    EXPECT_TRUE(join.seats[0]->isReady());
    // An empty seat still gets a player object, so positions in the list match seats at the table.
    for (int empty : { 1, 2 }) {
        EXPECT_EQ(join.seats[empty]->IDDB(), -1);
        EXPECT_EQ(join.seats[empty]->name(), "");
    }
    EXPECT_EQ(join.seats[3]->name(), "BÌNH");
    EXPECT_FALSE(join.seatsMe);
}

TEST_F(SharedTableReaderTest, aJoinNamingTheSignedInUserUpdatesItsMoneyAndExperience)
{
    // Id 23 has the fourth seat, with 5000 money and 99 experience, so the money must change from
    // 100 to 5000.
    auto me = signedInPlayer(23, "binh");
    me->setMoney(100);
    auto message = joinReplyWithFourSeats().received();
    const auto join = Reader::readJoinBoard(message, makeSeat);
    EXPECT_TRUE(join.seatsMe);
    // Runs the main loop before looking at the player, so that an update posted there has been
    // applied.
    runUntilIdle();
    EXPECT_EQ(me->money(), 5000);
    EXPECT_EQ(me->exp(), 99);
}

TEST_F(SharedTableReaderTest, aJoinCutInsideASeatIsLostWholeAndLeavesTheSignedInUserAlone)
{
    // Id 17 has the first seat, so a cut inside the fourth comes after this player's entry was
    // read whole. The money must still be 100, not the 12000 in that entry.
    auto me = signedInPlayer(17, "an");
    me->setMoney(100);
    const auto reply = joinReplyWithFourSeats();
    for (std::size_t length = 0; length < reply.size(); ++length) {
        // At these lengths the reply is a valid join with fewer seats, so no exception is due.
        if (reply.isCompleteAt(length))
            continue;
        SCOPED_TRACE(length);
        auto message = reply.received(length);
        EXPECT_THROW(Reader::readJoinBoard(message, makeSeat), transport::OutOfRangeException);
        EXPECT_EQ(me->money(), 100);
    }
}

TEST_F(SharedTableReaderTest, aSeatArrivalIsNotReadyAndOnlyACardTableMarksItUnfinished)
{
    // The flag marksUnfinished is what sets the position: true gives -1, false leaves 0.
    for (const auto& [marksUnfinished, position] : { std::pair { true, -1 }, std::pair { false, 0 } }) {
        SCOPED_TRACE(marksUnfinished);
        // received() returns a message with its own bytes, so the temporary builder may go at the
        // end of the statement.
        auto message = ReplyBytes(12).byte(2).int32(31).utf("Cường").int64(777).int16(5).int32(100).received();
        const auto arrival = Reader::readSomeoneJoin(message, makeSeat, marksUnfinished);
        EXPECT_EQ(arrival.seat, 2);
        EXPECT_EQ(arrival.player->IDDB(), 31);
        EXPECT_EQ(arrival.player->name(), "Cường");
        EXPECT_EQ(arrival.player->money(), 777);
        EXPECT_EQ(arrival.player->level().lv(), 2);
        EXPECT_FALSE(arrival.player->isReady());
        EXPECT_EQ(arrival.player->finishPosition(), position);
    }
}

TEST_F(SharedTableReaderTest, theTwoStakeFormsMakeTheSameChange)
{
    // The same values with the last two fields swapped. As 500 and 42 differ, reading either form
    // in the other's order would show.
    auto moneyFirst = ReplyBytes(24).byte(1).byte(2).int32(500).int32(42).received();
    auto userFirst = ReplyBytes(80).byte(1).byte(2).int32(42).int32(500).received();
    const auto a = Reader::readStakeMoneyFirst(moneyFirst);
    const auto b = Reader::readStakeUserFirst(userFirst);
    EXPECT_EQ(a.userId, 42);
    EXPECT_EQ(a.money, 500);
    EXPECT_EQ(b.userId, a.userId);
    EXPECT_EQ(b.money, a.money);
}

TEST_F(SharedTableReaderTest, aBuzzJoinsItsTwoTexts)
{
    auto message = ReplyBytes(103).utf("An").utf("Hello").received();
    EXPECT_EQ(Reader::readBuzz(message), "An: Hello");
}

TEST_F(SharedTableReaderTest, matchResultsRunToTheEnd)
{
    // Two entries of one byte and three 32-bit numbers each, with no count in front; the reader
    // goes on until the bytes run out.
    auto message
        = ReplyBytes(37).byte(1).int32(17).int32(30).int32(1000).byte(-1).int32(23).int32(-10).int32(-1000).received();
    const auto results = Reader::readGameResult(message);
    ASSERT_EQ(results.size(), 2u);
    // Checks the second entry, which comes out right only if the first was read to its exact
    // length.
    EXPECT_EQ(results[1].result(), -1);
    EXPECT_EQ(results[1].ID(), 23);
    EXPECT_EQ(results[1].d_exp(), -10);
    EXPECT_EQ(results[1].d_money(), -1000);
}

TEST_F(SharedTableReaderTest, everySharedLayoutCutShortThrows)
{
    // Pairs a reply with the reader for its layout. The reader's result is dropped, since only
    // whether it throws matters here.
    struct Case {
        ReplyBytes reply;
        std::function<void(transport::Message&)> read;
    };
    std::vector<Case> cases;
    // A single mark at the end: each shorter length must throw, cuts within the text included.
    cases.push_back({ ReplyBytes(9).byte(3).byte(7).int32(17).utf("chào").complete(),
        [](auto& m) { Reader::readChatFromBoard(m); } });
    cases.push_back(
        { ReplyBytes(11).byte(3).byte(7).int32(17).complete(), [](auto& m) { Reader::readTablePlayer(m); } });
    cases.push_back({ ReplyBytes(12).byte(2).int32(31).utf("C").int64(7).int16(5).int32(100).complete(),
        [](auto& m) { Reader::readSomeoneJoin(m, makeSeat, true); } });
    cases.push_back({ ReplyBytes(14).int32(17).int32(23).complete(), [](auto& m) { Reader::readSomeoneLeave(m); } });
    cases.push_back(
        { ReplyBytes(16).int32(17).boolean(true).complete(), [](auto& m) { Reader::readSomeoneReady(m); } });
    cases.push_back({ ReplyBytes(19).byte(3).byte(7).int32(900).complete(), [](auto& m) { Reader::readSetMoney(m); } });
    cases.push_back({ ReplyBytes(20).byte(3).byte(7).complete(), [](auto& m) { Reader::readTable(m); } });
    cases.push_back({ ReplyBytes(24).byte(3).byte(7).int32(500).int32(42).complete(),
        [](auto& m) { Reader::readStakeMoneyFirst(m); } });
    cases.push_back({ ReplyBytes(80).byte(3).byte(7).int32(42).int32(500).complete(),
        [](auto& m) { Reader::readStakeUserFirst(m); } });
    // Marked whole before its first field as well, because a result list may be empty. Length 0
    // must therefore read without an exception, while a cut inside the entry must throw.
    cases.push_back({ ReplyBytes(37).complete().byte(1).int32(17).int32(30).int32(1000).complete(),
        [](auto& m) { Reader::readGameResult(m); } });
    cases.push_back({ ReplyBytes(52).byte(3).byte(7).int32(17).int32(100).utf("thưởng").complete(),
        [](auto& m) { Reader::readBonusMoney(m); } });
    cases.push_back(
        { ReplyBytes(54).byte(3).byte(7).utf("sai").complete(), [](auto& m) { Reader::readMoveError(m); } });
    cases.push_back({ ReplyBytes(91).int32(17).utf("9 điểm").complete(), [](auto& m) { Reader::readScore(m); } });
    cases.push_back({ ReplyBytes(103).utf("An").utf("Hi").complete(), [](auto& m) { Reader::readBuzz(m); } });

    for (auto& c : cases) {
        // Runs up to and including the full size, so the uncut reply is checked too, and lengths
        // marked complete are read rather than skipped.
        for (std::size_t length = 0; length <= c.reply.size(); ++length) {
            SCOPED_TRACE(testing::Message() << "command " << c.reply.command() << " cut to " << length);
            // A new message for each cut, because the readers take it by non-const reference and
            // use it up as they read.
            auto message = c.reply.received(length);
            if (c.reply.isCompleteAt(length))
                EXPECT_NO_THROW(c.read(message));
            else
                EXPECT_THROW(c.read(message), transport::OutOfRangeException);
        }
    }
}

TEST_F(SharedTableReaderTest, theOpenTableIsTheLastJoinedComparedAsBytes)
{
    OpenTable table;
    EXPECT_FALSE(table.isOpen(0, 0)) << "no table before the first join";
    table.joined(3, 8);
    EXPECT_TRUE(table.isOpen(3, 8));
    EXPECT_FALSE(table.isOpen(3, 7));
    // The same two numbers swapped: room and board are compared each in its own place.
    EXPECT_FALSE(table.isOpen(8, 3));
    table.joined(-128, -1); // room 128, board 255 on the wire
    // As signed bytes 128 becomes -128 and 255 becomes -1, the values joined above.
    EXPECT_TRUE(table.isOpen(static_cast<int8_t>(128), static_cast<int8_t>(255)));
    // A new join replaces the table before it, so only one is open at a time.
    EXPECT_FALSE(table.isOpen(3, 8));
}

} // namespace
