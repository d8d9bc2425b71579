/*
 * Turns rows and columns into screen points and screen points back into squares, using the pad's
 * or the phone's measures.
 */
#include "games/covua/ui/CoVuaGeometry.h"

#include "games/covua/rules/CoVuaBoard.h"

CoVuaGeometry::CoVuaGeometry(bool pad) : m_pad(pad) { }

platform::Point CoVuaGeometry::centre(int row, int column, int lift) const
{
    // On the phone LEFT is 108, so row 0, column 0 gives a piece centre of (127, 27): 108 + 19
    // across, 0 + 19 + 8 down.
    const int x = LEFT() + column * PIECESIZE() + PIECESIZE() / 2;
    const int y = TOP() + row * PIECESIZE() + PIECESIZE() / 2 + lift;
    return { static_cast<double>(x), static_cast<double>(y) };
}

platform::Point CoVuaGeometry::pieceCentre(int row, int column) const { return centre(row, column, pieceLift()); }

platform::Point CoVuaGeometry::highlightCentre(int row, int column) const { return centre(row, column, m_pad ? 12 : 6); }

std::optional<games::covua::ChessSquare> CoVuaGeometry::squareAt(platform::Point point) const
{
    const auto column = static_cast<int>((point.x - LEFT()) / PIECESIZE());
    const auto row = static_cast<int>((point.y - (m_pad ? 20 : 12) - TOP()) / PIECESIZE());
    if (!games::covua::CoVuaBoard::checkOnBoard(row, column))
        return std::nullopt;
    return games::covua::ChessSquare { row, column };
}
