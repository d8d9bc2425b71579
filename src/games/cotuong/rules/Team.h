#pragma once

#include "games/cotuong/rules/Piece.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace games::cotuong {

class CoTuongBoard;

// One side of the board: its player's name and its pieces, in the order they were
// added. The side owns its pieces.
class Team {
public:
    Team(CoTuongBoard& board, std::string name);
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    CoTuongBoard& board() const { return *m_board; }
    const std::string& name() const { return m_name; }
    const std::vector<std::unique_ptr<Piece>>& pieces() const { return m_pieces; }

    // Creates a piece of kind P on (x, y) for this side and appends it.
    template <typename P>
    P& addPiece(int32_t x, int32_t y)
    {
        auto piece = std::make_unique<P>(x, y, *this);
        P& added = *piece;
        m_pieces.push_back(std::move(piece));
        return added;
    }

    // Takes a captured piece out of the side and hands it to the caller, so that a
    // view may keep it until its picture has left the board. Null when the piece
    // is not this side's.
    std::unique_ptr<Piece> removePiece(const Piece& piece);

    // The first piece of the side on (x, y).
    Piece* unitAt(int32_t x, int32_t y) const;

private:
    CoTuongBoard* m_board;
    std::string m_name;
    std::vector<std::unique_ptr<Piece>> m_pieces;
};

} // namespace games::cotuong
