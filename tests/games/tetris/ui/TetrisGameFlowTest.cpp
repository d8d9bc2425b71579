#include "TetrisTableTest.h"


#include <algorithm>

namespace {

class TetrisGameFlowTest : public TetrisTableTest { };

bool contains(const std::vector<uint32_t>& sounds, uint32_t id) { return std::find(sounds.begin(), sounds.end(), id) != sounds.end(); }

// The owner starts a game and plays it with the finger: five squares swiped to
// the sides and dropped clear two rows; the opponent's garbage comes in under a
// turned T at its lock; more garbage pushes the stack to the top; the spawn
// that finds no room reports the top-out, and the server's result ends the game.
TEST_F(TetrisGameFlowTest, OwnerPlaysFromTheStartToTopOutBySwipesAndTaps)
{
    joinTable(/*annaOwns=*/false);
    EXPECT_EQ(table->lblName(2)->text(), "anna");
    EXPECT_EQ(table->viewCuoc()->titleLabel().text(), Util::formatNumber(kStake) + " " + text("VURO_zel"));
    EXPECT_EQ(startTitle(), upper("VURO_start"));

    // Anna is not ready: the start does nothing. Once she is, it asks the server,
    // always with the time-limit byte 1.
    driver.tap(*table->btnStart());
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_START));
    deliverUntil(ReplyBytes(C::SC_SOMEONE_READY).int32(kAnna).boolean(true), [&] { return !table->okMark(2)->isHidden(); });
    driver.tap(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_START), (std::vector<uint8_t> { kRoom, kBoard, 1 }));

    deliverUntil(start({ 0, 0, 0, 0, 0, 2 }), [&] { return table->isInBoard(); });
    ASSERT_TRUE(table->engine().isRunning());
    EXPECT_TRUE(table->btnStart()->isHidden());
    EXPECT_EQ(table->viewCuoc()->frame(), table->btnStart()->frame());
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kGuestIdle);
    // The first square falls from the top, its ghost waits on the floor, the
    // next square shows on the left.
    ASSERT_EQ(table->painter()->blockCells().size(), 4u);
    EXPECT_EQ(table->painter()->blockCells().front()->frame().origin, (platform::Point { 72 + 4 * 18, 118 }));
    EXPECT_EQ(table->painter()->ghostCells().front()->frame().origin.y, 118 + 18 * 18);
    EXPECT_EQ(table->painter()->previewCells().size(), 4u);

    // The opponent's stack is 10 rows high: the gauge settles 18 points a row up.
    deliverThenProbe(ReplyBytes(C::SC_TETRIS_COMMAND).byte(C::SC_TETRIS_HEIGHT).byte(10));
    driver.advance(6.5);
    EXPECT_NEAR(table->painter()->rope()->center().y, 477, 0.5);
    // The level is kept; the fall keeps its pace.
    deliverThenProbe(ReplyBytes(C::SC_TETRIS_COMMAND).byte(5).byte(3));
    EXPECT_EQ(table->engine().speedDetal(), 300);

    // Five squares side by side: columns 0-1, 2-3, 4-5, 6-7, 8-9.
    const std::vector<std::pair<int, int8_t>> squares { { -4, -1 }, { -2, 1 }, { 0, 3 }, { 2, 5 }, { 4, 7 } };
    for (size_t i = 0; i < squares.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0)
            driver.advance(0.5); // the next piece spawns
        ASSERT_TRUE(table->engine().gameBlock());
        moveAndDrop(squares[i].first);
        soundsPlayed();
        driver.advance(0.5); // it locks
        EXPECT_EQ(request(C::CS_MOVE), report(int8_t(i), 0, 0, squares[i].second, 19, int32_t(i)));
        EXPECT_TRUE(contains(soundsPlayed(), Resources::getInstance().t_drop_soundID));
        if (i < 4) {
            EXPECT_EQ(settledCells(), 4 * int(i + 1));
        }
    }
    // The fifth square filled rows 18 and 19: both go, each with its flying bricks.
    EXPECT_EQ(settledCells(), 0);
    EXPECT_EQ(table->engine().myScore(), 2);
    EXPECT_EQ(table->lblMeMark()->text(), "2");
    EXPECT_EQ(table->painter()->flyingBricks(), 20u);
    driver.advance(2.5);
    EXPECT_EQ(table->painter()->flyingBricks(), 0u);

    // Anna cleared two rows: two garbage rows for me, and none from a message
    // meant for her.
    deliverUntil(garbage(kMe, 2, { 4, 7 }), [&] { return table->lblOwnerMark()->text() == "2"; });
    deliverThenProbe(garbage(kAnna, 3, { 1, 1, 1 }));
    EXPECT_EQ(table->lblOwnerMark()->text(), "2");
    EXPECT_EQ(table->engine().addingRowCount(), 2);

    // The T turned once by a tap (with the turn sound), dropped in the middle,
    // reported as rotation 3 on the wire; the garbage then comes in under it.
    driver.advance(0.5);
    ASSERT_TRUE(table->engine().gameBlock());
    EXPECT_EQ(table->engine().gameBlock()->shape(), 2);
    soundsPlayed();
    tapBoard();
    EXPECT_EQ(table->engine().gameBlock()->rotation(), 1);
    EXPECT_TRUE(contains(soundsPlayed(), Resources::getInstance().t_rotate_soundID));
    moveAndDrop(0);
    driver.advance(0.5);
    EXPECT_EQ(request(C::CS_MOVE), report(5, 2, 3, 3, 19, 5));
    const auto* board = table->engine().gameBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getValueAtRow(19, 7), 0);
    EXPECT_EQ(board->getValueAtRow(19, 4), 10);
    EXPECT_EQ(board->getValueAtRow(18, 4), 0);
    // The T rose two rows with them.
    EXPECT_NE(board->getValueAtRow(15, 4), 0);
    EXPECT_NE(board->getValueAtRow(17, 4), 0);
    EXPECT_EQ(settledCells(), 4 + 9 + 9);

    // Seventeen more rows push the stack to the top at the next lock (the square
    // rests on the T, its grid's top row at 12); the square after it finds no
    // room and reports the top-out.
    deliverUntil(garbage(kMe, 1, std::vector<int8_t>(17, 0)), [&] { return table->engine().addingRowCount() == 17; });
    driver.advance(0.5);
    moveAndDrop(0);
    driver.advance(0.5);
    EXPECT_EQ(request(C::CS_MOVE), report(0, 0, 0, 3, 14, 6));
    driver.advance(0.5);
    EXPECT_EQ(request(C::CS_MOVE), report(1, 0, 0, 3, -1, 7));
    EXPECT_TRUE(table->engine().isGameEnd());

    // The server's result ends the game and reports it.
    ReplyBytes result(C::SC_GAME_RESULT);
    result.byte(-1).int32(kMe).int32(-10).int32(-100).byte(1).int32(kAnna).int32(10).int32(100);
    deliverUntil(result, [&] { return driver.visibleAlert() != nullptr; });
    EXPECT_FALSE(table->isInBoard());
    EXPECT_FALSE(table->engine().isRunning());
    EXPECT_EQ(settledCells(), 0);
    EXPECT_EQ(table->painter()->rope(), nullptr);
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
    EXPECT_FALSE(table->btnStart()->isHidden());
    EXPECT_EQ(UIController::myInfo()->money(), kMoney - 100);
    EXPECT_EQ(table->getPlayerWithID(kAnna)->money(), 9100);
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);
    // The report alone tells the result; answering it leaves the table as it is.
    driver.advance(1.0);
    EXPECT_EQ(table->viewCuoc()->frame(), TetrisView::kStakeFrame);
    driver.tapAlertButton(text("VURO_OK"));
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_EQ(startTitle(), upper("VURO_continuee"));
}

// The preview of the next piece bounces in one half-second animation repeated
// ten times that sets each picture 10 points lower and back: it runs for 5 s
// and at no moment shows a picture elsewhere than its place.
TEST_F(TetrisGameFlowTest, TheNextPiecePreviewBouncesInOneHalfSecondAnimationTenTimes)
{
    joinTable(/*annaOwns=*/true);
    deliverUntil(start({ 0, 0, 0, 0 }), [&] { return table->isInBoard(); });
    ASSERT_FALSE(table->painter()->previewCells().empty());
    const auto cell = table->painter()->previewCells().front();
    const platform::Point place = cell->center();
    // The picture view's own isAnimating() is about picture sequences.
    const platform::View& moved = *cell;
    for (double step : { 0.25, 2.0, 2.5 }) {
        driver.advance(step);
        ASSERT_EQ(table->painter()->previewCells().front(), cell);
        EXPECT_TRUE(moved.isAnimating());
        EXPECT_EQ(cell->presentation().center, place);
    }
    driver.advance(0.3);
    EXPECT_FALSE(moved.isAnimating());
    EXPECT_EQ(cell->center(), place);
}

} // namespace
