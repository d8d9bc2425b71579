#include "games/tetris/engine/TetrisEngine.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace games::tetris {
namespace {

std::string describe(const PlacementReport& r)
{
    return "index " + std::to_string(r.index) + " type " + std::to_string(r.type) + " ro " + std::to_string(r.ro)
        + " x " + std::to_string(r.posX) + " y " + std::to_string(r.posY) + " serial " + std::to_string(r.idMessage);
}

PlacementReport topOutReport(int8_t index, int32_t serial)
{
    return {index, 0, 0, 3, -1, serial};
}

class RecordingListener : public TetrisEngineListener {
public:
    void sendBrickToServer(const PlacementReport& report) override { reports.push_back(describe(report)); }
    void effectBingo(int row) override { events.push_back("bingo row " + std::to_string(row)); }
    void playTetrisBingo() override { events.push_back("bingo sound"); }
    void playTetrisRotate() override { ++turnSounds; }
    void effectBouncingView() override { ++bounces; }
    void setMeMark(const std::string& text) override { events.push_back("my mark " + text); }
    void setOwnerMark(const std::string& text) override { ownerMark = text; }
    void drawEnemyHeight(int steps) override
    {
        gaugeSteps += steps;
        lastGaugeSteps = steps;
        if (engine)
            stepsAtHeight.emplace_back(steps, engine->fHeight());
    }
    void drawBoard() override { ++boardDraws; }
    void gameDidEnd() override { ++ends; }

    std::vector<std::string> reports;
    std::vector<std::string> events;
    std::string ownerMark = "unset";
    int turnSounds = 0;
    int bounces = 0;
    int gaugeSteps = 0;
    int lastGaugeSteps = 0;
    // Each call's steps with the opponent's height they were taken under.
    std::vector<std::pair<int, int>> stepsAtHeight;
    const TetrisEngine* engine = nullptr;
    int boardDraws = 0;
    int ends = 0;
};

// Colours 1, 2, 3, ... in turn.
class TetrisEngineTest : public testing_support::MainLoopTest {
protected:
    TetrisEngineTest()
        : engine(listener, loop(), [this] { return m_nextRandom++; })
    {
        listener.engine = &engine;
    }

    void tick() { advance(TetrisEngine::kDropTime); }

    // Plays the falling piece: turns, side moves, a hard drop, then the tick that
    // locks it and the tick that spawns the next one.
    void play(int turns, int columns)
    {
        ASSERT_NE(engine.gameBlock(), nullptr);
        for (int i = 0; i < turns; ++i)
            engine.rotateBlock();
        for (int i = 0; i < std::abs(columns); ++i)
            columns < 0 ? engine.moveBlockLeft() : engine.moveBlockRight();
        engine.moveBlockDownFast();
        tick();
        tick();
    }

    int cell(int row, int column) const { return engine.gameBoard()->getValueAtRow(row, column); }
    int filledCells(int row) const
    {
        int n = 0;
        for (int c = 0; c < tBoard::kColumns; ++c)
            n += cell(row, c) != 0;
        return n;
    }
    bool timersRunning() { return loop().secondsUntilNextTimer().has_value(); }

    uint32_t m_nextRandom = 0;
    RecordingListener listener;
    TetrisEngine engine;
};

TEST_F(TetrisEngineTest, APieceFallsOneRowPerTickAndLocksOneTickAfterItLands)
{
    engine.gameInit({0, 1});
    const tBlock* o = engine.gameBlock();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->row(), -1);
    EXPECT_EQ(o->column(), 3);
    EXPECT_EQ(cell(0, 4), o->blockColor());
    EXPECT_EQ(cell(1, 5), o->blockColor());
    EXPECT_EQ(filledCells(0) + filledCells(1), 4);
    // The ghost lies on the floor; the preview shows the next shape.
    ASSERT_NE(engine.downBlock(), nullptr);
    EXPECT_EQ(engine.downBlock()->row(), 17);
    EXPECT_EQ(engine.downBlock()->blockColor(), tBlock::kGhostColor);
    ASSERT_NE(engine.nextBlock(), nullptr);
    EXPECT_EQ(engine.nextBlock()->shape(), 1);

    advance(0.49);
    EXPECT_EQ(engine.gameBlock()->row(), -1);
    advance(0.01);
    EXPECT_EQ(engine.gameBlock()->row(), 0);
    EXPECT_EQ(cell(0, 4), 0);
    EXPECT_EQ(cell(2, 4), engine.gameBlock()->blockColor());

    advance(8.5); // 18 ticks: the cells reach rows 18 and 19
    EXPECT_EQ(engine.gameBlock()->row(), 17);
    EXPECT_TRUE(listener.reports.empty());
    tick();
    EXPECT_EQ(listener.reports, std::vector<std::string>{"index 0 type 0 ro 0 x 3 y 19 serial 0"});
    EXPECT_EQ(engine.gameBlock(), nullptr);
    EXPECT_EQ(engine.downBlock(), nullptr);
    EXPECT_EQ(listener.bounces, 1);
    EXPECT_EQ(filledCells(18), 2);

    // The next piece appears at the following tick.
    tick();
    ASSERT_NE(engine.gameBlock(), nullptr);
    EXPECT_EQ(engine.gameBlock()->shape(), 1);
    EXPECT_EQ(engine.nowIndex(), 1);
}

TEST_F(TetrisEngineTest, EachPieceTakesThePreviewsColour)
{
    engine.gameInit({2, 3});
    // The first piece draws a colour, then the preview draws the next one.
    EXPECT_EQ(engine.gameBlock()->blockColor(), 1);
    EXPECT_EQ(engine.nextBlock()->blockColor(), 2);
    play(0, 0);
    EXPECT_EQ(engine.gameBlock()->blockColor(), 2);
    EXPECT_EQ(engine.nextBlock()->blockColor(), 3);
    EXPECT_EQ(engine.nextBlock()->shape(), 2);
}

TEST_F(TetrisEngineTest, ASequenceOfOneShapeRepeatsIt)
{
    engine.gameInit({6});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine.gameBlock()->shape(), 6);
        EXPECT_EQ(engine.nextBlock()->shape(), 6);
        EXPECT_EQ(engine.nowIndex(), 0);
        play(0, 0);
    }
}

TEST_F(TetrisEngineTest, AFlatIOnTheFloorCannotTurnAndIsReportedAtRow20)
{
    engine.gameInit({1});
    engine.moveBlockDownFast();
    EXPECT_EQ(engine.gameBlock()->row(), 18);
    engine.rotateBlock();
    EXPECT_EQ(engine.gameBlock()->blockKind(), 4);
    EXPECT_EQ(listener.turnSounds, 1);
    tick();
    EXPECT_EQ(listener.reports, std::vector<std::string>{"index 0 type 1 ro 0 x 3 y 20 serial 0"});
}

TEST_F(TetrisEngineTest, TurnsAreReportedAsAnticlockwiseQuarterTurns)
{
    engine.gameInit({2});
    play(1, -3); // rotation 1, grid at column 0
    play(3, 3);  // rotation 3
    play(2, 0);  // rotation 2
    EXPECT_EQ(listener.reports,
        (std::vector<std::string>{"index 0 type 2 ro 3 x 0 y 19 serial 0", "index 0 type 2 ro 1 x 6 y 19 serial 1",
            "index 0 type 2 ro 2 x 3 y 20 serial 2"}));
}

TEST_F(TetrisEngineTest, WallsStopSideMovesAndKickATurnedPieceBackOnTheBoard)
{
    engine.gameInit({1});
    engine.rotateBlock(); // upright at column 4, one cell above the board, which counts as free
    EXPECT_EQ(engine.gameBlock()->blockKind(), 5);
    for (int i = 0; i < 6; ++i)
        engine.moveBlockLeft();
    EXPECT_EQ(engine.gameBlock()->column(), -1); // its only column is 0
    engine.rotateBlock();
    EXPECT_EQ(engine.gameBlock()->blockKind(), 6);
    EXPECT_EQ(engine.gameBlock()->column(), 0);

    engine.rotateBlock();
    for (int i = 0; i < 12; ++i)
        engine.moveBlockRight();
    EXPECT_EQ(engine.gameBlock()->column(), 8); // its only column is 9
    engine.rotateBlock();
    EXPECT_EQ(engine.gameBlock()->blockKind(), 4);
    EXPECT_EQ(engine.gameBlock()->column(), 6);
    for (int c = 6; c <= 9; ++c)
        EXPECT_NE(cell(engine.gameBlock()->row() + 1, c), 0);
}

TEST_F(TetrisEngineTest, AKickBlockedByTheStackUndoesTheTurn)
{
    testing_support::LogCapture log;
    engine.gameInit({0, 0, 1});
    play(0, -1); // O on columns 3 and 4, rows 18 and 19
    play(0, -1); // and rows 16 and 17
    engine.rotateBlock();
    for (int i = 0; i < 4; ++i)
        engine.moveBlockLeft();
    engine.moveBlockDownFast();
    EXPECT_EQ(engine.gameBlock()->row(), 16); // upright in column 0, rows 16 to 19

    // Lying flat it would need columns -1 to 2 of row 17; the kick to the right
    // meets the O in column 3.
    engine.rotateBlock();
    EXPECT_EQ(engine.gameBlock()->blockKind(), 5);
    EXPECT_EQ(engine.gameBlock()->column(), -1);
    for (int row = 16; row <= 19; ++row)
        EXPECT_NE(cell(row, 0), 0);
    EXPECT_EQ(cell(17, 1), 0);
    EXPECT_EQ(cell(17, 2), 0);

    tick();
    EXPECT_EQ(listener.reports.back(), "index 2 type 1 ro 3 x -1 y 18 serial 2");
}

TEST_F(TetrisEngineTest, MovesNeedAFallingPieceAndATapStillSounds)
{
    engine.rotateBlock();
    engine.moveBlockLeft();
    engine.moveBlockDownFast();
    EXPECT_EQ(listener.turnSounds, 1);

    engine.gameInit({0});
    engine.moveBlockDownFast();
    tick(); // locks
    engine.rotateBlock();
    engine.moveBlockRight();
    EXPECT_EQ(listener.turnSounds, 2);
    EXPECT_EQ(engine.gameBlock(), nullptr);
    EXPECT_EQ(listener.reports.size(), 1u);
}

TEST_F(TetrisEngineTest, TwoRowsClearedAtOnceCountTwiceWithOneSound)
{
    engine.gameInit({0});
    play(0, -4);
    play(0, -2);
    play(0, 0);
    play(0, 2);
    EXPECT_TRUE(listener.events.empty());
    play(0, 4);
    EXPECT_EQ(listener.events,
        (std::vector<std::string>{"bingo row 18", "my mark 1", "bingo row 19", "my mark 2", "bingo sound"}));
    EXPECT_EQ(engine.myScore(), 2);
    EXPECT_EQ(filledCells(18) + filledCells(19), 0);
    EXPECT_EQ(listener.reports.back(), "index 0 type 0 ro 0 x 7 y 19 serial 4");
}

TEST_F(TetrisEngineTest, GarbageEntersAtTheNextLockFirstRowHighest)
{
    engine.gameInit({1});
    engine.addRandomWithRos({1, 2, 3});
    EXPECT_EQ(engine.addingRowCount(), 3);
    engine.moveBlockDownFast();
    EXPECT_EQ(filledCells(19), 4); // nothing pushed under a falling piece
    tick();
    EXPECT_EQ(engine.addingRowCount(), 0);
    EXPECT_EQ(cell(19, 3), 0);
    EXPECT_EQ(cell(18, 2), 0);
    EXPECT_EQ(cell(17, 1), 0);
    EXPECT_EQ(cell(19, 1), tBoard::kGarbage);
    EXPECT_EQ(filledCells(16), 4); // the I went up with its row
    // The report keeps where the piece came to rest.
    EXPECT_EQ(listener.reports.back(), "index 0 type 1 ro 0 x 3 y 20 serial 0");
}

TEST_F(TetrisEngineTest, MoreGarbageThanTheBoardHoldsEndsTheGameAsATopOut)
{
    testing_support::LogCapture log;
    engine.gameInit({0});
    engine.addRandomWithRos(std::vector<int8_t>(15, 4));
    EXPECT_TRUE(listener.reports.empty());
    engine.addRandomWithRos(std::vector<int8_t>(10, 4));
    EXPECT_EQ(engine.addingRowCount(), TetrisEngine::kGarbageQueueSize);
    EXPECT_TRUE(engine.isGameEnd());
    EXPECT_EQ(listener.reports, std::vector<std::string>{describe(topOutReport(0, 0))});
    EXPECT_TRUE(log.contains("tetris garbage rows beyond the board: 5 dropped"));

    // The falling piece still lands and pushes in all twenty rows; then the game stops.
    engine.moveBlockDownFast();
    tick();
    EXPECT_EQ(listener.reports.size(), 2u);
    for (int row = 0; row < tBoard::kRows; ++row)
        EXPECT_EQ(cell(row, 0), tBoard::kGarbage);
    tick();
    EXPECT_FALSE(timersRunning());
    EXPECT_EQ(engine.gameBlock(), nullptr);
}

TEST_F(TetrisEngineTest, GarbageWithoutAGameIsLoggedAndDropped)
{
    testing_support::LogCapture log;
    engine.addRandomWithRos({1, 2});
    EXPECT_TRUE(log.contains("tetris garbage rows without a game: 2"));
    engine.gameInit({0});
    EXPECT_EQ(engine.addingRowCount(), 0);
    engine.addRandomWithRos({});
    EXPECT_EQ(engine.addingRowCount(), 0);
}

TEST_F(TetrisEngineTest, AnUnplayableSequenceEndsTheGameAsATopOut)
{
    struct BadStart {
        const char* name;
        std::vector<int8_t> bricks;
    };
    for (const auto& c : {BadStart{"empty", {}}, BadStart{"shape 7", {0, 7}}, BadStart{"negative shape", {-1}}}) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        listener.reports.clear();
        engine.gameInit(c.bricks);
        EXPECT_EQ(listener.reports, std::vector<std::string>{describe(topOutReport(0, 0))});
        EXPECT_TRUE(engine.isGameEnd());
        EXPECT_EQ(engine.gameBlock(), nullptr);
        EXPECT_FALSE(timersRunning());
        EXPECT_TRUE(log.contains("tetris start with an unplayable piece sequence"));
        advance(5);
        EXPECT_EQ(listener.reports.size(), 1u);
        engine.gameEnd();
    }
}

TEST_F(TetrisEngineTest, APieceLockedAboveTheBoardEndsTheGameAsATopOut)
{
    testing_support::LogCapture log;
    // Eight O pieces fill columns 4 and 5 from row 4 down; a flat I covers row 3.
    engine.gameInit({0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    for (int i = 0; i < 9; ++i)
        play(0, 0);
    // The next I, turned upright at once, has a cell above the top row and cannot fall.
    engine.rotateBlock();
    EXPECT_EQ(engine.gameBlock()->blockKind(), 5);
    tick();
    EXPECT_TRUE(log.contains("tetris piece locked above the board"));
    EXPECT_TRUE(engine.isGameEnd());
    const std::vector<std::string> last(listener.reports.end() - 2, listener.reports.end());
    EXPECT_EQ(last, (std::vector<std::string>{describe(topOutReport(9, 9)), "index 9 type 1 ro 3 x 3 y 1 serial 9"}));
    tick();
    EXPECT_FALSE(timersRunning());
}

TEST_F(TetrisEngineTest, GameEndStopsEverythingAtOnce)
{
    engine.gameInit({3, 4});
    engine.addRandomWithRos({5});
    engine.setRowsOfOpponent(2);
    engine.getHeightFromServerWithHeight(6);
    engine.setSpeedWithSpeed(4);
    advance(1);
    const int gauge = listener.gaugeSteps;
    EXPECT_GT(gauge, 50);

    engine.gameEnd();
    EXPECT_FALSE(timersRunning());
    EXPECT_FALSE(engine.isRunning());
    EXPECT_EQ(engine.gameBlock(), nullptr);
    EXPECT_EQ(engine.nextBlock(), nullptr);
    EXPECT_EQ(engine.addingRowCount(), 0);
    EXPECT_EQ(engine.fHeight(), 0);
    EXPECT_EQ(engine.nLevel(), 1);
    EXPECT_EQ(engine.speedDetal(), 500);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(listener.ownerMark, "");
    EXPECT_EQ(listener.events.back(), "my mark ");
    // The opponent's count waits for the next start to be reset.
    EXPECT_EQ(engine.ownerScore(), 2);

    advance(10);
    EXPECT_EQ(listener.gaugeSteps, gauge);
    EXPECT_TRUE(listener.reports.empty());
    engine.moveBlockLeft();
    engine.getHeightFromServerWithHeight(3);
    EXPECT_EQ(listener.gaugeSteps, gauge);

    engine.gameInit({3});
    EXPECT_EQ(engine.ownerScore(), 0);
    EXPECT_EQ(engine.gameMoveCount(), 0);
}

// The gauge ticks every 0.1 ms from the start. Each display frame runs the
// ticks due since the last; a stall of the loop runs at most 0.1 s of them.
TEST_F(TetrisEngineTest, EachFrameRunsTheGaugeTicksOfATenthOfAMillisecondSinceTheStart)
{
    engine.gameInit({0});
    advance(0.0505);
    EXPECT_EQ(listener.gaugeSteps, 500);
    for (const int total : {666, 833, 1000}) {
        advance(TetrisEngine::kGaugeFrame);
        EXPECT_EQ(listener.gaugeSteps, total);
    }
    EXPECT_EQ(TetrisEngine::kGaugeFrame, 1.0 / 60);

    clock.advanceBy(3600);
    runUntilIdle();
    EXPECT_EQ(listener.lastGaugeSteps, 1000);
    advance(TetrisEngine::kGaugeFrame);
    EXPECT_LE(listener.lastGaugeSteps, 167);
}

// A height message first runs the ticks already due under the height they were
// due under, then takes its own one step under the new height.
TEST_F(TetrisEngineTest, AHeightMessageRunsTheTicksDueUnderTheOldHeightBeforeItsOwnStep)
{
    engine.gameInit({0});
    engine.getHeightFromServerWithHeight(2);
    listener.stepsAtHeight.clear();
    clock.advanceBy(0.01);
    engine.getHeightFromServerWithHeight(6);
    EXPECT_EQ(listener.stepsAtHeight, (std::vector<std::pair<int, int>> {{100, 2}, {1, 6}}));
}

TEST_F(TetrisEngineTest, ANewStartDuringAGameLeavesOneDropTick)
{
    engine.gameInit({0});
    advance(0.25);
    engine.gameInit({0});
    advance(0.5);
    EXPECT_EQ(engine.gameBlock()->row(), 0);
    advance(0.5);
    EXPECT_EQ(engine.gameBlock()->row(), 1);
}

TEST_F(TetrisEngineTest, ServerFiguresForTheOpponentAndTheLevel)
{
    engine.gameInit({0});
    engine.setRowsOfOpponent(2);
    engine.setRowsOfOpponent(1);
    EXPECT_EQ(engine.ownerScore(), 3);
    EXPECT_EQ(listener.ownerMark, "3");

    const int gauge = listener.gaugeSteps;
    engine.getHeightFromServerWithHeight(7);
    EXPECT_EQ(engine.fHeight(), 7);
    EXPECT_EQ(listener.gaugeSteps, gauge + 1);

    struct LevelCase {
        int8_t level;
        int32_t speed;
    };
    for (const LevelCase& c : {LevelCase{3, 300}, LevelCase{5, 100}, LevelCase{1, 500}, LevelCase{9, 500}}) {
        engine.setSpeedWithSpeed(c.level);
        EXPECT_EQ(engine.nLevel(), c.level);
        EXPECT_EQ(engine.speedDetal(), c.speed);
    }
    // The fall keeps its pace whatever the level.
    engine.setSpeedWithSpeed(5);
    advance(0.5);
    EXPECT_EQ(engine.gameBlock()->row(), 0);
    EXPECT_EQ(engine.dropTime(), 0.5);
}

// A whole game from a fixed sequence: pieces fall at the tick and lock, rows clear,
// the opponent's garbage comes in, the stack tops out and the engine stops.
TEST_F(TetrisEngineTest, AWholeGameFromAFixedSequence)
{
    engine.gameInit({1, 1, 0, 0});

    tick(); // the first I falls one row before the player moves it
    EXPECT_EQ(engine.gameBlock()->row(), 0);
    play(0, -3); // I on columns 0 to 3 of row 19
    play(0, 3);  // I on columns 6 to 9
    play(0, 0);  // O on columns 4 and 5: row 19 is full
    EXPECT_EQ(engine.myScore(), 1);
    EXPECT_EQ(filledCells(19), 2);

    engine.addRandomWithRos({0, 9});
    play(0, 4); // O on columns 8 and 9, then the two garbage rows come in
    EXPECT_EQ(cell(18, 0), 0);
    EXPECT_EQ(cell(19, 9), 0);
    EXPECT_EQ(filledCells(17), 4);

    play(1, -4); // I upright in column 0 fills the hole of the upper garbage row
    EXPECT_EQ(engine.myScore(), 2);
    EXPECT_EQ(cell(19, 9), 0);
    EXPECT_EQ(cell(19, 0), tBoard::kGarbage);

    // From here every piece drops where it appears until the stack reaches the top.
    int pieces = 0;
    while (!engine.isGameEnd() && pieces < 40) {
        play(0, 0);
        ++pieces;
    }
    ASSERT_TRUE(engine.isGameEnd());
    play(0, 0); // the piece that appeared on the stack lands; the next spawn stops the game
    EXPECT_FALSE(timersRunning());
    advance(10);

    const std::vector<std::string> expected{
        "index 0 type 1 ro 0 x 0 y 20 serial 0",
        "index 1 type 1 ro 0 x 6 y 20 serial 1",
        "index 2 type 0 ro 0 x 3 y 19 serial 2",
        "index 3 type 0 ro 0 x 7 y 19 serial 3",
        "index 0 type 1 ro 3 x -1 y 17 serial 4",
        // Dropped where they appear: flat Is on columns 3 to 6, Os on 4 and 5.
        "index 1 type 1 ro 0 x 3 y 18 serial 5",
        "index 2 type 0 ro 0 x 3 y 16 serial 6",
        "index 3 type 0 ro 0 x 3 y 14 serial 7",
        "index 0 type 1 ro 0 x 3 y 13 serial 8",
        "index 1 type 1 ro 0 x 3 y 12 serial 9",
        "index 2 type 0 ro 0 x 3 y 10 serial 10",
        "index 3 type 0 ro 0 x 3 y 8 serial 11",
        "index 0 type 1 ro 0 x 3 y 7 serial 12",
        "index 1 type 1 ro 0 x 3 y 6 serial 13",
        "index 2 type 0 ro 0 x 3 y 4 serial 14",
        "index 3 type 0 ro 0 x 3 y 2 serial 15",
        "index 0 type 1 ro 0 x 3 y 1 serial 16",
        // The next I appears on occupied cells: the top-out, then its own landing.
        describe(topOutReport(1, 17)),
        "index 1 type 1 ro 0 x 3 y 1 serial 17",
    };
    EXPECT_EQ(listener.reports, expected);
    EXPECT_EQ(listener.bounces, 18);
}

} // namespace
} // namespace games::tetris
