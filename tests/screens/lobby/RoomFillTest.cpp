#include "screens/lobby/RoomFill.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(RoomFillTest, SegmentsLightPastTheirThresholds)
{
    struct Case {
        int free;
        const char* expected; // # full, . empty
    };
    const Case cases[] = {
        {120, "....."}, // nothing taken
        {0, "#####"},
        {60, "##..."},  // exactly half is not past 0.5
        {127, "....."}, // more free than places
        {119, "#...."},
        {6, "####."},   // 0.95 taken is not past 0.95
        {5, "#####"},
        {-3, "#####"},  // fewer than none free
    };
    for (const auto& c : cases) {
        std::string shown;
        for (bool full : RoomFill::segments(c.free))
            shown += full ? '#' : '.';
        EXPECT_EQ(shown, c.expected) << c.free;
    }
}

TEST(RoomFillTest, PlacesTakenStayWithinTheRoom)
{
    const std::pair<int, int> cases[] = {{120, 0}, {0, 120}, {45, 75}, {127, 0}, {-3, 120}};
    for (const auto& [free, taken] : cases)
        EXPECT_EQ(RoomFill::taken(free), taken) << free;
}

} // namespace
