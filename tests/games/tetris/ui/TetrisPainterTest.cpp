/*
 * Checks where the painter puts its pictures and when it takes them away again. The tests hand it
 * boards, blocks or gauge steps, then read the views back through its accessors and through the
 * stage's subviews, which show whether replaced or removed pictures have really left the screen.
 * The bricks of cleared rows are animated, so that test moves the clock on with advance(); the
 * others read the result straight after the call.
 */
#include "games/tetris/engine/tBlock.h"
#include "games/tetris/engine/tBoard.h"
#include "games/tetris/ui/TetrisGeometry.h"
#include "games/tetris/ui/TetrisPainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using games::tetris::tBlock;
using games::tetris::tBoard;
using platform::Point;

class TetrisPainterTest : public testing_support::MainLoopTest {
protected:
    // The stage must be declared before the painter, which is built from a reference to it:
    // members are built in this order and destroyed in reverse.
    std::shared_ptr<platform::View> stage = std::make_shared<platform::View>(platform::Rect { 0, 0, 320, 480 });
    // The painter draws its numbers from a plain counter, so each test sees the same sequence on
    // every run.
    TetrisPainter painter { *stage, [n = 0u]() mutable { return n++; } };
};

TEST_F(TetrisPainterTest, CellsSitOnTheirBoardPoints)
{
    // The pitch is 18 points both ways: column 9 lies at 70 + 9 * 18 = 232 and row 19 at 120 + 19
    // * 18 = 462. The pictures' frames start 2 points to the right of these points and 2 above
    // them.
    EXPECT_EQ(TetrisGeometry::convertBoardToPositionAtRow(0, 0), (Point { 70, 120 }));
    EXPECT_EQ(TetrisGeometry::convertBoardToPositionAtRow(19, 9), (Point { 232, 462 }));

    tBoard board(160, 300);
    board.setValueAtRow(0, 0, 3);
    board.setValueAtRow(19, 9, tBoard::kGarbage);
    painter.drawBoard(board);
    // The pictures come in row order, so the top left cell is first; the checks by index below
    // rely on it.
    ASSERT_EQ(painter.boardCells().size(), 2u);
    EXPECT_EQ(painter.boardCells()[0]->frame(), (platform::Rect { 72, 118, 18, 18 }));
    EXPECT_EQ(painter.boardCells()[0]->image()->name(), "gach-blue.png");
    EXPECT_EQ(painter.boardCells()[1]->image()->name(), "gach-spawn.png");
    // The floor is never drawn, and a redraw replaces the pictures.
    painter.drawBoard(board);
    EXPECT_EQ(painter.boardCells().size(), 2u);
    EXPECT_EQ(stage->subviews().size(), 2u);

    // An O preview: four small cells from (5, 140) at a pitch of 14.4.
    painter.drawNextBlock(tBlock(0, -1, 3, 5));
    ASSERT_EQ(painter.previewCells().size(), 4u);
    // The O fills rows and columns 1 and 2 of its grid; cell (1, 2), for instance, gives x = 5 + 2
    // * 14.4 = 33.8 and y = 140 + 14.4 = 154.4.
    const Point expected[] = { { 19.4, 154.4 }, { 33.8, 154.4 }, { 19.4, 168.8 }, { 33.8, 168.8 } };
    for (size_t i = 0; i < 4; ++i) {
        const auto frame = painter.previewCells()[i]->frame();
        const Point centre = painter.previewCells()[i]->center();
        // Scaled to 0.8 about its centre, from a frame with its origin at the point.
        EXPECT_NEAR(centre.x - 9, expected[i].x, 1e-9);
        EXPECT_NEAR(centre.y - 9, expected[i].y, 1e-9);
        EXPECT_NEAR(frame.size.width, 18 * 0.8, 1e-9);
    }
}

// Every piece, turned every way, four cells wide too, is drawn from the
// preview's grid: cell (i, j) at (5 + 14.4 j, 140 + 14.4 i), moved nowhere.
TEST_F(TetrisPainterTest, EveryPreviewPieceIsDrawnFromItsGrid)
{
    for (int8_t kind = 0; kind < 28; ++kind) {
        SCOPED_TRACE(static_cast<int>(kind));
        const tBlock next(kind, 0, 3, 2);
        painter.drawNextBlock(next);
        // Collected row by row, the order in which the painter must make its pictures, since the
        // two lists are compared by index.
        std::vector<Point> expected;
        for (int i = 0; i < tBlock::kGrid; ++i) {
            for (int j = 0; j < tBlock::kGrid; ++j) {
                if (next.isOccupied(i, j))
                    expected.push_back({ 5 + 14.4 * j, 140 + 14.4 * i });
            }
        }
        // A fatal check, because the loop below indexes previewCells() up to the expected count.
        ASSERT_EQ(painter.previewCells().size(), expected.size());
        for (size_t n = 0; n < expected.size(); ++n) {
            const Point centre = painter.previewCells()[n]->center();
            EXPECT_NEAR(centre.x - 9, expected[n].x, 1e-9);
            EXPECT_NEAR(centre.y - 9, expected[n].y, 1e-9);
        }
    }
}

TEST_F(TetrisPainterTest, FallingPiecePicturesMoveByWholeCells)
{
    tBlock piece(8, 4, 3, 6);
    painter.drawBlock(piece);
    ASSERT_EQ(painter.blockCells().size(), 4u);
    const Point before = painter.blockCells()[0]->frame().origin;
    // The first argument counts rows down and the second columns to the right, at 18 points each:
    // one row is +18 in y, two columns to the left are -36 in x. Only the pictures move; the piece
    // is not passed in.
    painter.moveBlockPictures(1, -2);
    EXPECT_EQ(painter.blockCells()[0]->frame().origin, (Point { before.x - 36, before.y + 18 }));
    painter.removeAllCellInBlock();
    EXPECT_TRUE(stage->subviews().empty());
}

// Steps taken together move the rope half a point each, as one by one: from
// 300 it reaches 657 (height 0) in 714 steps and then trembles half a point up
// and back, however many steps are left.
TEST_F(TetrisPainterTest, GaugeStepsTakenTogetherMoveTheRopeHalfAPointEach)
{
    // The resting height is 657 - 18 * height, so height 10 rests at 477, which is 177 points or
    // 354 steps from 300. The largest int is odd and 714 is even, so an odd number of steps is
    // left over and the rope ends on the upper half of its tremble, at 656.5.
    const struct {
        int height;
        int steps;
        double centreY;
    } cases[] = {
        { 0, 1, 300.5 }, { 0, 500, 550 }, { 0, 714, 657 }, { 0, 715, 656.5 }, { 0, 716, 657 },
        { 10, 354, 477 }, { 0, std::numeric_limits<int>::max(), 656.5 }, { 0, 0, 300 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.steps));
        // A new gauge for each case puts the rope back at 300.
        painter.createGauge();
        painter.drawEnemyHeight(c.height, c.steps);
        EXPECT_EQ(painter.rope()->center(), (Point { 259, c.centreY }));
        painter.removeGauge();
    }
}

TEST_F(TetrisPainterTest, GaugeSettlesAtTheOpponentsHeight)
{
    painter.createGauge();
    ASSERT_TRUE(painter.rope());
    EXPECT_EQ(painter.rope()->center(), (Point { 259, 300 }));
    // The gauge is kept between the two heights, so the second run starts from 657 and has to
    // climb 180 points, 360 of its 2000 steps. The tolerance of 0.5 allows for the tremble at
    // rest.
    for (const auto& [height, settled] : std::vector<std::pair<int, double>> { { 0, 657 }, { 10, 477 } }) {
        SCOPED_TRACE(height);
        for (int step = 0; step < 2000; ++step)
            painter.drawEnemyHeight(height, 1);
        EXPECT_NEAR(painter.rope()->center().y, settled, 0.5);
    }
    painter.removeGauge();
    EXPECT_EQ(painter.rope(), nullptr);
    EXPECT_TRUE(stage->subviews().empty());
}

TEST_F(TetrisPainterTest, ClearedRowsFlyOffAndGo)
{
    painter.effectBingo(19);
    painter.effectBingo(18);
    // Ten bricks for each row, and the second call must not replace the bricks of the first.
    EXPECT_EQ(painter.flyingBricks(), 20u);
    for (const auto& brick : stage->subviews())
        EXPECT_EQ(static_cast<platform::ImageView&>(*brick).image()->name(), "gach-cray.png");
    advance(0.95);
    EXPECT_GT(painter.flyingBricks(), 0u);
    // By now 2.05 s have passed; the finished bricks must have left the stage as well as the
    // painter's count.
    advance(1.1);
    EXPECT_EQ(painter.flyingBricks(), 0u);
    EXPECT_TRUE(stage->subviews().empty());
}

} // namespace
