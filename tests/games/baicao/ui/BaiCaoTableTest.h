/*
 * Fixture that joins game 11 and hands tests ready-made server replies for it. Call joinBaiCao
 * first: it sets baiCao, which waitForDeal dereferences.
 */
#pragma once

#include "games/common/support/BetTableTest.h"

#include "games/baicao/ui/BaiCaoView.h"

#include <cstdint>
#include <vector>

// A Ba cây table (game 11) driven through the whole client.
class BaiCaoTableTest : public BetTableTest {
protected:
    static constexpr int8_t kBaiCao = 11;

    BaiCaoView& joinBaiCao(int32_t owner = kAn, const std::vector<Seat>& seats = usualSeats());

    static ReplyBytes startReply(const Bytes& myCards, int8_t interval = 15);
    static ReplyBytes revealReply(int32_t who, const Bytes& cards, int8_t room = kRoom, int8_t board = kBoard);
    struct Hand {
        int32_t who;
        Bytes cards;
    };
    static ReplyBytes stopReply(const std::vector<Hand>& hands);
    // Lets the deal finish.
    void waitForDeal();

    // Null until joinBaiCao; the same object as table, set again by each join.
    BaiCaoView* baiCao = nullptr;
};
