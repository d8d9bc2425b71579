#include "screens/lobby/BoardTiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Seats 1..8 as one letter each: T taken, E empty, - not shown.
std::string seats(int gameId, int players)
{
    std::string out;
    for (const auto& picture : BoardTiles::seatPictures(gameId, players)) {
        if (!picture)
            out += '-';
        else
            out += (*picture == "01-1.png" || *picture == "01-2.png") ? 'T' : 'E';
    }
    return out;
}

TEST(BoardTilesTest, SeatsShownAndTakenFollowTheGame)
{
    struct Case {
        int game;
        int players;
        const char* expected;
    };
    const Case cases[] = {
        {3, 3, "TTTE----"},  // Tiến lên: four seats, three taken
        {3, 0, "EEEE----"},
        {5, 1, "TE------"},  // Cờ tướng: two seats
        {4, 3, "TT--TEEE"},  // poker: 1, 2, 5 taken, 6, 7, 8 empty
        {4, 5, "TT--TTET"},  // poker fills 1, 2, 5, 6, 8, 7
        {4, 6, "TT--TTTT"},
        {0, 2, "TTEEEEEE"},  // an unknown game shows all eight
        {3, 7, "--------"},  // past six players no seat gets a picture
    };
    for (const auto& c : cases)
        EXPECT_EQ(seats(c.game, c.players), c.expected) << c.game << "/" << c.players;
}

TEST(BoardTilesTest, FullBoardsDependOnTheKind)
{
    EXPECT_TRUE(BoardTiles::isFull(BoardTiles::kFourSeats, 4));
    EXPECT_FALSE(BoardTiles::isFull(BoardTiles::kFourSeats, 3));
    EXPECT_TRUE(BoardTiles::isFull(BoardTiles::kTwoPlayers, 2));
    EXPECT_FALSE(BoardTiles::isFull(BoardTiles::kTwoPlayers, 1));
    EXPECT_FALSE(BoardTiles::isFull(BoardTiles::kPoker, 8));
}

TEST(BoardTilesTest, TilesFillRowsOfTheDevicesWidth)
{
    EXPECT_EQ(BoardTiles::rows(5, 4), 2U);
    EXPECT_EQ(BoardTiles::contentHeight(5, 4, false), 200);
    EXPECT_EQ(BoardTiles::contentHeight(0, 4, false), 0);
    EXPECT_EQ(BoardTiles::tileFrame(3, 4, false).origin.x, 367);
    EXPECT_EQ(BoardTiles::tileFrame(4, 4, false).origin.y, 100);
    // The tablet's larger tiles, six to a row, stand in the middle of the window.
    const int columns = BoardTiles::columns(true);
    const auto first = BoardTiles::tileFrame(0, columns, true);
    const auto last = BoardTiles::tileFrame(static_cast<std::size_t>(columns - 1), columns, true);
    EXPECT_EQ(first.minX(), 1024 - last.maxX());
    EXPECT_EQ(BoardTiles::tileFrame(static_cast<std::size_t>(columns), columns, true).origin.y, first.size.height);
    EXPECT_GE(first.size.width, 1.5 * BoardTiles::tileFrame(0, 4, false).size.width);
    EXPECT_EQ(BoardTiles::contentHeight(7, columns, true), 2 * first.size.height);
}

} // namespace
