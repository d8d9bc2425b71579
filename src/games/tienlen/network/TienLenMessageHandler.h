#pragma once

#include "games/common/ui/CardTableMessageHandler.h"

#include <cstdint>
#include <memory>

class TienLenLogicHandler;

// Reads the commands of a southern Tiến lên table (game 3) on the reading thread
// and hands the values to the logic handler. A command cut short is dropped
// whole with one log line; nothing of it reaches the logic handler.
class TienLenMessageHandler : public CardTableMessageHandler {
public:
    static std::shared_ptr<TienLenMessageHandler> getInstance();
    // Tests that reset GameController make the handler one it registers again;
    // otherwise the game's registration (GameRegistry) makes it known.
    static void registerWithGameController();

    static constexpr int8_t kGameId = 3;
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_MOVE = 21;
    static constexpr int16_t SC_SKIP = 49;
    static constexpr int16_t SC_STOP_GAME = 50;
    static constexpr int16_t SC_FINISH = 51;
    static constexpr int16_t SC_FORCE_FINISH = 53;
    // The dealt hand and the hand an instant win shows.
    static constexpr int16_t kHandSize = 13;

protected:
    TienLenMessageHandler(TienLenLogicHandler& logic, int8_t gameId);

private:
    void onGameMessage(transport::Message& message) override;
    void onStartGame(transport::Message& message);
    void onMove(transport::Message& message);
    void onSkip(transport::Message& message);
    void onStopGame(transport::Message& message);
    void onFinish(transport::Message& message);
    void onForceFinish(transport::Message& message);

    TienLenLogicHandler& tienlenLogicHandler;
};
