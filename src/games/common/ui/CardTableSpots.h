#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <cstdint>

// Where things stand on the four-seat card tables, by display seat (0 bottom,
// 1 right, 2 top, 3 left), on the phone or the tablet.
class CardTableSpots {
public:
    // The centre of the turn bar while the seat is on turn.
    static platform::Point turnBar(int32_t seat);
    // Where a seat's money flies from or to.
    static platform::Point moneyText(int32_t seat);
    // Where a gift from the seat starts.
    static platform::Point giftStart(int32_t seat);
    // The k-th gift (from 1, oldest first) beside the seat.
    static platform::Point giftCentre(int32_t seat, int k);
    // A gift button's side.
    static constexpr double kGiftSize = 30;
    // The middle of the table, where money flies to or from.
    static platform::Point tableCentre();
    // The table picture on the phone: smaller while no game runs, grown over
    // the table while one does.
    static constexpr platform::Rect kPhoneTableIdle { 66, 65, 350, 170 };
    static constexpr platform::Rect kPhoneTablePlaying { 30, 20, 420, 240 };
    static constexpr platform::Rect phoneTable(bool gameRuns) { return gameRuns ? kPhoneTablePlaying : kPhoneTableIdle; }
    // How long the table picture takes to change its frame.
    static constexpr double kTableChangeSeconds = 1.0;
};
