// The chess rules under the server's notices: a game start with server ids, then
// moves with square codes, castlings, promotion notices and check notices in any
// order, mixed with the user's taps that ask for a piece's targets.
// Libraries: game_covua_rules

#include "FuzzCheck.h"

#include "games/covua/rules/ChessSquare.h"
#include "games/covua/rules/CoVuaBoard.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>

using games::covua::ChessSquare;
using games::covua::CoVuaBoard;

namespace {

int pieceCount(const CoVuaBoard& board)
{
    int count = 0;
    for (int row = 0; row < CoVuaBoard::kSize; ++row)
        for (int column = 0; column < CoVuaBoard::kSize; ++column)
            count += board.pieceAt(row, column) != 0;
    return count;
}

bool isPiece(std::int8_t code)
{
    const int colour = CoVuaBoard::colourOf(code), kind = CoVuaBoard::kindOf(code);
    return code == 0 || ((colour == CoVuaBoard::kWhite || colour == CoVuaBoard::kBlack) && kind >= 1 && kind <= 6);
}

using Squares = std::array<std::int8_t, CoVuaBoard::kSize * CoVuaBoard::kSize>;

Squares squaresOf(const CoVuaBoard& board)
{
    Squares squares{};
    for (int row = 0; row < CoVuaBoard::kSize; ++row)
        for (int column = 0; column < CoVuaBoard::kSize; ++column)
            squares[row * CoVuaBoard::kSize + column] = board.pieceAt(row, column);
    return squares;
}

// Player ids: mostly the two at the table (1 and 2), sometimes anything.
std::int32_t playerId(FuzzedDataProvider& input)
{
    return input.ConsumeBool() ? input.ConsumeIntegralInRange(1, 2) : input.ConsumeIntegral<std::int32_t>();
}

// Square codes: mostly on the board's 10 x file + rank, sometimes anything.
std::int32_t squareCode(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return input.ConsumeIntegral<std::int32_t>();
    return 10 * input.ConsumeIntegralInRange(0, 7) + input.ConsumeIntegralInRange(0, 7);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CoVuaBoard board;
    const std::int32_t me = input.ConsumeIntegralInRange(1, 2);
    board.startWithMoveFirst(playerId(input), me);

    while (input.remaining_bytes() > 0) {
        const int before = pieceCount(board);
        switch (input.ConsumeIntegralInRange(0, 6)) {
        case 0: {
            const Squares squares = squaresOf(board);
            const auto played = board.moveWithWho(playerId(input), squareCode(input), squareCode(input), playerId(input));
            // A dropped move changes no square. A played one, as the server says
            // it, changes its two squares only: the source is emptied and the
            // target takes the source's code, or the promoted piece.
            if (!played) {
                FUZZ_CHECK(squaresOf(board) == squares);
                break;
            }
            const auto at = [](const ChessSquare& square) { return square.row * CoVuaBoard::kSize + square.column; };
            const int from = at(played->from), to = at(played->to);
            const Squares after = squaresOf(board);
            for (int i = 0; i < static_cast<int>(after.size()); ++i) {
                if (i != from && i != to)
                    FUZZ_CHECK(after[i] == squares[i]);
            }
            FUZZ_CHECK(played->captured == squares[to]);
            if (played->promoted)
                FUZZ_CHECK(CoVuaBoard::kindOf(after[to]) >= 2 && CoVuaBoard::kindOf(after[to]) <= 5);
            else
                FUZZ_CHECK(after[to] == (from == to ? 0 : squares[from]));
            if (from != to)
                FUZZ_CHECK(after[from] == 0);
            break;
        }
        case 1:
            board.intoPalaceWithWhoMove(playerId(input), input.ConsumeIntegral<std::int8_t>());
            FUZZ_CHECK(pieceCount(board) <= before);
            break;
        case 2:
            board.fElevate(playerId(input));
            break;
        case 3:
            board.setElevateIndex(input.ConsumeBool() ? input.ConsumeIntegralInRange(2, 5) : input.ConsumeIntegral<std::int8_t>());
            break;
        case 4:
            board.setFindKing(input.ConsumeIntegral<std::int32_t>());
            break;
        case 5: {
            board.checkListCanMove(input.ConsumeIntegralInRange(-1, 8), input.ConsumeIntegralInRange(-1, 8), playerId(input));
            for (const auto& square : board.targets())
                FUZZ_CHECK(CoVuaBoard::checkOnBoard(square.row, square.column));
            break;
        }
        default:
            board.startWithMoveFirst(playerId(input), me);
            break;
        }
        for (std::int8_t code : squaresOf(board))
            FUZZ_CHECK(isPiece(code));
    }
    return 0;
}
