#pragma once

#include "platform/ui/Point.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace games::tetris {
class tBlock;
class tBoard;
} // namespace games::tetris
namespace platform {
class Image;
class ImageView;
class View;
} // namespace platform

// Turns the falling-block engine's numbers into pictures on the table's upright
// stage: the settled cells, the falling piece, its ghost and the preview, the
// gauge of the opponent's height, and the effects (the bounce at a lock, the
// preview's bounce, the bricks that fly off a cleared row). Main thread only.
class TetrisPainter {
public:
    using Random = std::function<uint32_t()>;

    // `random` draws the line-clear bricks' timings and paths
    // (platform::RandomSource when empty).
    explicit TetrisPainter(platform::View& stage, Random random = {});
    ~TetrisPainter();
    TetrisPainter(const TetrisPainter&) = delete;
    TetrisPainter& operator=(const TetrisPainter&) = delete;

    // The picture of a cell value (1..10), or null for another value.
    static const char* pictureNameOf(int32_t value);

    // The table bounces this long at a lock.
    static constexpr double kBounceSeconds = 0.5;
    // The preview bounces this long, this many times, after each draw.
    static constexpr double kPreviewBounceSeconds = 0.5;
    static constexpr double kPreviewBounces = 10;

    void drawBoard(const games::tetris::tBoard& board);
    void drawBlock(const games::tetris::tBlock& block);
    void moveBlockPictures(int rows, int columns);
    void drawDownBlock(const games::tetris::tBlock& ghost);
    void drawNextBlock(const games::tetris::tBlock& next);
    void removeAllCellInBoard();
    void removeAllCellInBlock();
    void removeAllCellInNextBlock();
    void removeAllCellInBlockDown();

    void effectBouncingView();
    void effectBingo(int row);

    // The gauge: made at a game's start, one step towards the opponent's
    // `height`, removed at its end.
    void createGauge();
    void drawEnemyHeight(int height);
    void removeGauge();
    const std::shared_ptr<platform::ImageView>& bom() const { return _bom; }
    const std::shared_ptr<platform::ImageView>& rope() const { return _rope; }

    const std::vector<std::shared_ptr<platform::ImageView>>& boardCells() const { return _boardView; }
    const std::vector<std::shared_ptr<platform::ImageView>>& blockCells() const { return _blockView; }
    const std::vector<std::shared_ptr<platform::ImageView>>& ghostCells() const { return _blockDownView; }
    const std::vector<std::shared_ptr<platform::ImageView>>& previewCells() const { return _nextBlockView; }
    // The line-clear bricks still flying.
    size_t flyingBricks() const;

private:
    using Cells = std::vector<std::shared_ptr<platform::ImageView>>;

    void drawCellAtPos(platform::Point point, int32_t color, Cells& list);
    void drawSmallCellAtPos(platform::Point point, int32_t color, Cells& list);
    void drawPieceCells(const games::tetris::tBlock& block, Cells& list);
    static void removeAll(Cells& list);
    void effectBouncingNextBlock();

    platform::View& m_stage;
    Random m_random;
    Cells _boardView;
    Cells _blockView;
    Cells _blockDownView;
    Cells _nextBlockView;
    std::vector<std::weak_ptr<platform::ImageView>> m_bricks;
    std::shared_ptr<platform::ImageView> _bom;
    std::shared_ptr<platform::ImageView> _rope;
};
