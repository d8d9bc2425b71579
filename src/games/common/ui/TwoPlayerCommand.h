#pragma once

#include <cstdint>

// The command ids every two-player table (Caro, Cờ tướng, chess, the falling-block
// game) shares: the lobby's table commands it reads, the start and the move, and
// the requests a player writes. A game's own command ids derive from it and add
// only the game's own.
struct TwoPlayerCommand {
    static constexpr int16_t SC_JOINBOARD_SUCCESS = 8;
    static constexpr int16_t SC_CHAT_FROM_BOARD = 9;
    static constexpr int16_t SC_KICK = 11;
    static constexpr int16_t SC_SOMEONE_JOINBOARD = 12;
    static constexpr int16_t SC_SOMEONE_LEAVEBOARD = 14;
    static constexpr int16_t SC_SOMEONE_READY = 16;
    static constexpr int16_t SC_SET_MONEY = 19;
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_MOVE = 21;
    static constexpr int16_t SC_FORCE_LOSE = 23;
    static constexpr int16_t SC_OPPONENT_WANT_DRAW = 24;
    static constexpr int16_t SC_DRAW = 25;
    static constexpr int16_t SC_DENY_DRAW = 26;
    static constexpr int16_t SC_WANT_LOSE = 27;
    static constexpr int16_t SC_GAME_RESULT = 37;
    static constexpr int16_t SC_BUZZ = 103;

    static constexpr int16_t CS_MOVE = 21;
    static constexpr int16_t CS_WANT_DRAW = 24;
    static constexpr int16_t CS_WANT_LOSE = 27;
};
