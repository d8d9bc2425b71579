/*
 * Turns plain numbers into everything a board tile needs to be laid out and drawn. The tile size
 * feeds the frame of each tile, the row count gives the height to scroll, and the registry's seat
 * order for a game decides which markers appear and which look taken. It keeps no state, so calls
 * may come in any order.
 */
#include "screens/lobby/BoardTiles.h"

#include "app/GameRegistry.h"

namespace {

constexpr std::string_view kNearEmpty = "01-4.png";
constexpr std::string_view kNearTaken = "01-1.png";
constexpr std::string_view kFarEmpty = "01-3.png";
constexpr std::string_view kFarTaken = "01-2.png";

// Seats drawn with the near-side pictures (1, 3, 7, 8); the others face away.
constexpr std::array<bool, 8> kNearSide = {true, false, true, false, false, false, true, true};

} // namespace

// Adding perRow - 1 before the division rounds up: 9 boards in 4 columns give (9 + 3) / 4 = 3
// rows, and no boards give 0.
std::size_t BoardTiles::rows(std::size_t count, int columns)
{
    if (columns <= 0)
        return 0;
    const auto perRow = static_cast<std::size_t>(columns);
    return (count + perRow - 1) / perRow;
}

platform::Size BoardTiles::tileSize(bool pad)
{
    if (pad)
        return {kTileWidth * kTabletScale, kTileHeight * kTabletScale};
    return {kTileWidth, kTileHeight};
}

platform::Rect BoardTiles::tileFrame(std::size_t index, int columns, bool pad)
{
    const auto perRow = static_cast<std::size_t>(columns > 0 ? columns : 1);
    const platform::Size size = tileSize(pad);
    // The phone keeps its margin of 10; the tablet's rows stand in the middle.
    const double margin = pad ? (kTabletWidth - (static_cast<double>(perRow) - 1) * kTabletColumnStep - size.width) / 2 : 10;
    const auto column = static_cast<double>(index % perRow);
    const auto row = static_cast<double>(index / perRow);
    return {margin + column * columnStep(pad), row * size.height, size.width, size.height};
}

std::array<std::optional<std::string_view>, 8> BoardTiles::seatPictures(int gameId, int nPlayer)
{
    std::array<std::optional<std::string_view>, 8> pictures {};
    if (nPlayer < 0 || nPlayer > 6)
        return pictures;
    // A game that names no seats shows all eight, the first four filled in turn.
    std::array<bool, 8> shown {};
    std::array<bool, 8> taken {};
    const GameInfo* game = GameRegistry::findQuietly(gameId);
    if (!game || game->seatOrder.empty()) {
        shown.fill(true);
        for (int seat = 0; seat < 4; ++seat)
            taken[static_cast<std::size_t>(seat)] = seat < nPlayer;
    } else {
        int filled = 0;
        for (const int seat : game->seatOrder) {
            if (seat < 0 || seat >= static_cast<int>(shown.size()))
                continue;
            shown[static_cast<std::size_t>(seat)] = true;
            // Players fill seats in the registry's order, not by seat number: with the order 3, 0
            // and one player, index 3 is taken and index 0 is empty. A skipped entry uses up no
            // player.
            taken[static_cast<std::size_t>(seat)] = filled++ < nPlayer;
        }
    }
    for (std::size_t seat = 0; seat < pictures.size(); ++seat) {
        if (!shown[seat])
            continue;
        pictures[seat] = kNearSide[seat] ? (taken[seat] ? kNearTaken : kNearEmpty) : (taken[seat] ? kFarTaken : kFarEmpty);
    }
    return pictures;
}

// Other kinds, kPoker among them, are not reported full here whatever the count.
bool BoardTiles::isFull(int32_t boardKind, int nPlayer)
{
    return (boardKind == kFourSeats && nPlayer >= 4) || (boardKind == kTwoPlayers && nPlayer >= 2);
}

std::string_view BoardTiles::tablePicture(int level)
{
    switch (level) {
    case 1: return "dsbandaigia.png";
    case 2: return "dsbanvip.png";
    default: return "dsbanthuong.png";
    }
}
