// The xiangqi rules under the server's moves: square bytes decoded as the reader
// hands them on, checked against the board, the piece on the source moved and a
// captured piece taken out of its side, as a table handler plays a reported
// move; between the moves the hints of a piece the user taps.
// Libraries: game_cotuong_rules

#include "FuzzCheck.h"

#include "games/cotuong/rules/CoTuongBoard.h"
#include "games/cotuong/rules/CoTuongUtils.h"
#include "games/cotuong/rules/Piece.h"
#include "games/cotuong/rules/Team.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

using namespace games::cotuong;

namespace {

// Rows from the top of the first mover's view, turned into rows from the bottom
// of the user's view.
GridPoint localPoint(GridPoint point, bool userMovesFirst)
{
    return userMovesFirst ? GridPoint{point.x, 9 - point.y} : GridPoint{8 - point.x, point.y};
}

std::size_t pieceCount(const CoTuongBoard& board)
{
    return board.team_1()->pieces().size() + board.team_2()->pieces().size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CoTuongBoard board;
    const bool userMovesFirst = input.ConsumeBool();
    board.pushPiecesOnBoard("do", "den", !userMovesFirst);
    FUZZ_CHECK(pieceCount(board) == 32);

    while (input.remaining_bytes() > 0) {
        const std::size_t before = pieceCount(board);
        if (input.ConsumeBool()) {
            const GridPoint from = CoTuongUtils::convertPointWithValue(input.ConsumeIntegral<std::int8_t>());
            const GridPoint to = CoTuongUtils::convertPointWithValue(input.ConsumeIntegral<std::int8_t>());
            if (!CoTuongUtils::isOnBoard(from) || !CoTuongUtils::isOnBoard(to))
                continue; // logged and dropped
            const GridPoint source = localPoint(from, userMovesFirst), target = localPoint(to, userMovesFirst);
            Piece* piece = board.getUnitAtPoint(source.x, source.y);
            if (!piece)
                continue;
            if (Piece* captured = piece->moveTo(target.x, target.y)) {
                FUZZ_CHECK(&captured->team() != &piece->team());
                FUZZ_CHECK(captured->team().removePiece(*captured) != nullptr);
            }
            FUZZ_CHECK(piece->position() == target);
            piece->detectEatJiang();
            FUZZ_CHECK(pieceCount(board) <= before);
        } else {
            const auto pieces = board.getAllPieces();
            if (pieces.empty())
                continue;
            const Piece& piece = *pieces[input.ConsumeIntegralInRange<std::size_t>(0, pieces.size() - 1)];
            for (const GridPoint hint : piece.detectMoveable()) {
                FUZZ_CHECK(CoTuongUtils::isOnBoard(hint));
                FUZZ_CHECK(piece.isMoveAllowed(hint.x, hint.y));
            }
            board.piecesBetween(piece.position(), {piece.x(), input.ConsumeIntegralInRange(-1, 10)});
        }
        FUZZ_CHECK(pieceCount(board) <= 32);
    }
    return 0;
}
