/*
 * Decides which of a winner's cards are outlined by comparing ranks, and changes the flags in the
 * caller's list. apply() first runs the pair or four-of-a-kind rule, and for straights and flushes
 * a second rule may then clear what the first one marked.
 */
#include "games/poker/ui/PokerOutline.h"

#include <algorithm>

namespace {

int rankOf(int8_t id) { return id / 4; }

void clearAll(std::vector<PokerOutline::Card>& cards)
{
    for (auto& card : cards)
        card.outlined = false;
}

} // namespace

// Ids 20, 21, 22, 23 and 8 have ranks 5, 5, 5, 5 and 2, so the result is 6.
int32_t PokerOutline::getFourOfAKind(const std::vector<int8_t>& bestFive)
{
    const size_t n = std::min<size_t>(bestFive.size(), 5);
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Integer division turns -1 into rank 0, so an absent card would otherwise match ids 0
            // to 3.
            if (bestFive[i] == -1 || bestFive[j] == -1)
                continue;
            if (rankOf(bestFive[i]) == rankOf(bestFive[j]))
                return rankOf(bestFive[i]) + 1;
        }
    }
    return -1;
}

void PokerOutline::apply(const std::string& hand, const std::vector<int8_t>& bestFive, std::vector<Card>& cards)
{
    // The rules index the first two cards without a check of their own.
    if (cards.size() < 2)
        return;
    detectPair(hand, bestFive, cards);
    if (hand == "STRAIGHT" || hand == "STRAIGHT FLUS" || hand == "ROYAL FLUS" || hand == "FLUS")
        clearWhenHoleCardInHand(bestFive, cards);
}

void PokerOutline::detectPair(const std::string& hand, const std::vector<int8_t>& bestFive, std::vector<Card>& cards)
{
    if (hand == "FOUR OF A KIND") {
        const int32_t four = getFourOfAKind(bestFive);
        bool any = false;
        for (size_t hole = 0; hole < 2; ++hole) {
            const int rank = rankOf(cards[hole].id);
            if (rank + 1 != four)
                continue;
            any = true;
            for (auto& card : cards) {
                if (rankOf(card.id) == rank)
                    card.outlined = true;
            }
        }
        if (!any)
            clearAll(cards);
        return;
    }
    // A pair must involve a hole card to count. Hole ranks 5 and 9 with 5, 7, 7 on the board
    // outline the fives here and the sevens in the second pass; without the board's 5, nothing
    // stays outlined.
    bool firstPass = false;
    for (size_t hole = 0; hole < 2; ++hole) {
        for (size_t other = hole + 1; other < cards.size(); ++other) {
            if (rankOf(cards[hole].id) == rankOf(cards[other].id)) {
                cards[hole].outlined = cards[other].outlined = true;
                firstPass = true;
            }
        }
    }
    if (!firstPass) {
        clearAll(cards);
        return;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (rankOf(cards[i].id) == rankOf(cards[j].id))
                cards[i].outlined = cards[j].outlined = true;
        }
    }
}

void PokerOutline::clearWhenHoleCardInHand(const std::vector<int8_t>& bestFive, std::vector<Card>& cards)
{
    for (size_t hole = 0; hole < 2; ++hole) {
        if (std::find(bestFive.begin(), bestFive.end(), cards[hole].id) != bestFive.end())
            clearAll(cards);
    }
}
