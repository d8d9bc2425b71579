/*
 * Assembles server replies field by field, feeds them to a live Poker table and reads back what
 * its widgets show. The static builders only fill a ReplyBytes and touch no table, so a test
 * builds a reply first and then sends it. joinTable has to run before the helpers that send, read
 * or tap, because it sets the table pointer they dereference. Seat numbers given to the readers
 * and to tapSeat are display seats, not the slots of the join reply.
 */
#include "PokerTableTest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/GameController.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

PokerTableTest::PokerTableTest() : CardTableFixture({ &PokerMessageHandler::registerWithGameController }) { }

PokerTableTest::~PokerTableTest() = default;

PokerTableTest::Places PokerTableTest::seatedTable()
{
    // Each slot starts with the default id -1, so slots 1, 3, 5, 7 and 8 stay empty without being
    // written.
    Places places(9);
    places[0] = { kAn, "an" };
    places[2] = { kDung, "dung" };
    places[4] = { kMe, "binh" };
    places[6] = { kCuong, "cuong" };
    places.push_back({});
    return places;
}

PokerView& PokerTableTest::joinTable(const Places& places)
{
    selectGame(4);
    ReplyBytes join(LobbyCommand::SC_JOINBOARD_SUCCESS);
    join.byte(kRoom).byte(kBoard).int32(kAn).int32(100);
    // Avatars count occupied places, not slots: the four players of seatedTable get 1 to 4 in
    // slots 0, 2, 4 and 6. An empty place is its -1 alone, with none of the other fields behind
    // it.
    int16_t avatar = 1;
    for (const auto& place : places) {
        join.int32(place.id);
        if (place.id != -1)
            join.utf(place.name).int64(9000).int16(avatar++).int32(10).boolean(false);
    }
    table = showTable<PokerView>(join);
    return *table;
}

void PokerTableTest::sendStacks(const std::vector<std::pair<int32_t, int32_t>>& stacks)
{
    ReplyBytes reply(PokerMessageHandler::SC_MOVE);
    reply.byte(PokerMessageHandler::SC_SUB_POKER_JOIN_BOARD).byte(kRoom).byte(kBoard);
    for (const auto& [id, stack] : stacks)
        reply.int32(id).int32(stack);
    // The list must not be empty. Its first pair is the one waited for, so it proves arrival only
    // if that player's stack differs from the one already held.
    const int32_t firstId = stacks.front().first;
    const int32_t firstStack = stacks.front().second;
    deliver(reply, [&] {
        for (const auto& entry : table->seats().allPlayers()) {
            if (entry->IDDB() != firstId)
                continue;
            // A player whose seat is not drawn has no label, and the stored stack alone is enough;
            // a drawn one must also show its label.
            const auto label = table->seatWidgets(entry->playerNewSeat()).lblPlayerStack;
            return entry->playerStack() == firstStack && (!label || !label->isHidden());
        }
        return false;
    });
}

void PokerTableTest::deliverAndSettle(const ReplyBytes& reply)
{
    // A buzz behind the reply: once it shows, the reply was taken in. Each marker
    // is new, so one left on screen by an earlier call does not count.
    ASSERT_TRUE(server.send(reply.received()));
    const std::string marker = "settled " + std::to_string(++m_settled);
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_BUZZ).utf("server").utf(marker).received()));
    // The marker may surface in the chat or in the notice. noticeText joins wrapped lines with a
    // blank, so "settled" above "12" still matches "settled 12".
    ASSERT_TRUE(waitUntil([&] { return table->chatPlayers()[4].find(marker) != std::string::npos
                                    || noticeText().find(marker) != std::string::npos; }));
    driver.runUntilIdle();
}

ReplyBytes PokerTableTest::startReply(int32_t dealer, int32_t small, int32_t big, int32_t money, int32_t first,
    const std::vector<std::pair<int32_t, int32_t>>& antes, std::pair<int8_t, int8_t> cards, int8_t room, int8_t board)
{
    ReplyBytes reply(PokerMessageHandler::SC_START);
    reply.byte(room).byte(board).byte(15).byte(cards.first).byte(cards.second);
    reply.int32(dealer).int32(small).int32(big).int32(money).int32(first);
    // The pairs follow without a count, unlike the pots of streetReply.
    for (const auto& [id, stack] : antes)
        reply.int32(id).int32(stack);
    return reply;
}

ReplyBytes PokerTableTest::moveReply(int8_t sub, const Ints& fields, int8_t room, int8_t board)
{
    ReplyBytes reply(PokerMessageHandler::SC_MOVE);
    reply.byte(sub).byte(room).byte(board);
    for (int32_t value : fields)
        reply.int32(value);
    return reply;
}

ReplyBytes PokerTableTest::streetReply(int8_t sub, int32_t cur, const std::vector<int8_t>& cards, const Ints& pots)
{
    ReplyBytes reply(PokerMessageHandler::SC_MOVE);
    reply.byte(sub).byte(kRoom).byte(kBoard).int32(cur);
    for (int8_t card : cards)
        reply.byte(card);
    // Only the pots carry a count. Cards {1, 2, 3} with pots {100, 50} give three single bytes,
    // then the int32 values 2, 100 and 50; no pots give a lone 0.
    reply.int32(static_cast<int32_t>(pots.size()));
    for (int32_t pot : pots)
        reply.int32(pot);
    return reply;
}

ReplyBytes PokerTableTest::showdownReply(const std::string& hand, int32_t winner, int32_t winMoney,
    const std::vector<int8_t>& cards)
{
    ReplyBytes reply(PokerMessageHandler::SC_MOVE);
    reply.byte(PokerMessageHandler::SC_SUB_POKER_SHOWDOWN).byte(kRoom).byte(kBoard);
    reply.int32(5).utf(hand).int32(winner).int32(winMoney).int32(0);
    for (int8_t card : cards)
        reply.byte(card);
    return reply;
}

ReplyBytes PokerTableTest::pokerCommand(int8_t sub)
{
    ReplyBytes reply(PokerMessageHandler::SC_POKER_COMMAND);
    reply.byte(sub).byte(kRoom).byte(kBoard);
    return reply;
}

ReplyBytes PokerTableTest::stopReply()
{
    // The chained calls yield an lvalue, so the move lets the result be taken over before the
    // temporary ends with this statement.
    return std::move(ReplyBytes(PokerMessageHandler::SC_STOP_GAME).byte(kRoom).byte(kBoard));
}

std::string PokerTableTest::nameAt(int32_t seat) const
{
    auto label = table->seatWidgets(seat).lblName;
    // A missing label, a hidden one and a blank one all read as an empty string.
    return label && !label->isHidden() ? label->text() : std::string();
}

std::string PokerTableTest::stackAt(int32_t seat) const
{
    auto label = table->seatWidgets(seat).lblPlayerStack;
    return label && !label->isHidden() ? label->text() : std::string();
}

std::string PokerTableTest::chipsAt(int32_t seat) const
{
    const auto widgets = table->seatWidgets(seat);
    // The enclosing decision is viePlayerMoney's: the label's own hidden flag is not consulted.
    return widgets.viePlayerMoney && !widgets.viePlayerMoney->isHidden() ? widgets.lblPlayerMoney->text() : std::string();
}

std::string PokerTableTest::seatTitle(int32_t seat) const
{
    return table->seatWidgets(seat).btnSeat->titleForState(platform::ControlStates::Normal).value_or("");
}

PokerTableTest::Ints PokerTableTest::shownActions() const
{
    Ints codes;
    for (int32_t code = 1; code <= 6; ++code) {
        // Only visibility counts here; a disabled button that shows is still listed.
        if (!table->actionButton(code)->isHidden())
            codes.push_back(code);
    }
    return codes;
}

void PokerTableTest::tapSeat(int32_t seat)
{
    // A failed tap is recorded without ending the test, and the loop still runs.
    EXPECT_TRUE(driver.tap(*table->seatWidgets(seat).btnSeat)) << "seat " << seat;
    driver.runUntilIdle();
}

void PokerTableTest::tapAction(int32_t code)
{
    EXPECT_TRUE(driver.tap(*table->actionButton(code))) << "action " << code;
    driver.runUntilIdle();
}

std::string PokerTableTest::noticeText() const
{
    // A long notice is wrapped, a label a line: its lines joined again.
    auto bubble = table->chat4();
    if (!bubble || bubble->isHidden())
        return {};
    std::string text;
    for (const auto& child : bubble->subviews()) {
        // Subviews of other kinds give null and are skipped; the lines are read in subview order.
        auto label = std::dynamic_pointer_cast<CustomLabel>(child);
        if (label && !label->isHidden())
            text += (text.empty() ? "" : " ") + label->text();
    }
    return text;
}

bool PokerTableTest::popupShown(const std::shared_ptr<platform::ViewController>& popup) const
{
    // Asking isViewLoaded first answers false for an unloaded popup without touching its view. The
    // popup must sit directly on this table's view, so one placed over another screen does not
    // count.
    return popup && popup->isViewLoaded() && popup->view().superview() == &table->view();
}
