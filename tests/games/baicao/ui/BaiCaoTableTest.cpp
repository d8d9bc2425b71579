/*
 * Builds the replies a server would send during a game, field by field in wire order, and steps
 * the driver's clock through the deal.
 */
#include "BaiCaoTableTest.h"

#include "games/baicao/network/BaiCaoMessageHandler.h"

BaiCaoView& BaiCaoTableTest::joinBaiCao(int32_t owner, const std::vector<Seat>& seats)
{
    joinTable(kBaiCao, owner, seats);
    baiCao = dynamic_cast<BaiCaoView*>(table);
    EXPECT_TRUE(baiCao);
    return *baiCao;
}

ReplyBytes BaiCaoTableTest::startReply(const Bytes& myCards, int8_t interval)
{
    ReplyBytes reply(BaiCaoMessageHandler::SC_START);
    reply.byte(kRoom).byte(kBoard).byte(interval);
    for (uint8_t id : myCards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes BaiCaoTableTest::revealReply(int32_t who, const Bytes& cards, int8_t room, int8_t board)
{
    ReplyBytes reply(BaiCaoMessageHandler::SC_MOVE);
    reply.byte(room).byte(board).int32(who);
    for (uint8_t id : cards)
        reply.byte(static_cast<int8_t>(id));
    return reply;
}

ReplyBytes BaiCaoTableTest::stopReply(const std::vector<Hand>& hands)
{
    ReplyBytes reply(BaiCaoMessageHandler::SC_STOP_GAME);
    // One byte counts the hands; each hand is then a player id and its cards, with no card count
    // of its own.
    reply.byte(kRoom).byte(kBoard).byte(static_cast<int8_t>(hands.size()));
    for (const auto& hand : hands) {
        reply.int32(hand.who);
        for (uint8_t id : hand.cards)
            reply.byte(static_cast<int8_t>(id));
    }
    return reply;
}

void BaiCaoTableTest::waitForDeal()
{
    // The cap of 20 steps of 0.15 s gives up after 3 s, so a deal that never ends cannot hang the
    // test.
    for (int i = 0; i < 20 && baiCao->isDealing(); ++i)
        driver.advance(0.15);
    driver.advance(0.2);
}
