/*
 * Draws the Caro grid and the win line, and holds the stones as subviews together with a single
 * frame marking the last move. A new stone is added, shrunk by an animation and, once the same
 * delay has passed, given the frame by moveBorder. Clearing the stones also cancels that pending
 * move. The win line is read from the board on each draw, so the board must outlive this view.
 */
#include "games/caro/ui/CaroBorder.h"

#include "games/caro/network/CaroCommand.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroCell.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

CaroBorder::CaroBorder(const platform::Rect& frame, const CaroBoard& board) : platform::View(frame), m_board(board)
{
    setBackgroundColor(platform::Color::clear());
    // The cell width is read once here, so it must be set before the view is made. At a width of
    // 28 the frame is 26 points square.
    const double side = CaroCell::realCellWidth() - 2;
    m_borderCurrentCell = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, side, side });
    m_borderCurrentCell->setImage(platform::Image::namedOrStandIn("border-moved.png"));
    m_borderCurrentCell->setTag(kBorderTag);
    m_borderCurrentCell->setCenter({ frame.size.width / 2, frame.size.height / 2 });
    m_borderCurrentCell->setHidden(true);
    m_borderCurrentCell->setUserInteractionEnabled(false);
    addSubview(m_borderCurrentCell);
}

void CaroBorder::drawRect(platform::GraphicsContext& context, const platform::Rect& rect)
{
    context.clearRect(rect);
    const double side = CaroBoard::realBoardSize();
    const double width = CaroCell::realCellWidth();
    const platform::Color black { 0, 0, 0, 1 };
    // The loop includes kBoardCells itself: 20 cells need 21 lines each way, the last ones closing
    // the right and bottom edges.
    for (int i = 0; i <= CaroCommand::kBoardCells; ++i) {
        context.strokeLine({ 0, i * width }, { side, i * width }, 1, black);
        context.strokeLine({ i * width, 0 }, { i * width, side }, 1, black);
    }
    // An x of -1 in the first win point means there is no line to draw.
    if (m_board.winPoint1().x != -1)
        context.strokeLine(m_board.winPoint1(), m_board.winPoint2(), 1, platform::Color { 1, 0, 0, 1 });
}

void CaroBorder::insertViewWithView(const std::shared_ptr<platform::ImageView>& stone)
{
    stone->setUserInteractionEnabled(false);
    addSubview(stone);
    const platform::Rect frame = stone->frame();
    platform::View::beginAnimations("moveBorder");
    platform::View::setAnimationDuration(kStoneSeconds);
    stone->setBounds({ 0, 0, frame.size.width / 3, frame.size.height / 3 });
    platform::View::commitAnimations();
    // One frame for the last stone: a stone placed meanwhile takes it over.
    m_calls.perform("moveBorder", kStoneSeconds, [this, stone] { moveBorder(stone); });
}

void CaroBorder::moveBorder(const std::shared_ptr<platform::ImageView>& stone)
{
    m_borderCurrentCell->setHidden(false);
    m_borderCurrentCell->setCenter(stone->center());
}

void CaroBorder::removeAllStones()
{
    // Cancelled first, or a stone placed less than half a second ago would bring the frame back
    // onto an emptied board.
    m_calls.cancel("moveBorder");
    m_borderCurrentCell->setHidden(true);
    // A copy is walked, because each removal changes the view's own list.
    const auto children = subviews();
    for (const auto& child : children) {
        if (child->tag() != kBorderTag)
            child->removeFromSuperview();
    }
}
