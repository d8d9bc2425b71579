#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Which cards of a revealed winner get the green outline. The client never
// rates a hand: the server names it and gives its five cards; the rules only
// compare ranks (id / 4) of the winner's two hole cards and the community cards.
class PokerOutline {
public:
    struct Card {
        int8_t id = -1;
        bool outlined = false;
    };

    // `cards`: the seat's two hole cards first, then the community cards in the
    // order they came, each with the outline it has now. Runs the pair rule
    // (or the four-of-a-kind rule), then the straight and the flush rules, in
    // that order, changing the outlines as they say. `bestFive`: the winning
    // hand's cards.
    static void apply(const std::string& hand, const std::vector<int8_t>& bestFive, std::vector<Card>& cards);

    // The rank + 1 of the first repeated rank among the five, -1 when none repeats.
    static int32_t getFourOfAKind(const std::vector<int8_t>& bestFive);

private:
    static void detectPair(const std::string& hand, const std::vector<int8_t>& bestFive, std::vector<Card>& cards);
    // The straight and flush rules: a hole card among the five clears every
    // outline of the seat; nothing is drawn instead.
    static void clearWhenHoleCardInHand(const std::vector<int8_t>& bestFive, std::vector<Card>& cards);
};
