#pragma once

#include "games/tetris/engine/PlacementReport.h"
#include "games/tetris/engine/TetrisEngineListener.h"
#include "games/tetris/engine/tBlock.h"
#include "games/tetris/engine/tBoard.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace games::tetris {

// My falling-block game, run on the main thread: the drop tick, pieces spawned from
// the server's sequence with a preview and a ghost, moves and turns with their
// collision tests and wall kick, locking, row clearing, the garbage rows the
// opponent sends, the top-out, and the report of every landed piece.
class TetrisEngine {
public:
    using Random = std::function<uint32_t()>;

    static constexpr double kDropTime = 0.5;
    // The gauge steps as often as the platform fires timers: every 0.1 ms, its
    // shortest interval. Those steps are run together once a display frame, as
    // many as the ticks since the last frame, so the rope stands where the
    // ticks would have put it without the main thread waking ten thousand
    // times a second.
    static constexpr double kGaugeInterval = 0.0001;
    static constexpr double kGaugeFrame = 1.0 / 60;
    // Ticks missed in a longer stall of the loop (0.1 s of them) are skipped,
    // as a platform timer skips the fires its busy loop missed.
    static constexpr int kGaugeMostTicks = 1000;
    // Garbage rows waiting for my next lock: as many as the board has rows.
    static constexpr int kGarbageQueueSize = tBoard::kRows;

    // `random` draws the pieces' colours (platform::RandomSource when empty).
    explicit TetrisEngine(TetrisEngineListener& listener, platform::RunLoop& loop = platform::RunLoop::main(),
        Random random = {});
    ~TetrisEngine();
    TetrisEngine(const TetrisEngine&) = delete;
    TetrisEngine& operator=(const TetrisEngine&) = delete;

    // Starts a game on the server's piece sequence (shapes 0..6) from an empty
    // board. A sequence that is empty or holds another shape cannot be played: it
    // is logged and the game ends at once as a top-out.
    void gameInit(std::vector<int8_t> bricks);
    // Stops and clears the game; the opponent's row count stays until the next start.
    void gameEnd();

    // Garbage rows the opponent sent, by hole column; pushed in at my next lock.
    void addRandomWithRos(const std::vector<int8_t>& holeColumns);
    void setRowsOfOpponent(int8_t count);
    void getHeightFromServerWithHeight(int8_t height);
    void setSpeedWithSpeed(int8_t level);

    // The touch controls. Each acts only on a falling piece.
    void moveBlockLeft();
    void moveBlockRight();
    void moveBlockDown();
    void moveBlockDownFast();
    // A quarter turn clockwise (a tap), with the wall kick; the turn sound plays
    // even when there is nothing to turn.
    void rotateBlock();

    bool isRunning() const { return m_board != nullptr; }
    // Set when my stack has topped out; cleared by the next start.
    bool isGameEnd() const { return m_isGameEnd; }
    const tBoard* gameBoard() const { return m_board.get(); }
    const tBlock* gameBlock() const { return m_block ? &*m_block : nullptr; }
    const tBlock* downBlock() const { return m_downBlock ? &*m_downBlock : nullptr; }
    const tBlock* nextBlock() const { return m_nextBlock ? &*m_nextBlock : nullptr; }
    int32_t gameMoveCount() const { return m_gameMoveCount; }
    int8_t nowIndex() const { return m_nowIndex; }
    int8_t myScore() const { return m_myScore; }
    int8_t ownerScore() const { return m_ownerScore; }
    int32_t addingRowCount() const { return static_cast<int32_t>(m_addBricks.size()); }
    int8_t fHeight() const { return m_fHeight; }
    int8_t nLevel() const { return m_nLevel; }
    int32_t speedDetal() const { return m_speedDetal; }
    double dropTime() const { return m_dropTime; }

private:
    // The drop tick.
    void dropBlock();
    void startGame();
    void stopGame();
    void spawnBlock();
    void spawnNextBlock();
    void spawnDownBlock();
    void lockBlock();
    void checkBingo();
    void addRowInBoard();
    // Sends the top-out report when the falling piece lies on a filled cell.
    void checkLose();
    // The ends the engine chooses itself (a sequence it cannot play, a piece
    // locked above the board, more garbage than the board holds) report the
    // top-out unless the game has already topped out.
    void topOut();
    void sendTopOut();
    bool checkMoveNext() const;
    bool canRotate() const;
    void checkRotate();
    bool kickIntoTheWalls();
    void addBlockIntoBoard();
    void removeBlockFromBoard();
    void writeBlock(bool put);
    bool isFalling() const { return m_block && m_block->isDroping(); }
    bool shiftBlock(int columns);
    bool stepBlockDown();

    // The cell at a board point as the collision tests see it: the wall outside
    // columns 0..9, free above the top row, the floor below the floor row.
    int32_t cellOrEdge(int row, int column) const;
    // Whether the block is stopped from shifting by `columns` (-1 or 1).
    bool isColideSide(const tBlock& block, int columns) const;
    bool isColideDown(const tBlock& block) const;
    int32_t randomColor();
    // The gauge ticks due since the last counted one, run at once.
    void runGaugeTicks();

    TetrisEngineListener& m_listener;
    platform::RunLoop& m_loop;
    Random m_random;
    std::unique_ptr<platform::Timer> m_gameLoop;
    std::unique_ptr<platform::Timer> m_ropeAnimation;
    double m_gaugeTickAt = 0;

    std::unique_ptr<tBoard> m_board;
    std::optional<tBlock> m_block;
    std::optional<tBlock> m_downBlock;
    std::optional<tBlock> m_nextBlock;
    std::vector<int8_t> m_bricks;
    std::vector<int8_t> m_addBricks;
    int32_t m_gameMoveCount = 0;
    int8_t m_nowIndex = 0;
    int8_t m_curBlockColor = 0;
    int8_t m_myScore = 0;
    int8_t m_ownerScore = 0;
    int8_t m_fHeight = 0;
    int8_t m_nLevel = 1;
    int32_t m_speedDetal = 500;
    double m_dropTime = kDropTime;
    bool m_isGameEnd = false;
};

} // namespace games::tetris
