/*
 * Joins a table, deals a hand and has An discard, so that the turn reaches the user with a choice
 * to eat or draw. From there the tests try moves that the table turns down, by tapping or dragging
 * cards. They then read the bubble, the requests that reached the server and the state of the
 * hand.
 */
#include "PhomTableTest.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "games/phomMoi/network/PhomNewService.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

#include <functional>

namespace {

using Ids = std::vector<uint8_t>;

class PhomChecksTest : public PhomTableTest { };

// What the table checks in the user's own hand before it asks the server: a
// refused eat or discard sends nothing, says why in the system bubble (or
// silently clears the selection) and leaves the action open for another try.
TEST_F(PhomChecksTest, RefusedEatsAndDiscardsSendNothingAndLeaveTheActionOpen)
{
    struct Case {
        const char* name;
        bool drawFirst;
        size_t selected;
        // Null where the refusal is silent: with four cards picked, only the cleared selection
        // shows that the tap was handled.
        const char* said;
        int16_t notSent;
    };
    const Case cases[] = {
        { "an eat with one card", false, 1, "VURO_selectMin2Cards", PhomNewService::CS_EAT_CARD },
        { "an eat with four cards", false, 4, nullptr, PhomNewService::CS_EAT_CARD },
        { "an eat with seven cards", false, 7, "VURO_selectTooCards", PhomNewService::CS_EAT_CARD },
        { "a discard with no card", true, 0, "VURO_yetSellectCard", PhomNewService::CS_MOVE },
        { "a discard of two cards", true, 2, "VURO_canYouOnceOnly", PhomNewService::CS_MOVE },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        joinTable();
        startGame(kLooseHand);
        deliver(moveReply(kAn, kMe, 32, 0), [&] { return table->isEatCard(); });
        // A discard is possible only once the choice to eat is over: the tap asks for a card, and
        // the reply with card 40 moves the table on to isDoFire.
        if (c.drawFirst) {
            driver.tap(*table->btnConfigButton());
            driver.runUntilIdle();
            deliver(tableReply(PhomNewMessageHandler::SC_GET_CARD).int32(kMe).byte(40), [&] { return table->isDoFire(); });
            driver.advance(1.0);
        }
        const Ids hand = handIds();
        for (size_t k = 0; k < c.selected; ++k)
            tapCard(hand[k]);
        const std::string title = mainTitle();
        tapMainButton();
        if (c.said) {
            EXPECT_TRUE(bubbleSays(4, text(c.said))) << c.said;
        }
        EXPECT_FALSE(server.sentBeforeBarrier(c.notSent));
        EXPECT_EQ(mainTitle(), title);
        EXPECT_TRUE(c.drawFirst ? table->isDoFire() : table->isEatCard());
        for (const auto& card : table->myHand())
            EXPECT_FALSE(card->isSelected());
        // The next case joins afresh, and requests left from this one must not count against it.
        driver.navigation()->popToRootViewController(false);
        driver.runUntilIdle();
        forgetRequestsSoFar();
    }
}

TEST_F(PhomChecksTest, ACardDraggedUpWhileSendingCardsIsNotDiscarded)
{
    joinTable();
    startGame(kLooseHand);
    deliver(moveReply(kAn, kMe, 32, 0), [&] { return table->isEatCard(); });
    table->createBottomMenu(8);
    table->onGetCard(40);
    table->createBottomMenu(8);
    driver.advance(1.0);
    // Direct calls set up the sending state here, not a played lay-down, so the title is checked
    // first; in another state the drag would exercise a different rule.
    ASSERT_EQ(mainTitle(), text("VURO_guiPhom"));
    const auto card = handIds().front();
    dragCard(card, { 240, 100 });
    EXPECT_TRUE(bubbleSays(4, text("VURO_CancelBeforeFire")));
    EXPECT_FALSE(server.sentBeforeBarrier(PhomNewService::CS_MOVE));
    // Back in the hand's row.
    EXPECT_EQ(handCard(card)->center().y, 280);
}

} // namespace
