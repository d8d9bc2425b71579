#include "games/common/ui/CardTableSpots.h"

#include "app/Util.h"

namespace {

// Positions by display seat, phone and tablet.
struct SeatPoints {
    platform::Point phone[4];
    platform::Point tablet[4];
    platform::Point at(int32_t seat) const { return Util::isPad() ? tablet[seat] : phone[seat]; }
};
// The side seats' bars (and the top seat's on the tablet) stand beside the
// avatar, towards the table, rather than over the seat's avatar or name.
constexpr SeatPoints kTurnBar { { { 240, 182 }, { 372, 104 }, { 230, 90 }, { 108, 104 } },
    { { 510, 496 }, { 820, 240 }, { 220, 140 }, { 204, 240 } } };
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
    const double step = 30.0 * k;
    const bool pad = Util::isPad();
    switch (seat) {
    // The user's gifts line up in the seat's row after its money, and the top
    // seat's run left from its avatar: never over a hand or a name.
    case 0: return pad ? platform::Point { step + 510, 724 } : platform::Point { step + 215, 304 };
    case 1: return pad ? platform::Point { 860, step + 285 } : platform::Point { 390, step + 70 };
    case 2: return pad ? platform::Point { 250 - step, 140 } : platform::Point { 180 - step, 58 };
    default: return pad ? platform::Point { 125, step + 285 } : platform::Point { 80, step + 70 };
    }
}
