#pragma once

#include "games/common/ui/CardTableEvents.h"
#include "games/poker/network/PokerScreen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CardTableScreen;

// Carries what the Poker message handler read to the table screen: the events
// every card table shares (CardTableEvents), and the hand's. Entry points run on
// the reading thread; each posts its values to the main thread, where the screen
// is called. Most events are tested against the screen's table there; the
// chat, a kick, the start of a hand and a refused move are tested here, against
// the table of the last join read on this thread, so an event for another table
// never reaches the main thread.
class PokerLogicHandler : public CardTableEvents {
public:
    static PokerLogicHandler& getInstance();

    using Ids = PokerScreen::Ids;
    using Cards = PokerScreen::Cards;

    void onStopGameWithRoomID(int8_t roomId, int8_t boardId);
    void onStartGameWithRoomId(int8_t roomId, int8_t boardId, PokerScreen::Start start);

    // Bet, raise, call and all in (sub-commands 1, 2, 3, 6) carry the same values.
    void onChipsActionWithRoomId(int8_t roomId, int8_t boardId, int8_t action, int32_t cur, int32_t money,
        int32_t stack, int32_t next, Ids actions);
    void onCheckWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, int32_t next, Ids actions);
    void onFoldWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, int32_t stack, int32_t next, Ids actions);
    void onFlopWithRoomId(int8_t roomId, int8_t boardId, int32_t cur, Cards flop, int32_t lengthPot, Ids pots);
    // The turn, or the river when `river`.
    void onStreetCardWithRoomId(int8_t roomId, int8_t boardId, bool river, int32_t cur, int8_t card, int32_t lengthPot,
        Ids pots);
    void onStackWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t stack);
    void onPlayingWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t cardLength, Cards community,
        Ids users, Ids stacks, Ids odds);
    void onShowdownWithRoomId(int8_t roomId, int8_t boardId, int32_t exp, std::string decs, int32_t winnerID,
        int32_t winMoney, int32_t stack, Cards cards);
    void onJoinBoardtWithRoomId(int8_t roomId, int8_t boardId, Ids users, Ids stacks);
    void onSelfResultWithRoomId(int8_t roomId, int8_t boardId, std::string pokerHand, Cards cards);
    void onLastPotWithRoomId(int8_t roomId, int8_t boardId, Ids pots);
    void onObserverWithRoomId(int8_t roomId, int8_t boardId, int32_t userId);
    void onFullBoardWithRoomId(int8_t roomId, int8_t boardId);
    void onSitWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int8_t seat);
    void onStandUpWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int32_t nextId, int8_t seat, Ids actions);
    void onOverMoneyWithRoomId(int8_t roomId, int8_t boardId, int32_t userId);
    void onResultWithRoomId(int8_t roomId, int8_t boardId, Ids users, Ids stacks);

private:
    PokerLogicHandler();

    bool isGameScreen(CardTableScreen& table) const override;
    void someoneJoins(CardTableScreen& table) override;
    void removeLeaver(CardTableScreen& table, int32_t leaveId) override;
    void kickedOut(CardTableScreen& table) override;
    void moveRefused(CardTableScreen& table, const std::string& info) override;
};
