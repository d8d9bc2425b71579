#pragma once

#include "games/poker/ui/PokerSeats.h"
#include "platform/foundation/DelayedCalls.h"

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

    // A winner's cards fly onto his avatar in this time, growing to this
    // scale, and settle in the same time.
    static constexpr double kFlightSeconds = 0.5;
    static constexpr double kFlightScale = 1.2;
    // The width of the green outline round a card of the winning hand.
    static constexpr double kOutlineWidth = 2;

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


private:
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
