#pragma once

#include "lobby/IGameMessageHandler.h"

#include <memory>

class CoVuaLogicHandler;

// Reads the commands of a chess table on the reading thread while game 9 is the
// current game, and hands the values to the logic handler.
class CoVuaMessageHandler : public IGameMessageHandler {
public:
    static const std::shared_ptr<CoVuaMessageHandler>& getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static bool registerWithGameController();

    bool isGameType(int8_t gameId) const override;
    void onMessage(transport::Message& message) override;
    void onPostSetupGameType() override;

    CoVuaMessageHandler();

private:
    void readStart(transport::Message& message);
    void readMove(transport::Message& message);

    CoVuaLogicHandler& gameLogicHandler;
};
