#pragma once

#include "games/poker/network/PokerScreen.h"
#include "games/poker/ui/PokerSeats.h"

#include <cstdint>

class PokerView;

// The hand being played at the Poker table: the start with its dealer, blinds
// and antes; whose turn it is and the actions open to the user; the amount to
// call; each player's bet, check and fold as the server reports it; the
// streets of community cards. Main thread only.
class PokerHand {
public:
    using Entry = PokerSeats::Entry;
    using Ids = PokerScreen::Ids;
    using Cards = PokerScreen::Cards;

    explicit PokerHand(PokerView& table) : m_table(table) { }

    int32_t nowPlaying() const { return m_nowPlaying; }
    int32_t pokerMoney() const { return m_pokerMoney; }
    int32_t pokerInterval() const { return m_pokerInterval; }
    const Ids& actionList() const { return m_actionList; }
    void setActions(const Ids& actions) { m_actionList = actions; }
    void clearActions() { m_actionList.clear(); }
    // The least a bet or raise of a player with `chips` in front may add: the
    // amount to call and the minimum raise on top (the big blind, or the
    // largest raise of this round when larger). A smaller amount is a call
    // the server refuses as a raise.
    int32_t leastBetOrRaise(int32_t chips) const;

    // A new hand: the blinds and antes taken, the markers placed, the user's
    // actions offered when the first turn is theirs, and the deal.
    void start(const PokerScreen::Start& start);
    // A bet, raise, call or all in (action code 1, 2, 3 or 6) of `cur`, who
    // now has `money` in front and `stack` behind; `next` is to act.
    void chipsAction(int32_t code, int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions);
    void check(int32_t cur, int32_t next, const Ids& actions);
    void fold(int32_t cur, int32_t next, const Ids& actions);
    // The flop, turn or river: the bets go to the pot and `cur` acts first.
    void street(int32_t cur, const Cards& cards, const Ids& pots, bool revealAtOnce);
    // A newly entered table: no blind known yet.
    void forgetRound()
    {
        m_bigBlind = 0;
        m_roundLevel = 0;
        m_minimumRaise = 0;
    }
    // A running hand reported on entering: `chips` in front of each player.
    void restoreRound(const Ids& chips);
    // The turn passes from one player to the next without new chips.
    void switchTurnFromPlayer(int32_t from, int32_t to);

private:
    void switchTurnFromPlayer(int32_t from, int32_t to, int32_t money, int32_t stack);
    void handleMenu(int32_t userId);
    void allIn(const Entry& entry);
    void postBlind(const Entry& entry, int32_t amount);

    PokerView& m_table;
    Ids m_actionList;
    int32_t m_nowPlaying = -1;
    int32_t m_pokerMoney = 0;
    int32_t m_pokerInterval = 0;
    // The betting round: the big blind of the hand (0 when the start was not
    // seen), the most chips in front of any seat, and the minimum raise.
    int32_t m_bigBlind = 0;
    int32_t m_roundLevel = 0;
    int32_t m_minimumRaise = 0;
};
