#pragma once

#include "lobby/SharedTableReader.h"

#include <cstdint>

class BetTableEvents;
namespace transport {
class Message;
}

// Reads the commands the Ba cây and Xì dách tables share (join, chat, kick,
// seats, readiness, bets, money, score texts, buzz) on the reading thread and
// hands them to the game's event handler. A command cut short throws before
// anything of it is handed on; the game's guard logs it.
class BetTableReader {
public:
    // False when the command is none of the shared ones.
    static bool readSharedCommand(transport::Message& message, BetTableEvents& events);

    static constexpr int16_t SC_STAKE_MONEY_FIRST = 24;
    static constexpr int16_t SC_STAKE_USER_FIRST = 80;
};
