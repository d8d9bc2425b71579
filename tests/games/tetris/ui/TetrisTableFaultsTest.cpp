#include "TetrisTableTest.h"

namespace {

class TetrisTableFaultsTest : public TetrisTableTest { };

// A start that cannot be played is refused with a log line: no game starts and
// the table waits as it was.
TEST_F(TetrisTableFaultsTest, UnplayableStartIsRefusedWithALogLine)
{
    joinTable(/*annaOwns=*/true);
    struct Case {
        const char* what;
        ReplyBytes start;
        const char* logLine;
    };
    ReplyBytes empty(C::SC_START);
    empty.byte(kRoom).byte(kBoard).byte(0);
    ReplyBytes negative(C::SC_START);
    negative.byte(kRoom).byte(kBoard).byte(-3).byte(0);
    ReplyBytes cutShort(C::SC_START);
    cutShort.byte(kRoom).byte(kBoard).byte(4).byte(0).byte(1);
    const Case cases[] = {
        { "no shapes", empty, "tetris start with 0 shapes refused" },
        { "a negative count", negative, "tetris start with -3 shapes refused" },
        { "shape 7", start({ 0, 7, 1 }), "tetris start naming an unknown shape refused" },
        { "shape -1", start({ -1 }), "tetris start naming an unknown shape refused" },
        { "fewer shapes than counted", cutShort, "Exception" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        deliverThenProbe(c.start);
        EXPECT_TRUE(log.contains(c.logLine));
        EXPECT_FALSE(table->isInBoard());
        EXPECT_FALSE(table->engine().isRunning());
        EXPECT_FALSE(table->btnStart()->isHidden());
    }
    // A start for another table is dropped too; the open table's starts.
    deliverThenProbe(start({ 3 }, kRoom + 1));
    EXPECT_FALSE(table->engine().isRunning());
    deliverUntil(start({ 3 }), [&] { return table->engine().isRunning(); });
    EXPECT_EQ(table->engine().gameBlock()->shape(), 3);
}

// The falling-block game has neither a draw nor a resignation: the board games'
// reports of a draw, of a refused draw offer and of a resignation are left
// unread, and the running game goes on.
TEST_F(TetrisTableFaultsTest, DrawAndResignationReportsLeaveTheGameRunning)
{
    joinTable(/*annaOwns=*/true);
    deliverUntil(start({ 0, 1 }), [&] { return table->engine().isRunning(); });
    for (const int16_t command : { C::SC_DRAW, C::SC_DENY_DRAW, C::SC_WANT_LOSE }) {
        SCOPED_TRACE(command);
        ReplyBytes report(command);
        report.byte(kRoom).byte(kBoard).int32(kAnna);
        deliverThenProbe(report);
        EXPECT_TRUE(table->isInBoard());
        EXPECT_TRUE(table->engine().isRunning());
    }
}

// Garbage that arrives between games has no board to go into: it is dropped
// with a log line, and the next game starts from an empty board.
TEST_F(TetrisTableFaultsTest, GarbageWhileNoGameRunsIsDropped)
{
    joinTable(/*annaOwns=*/true);
    log.clear();
    deliverThenProbe(garbage(kMe, 2, { 4, 7 }));
    EXPECT_TRUE(log.contains("tetris garbage of 2 rows while no game runs dropped"));
    EXPECT_EQ(table->engine().addingRowCount(), 0);

    deliverUntil(start({ 0 }), [&] { return table->engine().isRunning(); });
    EXPECT_EQ(table->engine().addingRowCount(), 0);
    moveAndDrop(0);
    driver.advance(0.5);
    EXPECT_EQ(request(C::CS_MOVE), report(0, 0, 0, 3, 19, 0));
    // Only the square lies on the board.
    EXPECT_EQ(settledCells(), 4);

    // The same rows during the game wait for the next lock.
    deliverUntil(garbage(kMe, 2, { 4, 7 }), [&] { return table->engine().addingRowCount() == 2; });
    // A list cut short is refused whole.
    log.clear();
    ReplyBytes cut(C::SC_TETRIS_COMMAND);
    cut.byte(C::SC_TETRIS_ADD_ROWS).byte(1).int32(kMe).byte(3).byte(2);
    deliverThenProbe(cut);
    EXPECT_TRUE(log.contains("Exception"));
    EXPECT_EQ(table->engine().addingRowCount(), 2);
}

// The opponent leaving during a game ends it on my board too; a kick of me
// leaves the table with the kicked dialog.
TEST_F(TetrisTableFaultsTest, OpponentLeavingEndsTheGameAndAKickLeavesTheTable)
{
    joinTable(/*annaOwns=*/false);
    deliverUntil(start({ 1, 2 }), [&] { return table->engine().isRunning(); });
    deliverUntil(ReplyBytes(C::SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe), [&] { return !table->isInBoard(); });
    EXPECT_FALSE(table->engine().isRunning());
    EXPECT_TRUE(noticeShows(text("VURO_opponentQuit")));
    EXPECT_EQ(table->painter()->blockCells().size(), 0u);
    // Nothing more is reported for the ended game.
    driver.advance(2.0);
    EXPECT_FALSE(server.sentBeforeBarrier(C::CS_MOVE));

    ReplyBytes kick(C::SC_KICK);
    kick.byte(kRoom).byte(kBoard).int32(kMe);
    deliverUntil(kick, [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_youAreKicked"));
    settle();
    EXPECT_NE(driver.topScreen(), table.get());
}

} // namespace
