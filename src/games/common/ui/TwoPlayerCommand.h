#pragma once

#include <cstdint>

// The command ids every two-player table (Caro, Cờ tướng, chess, the falling-block
// game) shares: the lobby's table commands it reads, the start and the move, and
// the requests a player writes. A game's own command ids derive from it and add
// only the game's own.
struct TwoPlayerCommand {
    enum Id : int16_t {
        SC_JOINBOARD_SUCCESS = 8,
        SC_CHAT_FROM_BOARD = 9,
        SC_KICK = 11,
        SC_SOMEONE_JOINBOARD = 12,
        SC_SOMEONE_LEAVEBOARD = 14,
        SC_SOMEONE_READY = 16,
        SC_SET_MONEY = 19,
        SC_START = 20,
        SC_MOVE = 21,
        SC_FORCE_LOSE = 23,
        SC_OPPONENT_WANT_DRAW = 24,
        SC_DRAW = 25,
        SC_DENY_DRAW = 26,
        SC_WANT_LOSE = 27,
        SC_GAME_RESULT = 37,
        SC_BUZZ = 103,

        CS_MOVE = 21,
        CS_WANT_DRAW = 24,
        CS_WANT_LOSE = 27,
    };
};
