#pragma once

#include "lobby/IBoardGridScreen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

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

    // The phone's tile and the step from one column to the next. The tablet's
    // tiles are the phone's drawn 1.6 times larger, six to a row, so that a
    // room's boards fill the tablet rather than a band across its top.
    static constexpr double kTileWidth = 90;
    static constexpr double kTileHeight = 100;
    static constexpr double kColumnStep = 119;
    static constexpr double kTabletScale = 1.6;
    static constexpr double kTabletColumnStep = 160;
    static constexpr double kTabletWidth = 1024;

    // Tiles per row: 6 on the tablet, 4 on the phone.
    static int columns(bool pad) { return pad ? 6 : 4; }
    // The size of one tile and the step between columns on the device.
    static platform::Size tileSize(bool pad);
    static double columnStep(bool pad) { return pad ? kTabletColumnStep : kColumnStep; }
    // Rows needed for `count` boards, rounded up.
    static std::size_t rows(std::size_t count, int columns);
    static double contentHeight(std::size_t count, int columns, bool pad)
    {
        return static_cast<double>(rows(count, columns)) * tileSize(pad).height;
    }
    // The frame of tile `index` in the scroll view: the rows centred across the window.
    static platform::Rect tileFrame(std::size_t index, int columns, bool pad);

    // The picture of each of the eight seats (index 0 is seat 1); none where the
    // seat is not shown on this game or, past six players, on any seat.
    static std::array<std::optional<std::string_view>, 8> seatPictures(int gameId, int nPlayer);

    // Whether a board of `boardKind` with `nPlayer` players has no free seat.
    static bool isFull(int32_t boardKind, int nPlayer);

    // The table picture for a room of level `level`.
    static std::string_view tablePicture(int level);
};
