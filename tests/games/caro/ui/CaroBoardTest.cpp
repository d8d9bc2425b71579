#include "app/UIController.h"
#include "app/ui/CustomUIScrollView.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroBorder.h"
#include "games/caro/ui/CaroUtils.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "support/MainLoopTest.h"
#include "support/RecordingGraphicsContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace {

class CaroBoardTest : public testing_support::MainLoopTest {
protected:
    ~CaroBoardTest() override
    {
        platform::Device::setIdiom(platform::Device::Idiom::Phone);
        CaroBoard::setSavedZoomScale(1.0);
    }
    std::shared_ptr<CaroBoard> makeBoard()
    {
        const double side = CaroBoard::boardSize();
        return std::make_shared<CaroBoard>(platform::Rect { 0, 0, side, side }, nullptr);
    }
};

// Where a tap lands and where a cell's centre is, on a phone (cells of 28
// points) and a tablet (56).
TEST_F(CaroBoardTest, TapsAndCellsFollowTheCellWidthOfTheDevice)
{
    const struct {
        platform::Device::Idiom idiom;
        int32_t cellWidth;
        platform::Point tap;
        platform::Point cell;
    } cases[] = {
        { platform::Device::Idiom::Phone, 28, { 30, 45 }, { 1, 1 } },
        { platform::Device::Idiom::Phone, 28, { 56, 45 }, { -1, -1 } }, // on a grid line
        { platform::Device::Idiom::Phone, 28, { 30, 0.5 }, { -1, -1 } }, // on the top line
        { platform::Device::Idiom::Phone, 28, { 559, 559 }, { 19, 19 } },
        { platform::Device::Idiom::Phone, 28, { 561, 30 }, { -1, -1 } }, // right of the board
        { platform::Device::Idiom::Phone, 28, { -5, 30 }, { -1, -1 } },  // left of it
        { platform::Device::Idiom::Pad, 56, { 60, 120 }, { 1, 2 } },
        { platform::Device::Idiom::Pad, 56, { 1119, 1 }, { 19, 0 } },
        { platform::Device::Idiom::Pad, 56, { 1125, 30 }, { -1, -1 } },
    };
    for (const auto& c : cases) {
        platform::Device::setIdiom(c.idiom);
        auto board = makeBoard();
        EXPECT_EQ(CaroCell::realCellWidth(), c.cellWidth);
        EXPECT_EQ(CaroBoard::realBoardSize(), 20 * c.cellWidth);
        EXPECT_EQ(CaroUtils::convertScreenPointToBoardPoint(c.tap), c.cell) << c.tap.x << "," << c.tap.y;
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
    makeBoard();
    EXPECT_EQ(CaroUtils::convertBoardPointToScreenPointWithX(19, 19), (platform::Point { 546, 546 }));
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    makeBoard();
    EXPECT_EQ(CaroUtils::convertBoardPointToScreenPointWithX(0, 0), (platform::Point { 28, 28 }));
}

// Stones alternate X and O whoever makes them, shrink to a third of their
// first frame, and a placement off the board changes nothing.
TEST_F(CaroBoardTest, StonesAlternateAndStayOnTheBoard)
{
    auto board = makeBoard();
    board->initXO();
    ASSERT_NE(board->moveWithX(0, 0, 1), nullptr);
    ASSERT_NE(board->moveWithX(19, 19, 1), nullptr);
    EXPECT_EQ(board->getCellWithX(0, 0)->cellValue(), 0);
    EXPECT_EQ(board->getCellWithX(19, 19)->cellValue(), 1);
    EXPECT_EQ(board->stoneAt(0, 0)->image(), board->imgX());
    EXPECT_EQ(board->stoneAt(19, 19)->image(), board->imgO());
    // Framed at 66 points around its cell's centre, it shrinks to 22 there.
    advance(0.6);
    EXPECT_EQ(board->stoneAt(19, 19)->bounds().size.width, 22);
    EXPECT_EQ(board->stoneAt(19, 19)->center(), (platform::Point { 546, 546 }));
    EXPECT_EQ(board->viewCaroBoard()->borderCurrentCell()->center(), (platform::Point { 546, 546 }));

    for (auto [x, y] : { std::pair { 20, 0 }, { 0, 20 }, { -1, 3 } }) {
        EXPECT_EQ(board->moveWithX(x, y, 1), nullptr);
        EXPECT_EQ(board->getCellWithX(x, y), nullptr);
    }
    EXPECT_EQ(board->totalMovedCells(), 2);
    EXPECT_EQ(board->xFocus(), 19);

    board->reset();
    EXPECT_EQ(board->totalMovedCells(), 0);
    EXPECT_EQ(board->getCellWithX(0, 0)->status(), 0);
    EXPECT_EQ(board->stoneAt(0, 0), nullptr);
    EXPECT_TRUE(board->viewCaroBoard()->borderCurrentCell()->isHidden());
    EXPECT_EQ(board->xFocus(), 10);
}

// The last-move frame lies under the stones, which are added after it; the
// won game's line is red and 1 point wide; the scroll view shows its bars.
TEST_F(CaroBoardTest, TheFrameLiesUnderTheStonesAndTheWinLineIsOnePointWide)
{
    auto board = makeBoard();
    board->initXO();
    board->moveWithX(3, 3, 1);
    board->moveAndWinWithX(4, 4, 8, 8, 1);
    advance(0.6);
    const auto& drawn = board->viewCaroBoard()->subviews();
    const auto at = [&](const platform::View* view) {
        return std::distance(drawn.begin(), std::find_if(drawn.begin(), drawn.end(),
            [view](const auto& child) { return child.get() == view; }));
    };
    const auto frame = at(board->viewCaroBoard()->borderCurrentCell().get());
    EXPECT_FALSE(board->viewCaroBoard()->borderCurrentCell()->isHidden());
    EXPECT_LT(frame, at(board->stoneAt(3, 3).get()));
    EXPECT_LT(frame, at(board->stoneAt(4, 4).get()));

    testing_support::RecordingGraphicsContext context;
    board->viewCaroBoard()->drawRect(context, board->viewCaroBoard()->bounds());
    const auto red = std::find_if(context.calls.begin(), context.calls.end(),
        [](const std::string& call) { return call.find("#ff0000ff") != std::string::npos; });
    ASSERT_NE(red, context.calls.end());
    EXPECT_EQ(*red, "line 126,126 -> 238,238 w1 #ff0000ff");

    EXPECT_TRUE(board->scrollCaroBoard()->showsVerticalScrollIndicator());
    EXPECT_TRUE(board->scrollCaroBoard()->showsHorizontalScrollIndicator());
}

// Set 1 comes for 0 and for 7..13 of every 14 numbers, the others once each.
TEST_F(CaroBoardTest, TheStoneSetIsAlwaysOneToSix)
{
    std::multiset<int32_t> sets;
    for (uint32_t random : { 0u, 1u, 6u, 7u, 13u, 14u, 20u, 4294967295u })
        sets.insert(CaroBoard::stoneSetOf(random));
    for (int32_t set : sets) {
        EXPECT_GE(set, 1);
        EXPECT_LE(set, 6);
    }
    EXPECT_EQ(CaroBoard::stoneSetOf(6), 6);
    EXPECT_EQ(CaroBoard::stoneSetOf(7), 1);
    EXPECT_EQ(CaroBoard::stoneSetOf(20), 6);
}

// The zoom stays within 0.5 and 2; the scale the user leaves is where the
// next board starts.
TEST_F(CaroBoardTest, ZoomStaysInItsLimitsAndTheNextBoardKeepsIt)
{
    auto board = makeBoard();
    auto& scroll = *board->scrollCaroBoard();
    const struct {
        double from;
        double asked;
        double expected;
    } cases[] = { { 2.0, 3.0, 2.0 }, { 0.5, 0.5 / 1.5, 0.5 }, { 1.0, 1.5, 1.5 } };
    for (const auto& c : cases) {
        scroll.setZoomScale(c.from);
        scroll.zoomToRect(board->zoomRectForScale(c.asked, { 280, 280 }), true);
        advance(1.0);
        EXPECT_DOUBLE_EQ(scroll.zoomScale(), c.expected) << c.asked;
        EXPECT_DOUBLE_EQ(CaroBoard::savedZoomScale(), c.expected) << c.asked;
    }
    auto next = makeBoard();
    EXPECT_DOUBLE_EQ(next->scrollCaroBoard()->zoomScale(), 1.5);
}

} // namespace
