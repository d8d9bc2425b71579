#pragma once

#include "games/common/ui/TwoPlayerMessageHandler.h"

#include <memory>

// Reads the commands of a chess table on the reading thread while game 9 is the
// current game: the shared ones through the two-player tables' reader, and the
// game's own start, move, check notice and promotion, handed to the logic
// handler.
class CoVuaMessageHandler : public TwoPlayerMessageHandler {
public:
    static const std::shared_ptr<CoVuaMessageHandler>& getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static bool registerWithGameController();

    CoVuaMessageHandler();
};
