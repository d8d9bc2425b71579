/*
 * Pins down how card ids are judged as plays, compared with the table, counted as instant wins and
 * picked automatically. An id holds rank and suit: id / 4 runs from 0 for a 3 to 12 for a 2, and
 * id % 4 is the suit, with 0 and 1 black and 2 and 3 red. Most tests walk a table of named cases,
 * and the name is printed on failure. The automatic picks work on a seat that keeps its selection
 * between presses, so there the order of calls matters.
 */
#include "games/tienlenMB/rules/CardMBUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using games::Card;
using games::CardMBUtils;
using games::SeatCards;
using Bytes = std::vector<uint8_t>;

namespace {

// `type` is the code getType gives: 1 for a straight, 2 a pair, 3 a triple, 4 three pairs, 5 four
// pairs, 6 four of a kind, and -1 for no valid shape.
struct TypeCase {
    const char* name;
    Bytes ids;
    int8_t type;
};

TEST(CardMBUtilsTest, AddsSuitAndColourToTheShapes)
{
    // In { 8, 12, 17 } the last card has suit 17 % 4 = 1 against 0, which spoils the straight. A
    // pair of 2s may mix colours, yet 2s may not end a run of pairs. Triples are free of the
    // colour rule.
    const TypeCase cases[] = {
        { "5 6 7 of spades", { 8, 12, 16 }, 1 },
        { "straight across suits", { 8, 12, 17 }, -1 },
        { "black 8s", { 20, 21 }, 2 },
        { "8s of two colours", { 20, 23 }, -1 },
        { "2s of two colours", { 48, 51 }, 2 },
        { "red three pairs", { 2, 3, 6, 7, 10, 11 }, 4 },
        { "three pairs of two colours", { 0, 1, 6, 7, 10, 11 }, -1 },
        { "four pairs ending in 2s", { 36, 37, 40, 41, 44, 45, 48, 49 }, -1 },
        { "black four pairs", { 0, 1, 4, 5, 8, 9, 12, 13 }, 5 },
        { "triple of mixed colours", { 4, 5, 6 }, 3 },
        { "four of a kind", { 4, 5, 6, 7 }, 6 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardMBUtils::getType(c.ids), c.type) << c.name;
}

TEST(CardMBUtilsTest, SuitAndColourTests)
{
    // With fewer than two cards there is nothing to differ, so the answer is true.
    EXPECT_TRUE(CardMBUtils::isSameType(Bytes {}));
    EXPECT_TRUE(CardMBUtils::isSameType(Bytes { 7 }));
    EXPECT_FALSE(CardMBUtils::isSameType(Bytes { 4, 8, 13 }));
    EXPECT_TRUE(CardMBUtils::isSameColor(Bytes { 0, 5, 9 }));
    EXPECT_FALSE(CardMBUtils::isSameColor(Bytes { 2, 5 }));
    // Compares suits, not colours, whatever the name says.
    EXPECT_TRUE(CardMBUtils::isSameTypeAndColor(Bytes { 0, 5 }, Bytes { 8, 13 }));
    // Suits are matched position by position: 0, 1 against 1, 0 fails although the four cards are
    // black.
    EXPECT_FALSE(CardMBUtils::isSameTypeAndColor(Bytes { 0, 5 }, Bytes { 9, 12 }));
    // Hands of different sizes never match, even when the suits agree.
    EXPECT_FALSE(CardMBUtils::isSameTypeAndColor(Bytes { 0 }, Bytes { 0, 4 }));
    EXPECT_TRUE(CardMBUtils::isPairMB(Bytes { 20, 21 }));
    EXPECT_FALSE(CardMBUtils::isPairMB(Bytes { 20, 23 }));
    EXPECT_TRUE(CardMBUtils::isPair(Bytes { 20, 23 }));
}

struct LegalityCase {
    const char* name;
    Bytes selection;
    Bytes table;
    bool playable;
};

TEST(CardMBUtilsTest, BeatsOnlyInTheSameSuitsApartFromTwosAndCuts)
{
    // The suit rule gives way to 2s and to cuts. Between two 2s the higher id wins, so 49 beats 48
    // but not the reverse. Triples compare suits as a set of places: { 12, 13, 14 } has suits 0,
    // 1, 2 like { 4, 5, 6 }, while { 13, 14, 15 } has 1, 2, 3.
    const LegalityCase cases[] = {
        { "J of the 9's suit", { 34 }, { 26 }, true },
        { "J of another suit", { 32 }, { 26 }, false },
        { "any 2 on a single", { 48 }, { 26 }, true },
        { "higher 2 on a 2", { 49 }, { 48 }, true },
        { "lower 2 on a 2", { 48 }, { 49 }, false },
        { "black 9s on black 6s", { 24, 25 }, { 12, 13 }, true },
        { "red 9s on black 6s", { 26, 27 }, { 12, 13 }, false },
        { "2s of two colours on black 6s", { 48, 51 }, { 12, 13 }, true },
        { "straight in the same suit", { 8, 12, 16 }, { 4, 8, 12 }, true },
        { "straight in another suit", { 9, 13, 17 }, { 4, 8, 12 }, false },
        { "four of a kind of 7s on 5s", { 16, 17, 18, 19 }, { 8, 9, 10, 11 }, true },
        { "four pairs on four of a kind", { 0, 1, 4, 5, 8, 9, 12, 13 }, { 8, 9, 10, 11 }, true },
        { "three pairs cut a single 2", { 0, 1, 4, 5, 8, 9 }, { 50 }, true },
        { "higher triple of the same suits", { 12, 13, 14 }, { 4, 5, 6 }, true },
        { "higher triple of other suits", { 13, 14, 15 }, { 4, 5, 6 }, false },
        { "straight from a reordered hand", { 16, 12, 8 }, { 4, 8, 12 }, true },
    };
    for (const auto& c : cases) {
        // The type comes from a sorted copy, but available gets the cards in the order picked; {
        // 16, 12, 8 } checks that this order does not matter to it.
        Bytes sorted = c.selection;
        CardMBUtils::sort(sorted);
        const int8_t tableType = CardMBUtils::getType(c.table);
        EXPECT_EQ(CardMBUtils::available(c.selection, CardMBUtils::getType(sorted), c.table, tableType), c.playable)
            << c.name;
    }
}

struct RunCase {
    const char* name;
    Bytes ids;
    int32_t pairs;
};

TEST(CardMBUtilsTest, CountsRunsOfPairsOfOneColour)
{
    // `pairs` counts pairs, not cards. In { 0, 1, 6, 7 } black 3s meet red 4s, so the run stops at
    // 1; in { 0, 1, 4, 6 } the 4s differ in colour and do not count.
    const RunCase cases[] = {
        { "black 3 3 4 4 5 5", { 0, 1, 4, 5, 8, 9 }, 3 },
        { "colour changes between pairs", { 0, 1, 6, 7 }, 1 },
        { "a mixed pair ends the run", { 0, 1, 4, 6 }, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardMBUtils::demDoiThong(c.ids), c.pairs) << c.name;
}

struct InstantWinCase {
    const char* name;
    Bytes hand;
    bool wins;
};

TEST(CardMBUtilsTest, InstantWinsNeedSuitsAndColours)
{
    // Each hand has 13 cards. The dragon's 2 may leave the suit (49 is suit 1), but the 8 may not
    // (21 for 20). In the six pairs each pair needs one colour of its own, so black 3s beside red
    // 5s still win.
    const InstantWinCase cases[] = {
        { "dragon of spades", { 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 49 }, true },
        { "dragon across suits", { 0, 4, 8, 12, 16, 21, 24, 28, 32, 36, 40, 44, 49 }, false },
        { "six pairs of one colour each", { 0, 1, 10, 11, 16, 17, 26, 27, 32, 33, 42, 43, 46 }, true },
        { "one pair of two colours", { 0, 3, 10, 11, 16, 17, 26, 27, 32, 33, 42, 43, 46 }, false },
        { "five black consecutive pairs", { 0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 26, 34, 46 }, true },
        { "four 2s", { 1, 6, 11, 13, 18, 23, 25, 30, 35, 48, 49, 50, 51 }, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardMBUtils::checkForceFinishWithCards(c.hand, false), c.wins) << c.name;
}

TEST(CardMBUtilsTest, ThreePairsWithTheThreeOfSpades)
{
    // Seven red cards of different ranks, which fill the six low ones up to 13 without adding a
    // pair.
    const Bytes rest { 14, 19, 23, 27, 30, 35, 38 };
    const auto withLowest = [&](Bytes low) {
        low.insert(low.end(), rest.begin(), rest.end());
        return CardMBUtils::checkForceFinishWith3DoiThongCo3Bich(low);
    };
    EXPECT_TRUE(withLowest({ 0, 1, 4, 5, 8, 9 }));
    EXPECT_FALSE(withLowest({ 0, 1, 4, 5, 8, 11 }));
    // Here 2 replaces 0, which removes the 3 of spades and also leaves the 3s in two colours.
    EXPECT_FALSE(withLowest({ 2, 1, 4, 5, 8, 9 }));
}

class AutoSelectMBTest : public ::testing::Test {
protected:
    void deal(const Bytes& ids)
    {
        SeatCards::CardList cards;
        for (uint8_t id : ids)
            cards.push_back(std::make_shared<Card>(static_cast<int8_t>(id)));
        seat.setCards(std::move(cards));
    }
    // Returns the whole selection after the press. The next press starts from that selection,
    // which is how repeated presses step through the choices.
    Bytes press(const Bytes& table)
    {
        CardMBUtils::autoSelect(table, seat);
        return seat.getSelectedCardsValue();
    }

    SeatCards seat;
};

// `presses` lists the selection expected after each press in turn; { {} } means one press that
// selects nothing.
struct PressCase {
    const char* name;
    Bytes table;
    Bytes hand;
    std::vector<Bytes> presses;
};

TEST_F(AutoSelectMBTest, PressesFollowTheTablesSuit)
{
    // On 26 (suit 2) the presses skip 33 (suit 1), reach the 2 last, then return to 30. In the
    // pair runs, the 2 and 30 at the ends of the hand let the six cards between them be taken;
    // without them the same six give nothing, as two now lie at the ends.
    const PressCase cases[] = {
        { "singles of the suit, then a 2, then around", { 26 }, { 30, 33, 34, 48 }, { { 30 }, { 34 }, { 48 }, { 30 } } },
        { "pair of the table's suits", { 12, 13 }, { 24, 25, 26, 27 }, { { 24, 25 } } },
        { "straight in the floor's suit", { 0, 4, 8 }, { 12, 16, 17, 20, 21 }, { { 12, 16, 20 } } },
        { "triple partners in the table's first two suits", { 4, 5, 6 }, { 12, 13, 14, 15 }, { { 12, 13, 14 } } },
        { "no triple without those suits", { 4, 5, 6 }, { 13, 14, 15 }, { {} } },
        { "pairs by suit neighbours", { 0, 1, 4, 5, 8, 9 }, { 2, 12, 13, 16, 17, 20, 21, 30 },
            { { 12, 13, 16, 17, 20, 21 } } },
        { "first and last card never taken", { 0, 1, 4, 5, 8, 9 }, { 12, 13, 16, 17, 20, 21 }, { {} } },
    };
    for (const auto& c : cases) {
        deal(c.hand);
        for (size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(press(c.table), c.presses[i]) << c.name << ", press " << i + 1;
    }
}

TEST_F(AutoSelectMBTest, PairFinderListsItsIndexesInScanOrder)
{
    deal({ 2, 12, 13, 16, 17, 20, 21, 30 });
    // The results are positions in the hand, not card ids: 5, 6 are the 8s (20, 21), then come the
    // 7s and the 6s, so the highest pair is listed first.
    EXPECT_EQ(CardMBUtils::findDoubleSequence(9, seat.cards(), 3), (Bytes { 5, 6, 3, 4, 1, 2 }));
    deal({ 24, 25 });
    EXPECT_EQ(CardMBUtils::findAndSelectTwin(13, seat.cards()), (Bytes { 1, 0 }));
    deal({ 48, 51 });
    // A pair of 2s is listed in ascending order, the reverse of the 9s above, so callers cannot
    // rely on one order.
    EXPECT_EQ(CardMBUtils::findAndSelectTwin(13, seat.cards()), (Bytes { 0, 1 }));
}

} // namespace
