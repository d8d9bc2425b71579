#pragma once

#include "games/baicao/network/BaiCaoLogicHandler.h"
#include "games/baicao/network/PlayerCards.h"
#include "games/common/ui/BetGameMessageHandler.h"

#include <cstdint>
#include <memory>

// Reads the commands of a Ba cây table (game 11) on the reading thread and hands
// the values to the logic handler: the game-over and running-game reports as
// every bet table reads them, each hand a user id and three cards; the start and
// the reveals its own. A command cut short is dropped whole with one log line.
class BaiCaoMessageHandler : public BetGameMessageHandler<BaiCaoLogicHandler, PlayerCards> {
public:
    static std::shared_ptr<BaiCaoMessageHandler> getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static void registerWithGameController();

    static constexpr int8_t kGameId = 11;
    using BetTableMessageHandler::SC_MOVE;
    using BetTableMessageHandler::SC_PLAYING;
    using BetTableMessageHandler::SC_START;
    using BetTableMessageHandler::SC_STOP_GAME;

private:
    explicit BaiCaoMessageHandler(BaiCaoLogicHandler& logic);

    void onStartGame(transport::Message& message) override;
    void onMove(transport::Message& message) override;
};
