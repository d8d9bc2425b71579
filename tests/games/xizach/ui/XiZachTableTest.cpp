/*
 * Builds the server replies of a Xì dách game byte by byte and drives a joined table with them, so
 * tests can check what the view shows. Joining comes first, since it sets the view pointer that
 * the deal wait and the per-seat readers go through; the reply builders are static and need no
 * table.
 */
#include "XiZachTableTest.h"

#include "games/common/ui/BCCardView.h"
#include "games/xizach/network/XiZachMessageHandler.h"

XiZachView& XiZachTableTest::joinXiZach(int32_t owner, const std::vector<Seat>& seats)
{
    joinTable(kXiZach, owner, seats);
    xiZach = dynamic_cast<XiZachView*>(table);
    EXPECT_TRUE(xiZach);
    return *xiZach;
}

std::vector<BetTableTest::Seat> XiZachTableTest::fourSeats()
{
    auto seats = usualSeats();
    // Overwrites the third entry, so the usual seats must number at least three.
    seats[2] = { kDung, "dung", true };
    return seats;
}

void XiZachTableTest::dealToFourPlayers()
{
    joinXiZach(kAn, fourSeats());
    deliver(startReply(kMe, { 5, 40 }), [&] { return xiZach->isStartGame(); });
    waitForDeal();
}

ReplyBytes XiZachTableTest::startReply(int32_t first, const Bytes& myCards, int8_t interval)
{
    ReplyBytes reply(XiZachMessageHandler::SC_START);
    // No count precedes the cards here, unlike in the shown and stop replies, so they must come
    // last.
    reply.byte(kRoom).byte(kBoard).int32(first).byte(interval);
    for (uint8_t id : myCards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes XiZachTableTest::drawReply(int32_t who, uint8_t card)
{
    // The chained calls return a reference to the temporary; the move builds the result from it
    // before it dies.
    return std::move(ReplyBytes(XiZachMessageHandler::SC_MOVE)
                         .byte(kRoom)
                         .byte(kBoard)
                         .byte(XiZachMessageHandler::kCardDrawn)
                         .int32(who)
                         .byte(static_cast<int8_t>(card)));
}

ReplyBytes XiZachTableTest::turnReply(int32_t who, int8_t seconds)
{
    return std::move(ReplyBytes(XiZachMessageHandler::SC_MOVE)
                         .byte(kRoom)
                         .byte(kBoard)
                         .byte(XiZachMessageHandler::kTurnBegins)
                         .int32(who)
                         .byte(seconds));
}

ReplyBytes XiZachTableTest::shownReply(int32_t who, const Bytes& cards, int8_t room, int8_t board)
{
    ReplyBytes reply(XiZachMessageHandler::SC_MOVE);
    // The count goes out as one signed byte, so a hand must stay within 127 cards.
    reply.byte(room).byte(board).byte(XiZachMessageHandler::kCardsShown).int32(who).byte(static_cast<int8_t>(cards.size()));
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes XiZachTableTest::stopReply(const std::vector<Hand>& hands)
{
    ReplyBytes reply(XiZachMessageHandler::SC_STOP_GAME);
    reply.byte(kRoom).byte(kBoard).byte(static_cast<int8_t>(hands.size()));
    for (const auto& hand : hands) {
        reply.int32(hand.who).byte(static_cast<int8_t>(hand.cards.size()));
        for (uint8_t id : hand.cards)
            reply.byte(static_cast<int8_t>(id));
    }
    return reply;
}

void XiZachTableTest::waitForDeal()
{
    // Eight cards at 0.15 s take 1.2 s; the cap of 20 steps, 3 s, ends the wait if dealing never
    // stops.
    for (int i = 0; i < 20 && xiZach->isDealing(); ++i)
        driver.advance(0.15);
    driver.advance(0.35);
}

std::vector<platform::Point> XiZachTableTest::centresAt(int32_t seat) const
{
    std::vector<platform::Point> centres;
    for (const auto& card : xiZach->cardsAtSeat(seat))
        centres.push_back(card->center());
    return centres;
}

std::vector<bool> XiZachTableTest::shownAt(int32_t seat) const
{
    std::vector<bool> shown;
    // Same card order as centresAt(), so equal indexes mean the same card.
    for (const auto& card : xiZach->cardsAtSeat(seat))
        shown.push_back(card->isChecked());
    return shown;
}
