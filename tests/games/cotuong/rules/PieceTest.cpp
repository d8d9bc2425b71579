/*
 * Checks the move rules of the pieces on boards that hold only the pieces a case needs, then the
 * start position of a full board. The fixture supplies a two-sided board and a log capture;
 * table-driven tests place pieces through the two teams, keep a reference to one piece and compare
 * its hints or its check test with a written answer. Later tests play moves and follow a captured
 * piece until its team gives it up. The last test walks move sequences recursively, playing and
 * undoing moves on one shared board, so each step must restore the positions it changed.
 */
#include "games/cotuong/rules/CoTuongBoard.h"
#include "games/cotuong/rules/Jiang.h"
#include "games/cotuong/rules/Ju.h"
#include "games/cotuong/rules/Ma.h"
#include "games/cotuong/rules/Pao.h"
#include "games/cotuong/rules/Shi.h"
#include "games/cotuong/rules/Xiang.h"
#include "games/cotuong/rules/Zu.h"
#include "platform/foundation/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace games::cotuong {
namespace {

using Points = std::vector<GridPoint>;

// Writes the points in list order, so comparing two texts also compares the scan order, and a
// failed case prints coordinates. An empty list gives an empty text.
std::string describe(const Points& points)
{
    std::string text;
    for (const auto& p : points)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}

// The user moves first here: the side named "hoa" (red) stands at the top, the
// user's side "minh" (black) at the bottom.
class PieceTest : public ::testing::Test {
protected:
    PieceTest() { board.setSides("hoa", "minh", false); }

    Team& top() { return *board.team_1(); }
    Team& bottom() { return *board.team_2(); }

    static Points hints(const Piece& piece) { return piece.detectMoveable(); }
    // Looks for one point in the hints regardless of its place in the list, for tests that don't
    // care about the whole answer.
    static bool hinted(const Piece& piece, GridPoint p)
    {
        const Points all = piece.detectMoveable();
        return std::find(all.begin(), all.end(), p) != all.end();
    }

    // Members are built in declaration order and destroyed in reverse, so the capture is in place
    // before the board exists and outlives it.
    testing_support::LogCapture log;
    CoTuongBoard board;
};

struct HintCase {
    const char* name;
    // Places the pieces and answers the one whose hints are asked for.
    std::function<Piece&(Team& top, Team& bottom)> setUp;
    // In the order the scan finds them: lower columns first, and lower rows first within a column,
    // so (4,0) comes before (4,2) and both before (5,1).
    Points expected;
};

TEST_F(PieceTest, HintsFollowEachKindsTestAndScanColumnsThenRows)
{
    const HintCase cases[] = {
        {"general in its palace with the other general straight ahead",
            [](Team& t, Team& b) -> Piece& {
                // Nothing stands between (4,8) and (4,1), yet (4,0) and (4,2) stay in the expected
                // list: the hints do not rule out generals that face each other.
                t.addPiece<Jiang>(4, 8);
                return b.addPiece<Jiang>(4, 1);
            },
            {{3, 1}, {4, 0}, {4, 2}, {5, 1}}},
        {"general of the top side kept in rows 7 to 9",
            [](Team& t, Team&) -> Piece& { return t.addPiece<Jiang>(3, 7); }, {{3, 8}, {4, 7}}},
        {"advisor in the middle of the palace",
            [](Team&, Team& b) -> Piece& { return b.addPiece<Shi>(4, 1); }, {{3, 0}, {3, 2}, {5, 0}, {5, 2}}},
        {"advisor in the palace corner",
            [](Team&, Team& b) -> Piece& { return b.addPiece<Shi>(3, 0); }, {{4, 1}}},
        {"advisor of the top side",
            [](Team& t, Team&) -> Piece& { return t.addPiece<Shi>(4, 8); }, {{3, 7}, {3, 9}, {5, 7}, {5, 9}}},
        {"elephant jumps over a piece on its eye",
            [](Team&, Team& b) -> Piece& {
                // (3,1) is the eye between (2,0) and (4,2). The jump to (4,2) is still expected,
                // so a piece there does not stop the elephant.
                b.addPiece<Zu>(3, 1);
                return b.addPiece<Xiang>(2, 0);
            },
            {{0, 2}, {4, 2}}},
        {"elephant of the bottom side stays below the river",
            [](Team&, Team& b) -> Piece& { return b.addPiece<Xiang>(2, 4); }, {{0, 2}, {4, 2}}},
        {"elephant of the top side stays above the river",
            [](Team& t, Team&) -> Piece& { return t.addPiece<Xiang>(2, 5); }, {{0, 7}, {4, 7}}},
        {"horse with a blocked leg keeps its other jumps",
            [](Team&, Team& b) -> Piece& {
                // The leg at (1,1) carries the jumps to (0,2) and (2,2), so both drop out. The
                // jump to (3,1) goes over (2,0), which is empty.
                b.addPiece<Zu>(1, 1);
                return b.addPiece<Ma>(1, 0);
            },
            {{3, 1}}},
        {"horse with both legs blocked",
            [](Team& t, Team& b) -> Piece& {
                // One leg is blocked by an own piece and the other by an enemy, so the owner of
                // the blocking piece makes no difference.
                b.addPiece<Zu>(1, 1);
                t.addPiece<Zu>(2, 0);
                return b.addPiece<Ma>(1, 0);
            },
            {}},
        {"horse in the open captures an enemy",
            [](Team& t, Team& b) -> Piece& {
                // Eight jumps fit on the board from (4,5). The own soldier takes away (2,6), while
                // the enemy on (6,6) stays as a capture, which leaves seven.
                t.addPiece<Zu>(6, 6);
                b.addPiece<Zu>(2, 6);
                return b.addPiece<Ma>(4, 5);
            },
            {{2, 4}, {3, 3}, {3, 7}, {5, 3}, {5, 7}, {6, 4}, {6, 6}}},
        {"chariot stops at its own piece and on an enemy",
            [](Team& t, Team& b) -> Piece& {
                // The own horse on (0,3) ends the column at (0,2). Along the row the enemy on
                // (4,0) is included as a capture and ends the line, so the second cannon on (6,0)
                // is out of reach.
                b.addPiece<Ma>(0, 3);
                t.addPiece<Pao>(4, 0);
                t.addPiece<Pao>(6, 0);
                return b.addPiece<Ju>(0, 0);
            },
            {{0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"cannon captures over one screen and moves only over none",
            [](Team& t, Team& b) -> Piece& {
                // The soldier on (1,5) is the screen and the chariot on (1,8) the capture behind
                // it. The empty points (1,6) and (1,7) are not hinted, because a move without a
                // capture needs a clear path.
                b.addPiece<Zu>(1, 5);
                t.addPiece<Ju>(1, 8);
                return b.addPiece<Pao>(1, 2);
            },
            {{0, 2}, {1, 0}, {1, 1}, {1, 3}, {1, 4}, {1, 8}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2},
                {8, 2}}},
        {"cannon with two screens captures nothing behind them",
            [](Team& t, Team& b) -> Piece& {
                // From (1,2) the soldier on (1,4) is the one screen for the capture on (1,6). That
                // piece is then the second screen before (1,8), which is therefore missing.
                b.addPiece<Zu>(1, 4);
                t.addPiece<Zu>(1, 6);
                t.addPiece<Ju>(1, 8);
                // Directly beside the cannon with no screen between, so this enemy can't be taken
                // and (0,2) is missing from the list.
                t.addPiece<Ju>(0, 2);
                return b.addPiece<Pao>(1, 2);
            },
            {{1, 0}, {1, 1}, {1, 3}, {1, 6}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}},
        {"soldier of the bottom side before the river",
            [](Team&, Team& b) -> Piece& { return b.addPiece<Zu>(4, 3); }, {{4, 4}}},
        {"soldier of the bottom side across the river",
            [](Team&, Team& b) -> Piece& { return b.addPiece<Zu>(4, 5); }, {{3, 5}, {4, 6}, {5, 5}}},
        {"soldier on the far row only moves sideways",
            [](Team&, Team& b) -> Piece& { return b.addPiece<Zu>(4, 9); }, {{3, 9}, {5, 9}}},
        {"soldier of the top side before the river",
            [](Team& t, Team&) -> Piece& { return t.addPiece<Zu>(4, 6); }, {{4, 5}}},
        {"soldier of the top side across the river",
            [](Team& t, Team&) -> Piece& { return t.addPiece<Zu>(4, 4); }, {{3, 4}, {4, 3}, {5, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty board: pieces left from the case before would block lines
        // or add captures. References to those earlier pieces must not be used after this.
        board.setSides("hoa", "minh", false);
        const Piece& piece = c.setUp(top(), bottom());
        EXPECT_EQ(describe(hints(piece)), describe(c.expected));
    }
}

TEST_F(PieceTest, ElephantLogsEachRefusalToCrossTheRiver)
{
    const Piece& low = bottom().addPiece<Xiang>(2, 4);
    EXPECT_FALSE(low.isMoveAllowed(0, 6));
    EXPECT_FALSE(low.isMoveAllowed(4, 6));
    EXPECT_TRUE(log.contains("xiang 2"));
    EXPECT_FALSE(log.contains("xiang 1"));

    // Forgets the lines of the bottom elephant, because the last check compares the whole log with
    // a single line.
    log.clear();
    const Piece& high = top().addPiece<Xiang>(2, 5);
    EXPECT_FALSE(high.isMoveAllowed(4, 3));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"xiang 1"});
}

TEST_F(PieceTest, OwnPointAndPointsOffTheGridAreNeverAllowed)
{
    // The refused points are the chariot's own one and those just outside columns 0 to 8 and rows
    // 0 to 9.
    const Piece& chariot = bottom().addPiece<Ju>(0, 0);
    EXPECT_FALSE(chariot.isMoveAllowed(0, 0));
    EXPECT_FALSE(chariot.isMoveAllowed(-1, 0));
    EXPECT_FALSE(chariot.isMoveAllowed(0, 10));
    EXPECT_FALSE(chariot.isMoveAllowed(9, 0));
}

TEST_F(PieceTest, AMoveThatExposesTheOwnGeneralIsStillHinted)
{
    bottom().addPiece<Jiang>(4, 0);
    // This chariot is the only piece between its general on (4,0) and the enemy chariot on (4,8).
    // Moving sideways to column 0 or 8 opens that line, and the hints offer both ends all the
    // same.
    const Piece& pinned = bottom().addPiece<Ju>(4, 3);
    top().addPiece<Ju>(4, 8);
    EXPECT_TRUE(hinted(pinned, {0, 3}));
    EXPECT_TRUE(hinted(pinned, {8, 3}));
}

TEST_F(PieceTest, CaptureTestIsTrueOnlyForAnEnemyPiece)
{
    // The three points asked about hold an enemy, an own piece and nothing, in that order; the
    // test must tell the first from the other two.
    const Piece& chariot = bottom().addPiece<Ju>(0, 0);
    bottom().addPiece<Ma>(1, 0);
    top().addPiece<Ma>(0, 5);
    EXPECT_TRUE(chariot.isMoveAttack(0, 5));
    EXPECT_FALSE(chariot.isMoveAttack(1, 0));
    EXPECT_FALSE(chariot.isMoveAttack(0, 4));
}

TEST_F(PieceTest, CheckTestSeesDirectAndDiscoveredChecksButNotFacingGenerals)
{
    struct CheckCase {
        const char* name;
        // The check test is called on this piece, but the answer concerns its whole side, as the
        // last case shows.
        std::function<Piece&(Team& top, Team& bottom)> setUp; // answers the piece that moved
        bool check;
    };
    const CheckCase cases[] = {
        {"chariot on the general's open column",
            [](Team& t, Team& b) -> Piece& {
                t.addPiece<Jiang>(4, 9);
                return b.addPiece<Ju>(4, 5);
            },
            true},
        {"cannon with one screen",
            [](Team& t, Team& b) -> Piece& {
                // The advisor on (4,8) is the one screen between the cannon on (4,2) and the
                // general on (4,9); the defending side's own piece serves as the screen.
                t.addPiece<Jiang>(4, 9);
                t.addPiece<Shi>(4, 8);
                return b.addPiece<Pao>(4, 2);
            },
            true},
        {"horse with a blocked leg",
            [](Team& t, Team& b) -> Piece& {
                // The jump from (3,7) to (4,9) would hit the general, but its leg is (3,8), where
                // the advisor stands.
                t.addPiece<Jiang>(4, 9);
                t.addPiece<Shi>(3, 8);
                return b.addPiece<Ma>(3, 7);
            },
            false},
        {"soldier beside the general",
            [](Team& t, Team& b) -> Piece& {
                t.addPiece<Jiang>(4, 9);
                return b.addPiece<Zu>(3, 9);
            },
            true},
        {"generals facing each other on an open column",
            [](Team& t, Team& b) -> Piece& {
                // Column 4 is open from row 0 to row 9, yet one general does not count as giving
                // check to the other.
                t.addPiece<Jiang>(4, 9);
                return b.addPiece<Jiang>(4, 0);
            },
            false},
        {"the other side has no general",
            [](Team& t, Team& b) -> Piece& {
                // A chariot stands where the general would be. With no general to attack the
                // answer is false, although the piece could be captured.
                t.addPiece<Ju>(4, 9);
                return b.addPiece<Ju>(4, 5);
            },
            false},
        {"a check given by the moving side's other piece",
            [](Team& t, Team& b) -> Piece& {
                // The horse on (2,6) can't reach (4,9) itself. The check comes from the chariot on
                // (4,2) along the open column.
                t.addPiece<Jiang>(4, 9);
                b.addPiece<Ju>(4, 2);
                return b.addPiece<Ma>(2, 6);
            },
            true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board.setSides("hoa", "minh", false);
        EXPECT_EQ(c.setUp(top(), bottom()).detectEatJiang(), c.check);
    }
}

TEST_F(PieceTest, MovingAScreenAwayDiscoversACheck)
{
    top().addPiece<Jiang>(4, 9);
    bottom().addPiece<Ju>(4, 2);
    // On (4,5) the horse stands between its own chariot and the enemy general. Leaving column 4
    // opens the line, so the answer changes though the chariot has not moved.
    Piece& horse = bottom().addPiece<Ma>(4, 5);
    EXPECT_FALSE(horse.detectEatJiang());
    EXPECT_EQ(horse.moveTo(2, 6), nullptr);
    EXPECT_TRUE(horse.detectEatJiang());
}

TEST_F(PieceTest, AReportedCaptureAnswersTheTakenPieceWhichStaysUntilRemoved)
{
    Piece& chariot = bottom().addPiece<Ju>(0, 0);
    Piece& horse = top().addPiece<Ma>(0, 9);

    // The server's move is played without the move test.
    EXPECT_EQ(chariot.moveTo(0, 9), &horse);
    EXPECT_EQ(chariot.position(), (GridPoint{0, 9}));
    // Both stand on the point until the captured one is taken out; the side named
    // red (the top one here) is looked up first.
    EXPECT_EQ(board.getUnitAtPoint(0, 9), &horse);

    // Ownership passes to the test here, so the horse stays alive for the pointer comparison after
    // its team has let it go.
    std::unique_ptr<Piece> taken = top().removePiece(horse);
    EXPECT_EQ(taken.get(), &horse);
    EXPECT_TRUE(top().pieces().empty());
    EXPECT_EQ(board.getUnitAtPoint(0, 9), &chariot);
    // The chariot belongs to the other team, so this team has nothing to hand over and answers
    // null.
    EXPECT_EQ(top().removePiece(chariot), nullptr);
}

TEST(CoTuongBoardTest, StartPositionPutsTheUsersSideAtTheBottom)
{
    struct SetUpCase {
        bool isBottomRed;
        const char* bottomName;
        const char* bottomPicturePrefix;
    };
    // The first mover ("den", named black) plays with the "b_" pictures.
    for (const SetUpCase& c : {SetUpCase{false, "den", "b_"}, SetUpCase{true, "do", "r_"}}) {
        SCOPED_TRACE(c.bottomName);
        CoTuongBoard board;
        board.pushPiecesOnBoard("do", "den", c.isBottomRed);
        EXPECT_EQ(board.bottomSideName(), c.bottomName);

        const Piece* ownGeneral = board.getUnitAtPoint(4, 0);
        ASSERT_NE(ownGeneral, nullptr);
        EXPECT_TRUE(ownGeneral->vital());
        EXPECT_EQ(ownGeneral->ownerTeam(), c.bottomName);
        EXPECT_EQ(ownGeneral->name(), std::string(c.bottomPicturePrefix) + "jiang");

        const Piece* otherGeneral = board.getUnitAtPoint(4, 9);
        ASSERT_NE(otherGeneral, nullptr);
        EXPECT_TRUE(otherGeneral->vital());
        EXPECT_NE(otherGeneral->ownerTeam(), c.bottomName);

        // Each side in the setup order: general, advisors, elephants, horses,
        // chariots, cannons, soldiers.
        std::vector<std::string> names;
        // The red side is team_1 in both rounds, whether it stands at the top or at the bottom, so
        // the same list of names is expected each time.
        for (const auto& piece : board.team_1()->pieces())
            names.push_back(piece->name());
        EXPECT_EQ(names,
            (std::vector<std::string>{"r_jiang", "r_shi", "r_shi", "r_xiang", "r_xiang", "r_ma", "r_ma", "r_ju",
                "r_ju", "r_pao", "r_pao", "r_zu", "r_zu", "r_zu", "r_zu", "r_zu"}));
        EXPECT_EQ(board.getAllPieces().size(), 32u);
        EXPECT_EQ(board.getAllPieces().front(), board.team_1()->pieces().front().get());

        // The cast gives null both for an empty point and for another kind of piece, so the
        // assertion after it checks both. Direction 1 means towards higher rows, the way forward
        // from the bottom.
        const auto* soldier = dynamic_cast<const Zu*>(board.getUnitAtPoint(0, 3));
        ASSERT_NE(soldier, nullptr);
        EXPECT_EQ(soldier->direction(), 1);
        const auto* enemySoldier = dynamic_cast<const Zu*>(board.getUnitAtPoint(0, 6));
        ASSERT_NE(enemySoldier, nullptr);
        EXPECT_EQ(enemySoldier->direction(), -1);
    }
}

// Counts move sequences by the client's tests, each side in turn, from the start
// position. Depth 1 matches the published xiangqi count; from depth 2 on the client
// allows moves that expose the own general (and from depth 3 the elephant ignores
// its eye: 80392 sequences against the published 79666).
uint64_t countSequences(Team& mover, Team& other, int depth)
{
    // Captured pieces stay in their team during the walk, parked at column -100, so the column
    // test keeps them from moving. The pointers are collected before a move is tried.
    std::vector<Piece*> pieces;
    for (const auto& piece : mover.pieces()) {
        if (piece->x() >= 0)
            pieces.push_back(piece.get());
    }
    uint64_t count = 0;
    for (Piece* piece : pieces) {
        const Points targets = piece->detectMoveable();
        // The last level adds up the hints without playing them. This is what ends the recursion,
        // so the first call must ask for a depth of at least 1.
        if (depth == 1) {
            count += targets.size();
            continue;
        }
        const GridPoint from = piece->position();
        for (const GridPoint to : targets) {
            // A captured piece still stands on the target after the move. Parking it off the board
            // keeps it from blocking lines or being found there while the replies are counted.
            Piece* captured = piece->moveTo(to.x, to.y);
            if (captured)
                captured->forceMoveTo(-100, -100);
            count += countSequences(other, mover, depth - 1);
            // Undoes the move before the next target is tried: the captured piece returns to the
            // target and the mover to its saved point. Without this the later counts would start
            // from a changed position.
            if (captured)
                captured->forceMoveTo(to.x, to.y);
            piece->forceMoveTo(from.x, from.y);
        }
    }
    return count;
}

TEST(CoTuongBoardTest, MoveSequencesFromTheStartFollowTheClientsTests)
{
    // Refused elephant moves write to the log, and the walk asks for hints thousands of times, so
    // the output is swallowed until the sink is reset at the end.
    platform::Log::setSink([](std::string_view) {});
    CoTuongBoard board;
    board.pushPiecesOnBoard("do", "den", false);
    Team& firstMover = *board.team_2();
    Team& second = *board.team_1();
    // Each count leaves the pieces where they were, so the three counts can share one board and
    // all begin at the start position.
    EXPECT_EQ(countSequences(firstMover, second, 1), 44u);
    EXPECT_EQ(countSequences(second, firstMover, 1), 44u);
    // 1920 by the full rules: the six more replies leave the general to a cannon
    // that has just taken a horse.
    EXPECT_EQ(countSequences(firstMover, second, 2), 1926u);
    platform::Log::setSink({});
}

} // namespace
} // namespace games::cotuong
