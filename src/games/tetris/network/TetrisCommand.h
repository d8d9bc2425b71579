#pragma once

#include <cstdint>

// The command ids of a falling-block table: the lobby's table commands it reads,
// its own start with the piece sequence, the placement report, and command 80
// with its sub-commands (garbage rows, the opponent's height, the level).
struct TetrisCommand {
    static constexpr int16_t SC_JOINBOARD_SUCCESS = 8;
    static constexpr int16_t SC_CHAT_FROM_BOARD = 9;
    static constexpr int16_t SC_KICK = 11;
    static constexpr int16_t SC_SOMEONE_JOINBOARD = 12;
    static constexpr int16_t SC_SOMEONE_LEAVEBOARD = 14;
    static constexpr int16_t SC_SOMEONE_READY = 16;
    static constexpr int16_t SC_SET_MONEY = 19;
    static constexpr int16_t SC_START = 20;
    static constexpr int16_t SC_FORCE_LOSE = 23;
    static constexpr int16_t SC_OPPONENT_WANT_DRAW = 24;
    static constexpr int16_t SC_GAME_RESULT = 37;
    static constexpr int16_t SC_TETRIS_COMMAND = 80;
    static constexpr int16_t SC_BUZZ = 103;

    static constexpr int8_t SC_TETRIS_ADD_ROWS = 0;
    static constexpr int8_t SC_TETRIS_HEIGHT = 1;

    static constexpr int16_t CS_MOVE = 21;

    static constexpr int8_t kGameId = 8;
    // Shapes of the piece sequence: 0 (O) to 6 (S).
    static constexpr int8_t kShapes = 7;
};
