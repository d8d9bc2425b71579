/*
 * Drives one falling-block game from two timers: the drop tick lowers or locks the piece, and a
 * frame timer advances the opponent's gauge. The falling piece is written into the board's cells,
 * so a move takes it out, changes it and writes it back, and the overlap tests run only while it
 * is out. A lock clears full rows, pushes in the waiting garbage, reports the landing and empties
 * m_block; the following tick spawns the next piece. A top-out only sets m_isGameEnd and reports;
 * the spawn that finds the flag set stops the timers.
 */
#include "games/tetris/engine/TetrisEngine.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace games::tetris {

namespace {

// Where a piece appears: its grid's top row one above the board, so that the empty
// top row of every spawn rotation leaves all its cells on the board.
constexpr int32_t kSpawnRow = -1;
constexpr int32_t kSpawnColumn = 3;
// The preview stands at this screen point.
constexpr int32_t kPreviewX = 5;
constexpr int32_t kPreviewY = 140;
constexpr float kBoardCentreX = 160;
constexpr float kBoardCentreY = 300;
constexpr int8_t kShapes = 7;
constexpr int32_t kWall = -2;
constexpr int32_t kLowestPlayRow = tBoard::kRows - 1;
// My quarter turns are clockwise; the server counts them anticlockwise.
constexpr std::array<int8_t, 4> kWireRotation{0, 3, 2, 1};
// The speed value of each level 1..5, in milliseconds.
constexpr std::array<int32_t, 5> kLevelSpeeds{500, 400, 300, 200, 100};

// An empty sequence would make spawnBlock take a remainder by zero, and shape 7 would give kind
// 28, past tBlock's last kind, 27.
bool isPlayable(const std::vector<int8_t>& bricks)
{
    return !bricks.empty() && std::all_of(bricks.begin(), bricks.end(), [](int8_t s) { return s >= 0 && s < kShapes; });
}

} // namespace

TetrisEngine::TetrisEngine(TetrisEngineListener& listener, platform::RunLoop& loop, Random random)
    : m_listener(listener)
    , m_loop(loop)
    , m_random(std::move(random))
{
    if (!m_random) {
        m_random = [] { return platform::RandomSource::next(); };
    }
}

TetrisEngine::~TetrisEngine()
{
    stopGame();
}

// Leaves m_fHeight and m_nLevel as they stand; gameEnd resets those. With an unplayable sequence
// the board stays in place and isRunning() answers true, but no timer is started.
void TetrisEngine::gameInit(std::vector<int8_t> bricks)
{
    // A start that arrives while a game runs must not leave a second drop tick behind.
    stopGame();
    m_bricks = std::move(bricks);
    m_isGameEnd = false;
    m_myScore = 0;
    m_ownerScore = 0;
    m_dropTime = kDropTime;
    m_gameMoveCount = 0;
    m_nowIndex = 0;
    m_board = std::make_unique<tBoard>(kBoardCentreX, kBoardCentreY);
    m_block.reset();
    m_downBlock.reset();
    m_nextBlock.reset();
    m_addBricks.clear();
    m_listener.gameDidInit();
    m_listener.drawBoard();
    if (!isPlayable(m_bricks)) {
        platform::Log::format("tetris start with an unplayable piece sequence of %zu shapes", m_bricks.size());
        topOut();
        return;
    }
    spawnBlock();
    startGame();
}

void TetrisEngine::gameEnd()
{
    stopGame();
    m_myScore = 0;
    m_bricks.clear();
    m_gameMoveCount = 0;
    m_addBricks.clear();
    m_fHeight = 0;
    m_nLevel = 1;
    m_nowIndex = 0;
    m_speedDetal = kLevelSpeeds[0];
    m_dropTime = kDropTime;
    m_board.reset();
    m_block.reset();
    m_downBlock.reset();
    m_nextBlock.reset();
    m_listener.gameDidEnd();
    m_listener.setMeMark("");
    m_listener.setOwnerMark("");
}

void TetrisEngine::startGame()
{
    m_gameLoop = platform::Timer::scheduled(m_dropTime, true, [this] { dropBlock(); }, m_loop);
    m_gaugeTickAt = m_loop.clock().now();
    m_ropeAnimation = platform::Timer::scheduled(kGaugeFrame, true, [this] { runGaugeTicks(); }, m_loop);
}

// A frame of 1/60 s holds 166.67 ticks, so 166 run and m_gaugeTickAt moves on by 0.0166 s. The
// remaining 0.67 of a tick counts towards the next frame, which then runs 167.
void TetrisEngine::runGaugeTicks()
{
    const double now = m_loop.clock().now();
    // The margin keeps a frame that ends on a tick from losing it to rounding.
    const double ticks = std::floor((now - m_gaugeTickAt) / kGaugeInterval + 1e-6);
    if (ticks < 1)
        return;
    if (ticks > kGaugeMostTicks) {
        m_gaugeTickAt = now;
        m_listener.drawEnemyHeight(kGaugeMostTicks);
        return;
    }
    m_gaugeTickAt += ticks * kGaugeInterval;
    m_listener.drawEnemyHeight(static_cast<int>(ticks));
}

void TetrisEngine::stopGame()
{
    m_gameLoop.reset();
    m_ropeAnimation.reset();
}

int32_t TetrisEngine::randomColor()
{
    // Colours run from 1 to 7, as 0 marks an empty cell: a draw of 13 gives 7, a draw of 14 gives
    // 1.
    return static_cast<int32_t>(m_random() % 7 + 1);
}

void TetrisEngine::spawnBlock()
{
    if (m_isGameEnd) {
        stopGame();
        return;
    }
    // The sequence repeats when it runs out: with 10 shapes, the piece after 12 locks is index 2.
    const std::size_t index = static_cast<std::size_t>(m_gameMoveCount) % m_bricks.size();
    m_nowIndex = static_cast<int8_t>(index);
    // The piece takes the colour its preview showed. It is read here because spawnNextBlock
    // overwrites m_curBlockColor; the first piece had no preview and draws its own.
    const int32_t color = m_gameMoveCount == 0 ? randomColor() : m_curBlockColor;
    m_block.emplace(static_cast<int8_t>(m_bricks[index] * 4), kSpawnRow, kSpawnColumn, color);
    spawnNextBlock();
    checkLose();
    addBlockIntoBoard();
    m_listener.drawBlock();
    spawnDownBlock();
}

void TetrisEngine::spawnNextBlock()
{
    m_curBlockColor = static_cast<int8_t>(randomColor());
    const std::size_t next = (static_cast<std::size_t>(m_gameMoveCount) + 1) % m_bricks.size();
    // The preview is not on the board: its row holds kPreviewX and its column kPreviewY.
    m_nextBlock.emplace(static_cast<int8_t>(m_bricks[next] * 4), kPreviewX, kPreviewY, m_curBlockColor);
    m_listener.drawNextBlock();
}

void TetrisEngine::spawnDownBlock()
{
    m_listener.removeAllCellInBlockDown();
    m_downBlock.reset();
    if (!m_block)
        return;
    tBlock ghost(m_block->blockKind(), m_block->row(), m_block->column(), tBlock::kGhostColor);
    for (int32_t row = m_block->row(); row <= kLowestPlayRow; ++row) {
        if (!isColideDown(ghost))
            ghost.drop();
    }
    m_downBlock = ghost;
    m_listener.drawDownBlock();
}

void TetrisEngine::dropBlock()
{
    if (!m_board)
        return;
    if (!m_block) {
        spawnBlock();
        return;
    }
    if (!stepBlockDown())
        lockBlock();
}

// False means no step was made, either because nothing is falling or because the piece rests. Only
// dropBlock answers that with a lock; moveBlockDown ignores it, so a touch does not settle the
// piece.
bool TetrisEngine::stepBlockDown()
{
    if (!isFalling() || isColideDown(*m_block))
        return false;
    removeBlockFromBoard();
    checkLose();
    m_block->drop();
    m_listener.moveBlockPictures(1, 0);
    addBlockIntoBoard();
    return true;
}

void TetrisEngine::lockBlock()
{
    m_block->setIsDroping(false);
    // Pieces spawn at row -1 and never rise, so grid row 0 is the only one that can lie above the
    // board. Rotation 0 leaves it empty; a turned piece may fill it.
    if (m_block->row() < 0) {
        for (int column = 0; column < tBlock::kGrid; ++column) {
            if (m_block->isOccupied(0, column)) {
                // A cell above the board cannot be kept: the stack has reached the top.
                platform::Log::print("tetris piece locked above the board");
                topOut();
                break;
            }
        }
    }
    m_listener.effectBouncingView();
    checkBingo();
    m_listener.removeAllCellInBlockDown();
    m_downBlock.reset();
    m_listener.removeAllCellInBlock();
    // Comes after the clearing, so rows completed by this piece are gone before the stack is
    // pushed up. The piece's own row() is untouched, which keeps the report below on the spot
    // where it landed.
    addRowInBoard();
    m_listener.drawBoard();

    PlacementReport report;
    report.index = m_nowIndex;
    report.type = m_block->shape();
    report.ro = kWireRotation[static_cast<std::size_t>(m_block->rotation())];
    report.posX = static_cast<int8_t>(m_block->column());
    // A piece locked at row 17 is sent as 19, and one at the spawn row -1 as 1.
    report.posY = static_cast<int8_t>(m_block->row() + 2);
    report.idMessage = m_gameMoveCount;
    m_listener.sendBrickToServer(report);

    ++m_gameMoveCount;
    m_block.reset();
    m_nextBlock.reset();
}

// The board is searched again after each removal until bingoAtRow answers a negative row. Two full
// rows add 2 to the score and run the effect twice, but the sound plays once.
void TetrisEngine::checkBingo()
{
    bool cleared = false;
    for (int row = m_board->bingoAtRow(); row >= 0; row = m_board->bingoAtRow()) {
        m_board->handleBingoAtRow(row);
        ++m_myScore;
        m_listener.effectBingo(row);
        m_listener.setMeMark(std::to_string(m_myScore));
        cleared = true;
    }
    if (cleared)
        m_listener.playTetrisBingo();
}

void TetrisEngine::addRowInBoard()
{
    // The first row received ends highest.
    for (int8_t hole : m_addBricks)
        m_board->pushOneRowUp(hole);
    m_addBricks.clear();
}

// The piece must be set and out of the board, or its own cells would count as filled.
void TetrisEngine::checkLose()
{
    if (!checkMoveNext())
        sendTopOut();
}

void TetrisEngine::topOut()
{
    if (!m_isGameEnd)
        sendTopOut();
}

// A landed piece has a row() of at least -1 and so a posY of at least 1; the posY of -1 here
// cannot come from a landing.
void TetrisEngine::sendTopOut()
{
    m_isGameEnd = true;
    PlacementReport report;
    report.index = m_nowIndex;
    report.type = 0;
    report.ro = 0;
    report.posX = 3;
    report.posY = -1;
    report.idMessage = m_gameMoveCount;
    m_listener.sendBrickToServer(report);
}

bool TetrisEngine::checkMoveNext() const
{
    for (int i = 0; i < tBlock::kGrid; ++i) {
        for (int j = 0; j < tBlock::kGrid; ++j) {
            const int row = m_block->row() + i;
            const int column = m_block->column() + j;
            if (m_block->isOccupied(i, j) && tBoard::contains(row, column) && m_board->getValueAtRow(row, column) != 0)
                return false;
        }
    }
    return true;
}

void TetrisEngine::moveBlockLeft()
{
    shiftBlock(-1);
}

void TetrisEngine::moveBlockRight()
{
    shiftBlock(1);
}

// The side test comes first, while the piece may still be in the board, and a blocked shift
// changes nothing. kickIntoTheWalls relies on the false result to end its loops.
bool TetrisEngine::shiftBlock(int columns)
{
    if (!isFalling())
        return false;
    if (isColideSide(*m_block, columns))
        return false;
    removeBlockFromBoard();
    checkLose();
    if (columns < 0)
        m_block->moveLeft();
    else
        m_block->moveRight();
    m_listener.moveBlockPictures(0, columns);
    spawnDownBlock();
    addBlockIntoBoard();
    return true;
}

void TetrisEngine::moveBlockDown()
{
    stepBlockDown();
}

void TetrisEngine::moveBlockDownFast()
{
    if (!isFalling())
        return;
    // The piece rests on the stack afterwards and locks at the next drop tick.
    for (int32_t row = m_block->row(); row <= kLowestPlayRow; ++row) {
        if (!isColideDown(*m_block))
            moveBlockDown();
    }
}

void TetrisEngine::rotateBlock()
{
    if (!isFalling()) {
        m_listener.playTetrisRotate();
        return;
    }
    // Lifted out first, so that canRotate does not take the piece's old cells for settled ones.
    removeBlockFromBoard();
    m_block->rotate();
    m_listener.playTetrisRotate();
    checkRotate();
    m_listener.drawBlock();
    if (m_block->isDroping())
        spawnDownBlock();
    addBlockIntoBoard();
}

void TetrisEngine::checkRotate()
{
    if (!canRotate()) {
        m_block->revertRotate();
        return;
    }
    if (!kickIntoTheWalls()) {
        // A settled cell blocks the kick: the turn is undone rather than leave the
        // piece partly outside the walls.
        m_block->revertRotate();
    }
}

bool TetrisEngine::canRotate() const
{
    for (int i = 0; i < tBlock::kGrid; ++i) {
        for (int j = 0; j < tBlock::kGrid; ++j) {
            if (!m_block->isOccupied(i, j))
                continue;
            const int row = m_block->row() + i;
            const int column = m_block->column() + j;
            // Cells beyond the walls are the wall kick's; cells above the top row are free.
            if (column < 0 || column >= tBoard::kColumns || row < 0)
                continue;
            if (row > tBoard::kFloorRow || m_board->getValueAtRow(row, column) != 0)
                return false;
        }
    }
    return true;
}

bool TetrisEngine::kickIntoTheWalls()
{
    const int32_t startColumn = m_block->column();
    const auto leftEdge = [this] { return m_block->column() + m_block->getMaxLeft(); };
    const auto rightEdge = [this] { return m_block->column() + m_block->getMaxRight(); };
    bool inside = true;
    if (leftEdge() < 0) {
        while (inside && leftEdge() < 0)
            inside = shiftBlock(1);
    } else if (rightEdge() >= tBoard::kColumns) {
        while (inside && rightEdge() >= tBoard::kColumns)
            inside = shiftBlock(-1);
    }
    if (!inside) {
        // An earlier shift may have written the turned piece into the board. Its cells are cleared
        // before the position and the rotation go back, since writeBlock works from the current
        // ones.
        removeBlockFromBoard();
        m_block->setPos(m_block->row(), startColumn);
    }
    return inside;
}

void TetrisEngine::addBlockIntoBoard()
{
    writeBlock(true);
}

void TetrisEngine::removeBlockFromBoard()
{
    writeBlock(false);
}

void TetrisEngine::writeBlock(bool put)
{
    if (!m_block)
        return;
    for (int i = 0; i < tBlock::kGrid; ++i) {
        for (int j = 0; j < tBlock::kGrid; ++j) {
            const int row = m_block->row() + i;
            const int column = m_block->column() + j;
            // The floor and any cell off the play rows are never written.
            if (m_block->isOccupied(i, j) && row >= 0 && row <= kLowestPlayRow && column >= 0
                && column < tBoard::kColumns)
                m_board->setValueAtRow(row, column, put ? m_block->blockColor() : 0);
        }
    }
}

int32_t TetrisEngine::cellOrEdge(int row, int column) const
{
    if (column < 0 || column >= tBoard::kColumns)
        return kWall;
    if (row < 0)
        return 0;
    if (row > tBoard::kFloorRow)
        return tBoard::kFloor;
    return m_board->getValueAtRow(row, column);
}

// Looks only beyond each row's outermost cell on the side of the move, so the piece's own cells in
// the board do not stop it. A point past the opposite wall gives kWall, which is not positive, and
// so a kick can bring the piece back in.
bool TetrisEngine::isColideSide(const tBlock& block, int columns) const
{
    for (int i = 0; i < tBlock::kGrid; ++i) {
        const int32_t j = columns < 0 ? block.getMaxLeftOfRow(i) : block.getMaxRightOfRow(i);
        if (j < 0)
            continue;
        const int column = block.column() + j + columns;
        // Only the wall on the side of the move stops it.
        if (columns < 0 ? column < 0 : column >= tBoard::kColumns)
            return true;
        if (cellOrEdge(block.row() + i, column) > 0)
            return true;
    }
    return false;
}

// Tests the point under the lowest cell of each occupied column. That is never one of the piece's
// own cells, so the answer is the same whether or not the piece is in the board.
bool TetrisEngine::isColideDown(const tBlock& block) const
{
    for (int j = 0; j < tBlock::kGrid; ++j) {
        const int32_t i = block.getMaxDownOfColumb(j);
        if (i < 0)
            continue;
        const int32_t value = cellOrEdge(block.row() + i + 1, block.column() + j);
        if (value > 0 || value == tBoard::kFloor || value == kWall)
            return true;
    }
    return false;
}

void TetrisEngine::addRandomWithRos(const std::vector<int8_t>& holeColumns)
{
    if (!m_board) {
        platform::Log::format("tetris garbage rows without a game: %zu", holeColumns.size());
        return;
    }
    // With two places left and four rows arriving, two are queued, two are dropped and the game
    // tops out. The queued rows stay for the next lock.
    for (std::size_t i = 0; i < holeColumns.size(); ++i) {
        if (m_addBricks.size() >= kGarbageQueueSize) {
            // More rows than the board holds: my stack is pushed off the top.
            platform::Log::format("tetris garbage rows beyond the board: %zu dropped", holeColumns.size() - i);
            topOut();
            return;
        }
        m_addBricks.push_back(holeColumns[i]);
    }
}

// The count is added to the total, not stored in its place: 3 and then 2 show as 5.
void TetrisEngine::setRowsOfOpponent(int8_t count)
{
    m_ownerScore = static_cast<int8_t>(m_ownerScore + count);
    m_listener.setOwnerMark(std::to_string(m_ownerScore));
}

void TetrisEngine::getHeightFromServerWithHeight(int8_t height)
{
    // The ticks already due ran under the height they were due under.
    if (m_ropeAnimation)
        runGaugeTicks();
    m_fHeight = height;
    if (m_board)
        m_listener.drawEnemyHeight(1);
}

void TetrisEngine::setSpeedWithSpeed(int8_t level)
{
    // The level is kept with its speed value; the fall keeps the drop time.
    if (level == m_nLevel)
        return;
    m_nLevel = level;
    // Level 3 gives 300. A level outside 1..5 is kept in m_nLevel but leaves m_speedDetal
    // unchanged.
    if (level >= 1 && level <= static_cast<int8_t>(kLevelSpeeds.size()))
        m_speedDetal = kLevelSpeeds[static_cast<std::size_t>(level - 1)];
}

} // namespace games::tetris
