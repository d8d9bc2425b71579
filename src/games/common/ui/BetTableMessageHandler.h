#pragma once

#include "games/common/ui/CardTableMessageHandler.h"

#include <cstdint>

class BetTableEvents;

// The reader of a Ba cây or Xì dách table: the commands every card table shares
// go through the game's BetTableEvents, the four the bet tables have of their
// own to the game's reader. The board grid counts four seats.
class BetTableMessageHandler : public CardTableMessageHandler {
protected:
    BetTableMessageHandler(int8_t gameId, BetTableEvents& events);

    // The game's own commands; every other one is ignored.
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_MOVE = 21;
    static constexpr int16_t SC_STOP_GAME = 50;
    static constexpr int16_t SC_PLAYING = 62;
    virtual void onStartGame(transport::Message& message) = 0;
    virtual void onMove(transport::Message& message) = 0;
    virtual void onStopGame(transport::Message& message) = 0;
    virtual void onPlaying(transport::Message& message) = 0;

private:
    void onGameMessage(transport::Message& message) override;
};
