#pragma once

#include "games/covua/rules/ChessSquare.h"
#include "platform/ui/Point.h"

#include <optional>

// Where the chess board lies on the screen: the squares, the pictures on them,
// and the square under a tap. The board has no view of its own; pieces and
// highlights are placed on the table screen by these numbers.
class CoVuaGeometry {
public:
    explicit CoVuaGeometry(bool pad);

    int SW() const { return m_pad ? 1024 : 480; }
    int SH() const { return m_pad ? 768 : 320; }
    // One square, and the picture of a piece on it.
    int PIECESIZE() const { return m_pad ? 76 : 38; }
    int CHESSSIZE() const { return m_pad ? 60 : 30; }
    int TOP() const { return m_pad ? 64 : 0; }
    // Centred on the screen, and on the phone 20 points right of the middle.
    int LEFT() const { return (SW() - 8 * PIECESIZE()) / 2 + (m_pad ? 0 : 20); }

    // The centre of a piece and of a highlight on (row, column): each is lifted
    // a little above the square's middle.
    platform::Point pieceCentre(int row, int column) const;
    platform::Point highlightCentre(int row, int column) const;
    // How far a selected piece rises.
    double raise() const { return m_pad ? 20 : 10; }
    // The board picture's frame: the squares, lifted as the pieces are.
    double boardX() const { return LEFT(); }
    double boardY() const { return TOP() + pieceLift(); }

    // The square under a point of the screen, none off the board. The division
    // truncates toward zero, so a point less than a square left of or above the
    // board still falls on the first column or row.
    std::optional<games::covua::ChessSquare> squareAt(platform::Point point) const;

private:
    int pieceLift() const { return m_pad ? 16 : 8; }
    platform::Point centre(int row, int column, int lift) const;

    bool m_pad;
};
