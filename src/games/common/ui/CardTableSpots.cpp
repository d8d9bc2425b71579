/*
 * Gives fixed screen positions by display seat, picking the phone or tablet set through
 * Util::isPad() at each call. Turn bar, money and gift starts come from four-entry tables, while
 * the places of gifts beside a seat are computed from the gift's number.
 */
#include "games/common/ui/CardTableSpots.h"

#include "app/Util.h"

namespace {

// Positions by display seat, phone and tablet.
struct SeatPoints {
    platform::Point phone[4];
    platform::Point tablet[4];
    // The seat indexes the array directly, so callers must pass 0 to 3; CardTurn tests this before
    // it asks for a turn bar.
    platform::Point at(int32_t seat) const { return Util::isPad() ? tablet[seat] : phone[seat]; }
};
constexpr SeatPoints kTurnBar { { { 240, 182 }, { 432, 100 }, { 240, 84 }, { 46, 100 } },
    { { 510, 510 }, { 970, 320 }, { 510, 110 }, { 50, 320 } } };
constexpr SeatPoints kMoneyText { { { 270, 260 }, { 440, 145 }, { 270, 50 }, { 40, 145 } },
    { { 500, 670 }, { 940, 360 }, { 500, 40 }, { 30, 360 } } };
constexpr SeatPoints kGiftStart { { { 240, 250 }, { 440, 140 }, { 240, 40 }, { 40, 140 } },
    { { 500, 670 }, { 940, 360 }, { 500, 40 }, { 30, 360 } } };

} // namespace

platform::Point CardTableSpots::turnBar(int32_t seat) { return kTurnBar.at(seat); }

platform::Point CardTableSpots::moneyText(int32_t seat) { return kMoneyText.at(seat); }

platform::Point CardTableSpots::giftStart(int32_t seat) { return kGiftStart.at(seat); }

platform::Point CardTableSpots::tableCentre()
{
    return Util::isPad() ? platform::Point { 512, 370 } : platform::Point { 240, 135 };
}

platform::Point CardTableSpots::giftCentre(int32_t seat, int k)
{
    // Centres lie 30 points apart, the side of a gift, so neighbours touch without overlapping.
    // Seats 0 and 2 spread along x, the side seats along y: on the phone, seat 0 has gift 1 at
    // (190, 200) and gift 2 at (220, 200).
    const double step = 30.0 * k;
    const bool pad = Util::isPad();
    switch (seat) {
    case 0: return pad ? platform::Point { step + 410, 560 } : platform::Point { step + 160, 200 };
    case 1: return pad ? platform::Point { 860, step + 285 } : platform::Point { 390, step + 70 };
    case 2: return pad ? platform::Point { step + 410, 90 } : platform::Point { step + 160, 80 };
    default: return pad ? platform::Point { 125, step + 285 } : platform::Point { 80, step + 70 };
    }
}
