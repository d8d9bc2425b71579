/*
 * Judges a move in two stages: passesBaseTest settles the board's edges and own pieces, then the
 * kind's kindAllows settles the shape. Hints and check detection both rest on this pair, so a
 * change to one kind's test alters both. Positions are kept in the pieces and looked up through
 * the board, so a new m_x or m_y counts at once.
 */
#include "games/cotuong/rules/Piece.h"

#include "games/cotuong/rules/CoTuongBoard.h"
#include "games/cotuong/rules/CoTuongUtils.h"
#include "games/cotuong/rules/Team.h"

namespace games::cotuong {

namespace {

constexpr int32_t kColumns = 9;
constexpr int32_t kRows = 10;

} // namespace

Piece::Piece(int32_t x, int32_t y, Team& team, std::string_view kindWord)
    : m_team(&team)
    , m_ownerTeam(team.name())
{
    // The prefix is fixed here, so the board must know its side names before pieces are created.
    const bool red = team.name() == team.board().red();
    m_name = std::string(red ? "r_" : "b_") + std::string(kindWord);
    forceMoveTo(x, y);
}

void Piece::forceMoveTo(int32_t x, int32_t y)
{
    m_x = x;
    m_y = y;
}

Piece* Piece::moveTo(int32_t x, int32_t y)
{
    // Looked up before the coordinates change; afterwards the mover itself would stand on the
    // target.
    Piece* captured = isMoveAttack(x, y) ? unitAt(x, y) : nullptr;
    m_x = x;
    m_y = y;
    return captured;
}

bool Piece::isMoveAllowed(int32_t x, int32_t y) const
{
    return passesBaseTest(x, y) && kindAllows(x, y);
}

bool Piece::passesBaseTest(int32_t x, int32_t y) const
{
    if (!CoTuongUtils::isOnBoard({x, y}))
        return false;
    // A piece finds itself on its own point, so staying put is refused as well.
    const Piece* there = unitAt(x, y);
    return !there || &there->team() != m_team;
}

bool Piece::isMoveAttack(int32_t x, int32_t y) const
{
    const Piece* there = unitAt(x, y);
    return there && &there->team() != m_team;
}

std::vector<GridPoint> Piece::detectMoveable() const
{
    std::vector<GridPoint> hints;
    for (int32_t x = 0; x < kColumns; ++x) {
        for (int32_t y = 0; y < kRows; ++y) {
            if (isMoveAllowed(x, y))
                hints.push_back({x, y});
        }
    }
    return hints;
}

bool Piece::attacks(const Piece& general) const
{
    return isMoveAllowed(general.x(), general.y()) && isMoveAttack(general.x(), general.y());
}

bool Piece::detectEatJiang() const
{
    const CoTuongBoard& b = board();
    const Team* other = m_team->name() == b.team_1()->name() ? b.team_2() : b.team_1();
    if (!other)
        return false;
    for (const auto& general : other->pieces()) {
        if (!general->vital())
            continue;
        if (attacks(*general))
            return true;
        // The piece that moved is among them again: a check discovered by the move
        // counts as well.
        for (const auto& piece : m_team->pieces()) {
            if (piece->attacks(*general))
                return true;
        }
    }
    return false;
}

const CoTuongBoard& Piece::board() const
{
    return m_team->board();
}

Piece* Piece::unitAt(int32_t x, int32_t y) const
{
    return board().getUnitAtPoint(x, y);
}

bool Piece::isAtTop() const
{
    return m_ownerTeam == board().topSideName();
}

bool Piece::isAtBottom() const
{
    return m_ownerTeam == board().bottomSideName();
}

bool Piece::inOwnPalace(int32_t x, int32_t y) const
{
    if (x < 3 || x > 5)
        return false;
    // Rows count from the bottom, so the top side's palace is rows 7 to 9.
    if (isAtTop())
        return y >= 7 && y <= 9;
    if (isAtBottom())
        return y >= 0 && y <= 2;
    return false;
}

} // namespace games::cotuong
