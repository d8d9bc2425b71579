/*
 * Exercises the chess board through its public calls: set-up, a piece's target squares, square
 * codes, moves reported by the server, castling, promotion and the check notice. Squares are row
 * and column on the user's own screen with row 7 nearest the user, so a black user sees the board
 * turned by half a turn, while server moves use codes of file and rank. A typical case starts a
 * game, replaces the pieces from text, then asks for targets or plays a move and reads the board
 * back. Starting must come before placing, since it sets up the full initial position.
 */
#include "games/covua/rules/CoVuaBoard.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace games::covua {
namespace {

// The two ids differ from each other and from 0, which moveSecond() returns when the user is
// white, and from -1, which some tests set as a turn that belongs to neither player.
constexpr int32_t kMe = 7;
constexpr int32_t kOpponent = 9;

using Squares = std::vector<ChessSquare>;

// Squares become one string in list order, so a comparison checks the order of the targets as well
// as their presence. The expected strings run by row from the top, then by column.
std::string describe(const Squares& squares)
{
    std::string text;
    for (const auto& s : squares)
        text += "(" + std::to_string(s.row) + "," + std::to_string(s.column) + ")";
    return text;
}

// Board positions are given as eight rows of text from the top of the user's
// screen: upper case for white, lower case for black, '.' for an empty square.
void place(CoVuaBoard& board, const std::vector<std::string>& rows)
{
    board.clearBoard();
    // Each position needs eight rows of eight characters, since neither index is checked here.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const char c = rows[row][column];
            if (c == '.')
                continue;
            // The place of a letter in this string plus one is the kind in the board's piece code:
            // pawn 1, knight 2, bishop 3, rook 4, queen 5, king 6. Reordering the letters would
            // change every placed piece.
            const std::string kinds = "pnbrqk";
            const int8_t kind = static_cast<int8_t>(kinds.find(static_cast<char>(std::tolower(c))) + 1);
            const int8_t colour = std::isupper(c) ? CoVuaBoard::kWhite : CoVuaBoard::kBlack;
            // The tens digit is the colour and the units digit the kind: 'N' is found at index 1,
            // so its kind is 2 and the code 12, while 'q' gives kind 5 and the code 25.
            board.setPieceAt(row, column, static_cast<int8_t>(colour * 10 + kind));
        }
    }
}

class CoVuaBoardTest : public ::testing::Test {
protected:
    // The first argument is the player who moves first and so has white; the second is the user,
    // whose side of the board is at the bottom.
    void startAsWhite() { board.startWithMoveFirst(kMe, kMe); }
    void startAsBlack() { board.startWithMoveFirst(kOpponent, kMe); }
    // The question is put in the name of whoever has the turn. Tests that start as black therefore
    // call setTurn(kMe) first, because there the opponent moves first. The list belongs to the
    // board and is replaced by the next query, so a copy is returned.
    Squares targetsOf(int row, int column)
    {
        board.checkListCanMove(row, column, board.turn());
        return board.targets();
    }

    CoVuaBoard board;
};

// For white the king, code 16, stands on (7,4). Half a turn puts square (r,c) on (7-r,7-c), so a
// black user has the black king, 26, on (7,3) and the queen, 25, to its right on (7,4).
TEST_F(CoVuaBoardTest, InitialPositionIsSeenFromTheUsersSide)
{
    startAsWhite();
    EXPECT_EQ(board.pieceAt(7, 4), 16);
    EXPECT_EQ(board.pieceAt(0, 4), 26);
    EXPECT_EQ(board.pieceAt(6, 0), 11);
    EXPECT_EQ(board.pieceAt(1, 7), 21);
    EXPECT_TRUE(board.isWhite());
    EXPECT_EQ(board.turn(), kMe);

    startAsBlack();
    EXPECT_EQ(board.pieceAt(7, 3), 26);
    EXPECT_EQ(board.pieceAt(7, 4), 25);
    EXPECT_EQ(board.pieceAt(0, 3), 16);
    EXPECT_EQ(board.pieceAt(6, 0), 21);
    EXPECT_FALSE(board.isWhite());
    EXPECT_EQ(board.moveSecond(), kMe);
    // After a start no promotion piece is chosen, which the board reports as -1.
    EXPECT_EQ(board.indexElevate(), -1);
}

// Pawns of the user go up the screen whatever their colour: from row 6 a black pawn also reaches
// rows 5 and 4.
TEST_F(CoVuaBoardTest, PawnOnItsStartRowMarksTheTwoSquaresAboveIt)
{
    startAsWhite();
    EXPECT_EQ(describe(targetsOf(6, 4)), "(4,4)(5,4)"); // e2: e4 and e3
    EXPECT_EQ(describe(targetsOf(7, 6)), "(5,5)(5,7)"); // the knight on g1

    startAsBlack();
    board.setTurn(kMe);
    EXPECT_EQ(describe(targetsOf(6, 2)), "(4,2)(5,2)");
}

// One position seen by a white user, the square of the piece to ask about, and its full target
// list in board order. An empty string means that the piece has no target.
struct TargetCase {
    const char* name;
    std::vector<std::string> position;
    ChessSquare piece;
    std::string expected;
};

// The targets describe how pieces move and leave check out. The king on (7,4) may go to (6,3) and
// (7,3), although the rook on (5,3) covers that column. The knight on (4,3) has eight jumps, of
// which (2,2) holds its own pawn and drops out, while (2,4) holds an enemy pawn and stays as a
// capture.
TEST_F(CoVuaBoardTest, TargetsFollowEachKindsRule)
{
    const TargetCase cases[] = {
        {"pawn captures diagonally and its double step is blocked",
            {"........", "........", "........", "........", "...p....", "....n...", "...P....", "........"},
            {6, 3}, "(5,3)(5,4)"},
        {"pawn beside a pawn that has just stepped two squares takes no en passant",
            {"........", "........", "........", "...pP...", "........", "........", "........", "........"},
            {3, 4}, "(2,4)"},
        {"pawn past its start row steps one square",
            {"........", "........", "........", "........", "........", "...P....", "........", "........"},
            {5, 3}, "(4,3)"},
        {"pawn on row 0 has nowhere to go",
            {"...P....", "........", "........", "........", "........", "........", "........", "........"},
            {0, 3}, ""},
        {"knight skips its own pieces",
            {"........", "........", "..P.p...", "........", "...N....", "........", "........", "........"},
            {4, 3}, "(2,4)(3,1)(3,5)(5,1)(5,5)(6,2)(6,4)"},
        {"bishop stops before its own piece and on an enemy",
            {"........", "........", ".p......", "........", "...B....", "....P...", "........", "........"},
            {4, 3}, "(0,7)(1,6)(2,1)(2,5)(3,2)(3,4)(5,2)(6,1)(7,0)"},
        {"rook rays",
            {"...p....", "........", "........", "........", "R..R....", "........", "........", "........"},
            {4, 3}, "(0,3)(1,3)(2,3)(3,3)(4,1)(4,2)(4,4)(4,5)(4,6)(4,7)(5,3)(6,3)(7,3)"},
        {"queen in a corner",
            {"........", "........", ".....p..", "........", "........", "........", "P.......", "Q.N....."},
            {7, 0}, "(2,5)(3,4)(4,3)(5,2)(6,1)(7,1)"},
        {"king may step next to an enemy rook",
            {"........", "........", "........", "........", "........", "...r....", "........", "....K..."},
            {7, 4}, "(6,3)(6,4)(6,5)(7,3)(7,5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAsWhite();
        // With the king and both rooks marked as moved, castling cannot add squares, so the king's
        // case shows its single steps alone.
        board.setCastlingMemory(true, true, true);
        place(board, c.position);
        EXPECT_EQ(describe(targetsOf(c.piece.row, c.piece.column)), c.expected);
    }
}

// The near rook is the one on the king's side and the far rook the one on the queen's side, for
// either colour. The flags say what has already moved in the game, which the position alone cannot
// tell.
struct CastlingCase {
    const char* name;
    bool asWhite;
    std::vector<std::string> position;
    bool kingMoved, rookNearMoved, rookFarMoved;
    std::string castlingTargets; // the back-row squares two columns from the king
};

// The attacked squares decide which side is lost. The knight on (5,6) attacks f1, (7,5), and both
// sides go; the bishop on (4,0) reaches d1, (7,3), and only the queen's side goes. A rook looking
// down at b1 stops nothing, as the king does not cross that square. Pawn attacks are not counted,
// so a pawn on (6,5) leaves both sides open.
TEST_F(CoVuaBoardTest, CastlingIsOfferedOnlyForTheExactLayoutWithUnattackedSquares)
{
    const std::vector<std::string> whiteOpen{
        "....k...", "........", "........", "........", "........", "........", "........", "R...K..R"};
    // On the black user's screen the kings stand on column 3, so the king's side is on the left,
    // with its target on (7,1), and the queen's side on the right, with its target on (7,5).
    const std::vector<std::string> blackOpen{
        "...K....", "........", "........", "........", "........", "........", "........", "r..k...r"};
    const CastlingCase cases[] = {
        {"white, both sides free", true, whiteOpen, false, false, false, "(7,2)(7,6)"},
        {"white, king moved", true, whiteOpen, true, false, false, ""},
        {"white, near rook moved", true, whiteOpen, false, true, false, "(7,2)"},
        {"white, far rook moved", true, whiteOpen, false, false, true, "(7,6)"},
        {"white, a knight on the king's side stops both sides", true,
            {"....k...", "........", "........", "........", "........", "......n.", "........", "R...K..R"}, false,
            false, false, ""},
        {"white, a bishop attacking d1 stops only the queen's side", true,
            {"....k...", "........", "........", "........", "b.......", "........", "........", "R...K..R"}, false,
            false, false, "(7,6)"},
        {"white, a rook on b8 does not watch b1", true,
            {".r..k...", "........", "........", "........", "........", "........", "........", "R...K..R"}, false,
            false, false, "(7,2)(7,6)"},
        {"white, a pawn attacking e1 does not count", true,
            {"....k...", "........", "........", "........", "........", "........", ".....p..", "R...K..R"}, false,
            false, false, "(7,2)(7,6)"},
        {"white, a queen checking the king stops both", true,
            {"....k...", "........", "........", "....q...", "........", "........", "........", "R...K..R"}, false,
            false, false, ""},
        {"white, a piece between king and rook", true,
            {"....k...", "........", "........", "........", "........", "........", "........", "R...K.NR"}, false,
            false, false, "(7,2)"},
        {"black, both sides free", false, blackOpen, false, false, false, "(7,1)(7,5)"},
        {"black, a knight attacking b1 stops both", false,
            {"...K....", "........", "........", "........", "........", "..N.....", "........", "r..k...r"}, false,
            false, false, ""},
        {"black, an attacked queen's side still offers the king's side", false,
            {"...K....", "........", "........", "........", "........", "........", "......N.", "r..k...r"}, false,
            false, false, "(7,1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.asWhite ? startAsWhite() : startAsBlack();
        // White moves first, so without this line the black cases would ask for targets in the
        // opponent's name.
        board.setTurn(kMe);
        place(board, c.position);
        board.setCastlingMemory(c.kingMoved, c.rookNearMoved, c.rookFarMoved);
        const int kingColumn = c.asWhite ? 4 : 3;
        std::string castling;
        for (const auto& s : targetsOf(7, kingColumn)) {
            // The king's ordinary steps change the column by one at most, so a distance of two on
            // the back row picks out castling: columns 2 and 6 for a king on 4, columns 1 and 5
            // for a king on 3.
            if (s.row == 7 && std::abs(s.column - kingColumn) == 2)
                castling += describe({s});
        }
        EXPECT_EQ(castling, c.castlingTargets);
    }
}

// One board serves several games, so a start has to undo what the previous one left. moveSecond()
// is the user's id after the game as black and must be back to 0 here; the king then has its five
// single steps plus (7,2) and (7,6).
TEST_F(CoVuaBoardTest, AnEarlierGameAsBlackDoesNotStopCastlingAsWhite)
{
    startAsBlack();
    startAsWhite();
    EXPECT_EQ(board.moveSecond(), 0);
    place(board, {"....k...", "........", "........", "........", "........", "........", "........", "R...K..R"});
    EXPECT_EQ(describe(targetsOf(7, 4)), "(6,3)(6,4)(6,5)(7,2)(7,3)(7,5)(7,6)");
}

// A code is file times ten plus rank, both counted from 0. For a white user the row is 7 minus the
// rank and the column is the file, so 41 is (6,4). For a black user the row is the rank and the
// column 7 minus the file, so 46 is (6,3).
TEST_F(CoVuaBoardTest, SquareCodesAreFileAndRankFromWhitesSide)
{
    startAsWhite();
    EXPECT_EQ(board.codeOfSquare(6, 4), 41); // e2
    EXPECT_EQ(board.codeOfSquare(0, 0), 7);  // a8
    EXPECT_EQ(board.squareOfCode(43), (ChessSquare{4, 4}));
    startAsBlack();
    EXPECT_EQ(board.codeOfSquare(6, 3), 46); // e7 on the black user's screen
    EXPECT_EQ(board.codeOfSquare(7, 3), 47); // e8
    EXPECT_EQ(board.squareOfCode(44), (ChessSquare{4, 3}));

    // Each of these has a part outside 0 to 7 or is negative: 8 is file 0 with rank 8, 80 is file
    // 8 with rank 0, and 127 is file 12 with rank 7.
    for (int32_t bad : {8, 80, 99, -1, -10, 127}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(board.squareOfCode(bad).has_value());
    }
}

// The turn passes as for any move; only the board, which the squares would
// index outside, is left as it was.
TEST_F(CoVuaBoardTest, AMoveWithASquareOffTheBoardPassesTheTurnAndLeavesTheBoard)
{
    testing_support::LogCapture log;
    startAsWhite();
    board.setGameFlipped(true);
    // The turn starts as nobody's, so the checks below can only pass if the move itself hands it
    // on.
    board.setTurn(-1);
    // The source 41 is a real square but 98 would be file 9, rank 8. The last argument is the
    // player whose turn comes next, and it takes effect even though no move is returned.
    EXPECT_FALSE(board.moveWithWho(kMe, 41, 98, kOpponent).has_value());
    EXPECT_EQ(board.turn(), kOpponent);
    EXPECT_TRUE(board.gameFlipped());
    EXPECT_FALSE(board.moveWithWho(kOpponent, -3, 43, kMe).has_value());
    EXPECT_TRUE(log.contains("chess move dropped, square off the board: 41 98"));
    EXPECT_EQ(board.turn(), kMe);
    // The flag stays set while the turn goes to the opponent and is cleared once it comes back to
    // the user.
    EXPECT_FALSE(board.gameFlipped());
    EXPECT_EQ(board.pieceAt(6, 4), 11);
}

// Plays one game through several server moves on the same board, so each step depends on the ones
// before it. The codes are seen from white's side whoever moves: 36 to 34 is d7-d5, on this screen
// (1,3) to (3,3).
TEST_F(CoVuaBoardTest, ServerMovesUpdateTheBoardTurnAndCastlingMemory)
{
    startAsWhite();
    board.setGameFlipped(true);
    board.setTurn(-1);

    // My e2-e4 comes back; it is the opponent's turn.
    auto played = board.moveWithWho(kMe, 41, 43, kOpponent);
    ASSERT_TRUE(played.has_value());
    EXPECT_EQ(played->from, (ChessSquare{6, 4}));
    EXPECT_EQ(played->to, (ChessSquare{4, 4}));
    EXPECT_EQ(played->captured, 0);
    EXPECT_EQ(board.pieceAt(4, 4), 11);
    EXPECT_EQ(board.pieceAt(6, 4), 0);
    EXPECT_EQ(board.turn(), kOpponent);
    EXPECT_TRUE(board.gameFlipped());

    // The opponent's d7-d5, then my capture e4xd5 comes back after it.
    ASSERT_TRUE(board.moveWithWho(kOpponent, 36, 34, kMe).has_value());
    EXPECT_FALSE(board.gameFlipped());
    played = board.moveWithWho(kMe, 43, 34, kOpponent);
    ASSERT_TRUE(played.has_value());
    // The captured piece is reported by its code, here the black pawn that came to d5 one move
    // earlier; a move to an empty square reports 0.
    EXPECT_EQ(played->captured, 21);
    EXPECT_EQ(board.pieceAt(3, 3), 11);

    // A mover who moves again changes nothing.
    EXPECT_FALSE(board.moveWithWho(kOpponent, 6, 5, kOpponent).has_value());
    EXPECT_EQ(board.pieceAt(1, 6), 21);

    // Only my own moves from e1, a1, h1 set the memory, one flag per move.
    board.moveWithWho(kOpponent, 77, 75, kMe);
    EXPECT_FALSE(board.bKingMoved() || board.bRookFarMoved() || board.bRookNearMoved());
    // Code 70 is h1, the near rook's square. The memory goes by the mover and the square left, not
    // by whether the move is legal: h2 still holds the user's own pawn, yet the flag is set.
    board.moveWithWho(kMe, 70, 71, kOpponent);
    EXPECT_TRUE(board.bRookNearMoved());
    EXPECT_FALSE(board.bKingMoved());
    board.moveWithWho(kMe, 40, 50, kOpponent);
    EXPECT_TRUE(board.bKingMoved());
    EXPECT_FALSE(board.bRookFarMoved());
}

// A black user's pieces start on rank 8, so the watched codes are 7 for a8, the far rook on (7,7),
// and 47 for e8, the king on (7,3).
TEST_F(CoVuaBoardTest, BlackUsersCastlingMemoryFollowsTheEighthRank)
{
    startAsBlack();
    board.moveWithWho(kMe, 7, 6, kOpponent); // a8
    EXPECT_TRUE(board.bRookFarMoved());
    board.moveWithWho(kMe, 47, 46, kOpponent); // e8
    EXPECT_TRUE(board.bKingMoved());
    EXPECT_FALSE(board.bRookNearMoved());
}

// Type 1 is castling on the king's side and type 2 on the queen's side. The mover picks the row, 7
// for the user and 0 for the opponent, and the user's colour picks the columns: on the king's side
// the rook goes from 7 to 5 for a white user and from 0 to 2 for a black one.
TEST_F(CoVuaBoardTest, CastlingRookMovesFollowTheMoverAndTheUsersColour)
{
    struct RookCase {
        bool asWhite;
        int32_t type;
        int32_t mover;
        ChessSquare from, to;
    };
    const RookCase cases[] = {
        {true, 1, kMe, {7, 7}, {7, 5}},
        {false, 1, kMe, {7, 0}, {7, 2}},
        {true, 1, kOpponent, {0, 7}, {0, 5}},
        {false, 1, kOpponent, {0, 0}, {0, 2}},
        {true, 2, kMe, {7, 0}, {7, 3}},
        {false, 2, kMe, {7, 7}, {7, 4}},
        {true, 2, kOpponent, {0, 0}, {0, 3}},
        {false, 2, kOpponent, {0, 7}, {0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.asWhite ? " white" : " black") + (c.mover == kMe ? " me" : " them"));
        c.asWhite ? startAsWhite() : startAsBlack();
        const int8_t rook = board.pieceAt(c.from.row, c.from.column);
        // In the initial position a bishop or a queen stands on the rook's destination. Emptying
        // it first makes sure that a rook found there was put there by the call.
        board.setPieceAt(c.to.row, c.to.column, 0);
        const auto moved = board.intoPalaceWithWhoMove(c.mover, c.type);
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(moved->first, c.from);
        EXPECT_EQ(moved->second, c.to);
        EXPECT_EQ(board.pieceAt(c.to.row, c.to.column), rook);
        EXPECT_EQ(board.pieceAt(c.from.row, c.from.column), 0);
        // Moving the rook this way leaves the rook flags alone, even when the user is the one
        // castling.
        EXPECT_FALSE(board.bRookNearMoved() || board.bRookFarMoved());
    }
    // Types other than 1 and 2 move nothing and return no squares.
    EXPECT_FALSE(board.intoPalaceWithWhoMove(kMe, 0).has_value());
    EXPECT_FALSE(board.intoPalaceWithWhoMove(kMe, 8).has_value());
}

// A promotion takes three calls in this order: fElevate() announces who promotes and returns true
// only when that is the user, setElevateIndex() names the kind, and moveWithWho() plays the move
// and uses both up. Kind 2 for the opponent gives 22, a black knight; kind 5 for the user gives
// 15, a white queen.
TEST_F(CoVuaBoardTest, PromotionPutsThePieceTheServerNamesOnTheTarget)
{
    startAsWhite();
    place(board, {"........", "......P.", "........", "........", "........", "........", "..p.....", "........"});
    // The opponent promotes: no picker for me, the pawn becomes a black knight.
    EXPECT_FALSE(board.fElevate(kOpponent));
    board.setElevateIndex(2);
    auto played = board.moveWithWho(kOpponent, 21, 20, kMe); // c2-c1
    ASSERT_TRUE(played.has_value());
    EXPECT_TRUE(played->promoted);
    EXPECT_EQ(board.pieceAt(7, 2), 22);
    EXPECT_FALSE(board.bElevated());

    // My promotion: the picker is mine to answer, then a white queen.
    EXPECT_TRUE(board.fElevate(kMe));
    board.setElevateIndex(5);
    board.moveWithWho(kMe, 66, 67, kOpponent); // g7-g8
    EXPECT_EQ(board.pieceAt(0, 6), 15);

    // The next move is an ordinary one again.
    board.moveWithWho(kOpponent, 20, 21, kMe);
    // The knight goes back to c2 as a knight: with the promotion used up, the piece keeps its
    // code.
    EXPECT_EQ(board.pieceAt(6, 2), 22);
}

// The server's move is played as it says, whatever stands on its squares: from
// an empty square the target is emptied (or, after a promotion notice, takes
// the promoted piece), and a piece moved onto its own square leaves it empty.
TEST_F(CoVuaBoardTest, AMoveFromAnEmptySquareOrOntoItsOwnIsPlayedAsTheServerSaysIt)
{
    // The target is the code expected on c2 after the move. In the last case source and target are
    // the same square, and its final state is empty.
    const struct {
        const char* name;
        int32_t from, to;
        bool promoting;
        int8_t target;
    } cases[] = {
        { "empty d1 to c2", 30, 21, false, 0 },
        { "empty d1 to c2 promoting to a queen", 30, 21, true, 25 },
        { "c2 onto itself", 21, 21, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAsWhite();
        place(board, {"....k...", "......P.", "........", "........", "........", "........", "..p.....", "....K..."});
        // Starting as white gives the user the turn, while these moves are the opponent's.
        board.setTurn(kOpponent);
        if (c.promoting) {
            board.fElevate(kOpponent);
            board.setElevateIndex(5);
        }
        const auto played = board.moveWithWho(kOpponent, c.from, c.to, kMe);
        ASSERT_TRUE(played.has_value());
        EXPECT_EQ(played->promoted, c.promoting);
        EXPECT_EQ(board.pieceAt(6, 2), c.target); // c2
        EXPECT_EQ(board.pieceAt(7, 3), 0);        // d1
        EXPECT_EQ(board.turn(), kMe);
        EXPECT_FALSE(board.bElevated());
    }
}

TEST_F(CoVuaBoardTest, APromotionWithoutAKnownPieceMovesThePawnUnchanged)
{
    testing_support::LogCapture log;
    // Knight to queen, kinds 2 to 5, are what chess lets a pawn become. Pawn 1 and king 6 are real
    // kinds but are refused like the numbers that name no piece. The pawn still moves, so the
    // board keeps in step with the server.
    for (int32_t piece : {-1, 0, 1, 6, 9, 120}) {
        startAsWhite();
        place(board, {"........", "......P.", "........", "........", "........", "........", "..p.....", "........"});
        board.fElevate(kOpponent);
        // For -1 no piece is named at all after the notice, and the log then shows the unset
        // value.
        if (piece != -1)
            board.setElevateIndex(piece);
        auto played = board.moveWithWho(kOpponent, 21, 20, kMe); // c2-c1
        ASSERT_TRUE(played.has_value());
        EXPECT_FALSE(played->promoted) << piece;
        EXPECT_EQ(board.pieceAt(7, 2), 21) << piece;
        EXPECT_FALSE(board.bElevated());
        EXPECT_TRUE(log.contains("chess promotion without a known piece: " + std::to_string(piece)));
    }
}

// The argument 0 names the white king and 1 the black one; 2 names neither and is refused. The
// result tells whether that king was found on the board, and playing a move drops the mark.
TEST_F(CoVuaBoardTest, CheckNoticeLooksForTheNamedKingUntilTheNextMove)
{
    startAsWhite();
    EXPECT_TRUE(board.setFindKing(1));
    EXPECT_TRUE(board.bKingBlack());
    board.moveWithWho(kMe, 41, 43, kOpponent);
    EXPECT_FALSE(board.bKingBlack());
    EXPECT_FALSE(board.setFindKing(2));
    EXPECT_TRUE(board.setFindKing(0));
    EXPECT_TRUE(board.bKingWhite());

    board.clearBoard();
    // The white king's mark from above is taken off first, so the last call starts without one; it
    // fails because the emptied board has no king.
    board.unSetFindKing();
    EXPECT_FALSE(board.setFindKing(0));
}

// Counts move sequences from the initial position by the targets, each side seen
// from its own player's screen in turn. Nothing the targets leave out of the rules
// of chess can happen in the first three moves, so the counts are the published ones.
uint64_t countSequences(const std::array<std::array<int8_t, 8>, 8>& position, bool whiteToMove, int depth)
{
    constexpr int32_t kWhitePlayer = 1, kBlackPlayer = 2;
    // Each level of the recursion has its own board. A shared one would have its target list
    // overwritten by the deeper calls while the loop below is still going through it.
    CoVuaBoard view;
    // White is the first mover at every level; only the second argument changes, and it chooses
    // whose screen the board shows.
    view.startWithMoveFirst(kWhitePlayer, whiteToMove ? kWhitePlayer : kBlackPlayer);
    // The black player's screen is the board turned by half a turn.
    const auto toView = [whiteToMove](int r, int c) { return whiteToMove ? ChessSquare{r, c} : ChessSquare{7 - r, 7 - c}; };
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const ChessSquare s = toView(r, c);
            // The position is kept from white's side throughout. All 64 squares are written, empty
            // ones too, so nothing of the initial set-up remains.
            view.setPieceAt(s.row, s.column, position[r][c]);
        }
    }
    const int8_t colour = whiteToMove ? CoVuaBoard::kWhite : CoVuaBoard::kBlack;
    uint64_t count = 0;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if (CoVuaBoard::colourOf(position[r][c]) != colour)
                continue;
            const ChessSquare from = toView(r, c);
            view.checkListCanMove(from.row, from.column, whiteToMove ? kWhitePlayer : kBlackPlayer);
            for (const ChessSquare to : view.targets()) {
                // At the last level each target is one finished sequence and need not be played.
                // The depth must be at least 1, because a smaller one would never meet this test
                // and the recursion would not end.
                if (depth == 1) {
                    ++count;
                    continue;
                }
                // Half a turn undoes itself, 7-(7-r) being r, so the same function brings a target
                // back to white's side.
                const ChessSquare target = toView(to.row, to.column);
                // The move is played on a copy, since the remaining targets of this piece and the
                // other pieces need the position unchanged.
                auto next = position;
                next[target.row][target.column] = next[r][c];
                next[r][c] = 0;
                count += countSequences(next, !whiteToMove, depth - 1);
            }
        }
    }
    return count;
}

// White has 20 first moves, two for each of the eight pawns and two for each knight. Black has the
// same 20 replies to each, which makes 400; from the third move on, captures and opened lines make
// the count uneven.
TEST(CoVuaSequencesTest, FirstThreeMovesMatchThePublishedCounts)
{
    CoVuaBoard start;
    // The user is white here, which gives the squares in the orientation countSequences() expects.
    start.startWithMoveFirst(1, 1);
    std::array<std::array<int8_t, 8>, 8> position{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c)
            position[r][c] = start.pieceAt(r, c);
    }
    EXPECT_EQ(countSequences(position, true, 1), 20u);
    EXPECT_EQ(countSequences(position, true, 2), 400u);
    EXPECT_EQ(countSequences(position, true, 3), 8902u);
}

} // namespace
} // namespace games::covua
