#pragma once

#include "lobby/IGameMessageHandler.h"

#include <memory>

class CoTuongLogicHandler;

// Reads the commands of a Cờ tướng table on the reading thread while game 5 is
// the current game, and hands the values to the logic handler.
class CoTuongMessageHandler : public IGameMessageHandler {
public:
    static const std::shared_ptr<CoTuongMessageHandler>& getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static bool registerWithGameController();

    bool isGameType(int8_t gameId) const override;
    void onMessage(transport::Message& message) override;
    void onPostSetupGameType() override;

    CoTuongMessageHandler();

private:
    void readStart(transport::Message& message);
    void readMove(transport::Message& message);
    void readMoveAndWin(transport::Message& message);

    CoTuongLogicHandler& gameLogicHandler;
};
