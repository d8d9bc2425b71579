/*
 * Turns a count of free places into a taken share, lit segments or places taken.
 */
#include "screens/lobby/RoomFill.h"

#include <algorithm>

double RoomFill::share(int roomFree)
{
    // 30 free places give 100 - 25 = 75, a share of 0.75.
    return (100.0 - static_cast<double>(roomFree * 100) / kPlaces) / 100.0;
}

std::array<bool, 5> RoomFill::segments(int roomFree)
{
    static constexpr std::array<double, 5> kThresholds = {0, 0.2, 0.5, 0.7, 0.95};
    const double taken = share(roomFree);
    std::array<bool, 5> full {};
    for (std::size_t i = 0; i < full.size(); ++i)
        full[i] = taken > kThresholds[i];
    return full;
}

int RoomFill::taken(int roomFree)
{
    return std::clamp(kPlaces - roomFree, 0, kPlaces);
}
