#pragma once

#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/TwoPlayerTableOperations.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>

// The table screen that the table popups act on: the one of the current game
// (UIController::gameType), with its room and board in whichever family of
// names its screen uses. Nothing for a game without a table or before its
// table was made.
struct CurrentTable {
    int gameType = 0;
    std::shared_ptr<GameTableScreen> screen;
    // Exactly one of these is set.
    std::shared_ptr<CardTableScreen> card;
    std::shared_ptr<TwoPlayerTableOperations> twoPlayer;

    int8_t roomId() const;
    int8_t boardId() const;
    // Where the seat of the player tapped last shows him, in the screen's coordinates.
    std::optional<platform::Rect> tappedSeatFrame() const;
    static std::optional<CurrentTable> ofCurrentGame();

    // Where a popup's panel of `panelHeight` rests so that its `background`
    // (in the panel's coordinates) keeps `seat` in view: none while the panel
    // centred on the screen leaves the seat clear, or where the panel has no
    // room on the seat's side of the screen (it stays centred then); else
    // `gap` above or below the seat, on the side of the screen where he sits.
    static std::optional<double> restingTopBeside(
        const platform::Rect& seat, const platform::Rect& background, double panelHeight, double screenHeight, double gap);
};
