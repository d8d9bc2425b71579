/*
 * Feeds a joined table replies that carry too many cards, slots past a row's end, duplicates or a
 * message cut short, and reads back the rows, the hand and the log. Most cases sit in one table of
 * lambdas run by a single loop; longer sequences, an oversized deal and a kick have tests of their
 * own. Order matters within a case, because whose turn it is and how full the hand is decide what
 * the last reply does.
 */
#include "PhomTableTest.h"

#include "app/UIController.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "games/phomMoi/network/PhomNewService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <functional>

namespace {

using Ids = std::vector<uint8_t>;

class PhomFaultsTest : public PhomTableTest {
protected:
    // Requests from joining and dealing are dropped, so each case starts with a dealt hand and an
    // empty record.
    void play()
    {
        joinTable();
        startGame(kLooseHand);
        forgetRequestsSoFar();
    }
};

// Every index and count the server sends is checked against the slots it fills:
// one log line, and nothing is written outside its row.
TEST_F(PhomFaultsTest, ServerIndexesAndCountsStayWithinTheirSlots)
{
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* logged;
        std::function<void()> check;
    };
    const Case cases[] = {
        { "a discard beyond the four slots of a row",
            [this] { deliverAndSettle(moveReply(kAn, kMe, 32, 4)); },
            "discard of user 7 at slot 4, outside the row of 4, not written",
            [this] {
                // Only the slot is refused: the turn passes as the discard says.
                EXPECT_TRUE(table->firedCards(3).empty());
                // An empty slot holds -1, so four of them show that card 32 went into no slot of
                // the row.
                EXPECT_EQ(table->cardShow(3), (std::array<int8_t, 4> { -1, -1, -1, -1 }));
                EXPECT_EQ(table->currentPlayer(), kMe);
                EXPECT_TRUE(table->isEatCard());
            } },
        { "a discard at slot 255, read as -1",
            [this] { deliverAndSettle(moveReply(kAn, kMe, 32, -1)); },
            "discard of user 7 at slot -1, outside the row of 4, not written",
            [this] { EXPECT_EQ(table->cardShow(3)[0], -1); } },
        { "a fourth card eaten by one player",
            [this] {
                // Cuong discards 36, 37, 38 and 39 into slots 0 to 3, and An eats each one. The
                // turn has to be An's before the eat reply: the later cases send the same reply
                // naming An during my turn, and there the card comes to me. The first three fill
                // An's eaten row, so 39 is the one without a slot.
                for (int8_t k = 0; k < 4; ++k) {
                    deliver(moveReply(kCuong, kAn, static_cast<uint8_t>(36 + k), k),
                        [&] { return table->currentPlayer() == kAn; });
                    deliverAndSettle(tableReply(PhomNewMessageHandler::SC_EAT_CARD).int32(kAn));
                }
            },
            "a fourth eaten card at seat 3: no slot left for it",
            [this] {
                // Counted as every eat is, but neither written nor painted past the row.
                EXPECT_EQ(table->numCardEat(3), 4);
                EXPECT_EQ(table->phomCards(3).size(), 3u);
                EXPECT_EQ(table->showCardEat(3), (std::array<int8_t, 3> { 36, 37, 38 }));
            } },
        { "a lay-down of more than twelve cards",
            [this] {
                deliver(moveReply(kCuong, kAn, 40, 0), [&] { return table->currentPlayer() == kAn; });
                // The 0xFF separators take slots as cards do. These 14 bytes fill slots 0 to 11,
                // which leaves 11 in slot 10 and a separator, stored as -1, in slot 11; the last
                // two bytes, 12 and 13, are left out.
                deliverAndSettle(cardsReply(PhomNewMessageHandler::SC_HA_PHOM,
                    { 1, 2, 3, 0xFF, 4, 6, 7, 0xFF, 8, 9, 11, 0xFF, 12, 13 }));
            },
            "lay-down: 2 card bytes beyond its 12 slots left out",
            [this] {
                EXPECT_EQ(table->showHaPhom(3)[10], 11);
                EXPECT_EQ(table->showHaPhom(3)[11], -1);
            } },
        { "a finish naming more cards than follow",
            [this] {
                // The count byte says 200 but only cards 40 and 41 follow, so reading the list
                // runs past the end of the message.
                deliverAndSettle(tableReply(PhomNewMessageHandler::SC_FINISH).int32(kCuong).int32(5).int32(0)
                                       .byte(static_cast<int8_t>(200)).byte(40).byte(41));
            },
            "Exception",
            [this] {
                // Nothing of a finish that is cut short reaches the table.
                EXPECT_EQ(table->cardRac(3)[0], -1);
                EXPECT_EQ(table->cardRac(3)[1], -1);
            } },
        { "a drawn card that would make eleven",
            [this] {
                deliver(moveReply(kAn, kMe, 32, 0), [&] { return table->isEatCard(); });
                deliverAndSettle(tableReply(PhomNewMessageHandler::SC_GET_CARD).int32(kMe).byte(40));
                // Card 40 was the tenth and fits; 41 would be the eleventh.
                deliverAndSettle(tableReply(PhomNewMessageHandler::SC_GET_CARD).int32(kMe).byte(41));
            },
            "card 41 would make a hand of more than 10 cards; left out",
            [this] {
                EXPECT_EQ(handIds().size(), 10u);
                // The turn moves on as the server said: the draw is over, the discard is next.
                EXPECT_FALSE(table->isEatCard());
                EXPECT_EQ(mainTitle(), text("VURO_discard"));
            } },
        { "an eaten card that would make eleven",
            [this] {
                deliver(moveReply(kAn, kMe, 32, 0), [&] { return table->isEatCard(); });
                // The draw comes first to fill the hand to ten, so that the eaten 32 is the card
                // with no room.
                deliverAndSettle(tableReply(PhomNewMessageHandler::SC_GET_CARD).int32(kMe).byte(40));
                deliverAndSettle(tableReply(PhomNewMessageHandler::SC_EAT_CARD).int32(kAn));
            },
            "card 32 would make a hand of more than 10 cards; left out",
            [this] {
                const Ids hand = handIds();
                EXPECT_EQ(hand.size(), 10u);
                EXPECT_EQ(std::count(hand.begin(), hand.end(), 32), 0);
                // The rest of the eat runs: the discard leaves its row for my eaten row.
                EXPECT_EQ(table->cardShow(3)[0], -1);
                EXPECT_EQ(table->showCardEat(0)[0], 32);
                EXPECT_EQ(table->numCardEat(0), 1);
            } },
        { "an eaten card already in my hand",
            [this] {
                deliver(moveReply(kAn, kMe, 21, 0), [&] { return table->isEatCard(); });
                deliverAndSettle(tableReply(PhomNewMessageHandler::SC_EAT_CARD).int32(kAn));
            },
            "card 21 is already in the hand; left out",
            [this] {
                const Ids hand = handIds();
                EXPECT_EQ(hand.size(), kLooseHand.size());
                // One copy of 21 remains: the one dealt to me, not An's discard.
                EXPECT_EQ(std::count(hand.begin(), hand.end(), 21), 1);
                EXPECT_EQ(table->showCardEat(0)[0], 21);
            } },
        { "a running game of five players with long rows",
            [this] {
                ReplyBytes playing = tableReply(PhomNewMessageHandler::SC_PLAYING);
                playing.byte(20).int32(kCuong).int32(kAn);
                // Cuong's entry lists six discards, 1 to 6, of which four fit, and four eaten
                // cards, 7 to 10, of which three fit. The surplus must still be read past, or the
                // next player's entry would start in the wrong place.
                playing.int32(kCuong).byte(6).byte(1).byte(2).byte(3).byte(4).byte(5).byte(6).byte(4).byte(7).byte(8)
                    .byte(9).byte(10);
                // The id -1 uses up the fourth entry, so 77 is the fifth. Its four id bytes and
                // two zero counts make the six bytes named in the log.
                for (int32_t id : { kAn, kMe, -1, 77 })
                    playing.int32(id).byte(0).byte(0);
                deliverAndSettle(playing);
            },
            "running game: 6 bytes of entries beyond four players left out",
            [this] {
                EXPECT_EQ(table->cardShow(2), (std::array<int8_t, 4> { 1, 2, 3, 4 }));
                EXPECT_EQ(table->showCardEat(2), (std::array<int8_t, 3> { 7, 8, 9 }));
                EXPECT_TRUE(log.contains("running game discards: 2 cards beyond its 4 slots left out"));
                EXPECT_TRUE(log.contains("running game eaten cards: 1 cards beyond its 3 slots left out"));
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play();
        c.send();
        EXPECT_TRUE(log.contains(c.logged)) << c.logged << "\n" << testing::PrintToString(log.lines());
        c.check();
        // The table stays usable: the next well-formed turn reaches it.
        deliver(moveReply(kCuong, kMe, 50, 3), [&] { return table->currentPlayer() == kMe; });
        // Without this, a line logged by one case could satisfy the check of a later one.
        log.clear();
        // Leave the table so the next case joins afresh.
        driver.navigation()->popToRootViewController(false);
        driver.runUntilIdle();
    }
}

TEST_F(PhomFaultsTest, ADealOfMoreThanTenCardsKeepsTheFirstTen)
{
    joinTable();
    startGame({ 0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14 });
    EXPECT_TRUE(log.contains("deal: 2 card bytes beyond its 10 slots left out"));
    // Sorted because the table may group a dealt hand in another order; what counts is that 13 and
    // 14, the last two dealt, are gone.
    Ids hand = handIds();
    std::sort(hand.begin(), hand.end());
    EXPECT_EQ(hand, (Ids { 0, 1, 2, 4, 5, 6, 8, 9, 10, 12 }));
}

TEST_F(PhomFaultsTest, ALayDownWithNoFreePlaceFillsTheRowAndDropsTheRest)
{
    play();
    deliver(moveReply(kCuong, kAn, 40, 0), [&] { return table->currentPlayer() == kAn; });
    // Nine cards and two separators take slots 0 to 10, leaving only slot 11 for the second
    // lay-down.
    deliver(cardsReply(PhomNewMessageHandler::SC_HA_PHOM, { 1, 2, 3, 0xFF, 4, 6, 7, 0xFF, 8, 9, 11 }),
        [&] { return table->showHaPhom(3)[10] == 11; });
    // Slot 11 is free, but no empty slot follows an empty one: the next cards go
    // straight after the last card while room remains.
    deliver(cardsReply(PhomNewMessageHandler::SC_HA_PHOM, { 12, 13, 14 }), [&] { return table->showHaPhom(3)[11] == 12; });
    EXPECT_TRUE(log.contains("lay-down at seat 3: 2 cards beyond the row of 12 left out"));
    // Nine cards from the first lay-down plus 12 make ten; separators get no card view.
    EXPECT_EQ(table->phomCards(3).size(), 10u);
    EXPECT_EQ(table->showHaPhom(3)[3], -1);
}

TEST_F(PhomFaultsTest, AKickWhileTheTableIsOffTheStackPopsNothingAndTellsTheUser)
{
    joinTable();
    driver.navigation()->popViewController(false);
    driver.runUntilIdle();
    // Kept from before the kick, to compare once the alert is up and the kick has therefore been
    // handled.
    const auto stack = driver.navigationStack();
    // The test means nothing if the table is still on the stack, so it stops here in that case.
    ASSERT_EQ(std::count(stack.begin(), stack.end(), static_cast<platform::ViewController*>(table)), 0);

    ASSERT_TRUE(server.send(tableReply(LobbyCommand::SC_KICK).int32(kMe).received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(driver.navigationStack(), stack);
    EXPECT_EQ(driver.visibleAlert()->message(), text("VURO_youAreKicked"));
}

} // namespace
