#pragma once

#include "games/common/ui/TwoPlayerMessageHandler.h"

#include <memory>

// Reads the commands of a falling-block table on the reading thread while game 8
// is the current game: the shared ones through the two-player tables' reader
// (but the draw's answer and a resignation, which this game does not have), and
// the game's own start and command 80, handed to the logic handler.
class TetrisMessageHandler : public TwoPlayerMessageHandler {
public:
    static const std::shared_ptr<TetrisMessageHandler>& getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static bool registerWithGameController();

    TetrisMessageHandler();
};
