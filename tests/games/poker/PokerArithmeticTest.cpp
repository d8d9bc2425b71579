/*
 * Checks the poker table's arithmetic through plain function calls, with no view or server. One
 * half covers how chip amounts are written and how the slider rounds; the other covers which cards
 * get outlined for a named hand. Most checks run over a table of cases, each traced by its input
 * or description so that a failure names its row.
 */
#include "games/poker/ui/PokerAmounts.h"
#include "games/poker/ui/PokerOutline.h"

#include <gtest/gtest.h>

namespace {

TEST(PokerAmountsTest, AmountsAreWrittenInDollarsAndThousands)
{
    // From 10000 on the thousands are cut, not rounded: 10999 gives $10k. A minus sign follows the
    // dollar sign.
    const std::pair<int32_t, const char*> cases[] = { { 0, "$0" }, { 9999, "$9999" }, { 10000, "$10k" },
        { 10999, "$10k" }, { 12345, "$12k" }, { -5, "$-5" } };
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(PokerAmounts::chipsText(amount), shown) << amount;
}

TEST(PokerAmountsTest, TheSliderLandsOneStepAboveTheMultipleBelowTheRawAmount)
{
    // The step grows with the amount: 57 moves by 1, 100 by 10, 1234 by 100 (1200 + 100) and 98765
    // by 1000. The last case would pass the largest int32_t, so it stops there.
    const std::pair<int32_t, int32_t> cases[] = { { 7, 8 }, { 57, 58 }, { 99, 100 }, { 100, 110 }, { 1234, 1300 },
        { 1300, 1400 }, { 98765, 99000 }, { 2147483000, 2147483647 } };
    for (const auto& [raw, amount] : cases)
        EXPECT_EQ(PokerAmounts::sliderAmount(raw), amount) << raw;
}

// Rank = id / 4: 7s are 24..27, kings 48..51, 2s 4..7, 9s 32..35, 8s 28..31.
struct OutlineCase {
    const char* what;
    std::string hand;
    std::vector<int8_t> bestFive;
    std::vector<int8_t> cards; // two hole cards, then the board
    // Both flag lists run parallel to `cards`, one flag for each card.
    std::vector<bool> before;
    std::vector<bool> after;
};

TEST(PokerOutlineTest, TheRulesOutlineWhatPairsWithTheHoleCards)
{
    const std::vector<int8_t> board { 48, 24, 4, 32, 49 };
    auto with = [&](int8_t a, int8_t b) {
        std::vector<int8_t> cards { a, b };
        cards.insert(cards.end(), board.begin(), board.end());
        return cards;
    };
    const std::vector<bool> none(7, false);
    const std::vector<bool> all(7, true);
    // With 25 and 26 in hand, the 24 on the board matches them, and the kings 48 and 49 are
    // outlined too. With 29 and 37 nothing matches, so even the kings' outlines go.
    const OutlineCase cases[] = {
        { "a pocket pair of sevens outlines the sevens, then every repeated rank", "FULL HOUSE", { 25, 26, 24, 48, 49 },
            with(25, 26), none, { true, true, true, true, false, false, true } },
        { "hole cards pairing nothing clear the board's outlines", "PAIR", { 48, 49, 25, 32, 4 }, with(29, 37), all,
            none },
        { "four of a kind with one hole card outlines that rank", "FOUR OF A KIND", { 24, 25, 26, 27, 48 },
            { 25, 40, 24, 26, 27, 4, 48 }, none, { true, false, true, true, true, false, false } },
        { "four of a kind lying on the board outlines nothing", "FOUR OF A KIND", { 24, 25, 26, 27, 48 },
            { 40, 44, 24, 25, 26, 27, 48 }, all, none },
        { "a straight holding a hole card clears what the pair rule drew", "STRAIGHT", { 24, 29, 32, 37, 40 },
            with(29, 33), none, none },
        { "a flush without a hole card keeps the pair rule's outlines", "FLUS", { 0, 8, 12, 16, 20 }, with(25, 1),
            none, { true, false, true, true, false, false, true } },
        { "a name differing in case follows the pair rule", "straight", { 24, 29, 32, 37, 40 }, with(25, 26), none,
            { true, true, true, true, false, false, true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PokerOutline::Card> cards;
        for (size_t i = 0; i < c.cards.size(); ++i)
            cards.push_back({ c.cards[i], c.before[i] });
        PokerOutline::apply(c.hand, c.bestFive, cards);
        std::vector<bool> after;
        for (const auto& card : cards)
            after.push_back(card.outlined);
        EXPECT_EQ(after, c.after);
    }
}

TEST(PokerOutlineTest, FourOfAKindNamesTheFirstRepeatedRankOfTheFive)
{
    // The result is one more than id / 4: 24 / 4 is 6, giving 7. The lone king in front is passed
    // over.
    EXPECT_EQ(PokerOutline::getFourOfAKind({ 48, 24, 25, 26, 27 }), 7);
    // In C++ -1 / 4 is 0, the same as for id 0, so negative ids must be kept from counting as a
    // repeated rank.
    EXPECT_EQ(PokerOutline::getFourOfAKind({ -1, -1, 0, 4, 8 }), -1);
    EXPECT_EQ(PokerOutline::getFourOfAKind({ 0, 4 }), -1);
}

} // namespace
