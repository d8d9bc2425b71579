/*
 * Keeps the two sides of a board and answers what stands where. Red is always the first team and
 * black the second; which of them sits at the bottom only changes the rows their pieces start on.
 * Lookups go through both teams and accept a board whose sides are not set yet, which then counts
 * as empty.
 */
#include "games/cotuong/rules/CoTuongBoard.h"

#include "games/cotuong/rules/Jiang.h"
#include "games/cotuong/rules/Ju.h"
#include "games/cotuong/rules/Ma.h"
#include "games/cotuong/rules/Pao.h"
#include "games/cotuong/rules/Shi.h"
#include "games/cotuong/rules/Xiang.h"
#include "games/cotuong/rules/Zu.h"

#include <algorithm>

namespace games::cotuong {

// Replaces both teams but places no pieces. The names are stored first because the teams are built
// from the members, the parameters having been moved from.
void CoTuongBoard::setSides(std::string red, std::string black, bool isBottomRed)
{
    m_red = std::move(red);
    m_black = std::move(black);
    m_isBottomRed = isBottomRed;
    m_team1 = std::make_unique<Team>(*this, m_red);
    m_team2 = std::make_unique<Team>(*this, m_black);
}

// With isBottomRed true, black's Jiang starts at (4, 9) and red's at (4, 0); with false the two
// swap rows.
void CoTuongBoard::pushPiecesOnBoard(std::string red, std::string black, bool isBottomRed)
{
    setSides(std::move(red), std::move(black), isBottomRed);
    if (isBottomRed) {
        setUpSide(*m_team2, true);
        setUpSide(*m_team1, false);
    } else {
        setUpSide(*m_team1, true);
        setUpSide(*m_team2, false);
    }
}

void CoTuongBoard::setUpSide(Team& team, bool atTop)
{
    // The side at the top stands on rows 9, 7 and 6; the one at the bottom on the
    // mirrored rows 0, 2 and 3.
    const auto row = [atTop](int32_t bottomRow) { return atTop ? 9 - bottomRow : bottomRow; };
    team.addPiece<Jiang>(4, row(0));
    team.addPiece<Shi>(3, row(0));
    team.addPiece<Shi>(5, row(0));
    team.addPiece<Xiang>(2, row(0));
    team.addPiece<Xiang>(6, row(0));
    team.addPiece<Ma>(1, row(0));
    team.addPiece<Ma>(7, row(0));
    team.addPiece<Ju>(0, row(0));
    team.addPiece<Ju>(8, row(0));
    team.addPiece<Pao>(1, row(2));
    team.addPiece<Pao>(7, row(2));
    for (int32_t column = 0; column <= 8; column += 2)
        team.addPiece<Zu>(column, row(3));
}

Piece* CoTuongBoard::getUnitAtPoint(int32_t x, int32_t y) const
{
    if (m_team1) {
        if (Piece* piece = m_team1->unitAt(x, y))
            return piece;
    }
    return m_team2 ? m_team2->unitAt(x, y) : nullptr;
}

// Lists red's pieces before black's, as plain pointers the caller does not own.
std::vector<Piece*> CoTuongBoard::getAllPieces() const
{
    std::vector<Piece*> all;
    for (const Team* team : {m_team1.get(), m_team2.get()}) {
        if (!team)
            continue;
        for (const auto& piece : team->pieces())
            all.push_back(piece.get());
    }
    return all;
}

// Counts the pieces strictly between two points of one row or column. From (1, 2) to (1, 9) it
// looks at rows 3 to 8. Points that share neither give 0, just like a clear line, so a caller must
// check the alignment itself.
int32_t CoTuongBoard::piecesBetween(GridPoint from, GridPoint to) const
{
    const int32_t stepX = (to.x > from.x) - (to.x < from.x);
    const int32_t stepY = (to.y > from.y) - (to.y < from.y);
    if (stepX != 0 && stepY != 0)
        return 0;
    int32_t count = 0;
    // The step is one square towards the target on a single axis, so the walk must meet it; equal
    // points end it at once.
    for (GridPoint p{from.x + stepX, from.y + stepY}; !(p == to); p.x += stepX, p.y += stepY) {
        if (getUnitAtPoint(p.x, p.y))
            ++count;
    }
    return count;
}

} // namespace games::cotuong
