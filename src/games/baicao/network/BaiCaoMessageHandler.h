#pragma once

#include "games/baicao/network/PlayerCards.h"
#include "games/common/ui/BetTableMessageHandler.h"

#include <cstdint>
#include <memory>
#include <vector>

class BaiCaoLogicHandler;

// Reads the commands of a Ba cây table (game 11) on the reading thread and hands
// the values to the logic handler. A command cut short is dropped whole with one
// log line.
class BaiCaoMessageHandler : public BetTableMessageHandler {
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
    void onStopGame(transport::Message& message) override;
    void onPlaying(transport::Message& message) override;
    // A signed count byte (128 and up counts as none), then that many hands.
    static std::vector<PlayerCards> readHands(transport::Message& message, int32_t count);

    BaiCaoLogicHandler& baiCaoLogicHandler;
};
