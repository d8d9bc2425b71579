#include "PokerTableTest.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/network/PokerService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/Slider.h"
#include "support/SoundBackendInUse.h"
#include "support/WatchingSound.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Handler = PokerMessageHandler;

class PokerFaultsTest : public PokerTableTest {
protected:
    void startHand(int32_t dealer, int32_t small, int32_t big, int32_t first,
        const std::vector<std::pair<int32_t, int32_t>>& antes = {})
    {
        sendStacks({ { kAn, 1000 }, { kDung, 500 }, { kMe, 1000 }, { kCuong, 2000 } });
        deliver(startReply(dealer, small, big, 10, first, antes), [&] { return table->isStartGame(); });
        driver.advance(3.0);
    }

    ReplyBytes someoneJoins(int8_t seat, int32_t id, const std::string& name)
    {
        return std::move(ReplyBytes(LobbyCommand::SC_SOMEONE_JOINBOARD).byte(seat).int32(id).utf(name).int64(100).int16(3).int32(1));
    }
};

// As the join sound starts, the newcomer already sits at the table.
TEST_F(PokerFaultsTest, TheJoinSoundPlaysOnceTheNewcomerIsSeated)
{
    std::vector<bool> seatedAtSound;
    uint32_t joinSound = 0;
    const testing_support::SoundBackendInUse soundInUse(std::make_shared<testing_support::WatchingSound>([&](std::uint32_t id) {
        if (table && id != 0 && id == joinSound)
            seatedAtSound.push_back(table->seats().isSeated(kDung));
    }));
    Resources::resetForTesting();
    joinSound = Resources::getInstance().com_player_join_board;
    ASSERT_NE(joinSound, 0u);

    joinTable({ { kAn, "an" }, {}, { kMe, "binh" } });
    seatedAtSound.clear();
    deliver(someoneJoins(1, kDung, "dung"), [&] { return table->seats().isSeated(kDung); });
    EXPECT_EQ(seatedAtSound, std::vector<bool> { true });
}

TEST_F(PokerFaultsTest, AShortJoinListIsPaddedToNineSeatsAndEverySeatByteIsChecked)
{
    Places places { { kAn, "an" }, {}, { kMe, "binh" } };
    joinTable(places);
    EXPECT_EQ(table->seats().allPlayers().size(), 9u);
    EXPECT_TRUE(log.contains("join list of 3 places padded to nine seats"));
    EXPECT_EQ(seatTitle(3), text("VURO_invite"));

    // A join past the last place adds a watcher; a negative one is dropped.
    deliver(someoneJoins(40, kDung, "dung"), [&] { return table->seats().isWatching(kDung); });
    EXPECT_TRUE(log.contains("join at place 40 past the 9 places: added as a watcher"));
    deliverAndSettle(someoneJoins(-3, kCuong, "cuong"));
    EXPECT_TRUE(log.contains("join at place -3 ignored"));
    EXPECT_EQ(table->seats().allPlayers().size(), 10u);

    // A sit on a seat that is no slot moves nobody.
    auto sit = pokerCommand(Handler::SC_SUB_POKER_SIT);
    sit.int32(kDung).byte(12);
    deliverAndSettle(sit);
    EXPECT_TRUE(log.contains("sit of user 11 on seat 12 ignored"));
    EXPECT_TRUE(table->seats().isWatching(kDung));

    // The table goes on: a proper join is seated and drawn.
    deliver(someoneJoins(1, kCuong, "cuong"), [&] { return table->seats().isSeated(kCuong); });
    sendStacks({ { kCuong, 700 }, { kAn, 900 }, { kMe, 800 } });
    EXPECT_EQ(table->seats().playing(kCuong)->playerNewSeat(), 8);
    EXPECT_EQ(nameAt(0), "binh");
    EXPECT_EQ(stackAt(0), "$800");
}

TEST_F(PokerFaultsTest, MessagesWithImpossibleCountsOrCutShortAreDropped)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 } });
    ReplyBytes hugeCount(Handler::SC_MOVE);
    hugeCount.byte(Handler::SC_SUB_POKER_FLOP).byte(kRoom).byte(kBoard).int32(kMe).byte(1).byte(2).byte(3).int32(1000000).int32(5);
    ReplyBytes communityCut(Handler::SC_MOVE);
    communityCut.byte(Handler::SC_SUB_POKER_PLAYING).byte(kRoom).byte(kBoard).int32(kMe).byte(9).byte(1).byte(2);
    const ReplyBytes otherRoom = startReply(kAn, kMe, kCuong, 10, kAn, {}, { 4, 9 }, 3, kBoard);
    const ReplyBytes cutShort = moveReply(Handler::SC_SUB_POKER_BET, { kAn, 20 });
    for (const ReplyBytes* reply : std::vector<const ReplyBytes*> { &hugeCount, &communityCut, &otherRoom, &cutShort }) {
        SCOPED_TRACE(reply->command());
        deliverAndSettle(*reply);
        EXPECT_FALSE(table->isStartGame());
        EXPECT_TRUE(table->showCards().empty());
    }
    EXPECT_TRUE(log.contains("Exception OutOfRangeException"));

    // A bet for another table reaches the main thread and is dropped there.
    deliverAndSettle(moveReply(Handler::SC_SUB_POKER_BET, { kAn, 20, 980, kMe, 5, 3 }, 3, 7));
    EXPECT_EQ(table->nowPlaying(), -1);
}

TEST_F(PokerFaultsTest, ACardOutsideTheDeckShowsAsABackAndTheRestOfItsCommandActs)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 } });
    // The user's second card is byte 60: the hand starts, that card a back.
    deliver(startReply(kAn, kMe, kCuong, 10, kAn, {}, { 4, 60 }), [&] { return table->isStartGame(); });
    const auto& mine = table->seats().playing(kMe)->playerCards();
    EXPECT_EQ(mine[0]->cardID(), 4);
    EXPECT_EQ(mine[1]->cardID(), -1);
    EXPECT_TRUE(log.contains("card id 60 outside the deck"));

    // A flop with byte -7 among its cards lays all three, that one a back.
    ReplyBytes flop(Handler::SC_MOVE);
    flop.byte(Handler::SC_SUB_POKER_FLOP).byte(kRoom).byte(kBoard).int32(kMe).byte(1).byte(-7).byte(3).int32(1).int32(40);
    deliver(flop, [&] { return table->showCards().size() == 3; });
    EXPECT_EQ(table->showCards()[1]->cardID(), -1);

    // A running hand reported with nine community cards: all nine are read and
    // laid in the row, and An's stack after them is read all the same.
    ReplyBytes playing(Handler::SC_MOVE);
    playing.byte(Handler::SC_SUB_POKER_PLAYING).byte(kRoom).byte(kBoard).int32(kMe).byte(9);
    for (int i = 0; i < 9; ++i)
        playing.byte(static_cast<int8_t>(10 + i));
    playing.int32(kAn).int32(700).int32(30);
    deliver(playing, [&] { return table->showCards().size() == 9 && table->showCards()[0]->cardID() == 10; });
    ASSERT_EQ(table->showCards().size(), 9u);
    EXPECT_EQ(table->showCards()[8]->cardID(), 18);
    EXPECT_EQ(stackAt(5), "$700");
}

// A street's pot count below 1 reads no pots: the street is shown all the same,
// its pot an empty list.
TEST_F(PokerFaultsTest, AStreetWhosePotCountIsNegativeIsShownWithNoPots)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 } });
    deliver(startReply(kAn, kMe, kCuong, 10, kAn), [&] { return table->isStartGame(); });
    ReplyBytes flop(Handler::SC_MOVE);
    flop.byte(Handler::SC_SUB_POKER_FLOP).byte(kRoom).byte(kBoard).int32(kMe).byte(1).byte(2).byte(3).int32(-1);
    deliver(flop, [&] { return table->showCards().size() == 3; });
    EXPECT_FALSE(table->vieBot()->isHidden());
    EXPECT_EQ(table->lblBot()->text(), "$0");
    EXPECT_FALSE(log.contains("Exception"));
}

TEST_F(PokerFaultsTest, TheRevealDoesNothingWithoutWinnersAndShowsNoHoleCardsFromAShortList)
{
    joinTable(seatedTable());
    startHand(kAn, kMe, kCuong, kDung);
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 48, 24, 4 }, {}), [&] { return table->showCards().size() == 3; });
    EXPECT_EQ(table->lblBot()->text(), "$0");

    // Results with no showdown before them: nothing to reveal. The pot was
    // paid out all the same: it leaves the table, and the stacks show what the
    // results say at once, not only at the next hand.
    ReplyBytes result = pokerCommand(Handler::SC_SUB_POKER_RESULT);
    result.int32(kAn).int32(1100);
    deliverAndSettle(result);
    EXPECT_TRUE(table->vieBot()->isHidden());
    EXPECT_EQ(stackAt(table->seats().playing(kAn)->playerNewSeat()), "$1100");
    driver.advance(2.5);
    EXPECT_EQ(table->seats().playing(kAn)->playerCards()[0]->cardID(), -1);

    // A winner sent with four cards: the reveal goes on without hole cards.
    deliver(showdownReply("PAIR", kAn, 80, { 48, 49, 24, 4 }), [&] { return table->winnerIDList().size() == 1; });
    deliver(showdownReply("PAIR", kCuong, 20, { 48, 49, 24, 4, 32, 50, 51 }), [&] { return table->winnerIDList().size() == 2; });
    deliver(result, [&] { return table->winnerIDList().size() == 1; });
    EXPECT_TRUE(log.contains("showdown of user 7 with 4 cards: no hole cards to show"));
    EXPECT_EQ(table->seats().playing(kAn)->playerCards()[0]->cardID(), -1);
    // The hand ends before the second reveal: the pending step finds no winner.
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    driver.advance(2.5);
    EXPECT_EQ(table->seats().playing(kCuong)->playerCards()[0]->cardID(), -1);
}

TEST_F(PokerFaultsTest, SeatsThatAreNotDrawnGetNoMarkersChipsOrGifts)
{
    joinTable(seatedTable());
    // Dung sits at slot 2, which the user at slot 4 sees at display seat 7.
    startHand(kDung, kDung, kCuong, kMe, { { kDung, 0 } });
    driver.advance(1.5);
    EXPECT_TRUE(table->imgDealer()->isHidden());
    EXPECT_TRUE(table->imgSmallBind()->isHidden());
    EXPECT_FALSE(table->imgBigBind()->isHidden());
    for (int32_t seat = 0; seat < 6; ++seat)
        EXPECT_TRUE(table->seatWidgets(seat).imgAnte->isHidden()) << seat;

    // Dung's chips go to the pot with nothing flying from nowhere.
    const size_t before = table->view().subviews().size();
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 0, 1, 2 }, { 60 }), [&] { return table->showCards().size() == 3; });
    // Only Cuong's big blind flies (one chip); the flop adds three cards.
    EXPECT_EQ(table->view().subviews().size(), before + 1 + 3);

    table->onShowGift(5, kAn, kDung);
    EXPECT_TRUE(log.contains("gift 5 for user 11, who has no seat drawn, not shown"));
    EXPECT_TRUE(table->giftButtonsOf(kDung).empty());
    table->onShowGift(5, kDung, kAn);
    EXPECT_EQ(table->giftButtonsOf(kAn).size(), 1u);
}

TEST_F(PokerFaultsTest, ThePlayerMenuActsOnThePlayerSeatedNowNotOnAReplacedRecord)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    tapSeat(5);
    ASSERT_TRUE(table->CurrentControlPlayer());
    EXPECT_EQ(table->CurrentControlPlayer()->name(), "an");

    // An's record is replaced by a new one for him: the menu finds the new one.
    deliver(someoneJoins(0, kAn, "an moi"), [&] { return table->CurrentControlPlayer() && table->CurrentControlPlayer()->name() == "an moi"; });
    // Someone else takes the slot: the menu has nobody to act on.
    deliver(someoneJoins(0, kDung + 2, "em"), [&] { return table->CurrentControlPlayer() == nullptr; });
}

TEST_F(PokerFaultsTest, TheMarkersWayHomeAndTheSlidersFadeDoNotUndoANewPlacing)
{
    joinTable(seatedTable());
    startHand(kAn, kMe, kCuong, kDung);
    deliver(showdownReply("PAIR", kAn, 80, { 48, 49, 24, 4, 32, 50, 51 }), [&] { return table->winnerIDList().size() == 1; });
    driver.advance(0.5);
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    deliver(startReply(kCuong, kAn, kMe, 10, kMe), [&] { return table->isStartGame(); });
    driver.advance(2.5);
    EXPECT_FALSE(table->imgDealer()->isHidden());
    const platform::Point cuong = table->seatWidgets(2).ava->center();
    EXPECT_EQ(table->imgDealer()->center(), (platform::Point { cuong.x - 10, cuong.y }));

    // The user's turn: the slider opens, the amount goes, the turn comes back;
    // the slider opened again while the last one fades stays open.
    // The user is already the one to play, so the wait is for the reply itself.
    deliverAndSettle(moveReply(Handler::SC_SUB_POKER_RAISE, { kDung, 40, 460, kMe, 5, 3, 2, 6 }));
    ASSERT_EQ(table->nowPlaying(), kMe);
    tapAction(2);
    driver.advance(0.5);
    tapAction(2);
    EXPECT_EQ(requestPayload(PokerService::CS_MOVE), (Bytes { 2, 5, 2, 0, 0, 0, 40 }));
    deliverAndSettle(moveReply(Handler::SC_SUB_POKER_CALL, { kAn, 20, 980, kMe, 5, 3, 2, 6 }));
    ASSERT_EQ(table->nowPlaying(), kMe);
    driver.advance(0.1);
    tapAction(2);
    driver.advance(0.5);
    EXPECT_FALSE(table->viewSlider()->isHidden());
    EXPECT_EQ(table->viewSlider()->alpha(), 1.0);
}

TEST_F(PokerFaultsTest, ASeatedPlayerLeavingWithNoFreeWatcherPlaceLeavesAnEmptySeat)
{
    Places places = seatedTable();
    places.pop_back();
    joinTable(places);
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    EXPECT_EQ(nameAt(2), "cuong");

    auto standUp = pokerCommand(Handler::SC_SUB_POKER_STANDUP);
    standUp.int32(kCuong).int32(-1).byte(6);
    deliver(standUp, [&] { return !table->seats().isSeated(kCuong); });
    EXPECT_TRUE(table->seats().isWatching(kCuong));
    EXPECT_EQ(nameAt(2), "");

    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kAn).int32(kMe), [&] { return !table->seats().isSeated(kAn); });
    EXPECT_FALSE(table->seats().isWatching(kAn));
    EXPECT_EQ(nameAt(5), "");
    EXPECT_EQ(seatTitle(5), text("VURO_invite"));
    EXPECT_EQ(seatTitle(2), text("VURO_invite"));
}

TEST_F(PokerFaultsTest, AKickAfterTheTableWasLeftPopsNothingAndStillTellsTheUser)
{
    joinTable(seatedTable());
    table->clickLeaveBoard();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { 2, 5 }));
    driver.advance(0.6);
    const auto stack = driver.navigationStack();
    ASSERT_NE(driver.topScreen(), table);

    deliver(ReplyBytes(LobbyCommand::SC_KICK).byte(kRoom).byte(kBoard).int32(kMe), [&] { return driver.visibleAlert() != nullptr; });
    driver.advance(0.6);
    EXPECT_EQ(driver.navigationStack(), stack);
    EXPECT_EQ(UIController::kindOfDialog(), DLG_KICKED);
}

} // namespace

namespace {

// The big blind and the antes are twice the server's blind: an absurd blind
// holds them at the largest amount instead of wrapping round, and the seats that
// cannot pay go all in with what they have.
TEST_F(PokerFaultsTest, AnAbsurdBlindKeepsEveryAmountInRange)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kDung, 500 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kMe, kCuong, 1500000000, kDung), [&] { return table->isStartGame(); });
    driver.advance(3.0);
    for (const auto& [id, stack] : { std::pair { kMe, 1000 }, std::pair { kCuong, 2000 } }) {
        auto seat = table->seats().playing(id);
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->playerMoney(), stack) << id;
        EXPECT_EQ(seat->playerStack(), 0) << id;
    }
}

} // namespace
