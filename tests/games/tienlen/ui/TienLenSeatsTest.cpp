/*
 * Drives a table through replies from a fake server and checks what seats, turn, alerts and
 * requests become. Each test joins a table first, then uses deliver, which sends a reply and waits
 * until its condition holds, so the checks after it see the reply applied.
 */
#include "TienLenTableTest.h"

#include "app/UIController.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace {

using Ids = std::vector<uint8_t>;

class TienLenSeatsTest : public TienLenTableTest { };

TEST_F(TienLenSeatsTest, AnotherPlayersKickEmptiesHisSeatAndTheUsersKickLeavesTheTable)
{
    joinTable(kSouthern, kMe);
    const size_t depth = driver.navigationStack().size();
    // Seat labels are placed relative to the user: with Cuong gone, An moves from left seat 3 to
    // top seat 2.
    deliver(ReplyBytes(LobbyCommand::SC_KICK).byte(kRoom).byte(kBoard).int32(kCuong),
        [&] { return table->getPlayerNameFromID(kCuong).empty(); });
    // The only other player now sits at the top.
    EXPECT_EQ(table->lblName(2)->text(), "an");
    EXPECT_EQ(table->lblName(3)->text(), "");
    EXPECT_EQ(driver.navigationStack().size(), depth);

    // A screen pushed over the table: the kick returns to the screen beneath the table.
    application->navigation()->pushViewController(std::make_shared<platform::ViewController>(), false);
    driver.runUntilIdle();
    deliver(ReplyBytes(LobbyCommand::SC_KICK).byte(kRoom).byte(kBoard).int32(kMe),
        [&] { return driver.visibleAlert() != nullptr; });
    driver.advance(1.0);
    // depth counted the table but not the pushed screen, so from depth + 1 both must go, leaving
    // depth - 1.
    EXPECT_EQ(driver.navigationStack().size(), depth - 1);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_youAreKicked"));
}

TEST_F(TienLenSeatsTest, ALeaveIsAppliedBeforeTheNextCommandIsRead)
{
    joinTable(kSouthern);
    // Sent without waiting: the ready reply behind it is the only one awaited, so the leave must
    // already be applied by then. The second id is the new owner.
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kAn).int32(kMe).received()));
    deliver(readyReply(kCuong, false), [&] { return !table->players()[3]->isReady(); });
    // Slots in players() do not shift as the labels do: An's slot 0 gets id -1 while Cuong stays
    // in slot 3.
    EXPECT_EQ(table->players()[0]->IDDB(), -1);
    EXPECT_EQ(table->ownerID(), kMe);
    EXPECT_EQ(mainTitle(), text("VURO_start"));
    EXPECT_TRUE(table->isFirstMatch());
}

TEST_F(TienLenSeatsTest, TheOwnersStartWaitsForEveryPlayerAndEnoughMoney)
{
    joinTable(kSouthern, kMe);
    // Cuong is ready, An is not: nothing is sent.
    tapMainButton();
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_START));
    deliver(readyReply(kAn, true), [&] { return table->players()[0]->isReady(); });
    // Everyone is ready now, so money alone holds the start back.
    me->setMoney(50);
    tapMainButton();
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_koDuTienCuoc"));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_START));
    driver.tapAlertButton(text("VURO_OK"));
    me->setMoney(5000);
    tapMainButton();
    // The payload is the room, 2, then the board, 5.
    EXPECT_EQ(requestPayload(LobbyCommand::CS_START), (Ids { 2, 5 }));
}

TEST_F(TienLenSeatsTest, AMoveErrorKeepsTheTurnWithTheUser)
{
    joinTable(kSouthern);
    deliver(startReply({ 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 }, kCuong), [&] { return table->isStartGame(); });
    // The start gave Cuong the turn, so only this error can make the user current. It names no
    // player.
    deliver(ReplyBytes(LobbyCommand::SC_MOVE_ERROR).byte(kRoom).byte(kBoard).utf("Sai lượt"),
        [&] { return table->currentPlayer() == kMe; });
    EXPECT_TRUE(bubbleSays(0, "Sai lượt"));
}

} // namespace
