/*
 * Writes a Tiến lên server's replies as payload bytes, and reads or taps the table screen that
 * shows their effect. A test calls joinTable first, because it sets `table`, which the card,
 * button and bubble helpers dereference unchecked; the reply builders are static and need no
 * table. The test then delivers a built reply and checks the screen, with waitForDeal between a
 * start and whatever needs the dealt hand.
 */
#include "TienLenTableTest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/GameController.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

// Both games' handlers go to the base fixture, so the same helpers serve a southern or a northern
// table.
TienLenTableTest::TienLenTableTest()
    : CardTableFixture({ &TienLenMessageHandler::registerWithGameController,
          &TienLenMBMessageHandler::registerWithGameController })
{
}

TienLenTableTest::~TienLenTableTest() = default;

TienLenView& TienLenTableTest::joinTable(int8_t game, int32_t owner)
{
    selectGame(game);
    table = showTable<TienLenView>(cardTableJoin(owner));
    return *table;
}

// No count goes before the cards, so their number alone fixes where `first` begins: after 13
// cards, at payload offset 3 + 13 = 16.
ReplyBytes TienLenTableTest::startReply(const Ids& cards, int32_t first, int8_t interval, int8_t room, int8_t board)
{
    ReplyBytes reply(TienLenMessageHandler::SC_START);
    reply.byte(room).byte(board).byte(interval);
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    reply.int32(first);
    return reply;
}

// Here a count does precede the cards. At room 2, board 5, moveReply(9, { 2 }, 7) writes 2 5, 0 0
// 0 9, 1, 2, 0 0 0 7.
ReplyBytes TienLenTableTest::moveReply(int32_t who, const Ids& cards, int32_t next, int8_t room, int8_t board)
{
    ReplyBytes reply(TienLenMessageHandler::SC_MOVE);
    reply.byte(room).byte(board).int32(who).byte(static_cast<int8_t>(cards.size()));
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    reply.int32(next);
    return reply;
}

ReplyBytes TienLenTableTest::skipReply(int32_t who, int32_t next, bool clear)
{
    // The chained calls end in a reference to the temporary, so std::move lets the result be moved
    // out instead of copied.
    return std::move(ReplyBytes(TienLenMessageHandler::SC_SKIP).byte(kRoom).byte(kBoard).int32(who).int32(next).boolean(clear));
}

ReplyBytes TienLenTableTest::readyReply(int32_t who, bool ready)
{
    return std::move(ReplyBytes(LobbyCommand::SC_SOMEONE_READY).int32(who).boolean(ready));
}

ReplyBytes TienLenTableTest::finishReply(int32_t who, int8_t position, int32_t exp)
{
    return std::move(
        ReplyBytes(TienLenMessageHandler::SC_FINISH).byte(kRoom).byte(kBoard).int32(who).byte(position).int32(0).int32(exp));
}

ReplyBytes TienLenTableTest::bonusReply(int32_t who, int32_t money, const std::string& line)
{
    return std::move(ReplyBytes(LobbyCommand::SC_BONUS_MONEY).byte(kRoom).byte(kBoard).int32(who).int32(money).utf(line));
}

ReplyBytes TienLenTableTest::stopReply()
{
    return std::move(ReplyBytes(TienLenMessageHandler::SC_STOP_GAME).byte(kRoom).byte(kBoard));
}

ReplyBytes TienLenTableTest::stopReplyShowing(int32_t who, const Ids& cards)
{
    // Extends the plain stop with a single hand: player, count, then cards.
    ReplyBytes reply = stopReply();
    reply.int32(who).byte(static_cast<int8_t>(cards.size()));
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes TienLenTableTest::forceFinishReply(int32_t owner, const Ids& cards)
{
    ReplyBytes reply(TienLenMessageHandler::SC_FORCE_FINISH);
    reply.byte(kRoom).byte(kBoard).int32(owner);
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

TienLenTableTest::Ids TienLenTableTest::handIds() const
{
    Ids ids;
    for (const auto& card : table->myHand())
        ids.push_back(static_cast<uint8_t>(card->cardID()));
    return ids;
}

// ASSERT macros cannot be used in a function that returns a value, so a bad index records a
// failure and gives null, which the caller must check.
std::shared_ptr<CardView> TienLenTableTest::handCard(size_t index) const
{
    const auto hand = table->myHand();
    EXPECT_LT(index, hand.size());
    return index < hand.size() ? hand[index] : nullptr;
}

// Finds the view's top left from its centre and size, then adds the point. A 480 by 300 view
// centred at (240, 170) starts at (0, 20), so (30, 94) becomes (30, 114). This holds only for an
// unscaled view.
platform::Point TienLenTableTest::onScreen(platform::Point inView) const
{
    const platform::Rect bounds = table->view().bounds();
    const platform::Point centre = testing_support::UiDriver::centreOf(table->view());
    return { centre.x - bounds.size.width / 2 + inView.x, centre.y - bounds.size.height / 2 + inView.y };
}

void TienLenTableTest::tapCard(size_t index)
{
    auto card = handCard(index);
    ASSERT_TRUE(card);
    // The visible strip of a squeezed card is its left part.
    const platform::Rect frame = card->frame();
    driver.tapAt(onScreen({ frame.origin.x + 10, frame.origin.y + frame.size.height / 2 }));
    driver.advance(0.2);
}

std::string TienLenTableTest::mainTitle() const
{
    return table->btnStart()->titleForState(platform::ControlStates::Normal).value_or("");
}

bool TienLenTableTest::mainButtonShown() const { return !table->btnStart()->isHidden(); }

void TienLenTableTest::tapMainButton()
{
    driver.tap(*table->btnStart());
    driver.runUntilIdle();
}

// Expects the label to be the bubble's first subview; otherwise the text is empty. A hidden bubble
// still gives its text, so pair this with bubbleShown.
std::string TienLenTableTest::bubbleText(int32_t bubble) const
{
    auto chat = table->chatBubble(bubble);
    if (!chat || chat->subviews().empty())
        return {};
    auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
    return label ? label->text() : std::string {};
}

bool TienLenTableTest::bubbleShown(int32_t bubble) const
{
    auto chat = table->chatBubble(bubble);
    return chat && !chat->isHidden();
}

void TienLenTableTest::waitForDeal() { driver.advance(1.5); }

// A shown line must match exactly, while a waiting one need only contain `line`. `bubble` indexes
// chatPlayers unchecked.
bool TienLenTableTest::bubbleSays(int32_t bubble, const std::string& line) const
{
    const std::string& pending = table->chatPlayers()[static_cast<size_t>(bubble)];
    return (bubbleShown(bubble) && bubbleText(bubble) == line) || pending.find(line) != std::string::npos;
}
