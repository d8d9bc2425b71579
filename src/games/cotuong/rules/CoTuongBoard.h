#pragma once

#include "games/cotuong/rules/GridPoint.h"
#include "games/cotuong/rules/Team.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace games::cotuong {

class Piece;

// The position of a xiangqi game as the move tests read it: the two sides and which
// of them stands at the top of the local view. There is no board array: a point is
// looked up by scanning the side named `red` (team_1), then the side named `black`
// (team_2). The user's own side always stands at the bottom.
class CoTuongBoard {
public:
    CoTuongBoard() = default;
    CoTuongBoard(const CoTuongBoard&) = delete;
    CoTuongBoard& operator=(const CoTuongBoard&) = delete;

    // Replaces both sides by empty ones. `red` names the player who does not move
    // first, `black` the first mover; `isBottomRed` says the side named red is the
    // one at the bottom (the user does not move first).
    void setSides(std::string red, std::string black, bool isBottomRed);
    // setSides, then the 16 pieces of each side on their start points: the side at
    // the top first, each side in the order general, advisors, elephants, horses,
    // chariots, cannons, soldiers.
    void pushPiecesOnBoard(std::string red, std::string black, bool isBottomRed);

    const std::string& red() const { return m_red; }
    const std::string& black() const { return m_black; }
    bool isBottomRed() const { return m_isBottomRed; }
    const std::string& topSideName() const { return m_isBottomRed ? m_black : m_red; }
    const std::string& bottomSideName() const { return m_isBottomRed ? m_red : m_black; }

    Team* team_1() const { return m_team1.get(); }
    Team* team_2() const { return m_team2.get(); }

    Piece* getUnitAtPoint(int32_t x, int32_t y) const;
    // The pieces of team_1, then those of team_2, each in its side's order.
    std::vector<Piece*> getAllPieces() const;
    // How many pieces stand strictly between two points of one row or one column.
    int32_t piecesBetween(GridPoint from, GridPoint to) const;

private:
    void setUpSide(Team& team, bool atTop);

    std::string m_red;
    std::string m_black;
    bool m_isBottomRed = false;
    std::unique_ptr<Team> m_team1;
    std::unique_ptr<Team> m_team2;
};

} // namespace games::cotuong
