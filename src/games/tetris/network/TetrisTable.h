#pragma once


#include <cstdint>
#include <vector>

// What the falling-block table screen answers beyond the two-player table: the
// start on the server's piece sequence and what the server tells of the
// opponent. Called on the main thread by the logic handler.
class TetrisTable {
public:
    virtual ~TetrisTable() = default;

    // A game starts on this sequence of shapes 0..6 (at least one).
    virtual void startWithBricks(std::vector<int8_t> bricks) = 0;
    // Whether a game of mine runs on the board (from the start to its end).
    virtual bool isGameRunning() const = 0;
    // Garbage rows for my board, by hole column; pushed in at my next lock.
    virtual void addRandomWithRos(const std::vector<int8_t>& holeColumns) = 0;
    virtual void setRowsOfOpponent(int8_t count) = 0;
    virtual void getHeightFromServerWithHeight(int8_t height) = 0;
    virtual void setSpeedWithSpeed(int8_t level) = 0;
};
