/*
 * Checks the card rules on plain lists of ids, table by table: what a set of cards is, whether it
 * may go on what lies on the table, which hands win at once, and what the select button picks. Ids
 * compare as numbers, so within a rank the higher suit wins. Sets are sorted before getType sees
 * them, while selections and dealt hands may come in another order. The selecting functions work
 * on a seat, whose cards keep their selection from one call to the next.
 */
#include "games/tienlen/rules/CardUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

using games::Card;
using games::CardUtils;
using games::SeatCards;
using Bytes = std::vector<uint8_t>;

namespace {

// Tiến lên ids: 4 × rank + suit, rank 0 the 3 .. rank 12 the 2.
constexpr uint8_t card(int rank, int suit) { return static_cast<uint8_t>(4 * rank + suit); }

// `type` is the code getType gives: -1 for no combination, 0 single, 1 straight, 2 pair, 3 triple,
// 4 three pairs in a row, 5 four such pairs, 6 four of a kind.
struct TypeCase {
    const char* name;
    Bytes ids;
    int8_t type;
};

// { 0, 4, 8 } has ranks 0, 1 and 2, so it is a straight; { 40, 44, 48 } has ranks 10, 11 and 12,
// and a 2 (rank 12) cannot end one. Runs of pairs are different: K K A A 2 2 is accepted.
TEST(CardUtilsTest, ClassifiesSortedSets)
{
    const TypeCase cases[] = {
        { "empty", {}, -1 },
        { "3 and 4 of spades", { 0, 4 }, -1 },
        { "single", { 5 }, 0 },
        { "3 4 5", { 0, 4, 8 }, 1 },
        { "Q K A", { 36, 40, 44 }, 1 },
        { "3 to A", { 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44 }, 1 },
        { "K A 2", { 40, 44, 48 }, -1 },
        { "A 2 3 sorted", { 0, 44, 48 }, -1 },
        { "pair of 2s", { 48, 51 }, 2 },
        { "triple", { 4, 5, 6 }, 3 },
        { "K K A A 2 2", { 40, 41, 44, 45, 48, 49 }, 4 },
        { "four pairs", { 0, 1, 4, 5, 8, 9, 12, 13 }, 5 },
        { "four of a kind", { 4, 5, 6, 7 }, 6 },
        { "pairs not consecutive", { 0, 1, 8, 9, 12, 13 }, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardUtils::getType(c.ids), c.type) << c.name;
}

TEST(CardUtilsTest, SortsBySignedId)
{
    // Read as a signed byte 255 is -1, which puts it ahead of 0.
    Bytes ids { 51, 0, 255, 17, 4 };
    CardUtils::sort(ids);
    EXPECT_EQ(ids, (Bytes { 255, 0, 4, 17, 51 }));
}

struct LegalityCase {
    const char* name;
    Bytes selection;
    Bytes table;
    bool playable;
};

bool playable(const Bytes& selection, const Bytes& table)
{
    // Sorted in a copy just to find the type; available gets the selection as it was picked, so it
    // must cope with any order itself.
    Bytes sorted = selection;
    CardUtils::sort(sorted);
    const int8_t tableType = table.empty() ? CardUtils::kNone : CardUtils::getType(table);
    return CardUtils::available(selection, CardUtils::getType(sorted), table, tableType);
}

TEST(CardUtilsTest, DecidesWhatMayBePlayedOnTheTable)
{
    const Bytes threePairs345 { 0, 1, 4, 5, 8, 9 };
    const Bytes fourThrees { 0, 1, 2, 3 };
    const Bytes fourPairs3456 { 0, 1, 4, 5, 8, 9, 12, 13 };
    // The highest card decides between equal types: { 21, 22 } loses to { 20, 23 } because 22 is
    // under 23, and 17 beats 16 by suit alone. The cuts go across types: ids 48 to 51 are the 2s,
    // so three pairs beat 48 but not the ace 47, and a pair of 2s takes four of a kind or four
    // pairs. Four pairs beat even four aces, but four aces do not beat four pairs.
    const LegalityCase cases[] = {
        { "any combination on an empty table", { 0 }, {}, true },
        { "no combination on an empty table", { 0, 4 }, {}, false },
        { "7 of suit 1 on 7 of suit 0", { 17 }, { 16 }, true },
        { "7 of suit 0 on 7 of suit 1", { 16 }, { 17 }, false },
        { "pair on a single", { 20, 21 }, { 16 }, false },
        { "straight topped higher", { 8, 12, 19 }, { 8, 12, 18 }, true },
        { "straight topped lower", { 8, 12, 18 }, { 8, 12, 19 }, false },
        { "6 7 8 on 5 6 7", { 12, 16, 20 }, { 8, 12, 16 }, true },
        { "three on four", { 20, 24, 28 }, { 12, 16, 20, 24 }, false },
        { "higher pair", { 20, 21 }, { 8, 9 }, true },
        { "pair compared by its higher card", { 21, 22 }, { 20, 23 }, false },
        { "higher triple", { 8, 9, 10 }, { 4, 5, 6 }, true },
        { "three pairs cut a single 2", threePairs345, { 48 }, true },
        { "four of a kind cuts a single 2", fourThrees, { 51 }, true },
        { "four pairs cut a single 2", fourPairs3456, { 50 }, true },
        { "three pairs do not cut a single ace", threePairs345, { 47 }, false },
        { "three pairs do not cut a pair of 2s", threePairs345, { 48, 49 }, false },
        { "four of a kind cuts a pair of 2s", fourThrees, { 48, 49 }, true },
        { "four pairs cut a pair of 2s", fourPairs3456, { 50, 51 }, true },
        { "lower four of a kind on three pairs", fourThrees, { 36, 37, 40, 41, 44, 45 }, true },
        { "higher three pairs", { 4, 5, 8, 9, 12, 14 }, threePairs345, true },
        { "four pairs on three pairs", fourPairs3456, { 36, 37, 40, 41, 44, 45 }, true },
        { "higher four pairs", { 4, 5, 8, 9, 12, 13, 16, 17 }, fourPairs3456, true },
        { "four of a kind on four pairs", { 44, 45, 46, 47 }, fourPairs3456, false },
        { "three pairs on four pairs", { 36, 37, 40, 41, 44, 45 }, fourPairs3456, false },
        { "higher four of a kind", { 8, 9, 10, 11 }, { 4, 5, 6, 7 }, true },
        { "lower four of a kind", { 4, 5, 6, 7 }, { 8, 9, 10, 11 }, false },
        { "any four pairs on four of a kind", fourPairs3456, { 44, 45, 46, 47 }, true },
        // The selection comes in hand order, which the user may have rearranged.
        { "straight selected from a reordered hand", { 20, 16, 12 }, { 8, 12, 17 }, true },
        { "pair selected from a reordered hand", { 23, 20 }, { 21, 22 }, true },
        { "lower pair selected from a reordered hand", { 22, 21 }, { 20, 23 }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(playable(c.selection, c.table), c.playable) << c.name;
}

TEST(CardUtilsTest, RefusesUnknownTypesAndTablesShorterThanTheirType)
{
    const Bytes single { 20 };
    EXPECT_FALSE(CardUtils::available(single, CardUtils::kSingle, single, 7));
    // A table typed as three pairs but holding no card: only the cuts may answer.
    const Bytes threePairs { 4, 5, 8, 9, 12, 13 };
    // Equal types are settled by the highest card, and here the table has none; four of a kind
    // beats three pairs by type alone, so it needs no card.
    EXPECT_FALSE(CardUtils::available(threePairs, CardUtils::kThreePairs, {}, CardUtils::kThreePairs));
    EXPECT_TRUE(CardUtils::available(Bytes { 0, 1, 2, 3 }, CardUtils::kFourOfAKind, {}, CardUtils::kThreePairs));
}

struct RunCase {
    const char* name;
    Bytes ids;
    int32_t pairs;
};

// In { 0, 1, 4, 8, 9 } the single card of rank 1 parts the pairs of 3s and 5s, so the longest run
// is 1. Pairs of 2s count here.
TEST(CardUtilsTest, CountsTheLongestRunOfConsecutivePairs)
{
    Bytes first48(48);
    // Ids 0 to 47 are four each of twelve ranks, which would be a run of twelve pairs if scanned,
    // so the expected 0 shows that the size is checked.
    std::iota(first48.begin(), first48.end(), 0);
    const RunCase cases[] = {
        { "3 3 4 4 5 5", { 0, 1, 4, 5, 8, 9 }, 3 },
        { "third 3 skipped", { 0, 1, 2, 4, 5 }, 2 },
        { "broken by a single", { 0, 1, 4, 8, 9 }, 1 },
        { "no pair", { 0, 4, 8, 12 }, 0 },
        { "A A 2 2", { 44, 45, 48, 49 }, 2 },
        { "longest of two runs", { 0, 1, 4, 5, 12, 13, 16, 17, 20, 21 }, 3 },
        { "48 cards are never scanned", first48, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardUtils::demDoiThong(c.ids), c.pairs) << c.name;
}

struct InstantWinCase {
    const char* name;
    Bytes hand;
    bool newGame;
    bool wins;
};

TEST(CardUtilsTest, FindsTheInstantWinsOfADealtHand)
{
    // Six pairs need not be consecutive, and four of a kind makes two of them: 4 5 6 7 with the
    // pairs at 12, 20, 28 and 36 gives 6. A triple makes just one. The dragon needs each rank from
    // 3 to A, so in "3 to K with two 2s" a 2 does not stand in for the ace. Twelve cards do not
    // win, even with four 2s among them.
    const InstantWinCase cases[] = {
        { "four 2s", { 1, 6, 11, 13, 18, 23, 25, 30, 35, 48, 49, 50, 51 }, false, true },
        { "four 3s in a new game", { 0, 1, 2, 3, 6, 11, 13, 18, 23, 25, 30, 35, 44 }, true, true },
        { "four 3s in a later game", { 0, 1, 2, 3, 6, 11, 13, 18, 23, 25, 30, 35, 44 }, false, false },
        { "dragon with a second 7", { 0, 4, 8, 12, 16, 17, 20, 24, 28, 32, 36, 40, 44 }, false, true },
        { "3 to K with two 2s", { 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 48, 49 }, false, false },
        { "six pairs and an ace", { 0, 1, 8, 9, 16, 17, 24, 25, 32, 33, 40, 41, 44 }, false, true },
        { "five pairs and a triple", { 0, 1, 8, 9, 16, 17, 24, 25, 32, 33, 40, 41, 42 }, false, true },
        { "four of a kind counts twice", { 4, 5, 6, 7, 12, 13, 20, 21, 28, 29, 36, 37, 44 }, false, true },
        { "five pairs and three singles", { 0, 1, 8, 9, 16, 17, 24, 25, 32, 33, 40, 44, 48 }, false, false },
        { "five consecutive pairs", { 0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 26, 34, 42 }, false, true },
        { "four consecutive pairs and a pair", { 0, 1, 4, 5, 8, 9, 12, 13, 20, 21, 30, 38, 46 }, false, false },
        { "dealt unsorted", { 44, 0, 36, 4, 32, 8, 28, 12, 24, 16, 17, 20, 40 }, false, true },
        { "twelve cards", { 48, 49, 50, 51, 0, 1, 2, 3, 6, 11, 13, 18 }, true, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardUtils::checkForceFinishWithCards(c.hand, c.newGame), c.wins) << c.name;
}

// The user's seat with its hand in display order.
class AutoSelectTest : public ::testing::Test {
protected:
    // Card i of the hand is ids[i], so the indexes the finders return are places in the list
    // dealt.
    void deal(const Bytes& ids)
    {
        SeatCards::CardList cards;
        for (uint8_t id : ids)
            cards.push_back(std::make_shared<Card>(static_cast<int8_t>(id)));
        seat.setCards(std::move(cards));
    }
    // One press of the button: the ids it leaves selected.
    Bytes press(const Bytes& table)
    {
        // The seat remembers the selection, and the next press goes on from it.
        CardUtils::autoSelect(table, seat);
        return seat.getSelectedCardsValue();
    }

    SeatCards seat;
};

struct PressCase {
    const char* name;
    Bytes table;
    Bytes hand;
    std::vector<Bytes> presses;
};

TEST_F(AutoSelectTest, EachPressSelectsTheNextPlayableCombination)
{
    const Bytes hand345 { 0, 1, 4, 5, 8, 9, 30 };
    // On { 8, 12, 17 } a straight needs a top above 17: first 20, giving 12 16 20, then 24, then
    // none, which clears the selection. Singles and triples start over instead: over the 5 (id 8)
    // the presses give 12, 16 and 12 again.
    const PressCase cases[] = {
        { "free lead walks up and wraps", {}, { 0, 9, 22, 51 }, { { 0 }, { 9 }, { 22 }, { 51 }, { 0 } } },
        { "single 5 over 3 4 6 7", { card(2, 0) }, { 0, 4, 12, 16 }, { { 12 }, { 16 }, { 12 } } },
        { "single 2 answered by three pairs", { 48 }, hand345, { { 0, 1, 4, 5, 8, 9 }, { 0, 1, 4, 5, 8, 9 } } },
        { "no higher pair", { 40, 41 }, { 0, 1, 44, 48 }, { {}, {} } },
        { "straight from the first top above the table", { 8, 12, 17 }, { 12, 16, 20, 24 },
            { { 12, 16, 20 }, { 16, 20, 24 }, {} } },
        { "triples wrap around", { 4, 5, 6 }, { 12, 13, 14, 20, 21, 22 },
            { { 12, 13, 14 }, { 20, 21, 22 }, { 12, 13, 14 } } },
        { "four of a kind falls back to above the table", { 0, 1, 2, 3 }, { 8, 9, 10, 11, 40 },
            { { 8, 9, 10, 11 }, { 8, 9, 10, 11 } } },
        { "higher three pairs", { 0, 1, 4, 5, 8, 9 }, { 12, 13, 16, 17, 20, 21, 40 }, { { 12, 13, 16, 17, 20, 21 } } },
        { "four pairs answered above the table, whatever was selected", { 0, 1, 4, 5, 8, 9, 12, 13 },
            { 16, 17, 20, 21, 24, 25, 28, 29, 40 },
            { { 16, 17, 20, 21, 24, 25, 28, 29 }, { 16, 17, 20, 21, 24, 25, 28, 29 } } },
        { "five-card straight", { 0, 4, 8, 12, 17 }, { 1, 20, 24, 28, 32, 36 }, { { 20, 24, 28, 32, 36 }, {} } },
        { "pair of 2s answered by four of a kind", { 48, 49 }, { 0, 1, 2, 3, 40 }, { { 0, 1, 2, 3 } } },
        { "table of twelve", { 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44 }, { 1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49 },
            { {} } },
        { "empty hand", {}, {}, { {} } },
    };
    for (const auto& c : cases) {
        deal(c.hand);
        for (size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(press(c.table), c.presses[i]) << c.name << ", press " << i + 1;
    }
}

TEST_F(AutoSelectTest, GivesTheHandIndexesAndDeselectsWhenNothingFits)
{
    deal({ 12, 16, 20, 24 });
    // Indexes come from the top card down: 2, 1, 0 are ids 20, 16 and 12.
    EXPECT_EQ(CardUtils::autoSelect(Bytes { 8, 12, 17 }, seat), (Bytes { 2, 1, 0 }));
    // With this the whole hand is selected, so the failed search has something to clear.
    seat.cards()[3]->setIsSelected(true);
    EXPECT_EQ(CardUtils::autoSelect(Bytes { 40, 41 }, seat), std::nullopt);
    EXPECT_TRUE(seat.getSelectedCardsValue().empty());
}

// `find` is a plain function pointer; lambdas without captures convert to it, which lets each row
// fix its own floor and length.
struct FinderCase {
    const char* name;
    CardUtils::Indexes (*find)(const SeatCards::CardList&);
    Bytes hand;
    CardUtils::Indexes found;
};

TEST_F(AutoSelectTest, FindersFollowTheirScanOrders)
{
    // A floor of -1 is below every id, so it excludes nothing. For the twin 9 is the floor: 10 at
    // index 1 beats it, and its partner 9 at index 0 need not. In the triple the card at 0 comes
    // after its partners at 1 and 2. Pairs are taken from the top, so of the three 3s ids 2 and 1
    // are used and 0 is left over.
    const FinderCase cases[] = {
        { "twin partner below the floor", [](const auto& h) { return CardUtils::findAndSelectTwin(9, h); },
            { 9, 10, 20 }, Bytes { 1, 0 } },
        { "triple lists its partners first", [](const auto& h) { return CardUtils::findAndSelectTriple(-1, h); },
            { 4, 5, 6, 7 }, Bytes { 1, 2, 0 } },
        { "quart from the end", [](const auto& h) { return CardUtils::findAndSelectQuart(-1, h); },
            { 4, 5, 6, 7 }, Bytes { 3, 2, 1, 0 } },
        { "never four 2s", [](const auto& h) { return CardUtils::findAndSelectQuart(-1, h); },
            { 48, 49, 50, 51 }, std::nullopt },
        { "pairs highest first", [](const auto& h) { return CardUtils::findDoubleSequence(-1, h, 3); },
            { 0, 1, 2, 4, 5, 8, 9 }, Bytes { 6, 5, 4, 3, 2, 1 } },
        { "top pair never 2s", [](const auto& h) { return CardUtils::findDoubleSequence(-1, h, 3); },
            { 40, 41, 44, 45, 48, 49 }, std::nullopt },
        { "series of one", [](const auto& h) { return CardUtils::findAndSelectSeries(-1, h, 1); },
            { 4, 8 }, std::nullopt },
        { "series longer than the hand", [](const auto& h) { return CardUtils::findAndSelectSeries(-1, h, 4); },
            { 0, 4, 8 }, std::nullopt },
        { "series never topped by a 2", [](const auto& h) { return CardUtils::findAndSelectSeries(-1, h, 3); },
            { 40, 44, 48 }, std::nullopt },
    };
    for (const auto& c : cases) {
        deal(c.hand);
        EXPECT_EQ(c.find(seat.cards()), c.found) << c.name;
    }
}

} // namespace
