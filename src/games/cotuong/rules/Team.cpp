/*
 * Keeps one side's pieces, finding them by position and releasing them by address.
 */
#include "games/cotuong/rules/Team.h"

#include <algorithm>

namespace games::cotuong {

Team::Team(CoTuongBoard& board, std::string name)
    : m_board(&board)
    , m_name(std::move(name))
{
}

std::unique_ptr<Piece> Team::removePiece(const Piece& piece)
{
    const auto it = std::find_if(m_pieces.begin(), m_pieces.end(), [&](const auto& p) { return p.get() == &piece; });
    if (it == m_pieces.end())
        return nullptr;
    // Ownership is moved out before the erase, which would otherwise destroy the piece the caller
    // is to receive.
    std::unique_ptr<Piece> removed = std::move(*it);
    m_pieces.erase(it);
    return removed;
}

Piece* Team::unitAt(int32_t x, int32_t y) const
{
    for (const auto& piece : m_pieces) {
        if (piece->x() == x && piece->y() == y)
            return piece.get();
    }
    return nullptr;
}

} // namespace games::cotuong
