#pragma once

#include "lobby/IGameMessageHandler.h"

#include <cstdint>

class CardTableEvents;

// The reader of a card table: the commands every card table shares go through
// the game's CardTableEvents, the rest to the game's own reader. Everything runs
// on the reading thread; a command cut short is dropped whole with one log line.
class CardTableMessageHandler : public IGameMessageHandler {
public:
    bool isGameType(int8_t gameId) const override { return gameId == m_gameId; }
    void onMessage(transport::Message& message) override;
    // The board grid's kind.
    void onPostSetupGameType() override;

protected:
    CardTableMessageHandler(int8_t gameId, int32_t gridType, CardTableEvents& events)
        : m_gameId(gameId), m_gridType(gridType), m_events(events)
    {
    }

    // The game's own commands; what it does not know it ignores.
    virtual void onGameMessage(transport::Message& message) = 0;

private:
    int8_t m_gameId;
    int32_t m_gridType;
    CardTableEvents& m_events;
};
