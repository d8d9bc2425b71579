#pragma once

#include "lobby/IGameMessageHandler.h"

#include <memory>

class TetrisLogicHandler;

// Reads the commands of a falling-block table on the reading thread while game 8
// is the current game, and hands the values to the logic handler.
class TetrisMessageHandler : public IGameMessageHandler {
public:
    static const std::shared_ptr<TetrisMessageHandler>& getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static bool registerWithGameController();

    bool isGameType(int8_t gameId) const override;
    void onMessage(transport::Message& message) override;
    void onPostSetupGameType() override;

    TetrisMessageHandler();

private:
    void readStart(transport::Message& message);
    void readTetrisCommand(transport::Message& message);

    TetrisLogicHandler& gameLogicHandler;
};
