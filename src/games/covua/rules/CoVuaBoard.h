#pragma once

#include "games/covua/rules/ChessSquare.h"
#include "games/covua/rules/PlayedMove.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace games::covua {

// The chess position as the user sees it (the user's pieces start on rows 6 and
// 7), the targets of a selected piece, and the moves, castlings and promotions the
// server reports. A piece is one byte: the tens digit is the colour (1 white, 2
// black), the units digit the kind (1 pawn .. 6 king); 0 is an empty square.
//
// The targets are the client's hints, simpler than the rules of chess, and the
// server decides: no capture en passant, no test of whether a move leaves or puts
// the own king in check, and castling counts only knights, bishops, rooks and
// queens as attackers, an attacked square on the king's side also withholding the
// queen's side.
class CoVuaBoard {
public:
    static constexpr int kSize = 8;
    static constexpr int8_t kWhite = 1;
    static constexpr int8_t kBlack = 2;
    static constexpr int8_t kPawn = 1;
    static constexpr int8_t kKnight = 2;
    static constexpr int8_t kBishop = 3;
    static constexpr int8_t kRook = 4;
    static constexpr int8_t kQueen = 5;
    static constexpr int8_t kKing = 6;

    static int8_t colourOf(int8_t code) { return code / 10; }
    static int8_t kindOf(int8_t code) { return code % 10; }

    CoVuaBoard();

    // A game starts: the first mover plays white. Then `reset`.
    void startWithMoveFirst(int32_t moveFirst, int32_t userId);
    // No promotion piece, and a new game.
    void reset();
    // The initial position of the user's colour; castling memory, the pending-move
    // lock and the check flags cleared.
    void newGame();

    int8_t pieceAt(int row, int column) const { return m_board[row][column]; }
    void setPieceAt(int row, int column, int8_t code) { m_board[row][column] = code; }
    void clearBoard();

    int32_t moveFirst() const { return m_moveFirst; }
    int32_t moveSecond() const { return m_moveSecond; }
    bool isWhite() const { return m_isWhite; }
    int32_t turn() const { return m_turn; }
    void setTurn(int32_t turn) { m_turn = turn; }
    // Set from the moment the user's move is sent until the server's move makes it
    // the user's turn again.
    bool gameFlipped() const { return m_gameFlipped; }
    void setGameFlipped(bool flipped) { m_gameFlipped = flipped; }

    bool bKingMoved() const { return m_kingMoved; }
    bool bRookNearMoved() const { return m_rookNearMoved; }
    bool bRookFarMoved() const { return m_rookFarMoved; }
    void setCastlingMemory(bool kingMoved, bool rookNearMoved, bool rookFarMoved);

    // Targets of the piece on (row, column) for the mover `whoMove`: white when it
    // is the first mover, else black.
    void checkListCanMove(int row, int column, int32_t whoMove);
    bool listCanMove(int row, int column) const { return m_listCanMove[row][column] != 0; }
    // The marked squares, row by row.
    std::vector<ChessSquare> targets() const;
    void clearListCanMove();
    static bool checkOnBoard(int row, int column);

    // Whether a knight, bishop, rook or queen of the side opposing `whoCheck`
    // attacks (row, column). Used by castling only.
    bool checkXYZ(int row, int column, int32_t whoCheck) const;

    // The square code of the user's move, 10 x file + rank from white's side.
    int32_t codeOfSquare(int row, int column) const;
    // The square of a received code; none when its file or rank is not 0..7.
    std::optional<ChessSquare> squareOfCode(int32_t code) const;

    // Plays a move the server reported, as it says: the source's code, empty or
    // not, goes to the target. Answers none when the board is left as it was: the
    // mover moves again (the turn stays), or a square is off the board (the turn
    // passes; the move is logged and dropped, and a pending promotion ends).
    std::optional<PlayedMove> moveWithWho(int32_t mover, int32_t from, int32_t to, int32_t nextMove);
    // The rook's part of a castling (type 1 king's side, 2 queen's side); answers
    // the rook's from and to squares, none for another type.
    std::optional<std::pair<ChessSquare, ChessSquare>> intoPalaceWithWhoMove(int32_t mover, int32_t type);

    // A promotion is under way; answers whether the user is the one to choose.
    bool fElevate(int32_t playerId);
    bool bElevated() const { return m_elevated; }
    // The promotion piece 2..5, put on the board when the move is played.
    void setElevateIndex(int32_t piece) { m_indexElevate = piece; }
    int32_t indexElevate() const { return m_indexElevate; }

    // The server's check notice: 1 looks for the black king, 0 for the white one.
    // Answers whether a king has been found since the last move (the check sound).
    bool setFindKing(int32_t king);
    void unSetFindKing();
    bool bKingWhite() const { return m_kingWhite; }
    bool bKingBlack() const { return m_kingBlack; }

private:
    void mark(int row, int column) { m_listCanMove[row][column] = 1; }
    bool isOwn(int row, int column, int8_t colour) const;
    bool isEnemy(int row, int column, int8_t colour) const;
    void findPawn(int row, int column, int8_t colour);
    void findKnight(int row, int column, int8_t colour);
    void findBishop(int row, int column, int8_t colour);
    void findRook(int row, int column, int8_t colour);
    void findQueen(int row, int column, int8_t colour);
    void findKing(int row, int column, int8_t colour);
    // Rays along the directions first..last of the eight (diagonals 0..3, rows and
    // columns 4..7).
    void findRays(int row, int column, int8_t colour, int first, int last);
    void findCastling();
    bool anyAttacked(std::initializer_list<int> columns, int32_t whoCheck) const;

    // Each answers whether the piece on (ro, co) attacks (row, column), for the
    // attacking colour.
    bool findKnightCantAttack(int row, int column, int8_t attacker, int ro, int co) const;
    bool findBishopCantAttack(int row, int column, int8_t attacker, int ro, int co) const;
    bool findRookCantAttack(int row, int column, int8_t attacker, int ro, int co) const;
    bool findQueenCantAttack(int row, int column, int8_t attacker, int ro, int co) const;
    bool rayReaches(int row, int column, int8_t attacker, int ro, int co, int first, int last) const;

    std::array<std::array<int8_t, kSize>, kSize> m_board{};
    std::array<std::array<uint8_t, kSize>, kSize> m_listCanMove{};
    int32_t m_userId = 0;
    int32_t m_moveFirst = 0;
    int32_t m_moveSecond = 0;
    bool m_isWhite = true;
    int32_t m_turn = -1;
    bool m_gameFlipped = false;
    bool m_kingMoved = false;
    bool m_rookNearMoved = false;
    bool m_rookFarMoved = false;
    bool m_elevated = false;
    int32_t m_indexElevate = -1;
    bool m_kingWhite = false;
    bool m_kingBlack = false;
};

} // namespace games::covua
