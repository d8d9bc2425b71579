#include "games/common/ui/CardTableSpots.h"

#include "app/Util.h"

namespace {

// Positions by display seat, phone and tablet.
struct SeatPoints {
    platform::Point phone[4];
    platform::Point tablet[4];
    platform::Point at(int32_t seat) const { return Util::isPad() ? tablet[seat] : phone[seat]; }
};
// Each seat's bar stands under its name and money (the user's after them, in
// the row under the hand), so that it reads as that player's clock.
constexpr SeatPoints kTurnBar { { { 302, 304 }, { 437, 157 }, { 300, 77 }, { 42, 157 } },
    { { 650, 724 }, { 933, 378 }, { 620, 178 }, { 90, 378 } } };
constexpr SeatPoints kMoneyText { { { 270, 260 }, { 440, 145 }, { 270, 50 }, { 40, 145 } },
    { { 500, 670 }, { 940, 360 }, { 512, 40 }, { 30, 360 } } };
constexpr SeatPoints kGiftStart { { { 240, 250 }, { 440, 140 }, { 240, 40 }, { 40, 140 } },
    { { 500, 670 }, { 940, 360 }, { 512, 40 }, { 30, 360 } } };

} // namespace

platform::Point CardTableSpots::turnBar(int32_t seat) { return kTurnBar.at(seat); }

platform::Point CardTableSpots::moneyText(int32_t seat) { return kMoneyText.at(seat); }

platform::Point CardTableSpots::giftStart(int32_t seat) { return kGiftStart.at(seat); }

platform::Point CardTableSpots::tableCentre()
{
    return Util::isPad() ? platform::Point { 512, 370 } : platform::Point { 240, 135 };
}

double CardTableSpots::giftSize() { return Util::isPad() ? 40 : 30; }

platform::Point CardTableSpots::giftCentre(int32_t seat, int k)
{
    const bool pad = Util::isPad();
    const double step = (pad ? giftSize() + 4 : 30.0) * k;
    switch (seat) {
    // The user's gifts line up in the seat's row after its money, and the top
    // seat's after its name and money too: never over a hand or a name.
    case 0: return pad ? platform::Point { step + 510, 724 } : platform::Point { step + 215, 304 };
    case 1: return pad ? platform::Point { 858, step + 285 } : platform::Point { 390, step + 70 };
    case 2: return pad ? platform::Point { 730 + step, 150 } : platform::Point { 352 + step, 58 };
    default: return pad ? platform::Point { 165, step + 285 } : platform::Point { 80, step + 70 };
    }
}
