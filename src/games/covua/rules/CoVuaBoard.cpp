/*
 * Holds the chess position as the user sees it, marks where a chosen piece may go and applies the
 * moves of both sides. A piece code has the colour in its tens and the kind in its units, so 14 is
 * a white rook, 25 a black queen and 0 an empty square. startWithMoveFirst must settle the user's
 * colour before the pieces are laid, as the layout and the square codes depend on it.
 * checkListCanMove fills the marks that targets() reads; moveWithWho does not consult them and
 * plays what it is told.
 */
#include "games/covua/rules/CoVuaBoard.h"

#include "platform/foundation/Log.h"

namespace games::covua {

namespace {

constexpr std::array<std::array<int8_t, CoVuaBoard::kSize>, 2> kWhiteBackRows{{
    {24, 22, 23, 25, 26, 23, 22, 24}, // row 0: the opponent's pieces
    {14, 12, 13, 15, 16, 13, 12, 14}, // row 7: the user's
}};
// Seen from black's side the board is turned by half, so the kings stand on column 3 here and on
// column 4 for a white user.
constexpr std::array<std::array<int8_t, CoVuaBoard::kSize>, 2> kBlackBackRows{{
    {14, 12, 13, 16, 15, 13, 12, 14},
    {24, 22, 23, 26, 25, 23, 22, 24},
}};

// Square codes of the corners and kings' squares, 10 x file + rank from white's side.
constexpr int32_t kE1 = 40, kA1 = 0, kH1 = 70;
constexpr int32_t kE8 = 47, kA8 = 7, kH8 = 77;

} // namespace

CoVuaBoard::CoVuaBoard()
{
    newGame();
}

void CoVuaBoard::startWithMoveFirst(int32_t moveFirst, int32_t userId)
{
    m_userId = userId;
    m_turn = moveFirst;
    m_moveFirst = moveFirst;
    // Whoever moves first is white; the colour is set before reset(), which lays the pieces by it.
    m_isWhite = moveFirst == userId;
    // The opponent's id is not known here. Left from an earlier game in which the
    // user played black, the user's own id would make the castling test count the
    // user's pieces as attackers, so it is cleared.
    m_moveSecond = m_isWhite ? 0 : userId;
    reset();
}

void CoVuaBoard::reset()
{
    m_indexElevate = -1;
    newGame();
}

// Lays the starting position for the current m_isWhite, the user's pieces always on rows 6 and 7,
// and forgets marks, castling memory and check flags. Ids and turn are left as they are.
void CoVuaBoard::newGame()
{
    clearBoard();
    clearListCanMove();
    const auto& backRows = m_isWhite ? kWhiteBackRows : kBlackBackRows;
    const int8_t opponentPawn = m_isWhite ? 21 : 11;
    const int8_t ownPawn = m_isWhite ? 11 : 21;
    for (int column = 0; column < kSize; ++column) {
        m_board[0][column] = backRows[0][column];
        m_board[1][column] = opponentPawn;
        m_board[6][column] = ownPawn;
        m_board[7][column] = backRows[1][column];
    }
    m_kingMoved = m_rookNearMoved = m_rookFarMoved = false;
    m_gameFlipped = false;
    unSetFindKing();
}

void CoVuaBoard::clearBoard()
{
    m_board = {};
}

// Overwrites the three flags that findCastling relies on; near is the king's side rook and far the
// queen's side one. A new game clears them again.
void CoVuaBoard::setCastlingMemory(bool kingMoved, bool rookNearMoved, bool rookFarMoved)
{
    m_kingMoved = kingMoved;
    m_rookNearMoved = rookNearMoved;
    m_rookFarMoved = rookFarMoved;
}

bool CoVuaBoard::checkOnBoard(int row, int column)
{
    return row >= 0 && row < kSize && column >= 0 && column < kSize;
}

void CoVuaBoard::clearListCanMove()
{
    m_listCanMove = {};
}

// Lists the marked squares row by row from the top, and is empty when nothing is marked.
std::vector<ChessSquare> CoVuaBoard::targets() const
{
    std::vector<ChessSquare> squares;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            if (m_listCanMove[row][column])
                squares.push_back({row, column});
        }
    }
    return squares;
}

bool CoVuaBoard::isOwn(int row, int column, int8_t colour) const
{
    return colourOf(m_board[row][column]) == colour;
}

// An empty square has colour 0 and is neither own nor enemy.
bool CoVuaBoard::isEnemy(int row, int column, int8_t colour) const
{
    const int8_t there = colourOf(m_board[row][column]);
    return there != 0 && there != colour;
}

// Replaces the marks with the moves of the piece on this square. The colour comes from the mover's
// id, not from the piece, and decides which pieces block and which can be taken. An empty square
// or one off the board leaves no marks.
void CoVuaBoard::checkListCanMove(int row, int column, int32_t whoMove)
{
    clearListCanMove();
    if (!checkOnBoard(row, column))
        return;
    const int8_t colour = whoMove == m_moveFirst ? kWhite : kBlack;
    switch (kindOf(m_board[row][column])) {
    case kPawn:
        findPawn(row, column, colour);
        break;
    case kKnight:
        findKnight(row, column, colour);
        break;
    case kBishop:
        findBishop(row, column, colour);
        break;
    case kRook:
        findRook(row, column, colour);
        break;
    case kQueen:
        findQueen(row, column, colour);
        break;
    case kKing:
        findKing(row, column, colour);
        break;
    default:
        break;
    }
}

void CoVuaBoard::findPawn(int row, int column, int8_t colour)
{
    // Pawns always move up the screen; a pawn reaching row 0 is promoted by the
    // server afterwards.
    for (int side : {-1, 1}) {
        if (checkOnBoard(row - 1, column + side) && isEnemy(row - 1, column + side, colour))
            mark(row - 1, column + side);
    }
    // The double step is open only from the starting row 6, and both squares ahead must be empty,
    // since a pawn cannot jump.
    if (row == 6 && m_board[5][column] == 0 && m_board[4][column] == 0)
        mark(row - 2, column);
    if (checkOnBoard(row - 1, column) && m_board[row - 1][column] == 0)
        mark(row - 1, column);
}

namespace {

constexpr std::array kKnightJumps{std::pair{-2, -1}, std::pair{-2, 1}, std::pair{-1, -2}, std::pair{-1, 2},
    std::pair{1, -2}, std::pair{1, 2}, std::pair{2, -1}, std::pair{2, 1}};

} // namespace

void CoVuaBoard::findKnight(int row, int column, int8_t colour)
{
    // Only the landing square matters to a knight; pieces in between are not looked at.
    for (const auto& [dr, dc] : kKnightJumps) {
        if (checkOnBoard(row + dr, column + dc) && !isOwn(row + dr, column + dc, colour))
            mark(row + dr, column + dc);
    }
}

namespace {

// The eight directions of a sliding piece: diagonals 0..3, rows and columns 4..7.
constexpr std::array<int, 8> kRowSteps{-1, -1, 1, 1, -1, 1, 0, 0};
constexpr std::array<int, 8> kColumnSteps{-1, 1, -1, 1, 0, 0, -1, 1};
constexpr int kFirstDiagonal = 0, kLastDiagonal = 3, kFirstStraight = 4, kLastStraight = 7;

} // namespace

// Walks from the piece along the directions first to last. Empty squares are marked and the walk
// goes on; the first piece met ends it, and its square is marked only if it is an enemy. A rook on
// (7, 0) behind its own pawn on (6, 0) thus gets nothing upwards.
void CoVuaBoard::findRays(int row, int column, int8_t colour, int first, int last)
{
    for (int d = first; d <= last; ++d) {
        for (int r = row + kRowSteps[d], c = column + kColumnSteps[d]; checkOnBoard(r, c);
             r += kRowSteps[d], c += kColumnSteps[d]) {
            if (m_board[r][c] == 0) {
                mark(r, c);
                continue;
            }
            if (isEnemy(r, c, colour))
                mark(r, c);
            break;
        }
    }
}

void CoVuaBoard::findBishop(int row, int column, int8_t colour)
{
    findRays(row, column, colour, kFirstDiagonal, kLastDiagonal);
}

void CoVuaBoard::findRook(int row, int column, int8_t colour)
{
    findRays(row, column, colour, kFirstStraight, kLastStraight);
}

void CoVuaBoard::findQueen(int row, int column, int8_t colour)
{
    // Diagonals and straight lines lie next to each other in the step tables, so one span 0 to 7
    // covers all the queen's directions.
    findRays(row, column, colour, kFirstDiagonal, kLastStraight);
}

void CoVuaBoard::findKing(int row, int column, int8_t colour)
{
    // The king's own steps are not tested for attack.
    for (int d = kFirstDiagonal; d <= kLastStraight; ++d) {
        const int r = row + kRowSteps[d];
        const int c = column + kColumnSteps[d];
        if (checkOnBoard(r, c) && !isOwn(r, c, colour))
            mark(r, c);
    }
    // Once the user's king has left its square, castling is out for the rest of the game, even if
    // it returns.
    if (!m_kingMoved)
        findCastling();
}

// True if at least one of these columns on row 7, the user's back row, is attacked. whoCheck is
// the side being attacked, not the attacker.
bool CoVuaBoard::anyAttacked(std::initializer_list<int> columns, int32_t whoCheck) const
{
    for (int column : columns) {
        if (checkXYZ(7, column, whoCheck))
            return true;
    }
    return false;
}

// Marks the king's landing square for each castling still open. The king has to be on its first
// square, the rook in its corner and the squares between them empty. White's king stands on column
// 4 and black's on column 3, so the two cases of a side exclude each other.
void CoVuaBoard::findCastling()
{
    const auto& back = m_board[7];
    // Any attacked square ends the castling search at once: an attacked square on
    // the king's side also withholds the queen's side.
    if (!m_rookNearMoved) {
        if (back[4] == 16 && back[7] == 14 && back[5] == 0 && back[6] == 0) {
            // Tested are the king's own square, the one it crosses and the one it lands on.
            if (anyAttacked({4, 5, 6}, m_moveFirst))
                return;
            mark(7, 6);
        }
        // For a black user the king's side is on the left: the king goes from column 3 to 1 and
        // its rook stands on column 0.
        if (back[3] == 26 && back[0] == 24 && back[1] == 0 && back[2] == 0) {
            if (anyAttacked({3, 1, 2}, m_moveSecond))
                return;
            mark(7, 1);
        }
    }
    if (!m_rookFarMoved) {
        if (back[4] == 16 && back[0] == 14 && back[1] == 0 && back[2] == 0 && back[3] == 0) {
            // Column 1 must be empty for the rook to pass, but it may be attacked, because the
            // king never crosses it.
            if (anyAttacked({4, 2, 3}, m_moveFirst))
                return;
            mark(7, 2);
        }
        if (back[3] == 26 && back[7] == 24 && back[4] == 0 && back[5] == 0 && back[6] == 0) {
            if (!anyAttacked({3, 4, 5}, m_moveSecond))
                mark(7, 5);
        }
    }
}

// Tells whether the side whoCheck has its square (row, column) attacked, by trying each opposing
// piece in turn. For the first mover those are the codes from 20 up, for the second those below
// 20; the empty code 0 also passes that test but matches no kind in the switch.
bool CoVuaBoard::checkXYZ(int row, int column, int32_t whoCheck) const
{
    const int8_t attacker = whoCheck == m_moveFirst ? kBlack : kWhite;
    // Columns in the outer loop, rows in the inner one; the first attacker found ends
    // the search. Pawns and kings never count.
    for (int co = 0; co < kSize; ++co) {
        for (int ro = 0; ro < kSize; ++ro) {
            const int8_t code = m_board[ro][co];
            const bool examined = (whoCheck == m_moveFirst && code > 19) || (whoCheck == m_moveSecond && code < 20);
            if (!examined)
                continue;
            bool attacks = false;
            switch (kindOf(code)) {
            case kKnight:
                attacks = findKnightCantAttack(row, column, attacker, ro, co);
                break;
            case kBishop:
                attacks = findBishopCantAttack(row, column, attacker, ro, co);
                break;
            case kRook:
                attacks = findRookCantAttack(row, column, attacker, ro, co);
                break;
            case kQueen:
                attacks = findQueenCantAttack(row, column, attacker, ro, co);
                break;
            default:
                break;
            }
            if (attacks)
                return true;
        }
    }
    return false;
}

// True if the knight on (ro, co) can jump to (row, column) and no piece of its own colour stands
// there.
bool CoVuaBoard::findKnightCantAttack(int row, int column, int8_t attacker, int ro, int co) const
{
    for (const auto& [dr, dc] : kKnightJumps) {
        if (ro + dr == row && co + dc == column)
            return colourOf(m_board[row][column]) != attacker;
    }
    return false;
}

// Walks outwards from the attacker on (ro, co) until it meets the target or a piece in the way.
// The target is tested before the blocking test, so an occupied target still counts as reached,
// unless the attacker's own colour holds it.
bool CoVuaBoard::rayReaches(int row, int column, int8_t attacker, int ro, int co, int first, int last) const
{
    for (int d = first; d <= last; ++d) {
        for (int r = ro + kRowSteps[d], c = co + kColumnSteps[d]; checkOnBoard(r, c);
             r += kRowSteps[d], c += kColumnSteps[d]) {
            if (r == row && c == column)
                return colourOf(m_board[r][c]) != attacker;
            if (m_board[r][c] != 0)
                break;
        }
    }
    return false;
}

bool CoVuaBoard::findBishopCantAttack(int row, int column, int8_t attacker, int ro, int co) const
{
    return rayReaches(row, column, attacker, ro, co, kFirstDiagonal, kLastDiagonal);
}

bool CoVuaBoard::findRookCantAttack(int row, int column, int8_t attacker, int ro, int co) const
{
    return rayReaches(row, column, attacker, ro, co, kFirstStraight, kLastStraight);
}

bool CoVuaBoard::findQueenCantAttack(int row, int column, int8_t attacker, int ro, int co) const
{
    return rayReaches(row, column, attacker, ro, co, kFirstDiagonal, kLastStraight);
}

// Turns a screen square into its wire code, the reverse of squareOfCode. The king's square (7, 4)
// of a white user gives 40, and (7, 3) of a black user gives 10 x 4 + 7 = 47.
int32_t CoVuaBoard::codeOfSquare(int row, int column) const
{
    return m_isWhite ? 10 * column + (7 - row) : 10 * (7 - column) + row;
}

std::optional<ChessSquare> CoVuaBoard::squareOfCode(int32_t code) const
{
    // The last digit is the rank and the rest the file: 47 is file 4, rank 7, which is (0, 4) for
    // white and (7, 3) for black. A code such as 48 has rank 8 and gives no square.
    const int32_t rank = code % 10;
    const int32_t file = (code - rank) / 10;
    if (code < 0 || !checkOnBoard(rank, file))
        return std::nullopt;
    if (m_isWhite)
        return ChessSquare{7 - rank, file};
    return ChessSquare{rank, 7 - file};
}

// Plays a reported move and returns what the view needs to show it, or nothing if it was not
// played. For a castling this moves the king only; the rook is moved by intoPalaceWithWhoMove.
std::optional<PlayedMove> CoVuaBoard::moveWithWho(int32_t mover, int32_t from, int32_t to, int32_t nextMove)
{
    unSetFindKing();
    if (mover == nextMove)
        return std::nullopt;
    // The turn passes before the squares are checked, so it also changes for a move that is then
    // dropped.
    m_turn = nextMove;
    if (nextMove == m_userId)
        m_gameFlipped = false;
    const std::optional<ChessSquare> source = squareOfCode(from);
    const std::optional<ChessSquare> target = squareOfCode(to);
    if (!source || !target) {
        platform::Log::format("chess move dropped, square off the board: %d %d", from, to);
        return std::nullopt;
    }

    // The piece on the target is recorded as captured here, before the next line overwrites it.
    PlayedMove played{*source, *target, m_board[target->row][target->column], false};
    m_board[target->row][target->column] = m_board[source->row][source->column];
    m_board[source->row][source->column] = 0;
    if (m_elevated && (m_indexElevate < kKnight || m_indexElevate > kQueen)) {
        // No promotion piece was named: a code past the six kinds would be a
        // piece no one can draw or move, so the pawn stays a pawn.
        platform::Log::format("chess promotion without a known piece: %d", m_indexElevate);
    } else if (m_elevated) {
        // The colour is added to the kind: 5 becomes 15, a white queen, for the first mover and 25
        // for the second.
        m_board[target->row][target->column] = static_cast<int8_t>(m_indexElevate + (mover == m_moveFirst ? 10 : 20));
        played.promoted = true;
    }
    // Only the user's moves count, since castling is worked out only for row 7. Leaving a starting
    // square is enough to set its flag; the wire codes are compared, so the corners differ by
    // colour.
    if (mover == m_userId) {
        const int32_t king = m_isWhite ? kE1 : kE8;
        const int32_t farCorner = m_isWhite ? kA1 : kA8;
        const int32_t nearCorner = m_isWhite ? kH1 : kH8;
        if (from == king)
            m_kingMoved = true;
        else if (from == farCorner)
            m_rookFarMoved = true;
        else if (from == nearCorner)
            m_rookNearMoved = true;
    }
    // The promotion holds for one move only; the next pawn move must be announced by fElevate
    // again.
    m_elevated = false;
    return played;
}

std::optional<std::pair<ChessSquare, ChessSquare>> CoVuaBoard::intoPalaceWithWhoMove(int32_t mover, int32_t type)
{
    if (type != 1 && type != 2)
        return std::nullopt;
    // The user's rooks stand on row 7, the opponent's on row 0; white's king's side
    // is on the right of the white user's screen and on the left of the black one's.
    const int row = mover == m_userId ? 7 : 0;
    // The rook's corner is on the right when side and colour agree. White goes 7 to 5 on the
    // king's side and 0 to 3 on the queen's; black goes 0 to 2 and 7 to 4.
    const bool rightCorner = (type == 1) == m_isWhite;
    const int fromColumn = rightCorner ? 7 : 0;
    int toColumn;
    if (type == 1)
        toColumn = m_isWhite ? 5 : 2;
    else
        toColumn = m_isWhite ? 3 : 4;
    const ChessSquare rookFrom{row, fromColumn};
    const ChessSquare rookTo{row, toColumn};
    m_board[row][toColumn] = m_board[row][fromColumn];
    m_board[row][fromColumn] = 0;
    return std::pair{rookFrom, rookTo};
}

// Makes the next move played a promotion and returns true if the user is the one to choose the
// piece.
bool CoVuaBoard::fElevate(int32_t playerId)
{
    m_elevated = true;
    return playerId == m_userId;
}

// Flags the king named by the notice if it is found on the board and returns whether either king
// is flagged. Other values of king flag nothing, but a flag set earlier still makes the result
// true; flags last until the next move or new game.
bool CoVuaBoard::setFindKing(int32_t king)
{
    const int8_t wanted = king == 1 ? 26 : king == 0 ? 16 : 0;
    if (wanted != 0) {
        for (const auto& row : m_board) {
            for (int8_t code : row) {
                if (code != wanted)
                    continue;
                (wanted == 26 ? m_kingBlack : m_kingWhite) = true;
            }
        }
    }
    return m_kingWhite || m_kingBlack;
}

void CoVuaBoard::unSetFindKing()
{
    m_kingWhite = false;
    m_kingBlack = false;
}

} // namespace games::covua
