#pragma once

#include "games/cotuong/rules/GridPoint.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace games::cotuong {

class CoTuongBoard;
class Team;

// One xiangqi piece as the rules see it: its grid point, its side and its kind's
// move test. Rows count from the bottom of the local view, where the user's own
// side always stands. The tests are the client's hints, not the full rules: the
// elephant's eye is not examined, the generals never face each other, and a move
// that leaves one's own general attacked is allowed. The server decides.
class Piece {
public:
    virtual ~Piece() = default;
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    GridPoint position() const { return {m_x, m_y}; }
    // YES for the general only.
    bool vital() const { return m_vital; }
    Team& team() const { return *m_team; }
    // The name of the piece's side, taken at creation.
    const std::string& ownerTeam() const { return m_ownerTeam; }
    // The picture name: "r_" or "b_" and the kind's word ("r_jiang").
    const std::string& name() const { return m_name; }

    // Places the piece without any test.
    void forceMoveTo(int32_t x, int32_t y);
    // Plays a move the server reported, without the move test. Answers the enemy
    // piece standing on the target, which stays in its side until taken out.
    Piece* moveTo(int32_t x, int32_t y);

    // Whether the piece may go to (x, y): the base test, then the kind's test.
    bool isMoveAllowed(int32_t x, int32_t y) const;
    // Whether a piece of the other side stands on (x, y).
    bool isMoveAttack(int32_t x, int32_t y) const;
    // The hints of a selected piece: every point that passes the move test,
    // columns 0..8 in turn and rows 0..9 within each.
    std::vector<GridPoint> detectMoveable() const;
    // Asked of the piece that has just moved: whether it, or any piece of its side,
    // now attacks the other side's general.
    bool detectEatJiang() const;

protected:
    Piece(int32_t x, int32_t y, Team& team, std::string_view kindWord);

    virtual bool kindAllows(int32_t x, int32_t y) const = 0;

    const CoTuongBoard& board() const;
    Piece* unitAt(int32_t x, int32_t y) const;
    bool isAtTop() const;
    bool isAtBottom() const;
    bool inOwnPalace(int32_t x, int32_t y) const;
    void setVital() { m_vital = true; }

private:
    bool passesBaseTest(int32_t x, int32_t y) const;
    bool attacks(const Piece& general) const;

    int32_t m_x = 0;
    int32_t m_y = 0;
    bool m_vital = false;
    Team* m_team;
    std::string m_ownerTeam;
    std::string m_name;
};

} // namespace games::cotuong
