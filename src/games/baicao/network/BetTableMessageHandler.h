#pragma once

#include "lobby/IGameMessageHandler.h"

#include <cstdint>
#include <string>

class BetTableEvents;

// The reader of a Ba cây or Xì dách table: the commands both games share go
// through BetTableReader, the rest to the game's own reader. Everything runs on
// the reading thread; a command cut short is dropped whole with one log line.
class BetTableMessageHandler : public IGameMessageHandler {
public:
    bool isGameType(int8_t gameId) const override { return gameId == m_gameId; }
    void onMessage(transport::Message& message) override;
    // The board grid counts four seats; the game's title is its own text.
    void onPostSetupGameType() override;

protected:
    BetTableMessageHandler(int8_t gameId, const char* titleKey, BetTableEvents& events)
        : m_gameId(gameId), m_titleKey(titleKey), m_events(events)
    {
    }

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
    void readGameCommand(transport::Message& message);

    int8_t m_gameId;
    const char* m_titleKey;
    BetTableEvents& m_events;
};
