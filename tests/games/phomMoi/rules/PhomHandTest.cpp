/*
 * Checks how a hand of cards is grouped into sets, ordered and reported. Tests deal a hand with
 * chosen set numbers and eaten marks, run one operation on it, then read back the order, the
 * numbers and the reports. The fixture's reporter turns each report into set-list bytes at once,
 * so a test can compare what was announced with what the cards hold. Loops that run several cases
 * reuse one hand, so they deal again for each case and, where reports are counted, clear the
 * earlier ones first.
 */
#include "games/phomMoi/rules/PhomHand.h"
#include "games/phomMoi/rules/PhomSetList.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using games::CardPhom;
using games::PhomHand;
using games::PhomSetList;
using Bytes = std::vector<uint8_t>;

namespace {

// Ace-low ids: 4 × rank + suit, rank 0 the ace .. rank 12 the king.
struct Dealt {
    int id;
    // 0 means the card is in no set; cards sharing another number belong together. The flag below
    // marks an eaten card, which restricts how its set may be broken.
    int32_t phom = 0;
    bool fix = false;
};

class PhomHandTest : public ::testing::Test {
protected:
    PhomHandTest()
    {
        // The bytes are written during the call because the cards are shared and their numbers
        // change later; kept pointers would show the final state instead of the reported one.
        hand.setReporter([this](const PhomHand::Cards& cards) { reports.push_back(PhomSetList::write(cards)); });
    }

    void deal(std::vector<Dealt> cards)
    {
        PhomHand::Cards dealt;
        for (const Dealt& c : cards) {
            auto card = std::make_shared<CardPhom>(static_cast<int8_t>(c.id));
            card->setPhom(c.phom);
            card->setIsFix(c.fix);
            dealt.push_back(card);
        }
        hand.setMyCards(std::move(dealt));
    }
    void deal(std::initializer_list<int> ids)
    {
        std::vector<Dealt> cards;
        for (int id : ids)
            cards.push_back({ id });
        // The named vector selects the other overload, so this does not call itself.
        deal(cards);
    }
    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (const auto& card : hand.myCards())
            out.push_back(card->cardID());
        return out;
    }
    int32_t numberOf(int id) const
    {
        for (const auto& card : hand.myCards()) {
            if (card->cardID() == id)
                return card->phom();
        }
        // Records the failure and lets the test go on; -1 is no number dealt here, so a missing
        // card is not taken for a free one.
        ADD_FAILURE() << "no card " << id;
        return -1;
    }
    // Three free cards also share one number, 0, so equality alone is not enough: the common
    // number must differ from 0.
    bool sameSet(std::initializer_list<int> cardIds) const
    {
        std::set<int32_t> numbers;
        for (int id : cardIds)
            numbers.insert(numberOf(id));
        return numbers.size() == 1 && *numbers.begin() != 0;
    }

    PhomHand hand;
    std::vector<Bytes> reports;
};

// The set list is the number of sets, then each set's card ids closed by 255; a hand without sets
// gives the single byte 0.
struct RegroupCase {
    const char* name;
    std::vector<int> dealt;
    std::vector<int> order;
    Bytes setList;
};

TEST_F(PhomHandTest, FullRegroupingOrdersTheSetsAndReportsThem)
{
    // Sets come first, the higher value ahead: in the first case 8+9+10 = 27, then 5+6+7 = 18,
    // then 3 x 4 = 12. Free cards follow with ranks rising, but two of one rank stand with the
    // higher suit first, as 21 before 20.
    const RegroupCase cases[] = {
        { "runs of value 27 and 18 ahead of three 4s", { 29, 12, 16, 33, 13, 20, 37, 14, 24 },
            { 37, 33, 29, 24, 20, 16, 14, 13, 12 }, { 3, 37, 33, 29, 255, 24, 20, 16, 255, 14, 13, 12, 255 } },
        { "A 2 3 is a run", { 21, 8, 0, 46, 4 }, { 8, 4, 0, 21, 46 }, { 1, 8, 4, 0, 255 } },
        { "Q K A is not", { 48, 21, 0, 44, 30 }, { 0, 21, 30, 44, 48 }, { 0 } },
        { "four aces: the three higher suits", { 0, 1, 2, 3, 21 }, { 3, 2, 1, 0, 21 }, { 1, 3, 2, 1, 255 } },
        { "same rank before the run", { 20, 16, 24, 17, 18 }, { 18, 17, 16, 20, 24 }, { 1, 18, 17, 16, 255 } },
        { "five in a row: the three lowest", { 16, 12, 8, 4, 0 }, { 8, 4, 0, 12, 16 }, { 1, 8, 4, 0, 255 } },
        { "two of a rank end descending", { 21, 20 }, { 21, 20 }, { 0 } },
        { "empty hand", {}, {}, { 0 } },
    };
    for (const auto& c : cases) {
        std::vector<Dealt> cards;
        for (int id : c.dealt)
            cards.push_back({ id });
        deal(cards);
        // The counter lives in the hand and would otherwise carry on from the previous case.
        hand.setPhomRandom(PhomHand::kFirstSetNumber);
        reports.clear();
        hand.intelligentSort();
        EXPECT_EQ(ids(), c.order) << c.name;
        // Stops the test here when no report came, since the next check reads the first one.
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_EQ(reports[0], c.setList) << c.name;
    }
}

TEST_F(PhomHandTest, RegroupingKeepsTheNumbersOfCardsAlreadyInASet)
{
    deal({ { 16, 4, true }, { 20, 4 }, { 24, 4 }, { 0 }, { 1 }, { 2 } });
    // The counter holds the last number taken, so new sets are numbered after 4 and the aces
    // cannot merge with the eaten run.
    hand.setPhomRandom(4);
    hand.intelligentSort();
    EXPECT_EQ(numberOf(16), 4);
    EXPECT_EQ(numberOf(20), 4);
    EXPECT_EQ(numberOf(24), 4);
    EXPECT_TRUE(sameSet({ 0, 1, 2 }));
    EXPECT_NE(numberOf(0), 4);
}

TEST_F(PhomHandTest, SetNumbersStayDistinctPastOneHundredTwentySeven)
{
    deal({ 29, 12, 16, 33, 13, 20, 37, 14, 24 });
    // Numbering continues after 253 as 254, 256, 257: 255, the separator byte of the set list, is
    // passed over. Numbers are given before the sets are ordered by value, so the 4s get the first
    // although they end up last. The list carries card ids, not set numbers, so large numbers
    // leave it unchanged.
    hand.setPhomRandom(253);
    hand.intelligentSort();
    EXPECT_EQ(numberOf(12), 254);
    EXPECT_EQ(numberOf(16), 256);
    EXPECT_EQ(numberOf(29), 257);
    EXPECT_EQ(reports.back(), (Bytes { 3, 37, 33, 29, 255, 24, 20, 16, 255, 14, 13, 12, 255 }));
}

TEST_F(PhomHandTest, ASetSplitByTheRegroupingIsNotReportedAsOne)
{
    // An eaten run A 2 3 of suit 3 and the three other aces free: the regrouping
    // leaves 3♥ 2♥ A♠ side by side, which is no set.
    deal({ { 3, 4, true }, { 7, 4 }, { 11, 4 }, { 0 }, { 1 }, { 2 }, { 4 }, { 16 }, { 36 }, { 41 } });
    hand.setPhomRandom(4); // the eat took number 4
    hand.intelligentSort();
    const std::vector<int> order = ids();
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int> { 11, 7, 0, 3, 2, 1 }));
    EXPECT_EQ(reports.back(), Bytes { 0 });
}

TEST_F(PhomHandTest, SetListReadsOnlyWithinTheHand)
{
    deal({ { 37, 6 }, { 33, 6 }, { 29, 6 }, { 24, 7 }, { 20, 7 }, { 16, 7 }, { 1 }, { 2 }, { 45 }, { 50 } });
    EXPECT_EQ(PhomSetList::write(hand.myCards()), (Bytes { 2, 37, 33, 29, 255, 24, 20, 16, 255 }));

    // Two cards of one number at the end of the hand, then a single one: a set needs three cards,
    // and looking for the missing ones must not run past the last card.
    deal({ { 1 }, { 37, 6 }, { 33, 6 } });
    EXPECT_EQ(PhomSetList::write(hand.myCards()), Bytes { 0 });
    deal({ { 1 }, { 2 }, { 37, 6 } });
    EXPECT_EQ(PhomSetList::write(hand.myCards()), Bytes { 0 });
}

struct SecondRulesCase {
    const char* name;
    std::vector<Dealt> hand;
    std::vector<std::vector<int>> sets;
    std::vector<int> free;
};

// The run of 0, 4, 8 takes 4 out of set 9 and 8 out of set 10, so the cards left behind, 20 and
// 24, 30 and 31, fall back to 0. Adjacency counts, not order: 8, 0, 4 is a run, while 12, 13, 50,
// 14 forms nothing.
TEST_F(PhomHandTest, SecondRulesFormSetsOnlyFromAdjacentCards)
{
    const SecondRulesCase cases[] = {
        { "three of a rank side by side", { { 0 }, { 21 }, { 38 }, { 43 }, { 12 }, { 13 }, { 14 } }, { { 12, 13, 14 } },
            { 0, 21, 38, 43 } },
        { "three of a rank with a card between", { { 0 }, { 21 }, { 38 }, { 43 }, { 12 }, { 13 }, { 50 }, { 14 } }, {},
            { 0, 21, 38, 43, 12, 13, 50, 14 } },
        { "a run in any order", { { 8 }, { 0 }, { 4 }, { 30 } }, { { 0, 4, 8 } }, { 30 } },
        { "a run frees the former sets of its other cards",
            { { 0 }, { 4, 9 }, { 8, 10 }, { 20, 9 }, { 24, 9 }, { 30, 10 }, { 31, 10 } }, { { 0, 4, 8 } },
            { 20, 24, 30, 31 } },
    };
    for (const auto& c : cases) {
        deal(c.hand);
        hand.findPhom2();
        for (const auto& set : c.sets) {
            EXPECT_EQ(numberOf(set[0]), numberOf(set[1])) << c.name;
            EXPECT_EQ(numberOf(set[0]), numberOf(set[2])) << c.name;
            EXPECT_NE(numberOf(set[0]), 0) << c.name;
        }
        for (int id : c.free)
            EXPECT_EQ(numberOf(id), 0) << c.name << ", card " << id;
    }
}

TEST_F(PhomHandTest, SecondRulesRenumberAnEatenSetWithoutFreeingIt)
{
    // Card 4 is eaten, so unlike the loose cards of the test above, taking it into the new run
    // leaves 12 with its old number 9.
    deal({ { 0 }, { 4, 9, true }, { 8, 9 }, { 12, 9 } });
    hand.findPhom2();
    EXPECT_TRUE(sameSet({ 0, 4, 8 }));
    EXPECT_EQ(numberOf(12), 9);
}

TEST_F(PhomHandTest, DroppingACardBetweenTwoOfItsOwnSetChangesNothing)
{
    deal({ { 16, 7, true }, { 17, 7 }, { 18, 7 }, { 40 }, { 44 } });
    hand.setIndexOfCard2(1);
    hand.checkDoiPhom();
    EXPECT_EQ(ids(), (std::vector<int> { 16, 17, 18, 40, 44 }));
    EXPECT_TRUE(sameSet({ 16, 17, 18 }));
    EXPECT_TRUE(reports.empty());
}

struct DropCase {
    const char* name;
    std::vector<Dealt> hand;
    int32_t dropAt;
    std::vector<int> formed; // empty when no set is formed
    std::vector<int> freed;
};

TEST_F(PhomHandTest, FormsTheChosenSetAroundADroppedCard)
{
    // A drop at index 2 has three candidates: indexes 0-2 (left), 1-3 (middle) and 2-4 (right). In
    // the third case 8, 12, 16 is a run and 16, 17, 18 are three 5s; with both possible neither is
    // formed. In the last only 8, 12, 16 fits, but 16 shares number 6 with the eaten 40, so it
    // stays.
    const DropCase cases[] = {
        { "all three candidates: the right one, breaking an eaten set",
            { { 16 }, { 20 }, { 24 }, { 28, 5, true }, { 32, 5 }, { 36, 5 } }, 2, { 24, 28, 32 }, { 16, 20, 36 } },
        { "left and middle allowed, left not of one rank: the middle", { { 16 }, { 20 }, { 24 }, { 28 }, { 45 } }, 2,
            { 20, 24, 28 }, { 16, 45 } },
        { "left and right both allowed: none", { { 8 }, { 12 }, { 16 }, { 17 }, { 18 } }, 2, {}, {} },
        { "left and right, only the right keeps the eaten-set rule",
            { { 8 }, { 12 }, { 16, 6 }, { 17, 0, true }, { 18 }, { 40, 6, true } }, 2, { 16, 17, 18 }, { 8, 12, 40 } },
        { "a single candidate not allowed", { { 8 }, { 12 }, { 16, 6 }, { 40, 6, true }, { 44, 6 } }, 2, {}, {} },
    };
    for (const auto& c : cases) {
        deal(c.hand);
        reports.clear();
        hand.setIndexOfCard2(c.dropAt);
        hand.checkDoiPhom();
        if (c.formed.empty()) {
            EXPECT_TRUE(reports.empty()) << c.name;
            continue;
        }
        // One drop that forms a set reports twice, so a caller must expect two set lists for it.
        EXPECT_EQ(reports.size(), 2u) << c.name;
        EXPECT_TRUE(sameSet({ c.formed[0], c.formed[1], c.formed[2] })) << c.name;
        for (int id : c.freed)
            EXPECT_EQ(numberOf(id), 0) << c.name << ", card " << id;
    }
}

TEST_F(PhomHandTest, DropOutsideTheHandChangesNothing)
{
    deal({ 16, 20, 24 });
    // Just before the first index, just past the last, and far outside. The three cards are
    // themselves a run, so a set could be formed if such an index were accepted.
    for (int32_t drop : { -1, 3, 40 }) {
        hand.setIndexOfCard2(drop);
        hand.checkDoiPhom();
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(PhomHandTest, SetValuesAndKinds)
{
    deal({ { 8, 4 }, { 4, 4 }, { 0, 4 }, { 48, 5 }, { 49, 5 }, { 50, 5 }, { 20, 6 }, { 24, 6 }, { 28, 6 }, { 32, 6 } });
    EXPECT_EQ(hand.countPhomValue(4), 6);
    EXPECT_EQ(hand.countPhomValue(5), 39);
    EXPECT_EQ(hand.countPhomValue(6), 8 + 7 + 9); // the three from the right end: 9, 8, 7
    EXPECT_EQ(hand.countPhomValue(0), 0);
    EXPECT_TRUE(hand.isPhomBaLa(5));
    EXPECT_FALSE(hand.isPhomBaLa(4));
    // No card carries 99, and the answer for a number without cards is still true; it does not
    // prove that the set exists.
    EXPECT_TRUE(hand.isPhomBaLa(99));
    // Counts all four cards of the run, whereas the value above adds up only three of them.
    EXPECT_EQ(hand.countPhomCard(6), 4);
}

TEST_F(PhomHandTest, SelectionCopiesStayWithinTheirSlots)
{
    // Eleven cards, with one selected at the last index, so that the copying is tried at the end
    // of a long hand.
    deal({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    hand.myCards()[1]->setIsSelected(true);
    hand.myCards()[10]->setIsSelected(true);
    hand.getCardsUp();
    // A slot holds -1 for a card that is not selected and 0 for one that is.
    EXPECT_EQ(hand.upCard()[0], -1);
    EXPECT_EQ(hand.upCard()[1], 0);
    hand.getCheckCard();
    EXPECT_TRUE(hand.myCards()[1]->isChecked());
    EXPECT_TRUE(hand.myCards()[10]->isChecked());
    EXPECT_FALSE(hand.myCards()[0]->isChecked());
}

} // namespace
