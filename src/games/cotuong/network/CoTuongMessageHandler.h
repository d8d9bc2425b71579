#pragma once

#include "games/common/ui/TwoPlayerMessageHandler.h"

#include <memory>

// Reads the commands of a Cờ tướng table on the reading thread while game 5 is
// the current game: the shared ones through the two-player tables' reader, and
// the game's own start, move and winning move, handed to the logic handler.
class CoTuongMessageHandler : public TwoPlayerMessageHandler {
public:
    static const std::shared_ptr<CoTuongMessageHandler>& getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static bool registerWithGameController();

    CoTuongMessageHandler();
};
