/*
 * Shows the Caro grid in a zooming scroll view, takes the user's taps and places the stones. A tap
 * goes from touchesEnded to the m_onMove callback and changes no cell; stones come in through
 * moveWithX or moveAndWinWithX, which both go through addCellOnBoardWithX. That method marks the
 * cell, picks X or O from m_totalMovedCells and adds a view whose tag names the cell. The pictures
 * are loaded by initXO, which the constructor does not call, so it has to run before the first
 * stone.
 */
#include "games/caro/ui/CaroBoard.h"

#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/CustomUIScrollView.h"
#include "games/caro/ui/CaroBorder.h"
#include "games/caro/ui/CaroStoneView.h"
#include "games/caro/ui/CaroUtils.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RandomSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Point.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Size.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Touch.h"

#include <string>

double CaroBoard::boardSize() { return Util::isPad() ? 560 : 280; }

int32_t CaroBoard::stoneSetOf(uint32_t random)
{
    // Remainders 2 to 6 name their own set; 0, 1 and 7 to 13 all give set 1, which is 9 cases in
    // 14. For example 17 leaves 3 and gives set 3, while 22 leaves 8 and gives set 1.
    const auto n = static_cast<int32_t>(random % 14);
    return n == 0 || n > 6 ? 1 : n;
}

CaroBoard::CaroBoard(const platform::Rect& frame, const TwoPlayerTableOperations* table)
    : platform::View(frame), m_table(table)
{
    // A frame 280 wide gives a drawing side of 560 and cells of 560 / 20 = 28. The division is
    // between integers, so a side that is no multiple of 20 loses its remainder. Both sizes are
    // static and shared by all boards: the latest board made sets them.
    const auto side = static_cast<int32_t>(2 * frame.size.width);
    setRealBoardSize(side);
    CaroCell::setRealCellWidth(side / kCells);

    m_viewCaroBoard = std::make_shared<CaroBorder>(platform::Rect { 0, 0, double(side), double(side) }, *this);
    m_scrollCaroBoard = std::make_shared<CustomUIScrollView>(platform::Rect { 0, 0, frame.size.width, frame.size.height });
    m_scrollCaroBoard->setBackgroundColor(platform::Color::clear());
    m_scrollCaroBoard->setScrollEnabled(true);
    m_scrollCaroBoard->setDelegate(this);
    m_scrollCaroBoard->setContentSize({ double(side), double(side) });
    m_scrollCaroBoard->addSubview(m_viewCaroBoard);
    addSubview(m_scrollCaroBoard);

    m_scrollCaroBoard->setMinimumZoomScale(kMinimumZoom);
    m_scrollCaroBoard->setMaximumZoomScale(kMaximumZoom);
    // The saved scale goes in after the limits it has to lie within, and after the delegate, which
    // names the view to be zoomed.
    m_scrollCaroBoard->setZoomScale(s_savedZoomScale);

    auto doubleTap = std::make_shared<platform::TapGestureRecognizer>(
        [this](platform::GestureRecognizer& gesture) { handleDoubleTap(gesture); });
    doubleTap->setNumberOfTapsRequired(2);
    m_viewCaroBoard->addGestureRecognizer(doubleTap);
    auto twoFingerTap = std::make_shared<platform::TapGestureRecognizer>(
        [this](platform::GestureRecognizer& gesture) { handleTwoFingerTap(gesture); });
    twoFingerTap->setNumberOfTouchesRequired(2);
    m_viewCaroBoard->addGestureRecognizer(twoFingerTap);

    // Comes last because it clears and redraws the drawing view made above.
    reset();
}

CaroBoard::~CaroBoard()
{
    // The scroll view may outlive the board inside a pending animation step.
    m_scrollCaroBoard->setDelegate(nullptr);
}

// Makes the board ready for a new game. The stone count returns to 0 so that the next stone is X
// again, and the winning points return to (-1, -1). The zoom scale and the loaded pictures stay as
// they are.
void CaroBoard::reset()
{
    for (int32_t x = 0; x < kCells; ++x) {
        for (int32_t y = 0; y < kCells; ++y)
            m_cells[x][y] = CaroCell(x, y);
    }
    setCellFocusWithX(10, 10);
    m_totalMovedCells = 0;
    m_viewCaroBoard->removeAllStones();
    m_winPoint1 = { -1, -1 };
    m_winPoint2 = { -1, -1 };
    m_viewCaroBoard->setNeedsDisplay();
}

void CaroBoard::initXO()
{
    // One number serves both pictures, so X and O always come from the same set: 3 gives x3.png
    // and o3.png.
    const int32_t set = stoneSetOf(platform::RandomSource::next());
    m_imgX = platform::Image::namedOrStandIn("x" + std::to_string(set) + ".png");
    m_imgO = platform::Image::namedOrStandIn("o" + std::to_string(set) + ".png");
}

CaroCell* CaroBoard::getCellWithX(int32_t x, int32_t y)
{
    if (x < 0 || x >= kCells || y < 0 || y >= kCells)
        return nullptr;
    return &m_cells[x][y];
}

void CaroBoard::setCellFocusWithX(int32_t x, int32_t y)
{
    m_xFocus = x;
    m_yFocus = y;
}

std::shared_ptr<platform::ImageView> CaroBoard::stoneAt(int32_t x, int32_t y) const
{
    // The tag is 100 * x + y, so cell (3, 7) is 307; as y stays below 20, no two cells share a
    // tag. A view tagged kBorderTag is passed over even when the number matches.
    for (const auto& view : m_viewCaroBoard->subviews()) {
        if (view->tag() == 100 * x + y && view->tag() != CaroBorder::kBorderTag)
            return std::dynamic_pointer_cast<platform::ImageView>(view);
    }
    return nullptr;
}

CaroCell* CaroBoard::moveWithX(int32_t x, int32_t y, int32_t status) { return addCellOnBoardWithX(x, y, status); }

CaroCell* CaroBoard::addCellOnBoardWithX(int32_t x, int32_t y, int32_t status)
{
    CaroCell* cell = getCellWithX(x, y);
    if (!cell) {
        platform::Log::format("Caro stone at (%d, %d), off the board, not placed", x, y);
        return nullptr;
    }
    setCellFocusWithX(x, y);
    cell->setStatus(status);
    // Read before the count goes up at the end: the first stone sees 0 and becomes X, the second
    // sees 1 and becomes O. The status does not choose the picture; a nonzero one makes
    // touchesEnded refuse the cell.
    cell->setCellValue(m_totalMovedCells % 2);

    auto stone = std::make_shared<CaroStoneView>();
    stone->setImage(cell->cellValue() == 1 ? m_imgO : m_imgX);
    stone->setTag(100 * x + y);
    m_viewCaroBoard->insertViewWithView(cell->getImageInCellWithImage(stone));

    // The opponent's stone is brought into view; after the user's own move the
    // view stays where the user was looking.
    if (isMyTurn()) {
        // The rectangle is made for the current scale, so the view moves without changing its
        // zoom. The turn is read from the table, which must have passed it on before placing the
        // stone.
        const platform::Rect target = zoomRectForScale(m_scrollCaroBoard->zoomScale(), CaroUtils::convertBoardPointToScreenPointWithX(x, y));
        m_scrollCaroBoard->zoomToRect(target, true);
    }
    ++m_totalMovedCells;
    return cell;
}

CaroCell* CaroBoard::moveAndWinWithX(int32_t x, int32_t y, int32_t winX, int32_t winY, int32_t status)
{
    CaroCell* cell = addCellOnBoardWithX(x, y, status);
    // With the far end off the board the stone still stands and is returned, but no winning points
    // are set.
    if (!cell || !getCellWithX(winX, winY))
        return cell;
    m_winPoint1 = CaroUtils::convertBoardPointToScreenPointWithX(x, y);
    m_winPoint2 = CaroUtils::convertBoardPointToScreenPointWithX(winX, winY);
    m_viewCaroBoard->setNeedsDisplay();
    return cell;
}

bool CaroBoard::isMyTurn() const
{
    // Without a table or a known user it is nobody's turn, which also keeps the board from
    // following stones.
    auto me = UIController::myInfo();
    return m_table && me && m_table->turn() == me->IDDB();
}

void CaroBoard::touchesEnded(const platform::Touches& touches, const platform::Event&)
{
    // Moves are the user's only while a game runs and it is their turn: a
    // finished game keeps its stones on show but takes no more.
    if (!m_table || !m_table->isInBoard() || !isMyTurn() || touches.empty())
        return;
    // The point is taken in the drawing view's own coordinates, the ones the cell conversion works
    // in, not in those of the scrolled frame.
    const platform::Point location = (*touches.begin())->locationInView(m_viewCaroBoard.get());
    const platform::Point cellPoint = CaroUtils::convertScreenPointToBoardPoint(location);
    // Tested before the casts below, which cut toward zero: an x of -0.5 would otherwise become
    // column 0.
    if (cellPoint.x < 0)
        return;
    CaroCell* cell = getCellWithX(static_cast<int32_t>(cellPoint.x), static_cast<int32_t>(cellPoint.y));
    if (!cell || cell->status() != 0)
        return;
    if (m_onMove)
        m_onMove(static_cast<int8_t>(cell->x()), static_cast<int8_t>(cell->y()));
}

platform::View* CaroBoard::viewForZoomingInScrollView(platform::ScrollView&) { return m_viewCaroBoard.get(); }

void CaroBoard::scrollViewDidEndZooming(platform::ScrollView& scrollView, platform::View*, double scale)
{
    // Nudged and set back, as the platform's zoom needs to redraw sharply.
    scrollView.setZoomScale(scale + 0.01, false);
    scrollView.setZoomScale(scale, false);
    s_savedZoomScale = scale;
    m_viewCaroBoard->setNeedsDisplay();
}

void CaroBoard::handleDoubleTap(platform::GestureRecognizer& gesture)
{
    // The scale is not held to the limits here: from 1.5 a double tap asks for 2.25, above
    // kMaximumZoom, and the limit is left to the scroll view.
    const double scale = m_scrollCaroBoard->zoomScale() * kZoomStep;
    m_scrollCaroBoard->zoomToRect(zoomRectForScale(scale, gesture.locationInView(m_viewCaroBoard.get())), true);
}

void CaroBoard::handleTwoFingerTap(platform::GestureRecognizer& gesture)
{
    const double scale = m_scrollCaroBoard->zoomScale() / kZoomStep;
    m_scrollCaroBoard->zoomToRect(zoomRectForScale(scale, gesture.locationInView(m_viewCaroBoard.get())), true);
}

// Gives the part of the drawing that fills the frame at the given scale, so a larger scale means a
// smaller rectangle. For a 280 by 280 frame at scale 2 around (100, 200) it is 140 by 140 with its
// origin at (30, 130). Near an edge it may reach past the drawing, and a scale of zero must not be
// passed.
platform::Rect CaroBoard::zoomRectForScale(double scale, platform::Point center) const
{
    const platform::Rect frame = m_scrollCaroBoard->frame();
    const double width = frame.size.width / scale;
    const double height = frame.size.height / scale;
    return { center.x - width / 2, center.y - height / 2, width, height };
}
