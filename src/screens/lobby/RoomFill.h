#pragma once

#include <array>
#include <cstdint>

// The fill meter of a room row: the taken share of a room's 120 places, shown
// as five segments that light up past 0, 0.2, 0.5, 0.7 and 0.95.
class RoomFill {
public:
    static constexpr int kPlaces = 120;

    // The taken share for `roomFree` free places; below 0 when more are free
    // than the room holds.
    static double share(int roomFree);
    // The places taken, as the row writes them beside the meter: never below
    // none nor above all, whatever the server says is free.
    static int taken(int roomFree);
    // Which of the five segments show full.
    static std::array<bool, 5> segments(int roomFree);
};
