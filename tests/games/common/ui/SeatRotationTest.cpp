#include "games/common/ui/SeatRotation.h"

#include <gtest/gtest.h>

namespace {

// A seat list from user ids; -1 is an empty seat.
SeatRotation::PlayerList table(std::initializer_list<int32_t> ids)
{
    SeatRotation::PlayerList players;
    for (int32_t id : ids) {
        auto player = std::make_shared<Player>();
        player->setIDDB(id);
        players.push_back(player);
    }
    return players;
}

struct RotationCase {
    const char* name;
    std::vector<int32_t> ids;
    int32_t me;
    bool loneToTop;
    SeatRotation::Seats expected;
};

class SeatRotationCases : public testing::TestWithParam<RotationCase> { };

TEST_P(SeatRotationCases, PutsTheUserAtTheBottomAndTheOthersInServerOrder)
{
    const auto& c = GetParam();
    SeatRotation::PlayerList players;
    for (int32_t id : c.ids)
        players.push_back(table({ id })[0]);
    EXPECT_EQ(SeatRotation::seatsFor(players, c.me, c.loneToTop), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatRotationCases,
    testing::Values(
        RotationCase { "userAtSeat0", { 7, 8, 9, 10 }, 7, false, { 0, 1, 2, 3 } },
        RotationCase { "userAtSeat2", { 7, 8, 9, 10 }, 9, false, { 2, 3, 0, 1 } },
        RotationCase { "userAtSeat3", { 7, 8, 9, 10 }, 10, false, { 3, 0, 1, 2 } },
        // Fewer than four entries: the seats past the list stay empty, the user is never shown twice.
        RotationCase { "twoSeats", { 7, 8 }, 8, false, { 1, 0, -1, -1 } },
        RotationCase { "threeSeats", { 7, 8, 9 }, 9, false, { 2, 0, 1, -1 } },
        RotationCase { "oneSeat", { 7 }, 7, false, { 0, -1, -1, -1 } },
        RotationCase { "noSeats", {}, 7, false, { -1, -1, -1, -1 } },
        // A list without the user rotates from its first entry.
        RotationCase { "userMissing", { 7, 8, 9, 10 }, 42, false, { 0, 1, 2, 3 } },
        // Tiến lên: the only other player moves to the top seat.
        RotationCase { "loneOpponentLeft", { 7, -1, -1, 10 }, 7, true, { 0, 1, 3, 2 } },
        RotationCase { "loneOpponentRight", { 7, 8, -1, -1 }, 7, true, { 0, 2, 1, 3 } },
        RotationCase { "loneOpponentAlreadyTop", { 7, -1, 9, -1 }, 7, true, { 0, 1, 2, 3 } },
        // Ba cây keeps the plain rotation.
        RotationCase { "baiCaoTwoPlayers", { 7, -1, -1, 10 }, 7, false, { 0, 1, 2, 3 } },
        RotationCase { "threePlayersNoMove", { 7, 8, -1, 10 }, 7, true, { 0, 1, 2, 3 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeatRotationTest, ASeatOutsideTheListIsEmpty)
{
    const auto players = table({ 7, 8 });
    const SeatRotation::Seats seats { 0, 1, 5, -1 };
    EXPECT_EQ(SeatRotation::playerAt(players, seats, 1)->IDDB(), 8);
    EXPECT_EQ(SeatRotation::playerAt(players, seats, 2), nullptr);
    EXPECT_EQ(SeatRotation::playerAt(players, seats, 3), nullptr);
    EXPECT_EQ(SeatRotation::playerAt(players, seats, 4), nullptr);
    EXPECT_FALSE(SeatRotation::isOccupied(players, seats, -1));
}

} // namespace
