/*
 * Declares the calls through which the Poker logic handler drives the table screen, so the handler
 * depends on this interface and not on a concrete view. A hand opens with start(), the players'
 * moves and the streets arrive as separate calls, and showdown, results and stop close it. Values
 * travel one way, from handler to screen; the calls return nothing. The only state kept here is
 * the first-match flag, which is shared by whoever holds the screen.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the Poker logic handler calls on the table screen beyond the card table's
// operations (CardTableScreen). All on the main thread, with values the reader
// has checked: card ids are -1..51, lists paired by position have equal lengths.
class PokerScreen {
public:
    virtual ~PokerScreen() = default;

    using Ids = std::vector<int32_t>;
    using Cards = std::vector<int8_t>;

    // The start of a hand (command 20).
    struct Start {
        int8_t interval = 0;
        Cards myCards;
        int32_t dealerID = -1;
        int32_t smallID = -1;
        int32_t bigID = -1;
        int32_t money = 0;
        int32_t firstUserID = -1;
        // The two lists pair by index: userID {7, 9} with userStack {500, 800} gives player 9 a
        // stack of 800.
        Ids userID;
        Ids userStack;
    };

    // False until setIsFirstMatch changes it; start() does not reset it by itself, as the
    // interface holds no code for that.
    bool isFirstMatch() const { return m_isFirstMatch; }
    void setIsFirstMatch(bool first) { m_isFirstMatch = first; }

    virtual void start(const Start& start) = 0;
    // The list is lent by reference for the call. An implementation that needs it in a later
    // animation or delayed call must keep its own copy.
    virtual void onBetWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) = 0;
    virtual void onRaiseWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) = 0;
    virtual void onCallWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) = 0;
    virtual void onAllInWithCurUser(int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions) = 0;
    // A check puts no chips in, so neither an amount nor a new stack comes with it.
    virtual void onCheckWithCurUser(int32_t cur, int32_t next, const Ids& actions) = 0;
    virtual void onFoldWithCurUser(int32_t cur, int32_t stack, int32_t next, const Ids& actions) = 0;
    virtual void onFlopWithCurUser(int32_t cur, const Cards& flop, int32_t lengthPot, const Ids& pots) = 0;
    virtual void onTurnWithCurUser(int32_t cur, int8_t card, int32_t lengthPot, const Ids& pots) = 0;
    virtual void onRiverWithCurUser(int32_t cur, int8_t card, int32_t lengthPot, const Ids& pots) = 0;
    virtual void onStackWithUserID(int32_t userId, int32_t stack) = 0;
    virtual void onPlayingWithID(int32_t userId, int32_t cardLength, const Cards& communityCards, const Ids& users,
        const Ids& stacks, const Ids& odds) = 0;
    virtual void onShowdownWithExp(int32_t exp, const std::string& decs, int32_t winnerID, int32_t winMoney,
        int32_t stack, const Cards& cards) = 0;
    virtual void onJoinBoardtWithUserID(const Ids& users, const Ids& stacks) = 0;
    virtual void onSelfResultWithPokerHand(const std::string& pokerHand, const Cards& cards) = 0;
    virtual void onLastPot(const Ids& pots) = 0;
    virtual void onObserver(int32_t userId) = 0;
    virtual void onFullBoard() = 0;
    virtual void onSit(int32_t userId, int8_t seat) = 0;
    virtual void onStandUp(int32_t userId, int32_t nextId, int8_t seat, const Ids& actions) = 0;
    virtual void onOverMoney(int32_t userId) = 0;
    virtual void onResult(const Ids& users, const Ids& stacks) = 0;
    virtual void onStopGame() = 0;
    virtual void onLeaveBoard(int32_t userId) = 0;
    virtual void moveErrorWithInfo(const std::string& info) = 0;
    virtual void removeAllPlayerCard() = 0;

private:
    bool m_isFirstMatch = false;
};
