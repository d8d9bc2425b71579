/*
 * Plays both ends of a table for the tests: it builds the server's replies field by field, sends
 * them, then works the view with taps and drags or reads back what it shows. joinTable has to run
 * first, since it sets the plain pointer `table` that the view helpers dereference without a
 * check. startGame then goes through the ready step to a dealt hand.
 */
#include "PhomTableTest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/GameController.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

PhomTableTest::PhomTableTest() : CardTableFixture({ &PhomNewMessageHandler::registerWithGameController }) { }

PhomTableTest::~PhomTableTest() = default;

PhomNewView& PhomTableTest::joinTable()
{
    selectGame(kPhom);
    table = showTable<PhomNewView>(cardTableJoin(kAn));
    return *table;
}

void PhomTableTest::startGame(const Ids& cards, int32_t firstHa, int8_t interval)
{
    tapMainButton();
    EXPECT_EQ(requestPayload(LobbyCommand::CS_READY), (Ids { 2, 5, 1 }));
    // The start is sent only after the button's new title shows that this reply has been applied.
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_READY).int32(kMe).boolean(true),
        [&] { return mainTitle() == text("VURO_noReady"); });
    deliver(startReply(cards, firstHa, firstHa, interval), [&] { return !table->isGameEnd(); });
    driver.advance(1.5);
}

void PhomTableTest::deliverAndSettle(const ReplyBytes& reply)
{
    // A marker reply behind it: once the marker has been applied, so has the reply.
    ASSERT_TRUE(server.send(reply.received()));
    // Counting up keeps an older line from ending the wait early: a bubble still saying "settled
    // 1" does not contain "settled 2" or "settled 12".
    static int settled = 0;
    const std::string marker = "settled " + std::to_string(++settled);
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_BUZZ).utf("x").utf(marker).received()));
    ASSERT_TRUE(waitUntil([&] { return bubbleSays(4, "x: " + marker); }));
    driver.runUntilIdle();
}

void PhomTableTest::forgetRequestsSoFar()
{
    EXPECT_TRUE(server.takeRequestsBeforeBarrier());
}

ReplyBytes PhomTableTest::tableReply(int16_t command)
{
    // The returned value is built before the chained temporary ends, so nothing dangles.
    return std::move(ReplyBytes(command).byte(kRoom).byte(kBoard));
}

ReplyBytes PhomTableTest::cardsReply(int16_t command, const Ids& cards)
{
    ReplyBytes reply = tableReply(command);
    // No count goes ahead of the ids; the list simply runs to the end of the reply.
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes PhomTableTest::startReply(const Ids& cards, int32_t whoMoveFirst, int32_t firstHa, int8_t interval)
{
    ReplyBytes reply = tableReply(PhomNewMessageHandler::SC_START);
    // The interval is the last parameter but goes out first, ahead of the two players.
    reply.byte(interval).int32(whoMoveFirst).int32(firstHa);
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes PhomTableTest::moveReply(int32_t discarder, int32_t next, uint8_t card, int8_t index)
{
    ReplyBytes reply = tableReply(PhomNewMessageHandler::SC_MOVE);
    reply.int32(discarder).int32(next).byte(static_cast<int8_t>(card)).byte(index);
    return reply;
}

PhomTableTest::Ids PhomTableTest::handIds() const
{
    Ids ids;
    for (const auto& card : table->hand().myCards())
        ids.push_back(static_cast<uint8_t>(card->cardID()));
    return ids;
}

std::shared_ptr<CardViewPhom> PhomTableTest::handCard(uint8_t id) const
{
    for (const auto& card : table->myHand()) {
        if (static_cast<uint8_t>(card->cardID()) == id)
            return card;
    }
    // Fails the test without stopping it, so callers must check for null before using the card.
    ADD_FAILURE() << "card " << int(id) << " is not in the hand";
    return nullptr;
}

platform::Point PhomTableTest::onScreen(platform::Point inView) const
{
    // Half the size back from the centre is the view's top left corner. A 400 by 300 view centred
    // at (300, 200) starts at (100, 50), so (8, 20) in it becomes (108, 70).
    const platform::Rect bounds = table->view().bounds();
    const platform::Point centre = testing_support::UiDriver::centreOf(table->view());
    return { centre.x - bounds.size.width / 2 + inView.x, centre.y - bounds.size.height / 2 + inView.y };
}

void PhomTableTest::tapCard(uint8_t id)
{
    auto card = handCard(id);
    ASSERT_TRUE(card);
    // The visible strip of an overlapped card is its left part.
    const platform::Rect frame = card->frame();
    driver.tapAt(onScreen({ frame.origin.x + 8, frame.origin.y + frame.size.height / 2 }));
    driver.advance(0.2);
}

void PhomTableTest::dragCard(uint8_t id, platform::Point to)
{
    auto card = handCard(id);
    ASSERT_TRUE(card);
    const platform::Rect frame = card->frame();
    const platform::Point from { frame.origin.x + 8, frame.origin.y + frame.size.height / 2 };
    driver.press(onScreen(from));
    // Passes through the halfway point so the card sees movement before the final position; x 108
    // to 308 goes by way of 208.
    driver.moveTo(onScreen({ (from.x + to.x) / 2, (from.y + to.y) / 2 }));
    driver.moveTo(onScreen(to));
    driver.release(onScreen(to));
    driver.advance(1.1);
}

std::string PhomTableTest::mainTitle() const
{
    return table->btnStart()->titleForState(platform::ControlStates::Normal).value_or("");
}

bool PhomTableTest::mainButtonShown() const { return !table->btnStart()->isHidden(); }

void PhomTableTest::tapMainButton()
{
    driver.tap(*table->btnStart());
    driver.runUntilIdle();
}

bool PhomTableTest::bubbleSays(int32_t bubble, const std::string& line) const
{
    // A line counts whether it is still held in this string or already in the visible bubble's
    // first subview; a hidden bubble's label is ignored.
    const std::string& pending = table->chatPlayers()[static_cast<size_t>(bubble)];
    auto chat = table->chatBubble(bubble);
    std::string shown;
    if (chat && !chat->isHidden() && !chat->subviews().empty()) {
        if (auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front()))
            shown = label->text();
    }
    return shown.find(line) != std::string::npos || pending.find(line) != std::string::npos;
}
