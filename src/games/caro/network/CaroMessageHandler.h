#pragma once

#include "games/common/ui/TwoPlayerMessageHandler.h"

#include <memory>

// Reads the commands of a Caro table on the reading thread while game 1 is the
// current game: the shared ones through the two-player tables' reader, and the
// game's own start, move and winning move, handed to the logic handler.
class CaroMessageHandler : public TwoPlayerMessageHandler {
public:
    static const std::shared_ptr<CaroMessageHandler>& getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static bool registerWithGameController();

    CaroMessageHandler();
};
