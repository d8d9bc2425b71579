#include "XiZachTableTest.h"

#include "games/common/ui/BCCardView.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Point.h"
#include "transport/Message.h"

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
    deliver(startReply(kCuong, { 6, 41 }), [&] { return xiZach->cardsAtSeat(0)[0]->cardID() == 6; });
    waitForDeal();
    EXPECT_EQ(centresAt(0), (std::vector<platform::Point> { { 230, 248 }, { 270, 248 } }));
    EXPECT_EQ(centresAt(3), (std::vector<platform::Point> { { 107, 168 }, { 127, 168 } }));
    EXPECT_EQ(xiZach->cardsOnTable().size(), 6u);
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


// The user's two cards and the top seat's lie where the deal puts them on
// either size: 40 points apart, the user's hand on the bottom of the table's
// height (the window less one strip), the top seat's smaller cards on the line
// of a full card's centre, off the window's top edge.
struct DealPlaces {
    platform::Device::Idiom idiom;
    std::vector<platform::Point> mine;
    std::vector<platform::Point> top;
};

class XiZachDealPlacesTest : public XiZachFaultsTest, public ::testing::WithParamInterface<DealPlaces> {
protected:
    ~XiZachDealPlacesTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

TEST_P(XiZachDealPlacesTest, TheUsersAndTheTopSeatsCardsLieWhereTheDealPutsThem)
{
    platform::Device::setIdiom(GetParam().idiom);
    joinXiZach();
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();
    EXPECT_EQ(centresAt(0), GetParam().mine);
    EXPECT_EQ(centresAt(2), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Sizes, XiZachDealPlacesTest,
    ::testing::Values(DealPlaces { platform::Device::Idiom::Phone, { { 230, 248 }, { 270, 248 } }, { { 230, 40 }, { 270, 40 } } },
        DealPlaces { platform::Device::Idiom::Pad, { { 502, 648 }, { 542, 648 } }, { { 502, 80 }, { 542, 80 } } }),
    [](const ::testing::TestParamInfo<DealPlaces>& info) {
        return info.param.idiom == platform::Device::Idiom::Pad ? "tablet" : "phone";
    });

} // namespace
