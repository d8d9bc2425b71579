#include "PokerFullTableTest.h"

#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/ui/PokerSeatViews.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Named, not anonymous: the unity build joins this file with its neighbours.
namespace poker_seat_status {

using Handler = PokerMessageHandler;
using Idiom = platform::Device::Idiom;

// A seat's last action in its name label, at both sizes: every display seat
// taken, the cards dealt, and each player acting in turn.
class PokerSeatStatusTest : public PokerFullTableTest {
protected:
    // A player's action, the turn passing to `next`.
    void act(int32_t code, int32_t cur, int32_t next)
    {
        const Ints allowed { 5, 3, 2, 6 };
        Ints fields { cur };
        if (code == Handler::SC_SUB_POKER_FOLD)
            fields.push_back(900);
        else if (code != Handler::SC_SUB_POKER_CHECK)
            fields.insert(fields.end(), { 100, 900 });
        fields.push_back(next);
        fields.insert(fields.end(), allowed.begin(), allowed.end());
        deliverAndSettle(moveReply(static_cast<int8_t>(code), fields));
    }

    static bool whole(const platform::Label& label)
    {
        return label.font().sizeOf(label.text()).width <= label.frame().size.width;
    }
};

TEST_P(PokerSeatStatusTest, AnActionTakesTheNamesPlaceUntilTheTurnComesBackOrTheStreetEnds)
{
    joinFullTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(4.5);

    // Every seat acts in turn; the last passes the turn to nobody, so every
    // seat shows what it did, whole, in its name's place.
    constexpr std::array<int32_t, 6> kCodes { 1, 2, 3, 4, 6, 5 };
    for (size_t d = 0; d < kSeated.size(); ++d)
        act(kCodes[d], kSeated[d], d + 1 < kSeated.size() ? kSeated[d + 1] : -1);
    for (int32_t seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE("display seat " + std::to_string(seat));
        EXPECT_EQ(nameAt(seat), text(PokerSeatViews::statusKey(kCodes[size_t(seat)])));
        EXPECT_TRUE(whole(*table->seatWidgets(seat).lblName));
    }

    // The turn coming back to a seat writes its name again.
    act(Handler::SC_SUB_POKER_CALL, kSeated[0], kSeated[1]);
    EXPECT_EQ(nameAt(1), kNames[1]);
    EXPECT_EQ(nameAt(0), text("VURO_call"));

    // A new street: every name comes back.
    deliverAndSettle(streetReply(Handler::SC_SUB_POKER_FLOP, kSeated[2], { 0, 13, 26 }, { 700 }));
    for (int32_t seat = 0; seat < 6; ++seat)
        EXPECT_EQ(nameAt(seat), kNames[size_t(seat)]) << seat;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PokerSeatStatusTest, testing::Values(Idiom::Phone, Idiom::Pad),
    [](const testing::TestParamInfo<Idiom>& info) { return info.param == Idiom::Phone ? "Phone" : "Tablet"; });

} // namespace poker_seat_status
