#include "games/cotuong/rules/CoTuongUtils.h"

#include <gtest/gtest.h>

namespace games::cotuong {
namespace {

struct Decoded {
    int32_t wire; // as the reader hands it on: a signed byte
    GridPoint point;
};

TEST(CoTuongUtilsTest, DecodesSignedBytesToColumnAndRowFromTheTop)
{
    const Decoded cases[] = {
        {-57, {4, 9}},  // 199, the first mover's general
        {51, {0, 0}},   // top-left corner
        {-53, {8, 9}},  // 203, bottom-right corner
        {-86, {7, 7}},  // 170 (AA)
        {-89, {4, 7}},  // 167 (A7)
        {55, {4, 0}},   // the second mover's general
        {0, {-3, -3}},  // off the board, still decoded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        EXPECT_EQ(CoTuongUtils::convertPointWithValue(c.wire), c.point);
    }
}

TEST(CoTuongUtilsTest, CodesAPointAndTurnsItForTheSecondMover)
{
    // The first mover's back-row middle point.
    EXPECT_EQ(CoTuongUtils::coordWithX(4 + 3, 9 + 3), 199);
    // The same point touched on the second mover's screen (top middle) is turned
    // before it is sent.
    const int32_t touched = CoTuongUtils::coordWithX(4 + 3, 0 + 3);
    EXPECT_EQ(touched, 55);
    EXPECT_EQ(CoTuongUtils::square_flip(touched), 199);
    EXPECT_EQ(CoTuongUtils::square_flip(51), 203);
    EXPECT_EQ(CoTuongUtils::square_flip(CoTuongUtils::square_flip(170)), 170);
    EXPECT_EQ(CoTuongUtils::uncoordXWithSQ(199), 7);
    EXPECT_EQ(CoTuongUtils::uncoordYWithSQ(199), 12);

    // A move from (7, 7) to (4, 7) goes out as AA, A7.
    EXPECT_EQ(CoTuongUtils::coordWithX(7 + 3, 7 + 3), 0xAA);
    EXPECT_EQ(CoTuongUtils::coordWithX(4 + 3, 7 + 3), 0xA7);
}

TEST(CoTuongUtilsTest, AReportedMoveIsShownTurnedOnTheSecondMoversScreen)
{
    const GridPoint from = CoTuongUtils::convertPointWithValue(static_cast<int8_t>(0xAA));
    const GridPoint to = CoTuongUtils::convertPointWithValue(static_cast<int8_t>(0xA7));
    EXPECT_EQ((GridPoint{8 - from.x, 9 - from.y}), (GridPoint{1, 2}));
    EXPECT_EQ((GridPoint{8 - to.x, 9 - to.y}), (GridPoint{4, 2}));
}

TEST(CoTuongUtilsTest, OnlyTheNinetyPointsAreOnTheBoard)
{
    EXPECT_TRUE(CoTuongUtils::isOnBoard({0, 0}));
    EXPECT_TRUE(CoTuongUtils::isOnBoard({8, 9}));
    EXPECT_FALSE(CoTuongUtils::isOnBoard({9, 0}));
    EXPECT_FALSE(CoTuongUtils::isOnBoard({0, 10}));
    EXPECT_FALSE(CoTuongUtils::isOnBoard({-1, 5}));
    EXPECT_FALSE(CoTuongUtils::isOnBoard(CoTuongUtils::convertPointWithValue(0)));
    EXPECT_FALSE(CoTuongUtils::isOnBoard(CoTuongUtils::convertPointWithValue(-1))); // 255: column 12
}

} // namespace
} // namespace games::cotuong
