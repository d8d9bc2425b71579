#pragma once

#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/TwoPlayerTableOperations.h"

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
    static std::optional<CurrentTable> ofCurrentGame();
};
