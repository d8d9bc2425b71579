#pragma once

#include "games/common/support/BetTableTest.h"

#include "games/xizach/ui/XiZachView.h"

#include <cstdint>
#include <vector>

// A Xì dách table (game 2) driven through the whole client.
class XiZachTableTest : public BetTableTest {
protected:
    static constexpr int8_t kXiZach = 2;
    static constexpr int32_t kDung = 11;

    // The usual seats with dung in the fourth.
    static std::vector<Seat> fourSeats();

    XiZachView& joinXiZach(int32_t owner = kAn, const std::vector<Seat>& seats = usualSeats());

    static ReplyBytes startReply(int32_t first, const Bytes& myCards, int8_t interval = 20);
    static ReplyBytes drawReply(int32_t who, uint8_t card);
    static ReplyBytes turnReply(int32_t who, int8_t seconds);
    static ReplyBytes shownReply(int32_t who, const Bytes& cards, int8_t room = kRoom, int8_t board = kBoard);
    struct Hand {
        int32_t who;
        Bytes cards;
    };
    static ReplyBytes stopReply(const std::vector<Hand>& hands);
    void waitForDeal();
    // Four players at an's table, the user first to act holding 5 and 40, dealt.
    void dealToFourPlayers();

    std::vector<platform::Point> centresAt(int32_t seat) const;
    std::vector<bool> shownAt(int32_t seat) const;

    XiZachView* xiZach = nullptr;
};
