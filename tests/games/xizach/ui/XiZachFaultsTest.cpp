#include "XiZachTableTest.h"

#include "games/common/ui/BCCardView.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Point.h"
#include "transport/Message.h"

#include <string>
#include <vector>

namespace {

class XiZachFaultsTest : public XiZachTableTest { };

TEST_F(XiZachFaultsTest, AHandNamingMoreThanFiveCardsIsReadWholeKeepsItsFirstFiveAndIsLogged)
{
    struct Case {
        Bytes payload;
        std::vector<ShownHand> hands;
    };
    const Case cases[] = {
        // 7 cards announced: all read, five kept; the next hand stays aligned.
        { { 0, 0, 0, 7, 7, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 9, 2, 4, 9 },
            { { 7, 5, { 1, 2, 3, 4, 5 } }, { 9, 2, { 4, 9, -1, -1, -1 } } } },
        { { 0, 0, 0, 7, 3, 1, 2, 255 }, { { 7, 3, { 1, 2, -1, -1, -1 } } } },
        // A count from 128 up reads no cards.
        { { 0, 0, 0, 7, 200, 0, 0, 0, 9, 1, 4 }, { { 7, 0, { -1, -1, -1, -1, -1 } }, { 9, 1, { 4, -1, -1, -1, -1 } } } },
    };
    for (const auto& c : cases) {
        transport::Message message(XiZachMessageHandler::SC_STOP_GAME, c.payload);
        const auto hands = XiZachMessageHandler::readShownHands(message, static_cast<int32_t>(c.hands.size()));
        ASSERT_EQ(hands.size(), c.hands.size());
        for (size_t i = 0; i < hands.size(); ++i) {
            EXPECT_EQ(hands[i].userId, c.hands[i].userId);
            EXPECT_EQ(hands[i].count, c.hands[i].count);
            EXPECT_EQ(hands[i].cards, c.hands[i].cards);
        }
        EXPECT_FALSE(message.available());
    }
    EXPECT_TRUE(log.contains("the hand of user 7 names 7 cards; the first 5 are kept"));

    // Through the table: the hand after the long one still shows.
    joinXiZach();
    deliver(startReply(kCuong, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();
    deliver(stopReply({ { kCuong, { 1, 2, 3, 4, 5, 6, 7 } }, { kAn, { 4, 9 } } }), [&] { return xiZach->isGameEnd(); });
    EXPECT_EQ(shownAt(2), (std::vector<bool> { true, true }));
    EXPECT_EQ(shownAt(3), (std::vector<bool> { true, true }));
}

TEST_F(XiZachFaultsTest, TheStartCarriesCardIdsAndTheUsersCardsAreMadeOnTheTable)
{
    joinXiZach();
    deliver(startReply(kCuong, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    const auto mine = xiZach->cardsAtSeat(0);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0]->cardID(), 5);
    EXPECT_EQ(mine[1]->cardID(), 40);
    for (const auto& card : mine) {
        EXPECT_EQ(card->playerID(), kMe);
        EXPECT_TRUE(card->isTouch());
        EXPECT_TRUE(card->isChecked());
        EXPECT_FALSE(card->hasCover());
    }
}

TEST_F(XiZachFaultsTest, ANewStartInTheMiddleOfADealDealsTheNewHandsWhole)
{
    joinXiZach();
    deliver(startReply(kCuong, { 5, 40 }), [&] { return xiZach->isDealing(); });
    driver.advance(0.2);
    const size_t dealtBefore = xiZach->cardsOnTable().size();
    ASSERT_EQ(dealtBefore, 2u);
    deliver(startReply(kCuong, { 6, 41 }), [&] { return xiZach->cardsAtSeat(0)[0]->cardID() == 6; });
    waitForDeal();
    EXPECT_EQ(centresAt(0), (std::vector<platform::Point> { { 230, 248 }, { 270, 248 } }));
    EXPECT_EQ(centresAt(3), (std::vector<platform::Point> { { 30, 124 }, { 30, 164 } }));
    // The cards dealt before the second start stay until the table is cleared.
    EXPECT_EQ(xiZach->cardsOnTable().size(), 6u + dealtBefore);
}

TEST_F(XiZachFaultsTest, AJoinReplyOfMoreThanFourSeatsKeepsTheFirstFour)
{
    auto seats = usualSeats();
    seats.push_back({ 30, "dung", false });
    joinXiZach(kAn, seats);
    ASSERT_EQ(xiZach->players().size(), 4u);
    EXPECT_EQ(xiZach->lblName(2)->text(), "cuong");
    EXPECT_TRUE(log.contains("a four-seat table listed 5 seats"));
}

TEST_F(XiZachFaultsTest, AKickOfTheUserAfterTheTableLeftTheStackPopsNothingAndShowsTheDialog)
{
    joinXiZach();
    auto* navigation = driver.navigation();
    ASSERT_TRUE(navigation);
    navigation->popViewController(false);
    driver.advance(1.0);
    const auto stackBefore = driver.navigationStack();
    deliver(kickReply(kMe), [&] { return driver.visibleAlert() != nullptr; });
    driver.advance(1.0);
    EXPECT_EQ(driver.navigationStack(), stackBefore);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_youAreKicked"));
}


// Every hand lies where the deal puts it, on either size: the user's and the
// top seat's 40 apart across, the user's on the foot of the table's height (the
// window less one strip), the top seat's on the line of a full card's centre;
// the side seats' 40 apart down the window's edges, about the table's middle.
// No seat stands under a hand, with two cards a hand or five.
struct DealPlaces {
    platform::Device::Idiom idiom;
    std::vector<platform::Point> places[4];
};

class XiZachDealPlacesTest : public XiZachFaultsTest, public ::testing::WithParamInterface<DealPlaces> {
protected:
    ~XiZachDealPlacesTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

TEST_P(XiZachDealPlacesTest, EveryHandLiesWhereTheDealPutsIt)
{
    platform::Device::setIdiom(GetParam().idiom);
    dealToFourPlayers();
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(centresAt(seat), GetParam().places[seat]) << "seat " << seat;
    // The seats stand clear of every hand, however many cards it holds.
    EXPECT_EQ(seatsUnderCards(), std::vector<std::string> {});
    for (const int32_t who : { kMe, kDung, kCuong, kAn }) {
        const int32_t seat = xiZach->getSeatFromID(who);
        for (size_t held = 3; held <= 5; ++held)
            deliver(drawReply(who, 255), [&] { return xiZach->cardsAtSeat(seat).size() == held; });
    }
    driver.advance(0.4);
    EXPECT_EQ(seatsUnderCards(), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Sizes, XiZachDealPlacesTest,
    ::testing::Values(DealPlaces { platform::Device::Idiom::Phone,
                          { { { 230, 248 }, { 270, 248 } }, { { 450, 120 }, { 450, 160 } }, { { 230, 40 }, { 270, 40 } },
                              { { 30, 124 }, { 30, 164 } } } },
        DealPlaces { platform::Device::Idiom::Pad,
            { { { 502, 648 }, { 542, 648 } }, { { 964, 340 }, { 964, 380 } }, { { 502, 80 }, { 542, 80 } },
                { { 60, 344 }, { 60, 384 } } } }),
    [](const ::testing::TestParamInfo<DealPlaces>& info) {
        return info.param.idiom == platform::Device::Idiom::Pad ? "tablet" : "phone";
    });

// A drawn card joins its hand: along the hand (across at the bottom and top,
// down at the sides) every card held moves back 20 and the new one lands 40
// past the last of them.
TEST_F(XiZachFaultsTest, ADrawnCardJoinsTheEndOfItsHandAndTheHandSlidesBackHalfAStep)
{
    dealToFourPlayers();
    for (size_t held = 3; held <= 5; ++held)
        deliver(drawReply(kDung, 255), [&] { return xiZach->cardsAtSeat(1).size() == held; });
    driver.advance(0.4);
    EXPECT_EQ(centresAt(1), (std::vector<platform::Point> { { 450, 60 }, { 450, 100 }, { 450, 140 }, { 450, 180 }, { 450, 220 } }));
    deliver(drawReply(kMe, 12), [&] { return xiZach->cardsAtSeat(0).size() == 3; });
    driver.advance(0.4);
    EXPECT_EQ(centresAt(0), (std::vector<platform::Point> { { 210, 248 }, { 250, 248 }, { 290, 248 } }));
}

} // namespace
