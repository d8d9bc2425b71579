/*
 * Draws the board, the falling piece, its ghost and the next piece as picture views on the stage,
 * one view for each filled cell, and runs the effects and the opponent's gauge. Four lists hold
 * the views of the four layers. A draw call empties its own list and builds it anew, while
 * moveBlockPictures shifts the views already there. New views are added on top, so the order of
 * the draw calls is also the stacking order. The stage is not owned, and the destructor takes the
 * painter's views off it.
 */
#include "games/tetris/ui/TetrisPainter.h"

#include "app/PlaySound.h"
#include "games/tetris/engine/tBlock.h"
#include "games/tetris/engine/tBoard.h"
#include "games/tetris/ui/TetrisGeometry.h"
#include "platform/foundation/RandomSource.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <array>

using games::tetris::tBlock;
using games::tetris::tBoard;
using platform::Point;

namespace {

// Cell value v uses entry v - 1, so garbage (10) takes the last picture. The order here is tied to
// the values the engine stores.
constexpr std::array<const char*, 10> kCellPictures { "gach-blue-nhat.png", "gach-cray.png", "gach-blue.png",
    "gach-green.png", "gach-chuoi.png", "gach-tim.png", "gach-do.png", "gach-vang.png", "gach-cuoi.png",
    "gach-spawn.png" };
// This is a cell value, not an index: it picks the second picture, whatever colours the cleared
// row had.
constexpr int32_t kBingoBrick = 2;
constexpr double kGaugeScale = 0.5;

std::shared_ptr<const platform::Image> picture(const char* name) { return platform::Image::namedOrStandIn(name); }

} // namespace

TetrisPainter::TetrisPainter(platform::View& stage, Random random) : m_stage(stage), m_random(std::move(random))
{
    // A generator passed in by the caller makes the throws in effectBingo repeatable.
    if (!m_random)
        m_random = [] { return platform::RandomSource::next(); };
}

TetrisPainter::~TetrisPainter()
{
    removeAllCellInBoard();
    removeAllCellInBlock();
    removeAllCellInBlockDown();
    removeAllCellInNextBlock();
    removeGauge();
    // Flying bricks are held only weakly here, since their animations own them. Those still alive
    // are taken off so that none stays behind on the stage.
    for (const auto& brick : m_bricks) {
        if (auto alive = brick.lock())
            alive->removeFromSuperview();
    }
}

const char* TetrisPainter::pictureNameOf(int32_t value)
{
    // Empty (0), floor (-1) and values above 10 have no picture; the null tells both cell-drawing
    // functions to add nothing.
    if (value < 1 || value > static_cast<int32_t>(kCellPictures.size()))
        return nullptr;
    return kCellPictures[static_cast<size_t>(value - 1)];
}

void TetrisPainter::drawCellAtPos(Point point, int32_t color, Cells& list)
{
    const char* name = pictureNameOf(color);
    if (!name)
        return;
    auto cell = std::make_shared<platform::ImageView>(picture(name));
    // Board cell (0, 0) has the point (70, 120), so its picture's corner goes to (72, 118).
    const Point origin = TetrisGeometry::cellOrigin(point);
    cell->setFrame({ origin.x, origin.y, cell->frame().size.width, cell->frame().size.height });
    cell->setUserInteractionEnabled(false);
    m_stage.addSubview(cell);
    list.push_back(std::move(cell));
}

void TetrisPainter::drawSmallCellAtPos(Point point, int32_t color, Cells& list)
{
    const char* name = pictureNameOf(color);
    if (!name)
        return;
    auto cell = std::make_shared<platform::ImageView>(picture(name));
    // The frame is set before the scale, because the frame of a scaled view no longer gives its
    // unscaled size.
    cell->setFrame({ point.x, point.y, cell->frame().size.width, cell->frame().size.height });
    cell->setTransform(platform::AffineTransform::scale(TetrisGeometry::kSmallScale, TetrisGeometry::kSmallScale));
    cell->setUserInteractionEnabled(false);
    m_stage.addSubview(cell);
    list.push_back(std::move(cell));
}

void TetrisPainter::removeAll(Cells& list)
{
    // The stage holds the views as well, so clearing the list alone would leave the pictures
    // standing.
    for (const auto& cell : list)
        cell->removeFromSuperview();
    list.clear();
}

void TetrisPainter::removeAllCellInBoard() { removeAll(_boardView); }
void TetrisPainter::removeAllCellInBlock() { removeAll(_blockView); }
void TetrisPainter::removeAllCellInNextBlock() { removeAll(_nextBlockView); }
void TetrisPainter::removeAllCellInBlockDown() { removeAll(_blockDownView); }

void TetrisPainter::drawBoard(const tBoard& board)
{
    removeAllCellInBoard();
    // The floor row is never drawn.
    for (int row = 0; row < tBoard::kRows; ++row) {
        for (int column = 0; column < tBoard::kColumns; ++column) {
            if (const int32_t value = board.getValueAtRow(row, column); value != 0)
                drawCellAtPos(TetrisGeometry::convertBoardToPositionAtRow(row, column), value, _boardView);
        }
    }
}

void TetrisPainter::drawPieceCells(const tBlock& block, Cells& list)
{
    for (int i = 0; i < tBlock::kGrid; ++i) {
        for (int j = 0; j < tBlock::kGrid; ++j) {
            if (block.isOccupied(i, j)) {
                // With the piece at row 3 and column 4, its grid cell (1, 2) is drawn at board
                // cell (4, 6). There is no bounds test: a cell in row -1 would be drawn above the
                // well.
                drawCellAtPos(TetrisGeometry::convertBoardToPositionAtRow(block.row() + i, block.column() + j),
                    block.getValueAtRow(i, j), list);
            }
        }
    }
}

void TetrisPainter::drawBlock(const tBlock& block)
{
    removeAllCellInBlock();
    drawPieceCells(block, _blockView);
}

void TetrisPainter::moveBlockPictures(int rows, int columns)
{
    // The arguments are differences, not positions: one row down adds 18 to each centre. This fits
    // only a plain shift since the last drawBlock; a turned or new piece has another pattern and
    // must be drawn again.
    for (const auto& cell : _blockView) {
        const Point centre = cell->center();
        cell->setCenter({ centre.x + TetrisGeometry::kCell * columns, centre.y + TetrisGeometry::kCell * rows });
    }
}

void TetrisPainter::drawDownBlock(const tBlock& ghost)
{
    removeAllCellInBlockDown();
    drawPieceCells(ghost, _blockDownView);
}

void TetrisPainter::drawNextBlock(const tBlock& next)
{
    removeAllCellInNextBlock();
    for (int i = 0; i < tBlock::kGrid; ++i) {
        for (int j = 0; j < tBlock::kGrid; ++j) {
            if (next.isOccupied(i, j))
                drawSmallCellAtPos(TetrisGeometry::previewPoint(i, j), next.getValueAtRow(i, j), _nextBlockView);
        }
    }
    // Comes after the loop because the bounce works on the views now in the list.
    effectBouncingNextBlock();
}

void TetrisPainter::effectBouncingView()
{
    // The place is read first and set again last, so the stage ends where it began and repeated
    // drops do not shift it.
    const Point place = m_stage.center();
    platform::View::beginAnimations("bounce");
    platform::View::setAnimationDuration(kBounceSeconds);
    m_stage.setCenter({ place.x, place.y + 2 });
    m_stage.setCenter(place);
    platform::View::commitAnimations();
    PlaySound::playTetrisDrop();
}

void TetrisPainter::effectBouncingNextBlock()
{
    platform::View::beginAnimations("bounceNextBlock");
    platform::View::setAnimationDuration(kPreviewBounceSeconds);
    platform::View::setAnimationRepeatCount(kPreviewBounces);
    for (const auto& cell : _nextBlockView) {
        const Point place = cell->center();
        cell->setCenter({ place.x, place.y + 10 });
        cell->setCenter(place);
    }
    platform::View::commitAnimations();
}

void TetrisPainter::effectBingo(int row)
{
    // Entries of bricks that are gone are dropped first; otherwise the list would grow by ten with
    // each cleared row.
    m_bricks.erase(std::remove_if(m_bricks.begin(), m_bricks.end(), [](const auto& brick) { return brick.expired(); }),
        m_bricks.end());
    for (int column = 0; column < tBoard::kColumns; ++column) {
        auto brick = std::make_shared<platform::ImageView>(picture(pictureNameOf(kBingoBrick)));
        brick->setUserInteractionEnabled(false);
        brick->setCenter(TetrisGeometry::convertBoardToPositionAtRow(row, column));
        m_stage.addSubview(brick);
        m_bricks.push_back(brick);
        // Three draws for each brick, in this order. Draws of 7, 4 and 3 give d = 0.7, a = 2 and b
        // = 3: the brick moves 2 left and 3 up in 0.7 seconds, then 2 more left and 160 down in
        // one second.
        const double d = static_cast<double>(m_random() % 10) / 10;
        const double a = static_cast<double>(m_random() % 5) - 2;
        const double b = static_cast<double>(m_random() % 10);
        platform::AnimationOptions options;
        options.allowUserInteraction = true;
        options.layoutSubviews = true;
        const Point start = brick->center();
        // The first block runs during the call and may capture by reference. The completion runs
        // later, when the loop's locals are gone, so it copies what it needs and keeps the brick
        // alive.
        platform::View::animateWithDuration(d, options,
            [&] {
                brick->setTransform(platform::AffineTransform::rotation(720));
                brick->setCenter({ start.x - a, start.y - b });
            },
            [brick, a, options](bool) {
                const Point from = brick->center();
                platform::View::animateWithDuration(1.0, options, [&] { brick->setCenter({ from.x - a, from.y + 160 }); },
                    [brick](bool) { brick->removeFromSuperview(); });
            });
    }
}

size_t TetrisPainter::flyingBricks() const
{
    return static_cast<size_t>(std::count_if(m_bricks.begin(), m_bricks.end(), [](const auto& brick) {
        auto alive = brick.lock();
        // A brick can outlive its removal while a completion still holds it, so being alive is not
        // enough to count.
        return alive && alive->superview();
    }));
}

void TetrisPainter::createGauge()
{
    // Clears an earlier gauge, so a second call does not leave two pairs on the stage.
    removeGauge();
    for (auto* part : { &_bom, &_rope }) {
        *part = std::make_shared<platform::ImageView>(picture(part == &_bom ? "tetris_Win.png" : "tetris_Enemy.png"));
        (*part)->setUserInteractionEnabled(false);
        (*part)->setTransform(platform::AffineTransform::scale(kGaugeScale, kGaugeScale));
        (*part)->setCenter(TetrisGeometry::kGaugeCentre);
        // _bom is added first, so _rope lies over it. Both start at the gauge's centre (259, 300),
        // and only _rope moves afterwards.
        m_stage.addSubview(*part);
    }
}

void TetrisPainter::drawEnemyHeight(int height)
{
    if (!_rope)
        return;
    const Point centre = _rope->center();
    // One call moves the rope half a point, so the caller must repeat it. For height 5 the target
    // is 120 + 18 x 14 + 195 = 567; from 300 the first call gives 300.5.
    _rope->setCenter({ centre.x, TetrisGeometry::ropeStep(centre.y, height) });
}

void TetrisPainter::removeGauge()
{
    for (auto* part : { &_bom, &_rope }) {
        if (*part)
            (*part)->removeFromSuperview();
        // The loop goes through pointers to the members, so this empties the members themselves.
        // Later calls to drawEnemyHeight then do nothing, and removing twice does no harm.
        part->reset();
    }
}
