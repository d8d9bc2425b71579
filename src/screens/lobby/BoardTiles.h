#pragma once

#include "lobby/IBoardGridScreen.h"
#include "platform/ui/Rect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The arithmetic of the board grid, apart from any window: where each tile
// goes, which seat markers a tile shows for the current game and who sits on
// them, and when a board has no free seat.
class BoardTiles {
public:
    // Board kinds, as each game's handler sets them when its game becomes current.
    static constexpr int32_t kFourSeats = IBoardGridScreen::kFourSeats;
    static constexpr int32_t kTwoPlayers = IBoardGridScreen::kTwoPlayers;
    static constexpr int32_t kPoker = IBoardGridScreen::kPoker;

    static constexpr double kTileWidth = 90;
    static constexpr double kTileHeight = 100;
    static constexpr double kColumnStep = 119;

    // Tiles per row: 8 on the tablet, 4 on the phone.
    static int columns(bool pad) { return pad ? 8 : 4; }
    // Rows needed for `count` boards, rounded up.
    static std::size_t rows(std::size_t count, int columns);
    static double contentHeight(std::size_t count, int columns) { return static_cast<double>(rows(count, columns)) * kTileHeight; }
    // The frame of tile `index` in the scroll view.
    static platform::Rect tileFrame(std::size_t index, int columns, bool pad);

    // The picture of each of the eight seats (index 0 is seat 1); none where the
    // seat is not shown on this game or, past six players, on any seat.
    static std::array<std::optional<std::string_view>, 8> seatPictures(int gameId, int nPlayer);

    // Whether a board of `boardKind` with `nPlayer` players has no free seat.
    static bool isFull(int32_t boardKind, int nPlayer);

    // The table picture for a room of level `level`.
    static std::string_view tablePicture(int level);
};
