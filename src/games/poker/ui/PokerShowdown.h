#pragma once

#include "games/poker/ui/PokerSeats.h"
#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/Point.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PokerView;

// The end of a Poker hand: the winners the showdown names, shown one after
// another (their hole cards turned up and raised, the chips flying to them,
// the cards of the winning hand outlined), and the user's own best hand.
// Main thread only.
class PokerShowdown {
public:
    using Entry = PokerSeats::Entry;
    using Cards = std::vector<int8_t>;

    explicit PokerShowdown(PokerView& table) : m_table(table) { }

    const std::vector<int32_t>& winnerIDList() const { return m_winnerIDList; }
    const std::string& selfPokerHand() const { return m_selfPokerHand; }

    // A winner as the showdown names it: the best five cards, then the two hole cards.
    void addWinner(int32_t winnerId, int32_t winMoney, const Cards& cards, const std::string& hand);
    // The user's own hand; a high card is not outlined.
    void setSelfResult(const std::string& hand, const Cards& cards);
    void forgetWinners();
    void forgetSelfResult();

    // Shows the first winner waiting, and the next one kRevealSeconds later.
    void animatedWinner();

    void cancelAll() { m_calls.cancelAll(); }

private:
    // A winner's hole cards turned up lie unturned, half over each other, at
    // this part of their size.
    static double revealedScale();
    // Where a winner's hole card k settles: before the seat, for a seat beside
    // the board clear of the board's end, and above the notice naming him.
    platform::Point revealedCentre(const Entry& entry, size_t k) const;
    void resetCardBoder(const Entry& entry);
    void outlineWinner(const Entry& entry);

    PokerView& m_table;
    std::vector<int32_t> m_winnerIDList;
    std::vector<int32_t> m_winnerMoneyList;
    std::vector<Cards> m_winnerCard;
    std::vector<std::string> m_winnerPokerHandList;
    std::string m_selfPokerHand;
    Cards m_selfResultList;
    platform::DelayedCalls m_calls;
};
