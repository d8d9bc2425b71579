#include "CoTuongTableTest.h"

#include "app/Util.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/cotuong/network/CoTuongCommand.h"
#include "platform/ui/Button.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

class CoTuongTableFaultsTest : public CoTuongTableTest { };

// A piece selected when a game ends pointed into the pieces of that game, and
// the next game's first tap sent a move from its old point.
TEST_F(CoTuongTableFaultsTest, TheSelectionIsDroppedWhenANewGameIsSetUp)
{
    joinTable(/*annaOwns=*/true);
    startGame(kMe);
    tapPoint(1, 2);
    ASSERT_TRUE(table->board()->isPieceSelected());
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    startGame(kMe);
    EXPECT_FALSE(table->board()->isPieceSelected());
    EXPECT_EQ(table->board()->selectedPiece(), nullptr);
    tapPoint(4, 4);
    EXPECT_FALSE(server.sentBeforeBarrier(C::CS_MOVE));
}

// "Continue" clears the board's pictures while its pieces stayed in the game's
// position: a move or a winning move that came after it found a piece with no
// picture and crashed the client, and a piece still selected sent a move at the
// next tap with no game running.
TEST_F(CoTuongTableFaultsTest, MovesAfterTheGameOnAClearedBoardAreIgnored)
{
    joinTable(/*annaOwns=*/true);
    startGame(kMe);
    tapPoint(1, 2);
    ASSERT_TRUE(table->board()->isPieceSelected());
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    driver.tap(*table->btnStart());
    ASSERT_EQ(startTitle(), upper("VURO_ready"));
    ASSERT_EQ(table->board()->pieceViewAt(4, 0), nullptr);

    // A plain move, a capture (the cannon over its screen onto the horse) and a winning move.
    deliverThenProbe(move(kAnna, square(1, 2), square(4, 2), kMe));
    deliverThenProbe(move(kAnna, square(1, 7), square(1, 0), kMe));
    deliverThenProbe(tableEvent(C::SC_MOVE_AND_WIN).int32(kAnna).byte(int8_t(square(1, 7))).byte(int8_t(square(1, 0))));
    driver.advance(1.0);
    EXPECT_TRUE(log.contains("while no game runs; ignored"));
    EXPECT_EQ(table->board()->pieceViewAt(4, 0), nullptr);
    EXPECT_EQ(table->turn(), -1);
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    // The winning move still ends the game it names: its notice shows and the
    // table offers to continue.
    EXPECT_TRUE(noticeShows(Util::format(text("VURO_whoWin"), { table->findNameWithId(kAnna) })));
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));

    tapPoint(4, 4);
    EXPECT_FALSE(server.sentBeforeBarrier(C::CS_MOVE));
}

// The board itself takes a move onto a cleared board as no move.
TEST_F(CoTuongTableFaultsTest, TheClearedBoardIgnoresAMoveOfAPieceWithoutItsPicture)
{
    joinTable(/*annaOwns=*/true);
    startGame(kMe);
    table->board()->clear();
    table->board()->movePiecefromPoint({ 1, 7 }, { 1, 0 });
    driver.advance(1.0);
    EXPECT_TRUE(log.contains("on a cleared board; ignored"));
    EXPECT_TRUE(table->board()->subviews().empty());
}

// The end of a game leaves an open draw offer or resignation question open,
// and its answer still goes to the server, which decides what it means.
TEST_F(CoTuongTableFaultsTest, TheGamesQuestionsStayOpenAfterItsEndAndTheirAnswerIsSent)
{
    joinTable(/*annaOwns=*/true);
    for (const bool drawOffer : { true, false }) {
        SCOPED_TRACE(drawOffer ? "draw offer" : "resignation");
        startGame(kMe);
        if (drawOffer) {
            deliverUntil(tableEvent(C::SC_OPPONENT_WANT_DRAW), [&] { return driver.visibleAlert() != nullptr; });
        } else {
            driver.tap(*table->btnLose());
            runUntilIdle();
        }
        ASSERT_NE(driver.visibleAlert(), nullptr);
        // Anna's time runs out.
        deliverUntil(tableEvent(C::SC_FORCE_LOSE).int32(kAnna), [&] { return !table->isInBoard(); });
        ASSERT_NE(driver.visibleAlert(), nullptr);
        dismissAlert("VURO_OK");
        if (drawOffer)
            EXPECT_EQ(request(C::CS_WANT_DRAW), (std::vector<uint8_t> { kRoom, kBoard, 1 }));
        else
            EXPECT_EQ(request(C::CS_WANT_LOSE), (std::vector<uint8_t> { kRoom, kBoard }));
        driver.tap(*table->btnStart());
    }
}

// Quotas, experience and money used to be written on the reading thread while
// the main thread replaced the seat records; they now change with the screen,
// in the order the events came. Run under ThreadSanitizer as well.
TEST_F(CoTuongTableFaultsTest, SeatRecordsChangeOnTheMainThreadInTheOrderTheEventsCame)
{
    joinTable(/*annaOwns=*/true);
    // Anna leaves and Tuan takes her place, the game starts, Tuan moves and the
    // game ends with a result, all sent at once.
    send(ReplyBytes(C::SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe));
    send(ReplyBytes(C::SC_SOMEONE_JOINBOARD).byte(0).int32(30).utf("Tuan").int64(7000).int16(2).int32(450));
    send(ReplyBytes(16).int32(30).boolean(true));
    send(start(30, 60000, 600000, 300000));
    send(move(30, square(1, 7), square(4, 7), kMe, 420000));
    ReplyBytes result(C::SC_GAME_RESULT);
    result.byte(1).int32(30).int32(30).int32(100).byte(-1).int32(kMe).int32(-150).int32(-100);
    send(tableEvent(C::SC_WANT_LOSE).int32(kMe));
    send(result);
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    runUntilIdle();
    auto tuan = table->getPlayerWithID(30);
    ASSERT_NE(tuan, nullptr);
    EXPECT_EQ(table->ownerID(), kMe);
    // The user owns the table now: the start quota is the user's, the move's Tuan's.
    EXPECT_EQ(table->getPlayerWithID(kMe)->quotaTime(), 600000);
    EXPECT_EQ(tuan->quotaTime(), 420000);
    EXPECT_EQ(tuan->money(), 7100);
    EXPECT_EQ(tuan->exp(), 480);
    // The user had 120 points: 150 lost leaves none.
    EXPECT_EQ(UIController::myInfo()->exp(), 0);
    EXPECT_EQ(UIController::myInfo()->money(), kMoney - 100);
}

// The clock re-armed itself and was never withdrawn: a game started within a
// second of the last one's end ran two clocks, two ticks a second.
TEST_F(CoTuongTableFaultsTest, AGameStartedWithinASecondOfTheLastRunsOneClock)
{
    joinTable(/*annaOwns=*/true);
    startGame(kAnna, 30000);
    driver.advance(0.5);
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    startGame(kAnna, 30000);
    EXPECT_EQ(startTitle(), "00:29");
    driver.advance(0.6);
    EXPECT_EQ(startTitle(), "00:29");
    driver.advance(0.5);
    EXPECT_EQ(startTitle(), "00:28");
    driver.advance(3.0);
    EXPECT_EQ(startTitle(), "00:25");
}

// A ready event for an id not at the table redrew the opponent's seat with no
// one; a join names a seat index the table must hold.
TEST_F(CoTuongTableFaultsTest, EventsNamingNoSeatedPlayerOrNoSeatChangeNothing)
{
    joinTable(/*annaOwns=*/true, /*annaReady=*/false);
    const std::string annaShown = table->lblName(2)->text();
    deliverThenProbe(ReplyBytes(16).int32(99).boolean(true), "after ready");
    EXPECT_EQ(table->lblName(2)->text(), annaShown);
    EXPECT_FALSE(table->lblName(2)->isHidden());
    EXPECT_TRUE(log.contains("ready of user 99, who is not seated, ignored"));

    const struct {
        int8_t seat;
        const char* why;
    } seats[] = { { 2, "past the end" }, { -1, "negative" }, { 1, "the user's own seat" } };
    for (const auto& c : seats) {
        SCOPED_TRACE(c.why);
        deliverThenProbe(ReplyBytes(C::SC_SOMEONE_JOINBOARD).byte(c.seat).int32(40).utf("Lan").int64(1).int16(0).int32(0),
            std::string("after join ") + c.why);
        ASSERT_EQ(table->players().size(), 2u);
        EXPECT_EQ(table->getPlayerWithID(40), nullptr);
        EXPECT_EQ(table->lblName(2)->text(), annaShown);
    }
}

// A departure of no one (id -1) still clears the opponent's seat and leaves
// the user the table's owner's column.
TEST_F(CoTuongTableFaultsTest, ADepartureOfNoOneClearsTheOpponentsSeat)
{
    joinTable(/*annaOwns=*/true);
    ASSERT_FALSE(table->lblName(2)->isHidden());
    deliverThenProbe(tableEvent(C::SC_KICK).int32(-1));
    EXPECT_TRUE(table->lblName(2)->isHidden());
    EXPECT_EQ(table->lblName(2)->text(), "");
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);
}

// Kicked while the table is not on the navigation stack: nothing is popped and
// the dialog still shows. With a screen over the table, both go.
TEST_F(CoTuongTableFaultsTest, BeingKickedPopsOnlyWhatTheTableLeaves)
{
    joinTable(/*annaOwns=*/true);
    auto over = ScreenRegistry::make("ConfigView");
    ASSERT_NE(over, nullptr);
    push(over);
    deliverUntil(tableEvent(C::SC_KICK).int32(kMe), [&] { return driver.visibleAlert() != nullptr; });
    settle();
    EXPECT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(alertMessage(), text("VURO_youAreKicked"));
    dismissAlert();
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));

    const auto depth = driver.navigationStack().size();
    deliverUntil(tableEvent(C::SC_KICK).int32(kMe), [&] { return driver.visibleAlert() != nullptr; });
    settle();
    EXPECT_EQ(driver.navigationStack().size(), depth);
    EXPECT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(alertMessage(), text("VURO_youAreKicked"));
}

// Events of another table are dropped before they reach the screen, except the
// winning move; malformed ones are logged and change nothing.
TEST_F(CoTuongTableFaultsTest, EventsOfAnotherTableAndCutShortEventsChangeNothing)
{
    joinTable(/*annaOwns=*/true);
    startGame(kAnna);
    ReplyBytes elsewhere(C::SC_MOVE);
    elsewhere.byte(kRoom).byte(kBoard + 1).int32(kAnna).byte(int8_t(square(1, 7))).byte(int8_t(square(4, 7))).int32(kMe).int32(1000);
    deliverThenProbe(elsewhere, "after elsewhere");
    EXPECT_EQ(table->turn(), kAnna);
    EXPECT_EQ(table->getPlayerWithID(kAnna)->quotaTime(), 600000);

    ReplyBytes cut(C::SC_MOVE);
    cut.byte(kRoom).byte(kBoard).int32(kAnna).byte(int8_t(square(1, 7))).byte(int8_t(square(4, 7)));
    deliverThenProbe(cut, "after cut");
    EXPECT_TRUE(log.contains("Exception OutOfRangeException"));
    EXPECT_EQ(table->turn(), kAnna);

    // A square off the board is decoded like any other: from an empty point
    // nothing moves; a piece sent off the grid goes where the server says.
    deliverUntil(move(kAnna, 0x10, square(4, 7), kMe), [&] { return table->turn() == kMe; });
    EXPECT_TRUE(table->board()->pieceViewAt(1, 7));
    const auto cannon = table->board()->pieceViewAt(7, 7);
    ASSERT_TRUE(cannon);
    deliverUntil(move(kAnna, square(1, 7), 0x23, kMe), [&] { return table->board()->pieceViewAt(8, -1) == cannon; });
    EXPECT_EQ(cannon->superview(), table->board().get());
}

// The join reply's seats in order, an empty one included; the start's log line;
// a buzz; someone leaving during a game ends it and makes the user the owner.
TEST_F(CoTuongTableFaultsTest, JoinReplyBuzzAndAnOpponentLeavingDuringAGame)
{
    openGrid();
    ReplyBytes reply(C::SC_JOINBOARD_SUCCESS);
    reply.byte(kRoom).byte(kBoard).int32(kAnna).int32(kStake);
    reply.int32(kAnna).utf("Anna").int64(9000).int16(3).int32(250).boolean(true);
    reply.int32(-1);
    reply.int32(kMe).utf("Minh").int64(kMoney).int16(1).int32(120).boolean(false);
    send(reply);
    ASSERT_TRUE(waitUntil([] { return GameController::screenOfGameId(CoTuongCommand::kGameId) != nullptr; }));
    settle();
    table = std::dynamic_pointer_cast<CoTuongView>(GameController::screenOfGameId(CoTuongCommand::kGameId));
    ASSERT_EQ(table->players().size(), 3u);
    EXPECT_EQ(table->players()[0]->name(), "anna");
    EXPECT_EQ(table->players()[1]->IDDB(), -1);
    EXPECT_EQ(table->players()[1]->name(), "");
    EXPECT_EQ(table->players()[2]->IDDB(), kMe);
    EXPECT_EQ(table->indexOfMe(), 2);

    deliverUntil(ReplyBytes(C::SC_BUZZ).utf("Ann").utf("hello"), [&] { return noticeShows("Ann: hello"); });

    deliverUntil(start(kAnna, 30000, 600000, 300000), [&] { return table->isInBoard(); });
    EXPECT_TRUE(log.contains("quota 300000 600000 30000"));
    // The buzz has had its time; a text still waiting would be dropped by the
    // reset of the seat that follows the end.
    driver.advance(3.5);
    deliverUntil(ReplyBytes(C::SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe), [&] { return !table->isInBoard(); });
    EXPECT_TRUE(noticeShows(text("VURO_opponentQuit")));
    EXPECT_EQ(table->ownerID(), kMe);
    EXPECT_TRUE(table->lblName(2)->isHidden());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);
}

// Someone leaving holds the reading of the next command until the main thread
// has taken him off the table.
TEST_F(CoTuongTableFaultsTest, TheCommandAfterALeaveIsReadOnlyOnceTheLeaverIsGone)
{
    joinTable(/*annaOwns=*/true);
    log.clear();
    send(ReplyBytes(C::SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe));
    send(ReplyBytes(C::SC_BUZZ).utf("Ann").utf("still here"));
    // The main loop does not run meanwhile: the leave waits for it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until && !log.contains("message id: 103"))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(log.contains("message id: 14"));
    EXPECT_FALSE(log.contains("message id: 103"));
    ASSERT_TRUE(waitUntil([&] { return log.contains("message id: 103"); }));
    runUntilIdle();
    EXPECT_TRUE(table->lblName(2)->isHidden());
}

// A table event read right after the join reply, before the main thread has
// shown the table, was tested against the table shown so far and dropped.
TEST_F(CoTuongTableFaultsTest, AnEventReadRightAfterTheJoinReplyIsKept)
{
    askToJoin();
    send(joinReply(/*annaOwns=*/true, /*annaReady=*/true));
    send(tableEvent(C::SC_SET_MONEY).int32(500));
    // The reading thread has read both once it asks for the friend list after a
    // friend's acceptance. The main thread waits for that without running
    // anything meanwhile.
    send(ReplyBytes(LobbyCommand::SC_FRIEND).byte(2).utf("Anna"));
    auto friends = std::async(std::launch::async, [&] { return server.expectRequest(LobbyCommand::CS_FRIEND); }).get();
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->data(), (std::vector<uint8_t> { 5 }));
    EXPECT_EQ(driver.topScreen(), grid.get());

    waitForTable();
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    runUntilIdle();
    EXPECT_EQ(table->dmoney(), 500);
}

// A result with two rows for the user raises two reports; each closes the open
// dialog first, so the last one is what stays.
TEST_F(CoTuongTableFaultsTest, TwoReportsOfOneResultLeaveTheLastOpen)
{
    joinTable(/*annaOwns=*/true);
    startGame(kMe);
    deliverUntil(tableEvent(C::SC_DRAW), [&] { return !table->isInBoard(); });
    ReplyBytes result(C::SC_GAME_RESULT);
    result.byte(1).int32(kMe).int32(30).int32(40).byte(-1).int32(kAnna).int32(-30).int32(-40);
    result.byte(-1).int32(kMe).int32(-10).int32(-15);
    deliverUntil(result, [&] { return driver.visibleAlert() != nullptr; });
    const auto firstLine = [&] { return alertMessage().substr(0, alertMessage().find('\n')); };
    EXPECT_EQ(firstLine(), "minh: " + text("VURO_lose"));
    EXPECT_NE(alertMessage().find(Util::formatNumber(-15)), std::string::npos);
    dismissAlert();
    EXPECT_EQ(driver.visibleAlert(), nullptr);
}

// The owner kicks the opponent during a game: the game ends with his leaving,
// so the table does not count as in a game on its cleared board, and a move
// that still comes changes nothing. A second join reply during a game seats the
// players between games: no game, no turn.
TEST_F(CoTuongTableFaultsTest, AKickOrASecondJoinDuringAGameLeavesNoGameRunning)
{
    joinTable(/*annaOwns=*/false);
    startGame(kMe);
    deliverUntil(tableEvent(C::SC_KICK).int32(kAnna), [&] { return table->getPlayerWithID(kAnna) == nullptr; });
    EXPECT_FALSE(table->isInBoard());
    EXPECT_EQ(table->turn(), -1);
    EXPECT_EQ(table->board()->pieceViewAt(4, 0), nullptr);
    EXPECT_TRUE(noticeShows(text("VURO_opponentQuit")));
    deliverThenProbe(move(kAnna, square(1, 7), square(4, 7), kMe));
    EXPECT_TRUE(log.contains("while no game runs; ignored"));
    EXPECT_EQ(table->turn(), -1);

    ReplyBytes comes(C::SC_SOMEONE_JOINBOARD);
    comes.byte(0).int32(kAnna).utf("Anna").int64(9000).int16(3).int32(250);
    deliverUntil(comes, [&] { return table->getPlayerWithID(kAnna) != nullptr; });
    startGame(kAnna);
    reportMove(kAnna, square(1, 7), square(4, 7), kMe);
    ASSERT_EQ(table->turn(), kMe);
    deliverThenProbe(joinReply(/*annaOwns=*/false, /*annaReady=*/true));
    EXPECT_EQ(driver.topScreen(), table.get());
    EXPECT_FALSE(table->isInBoard());
    EXPECT_EQ(table->turn(), -1);
}

} // namespace
