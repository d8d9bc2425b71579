/*
 * Judges northern combinations, decides whether one may be played on another, and searches a hand
 * for cards that follow the table. Cards are ids ordered by rank and then suit, and the suit is
 * the id modulo 4. The judging methods work on spans of ids, while the find methods work on the
 * hand's cards and return positions in that hand, or nullopt when nothing fits. NorthernRules
 * passes these same methods to the templates shared with the southern game, so a change to a
 * predicate here also reaches instant wins and automatic selection.
 */
#include "games/tienlenMB/rules/CardMBUtils.h"

#include "games/tienlen/rules/AutoSelection.h"
#include "games/tienlen/rules/CardUtils.h"
#include "games/tienlen/rules/InstantWin.h"
#include "games/tienlen/rules/TienLenIds.h"

#include <algorithm>
#include <array>

namespace games {

namespace {

using Ids = CardMBUtils::Ids;
using Hand = CardMBUtils::Hand;
using Indexes = CardMBUtils::Indexes;
using T = TienLenIds;

bool sameColor(uint8_t a, uint8_t b)
{
    const std::array<uint8_t, 2> two { a, b };
    return CardMBUtils::isSameColor(two);
}

bool sameSuit(uint8_t a, uint8_t b)
{
    const std::array<uint8_t, 2> two { a, b };
    return CardMBUtils::isSameType(two);
}

// Each card has the colour of the card before it.
bool colourRuns(Ids ids)
{
    // Comparing neighbours is enough to prove one colour for the whole span; an empty span or a
    // single card passes.
    for (size_t i = 1; i < ids.size(); ++i) {
        if (!sameColor(ids[i - 1], ids[i]))
            return false;
    }
    return true;
}

// The 2s need their own test because two of them form a pair whatever their colours.
bool isPairOfTwos(Ids ids)
{
    return ids.size() == 2 && T::isTwo(ids[0]) && T::isTwo(ids[1]);
}

bool isOneOf(int8_t type, std::initializer_list<int8_t> types)
{
    return std::ranges::find(types, type) != types.end();
}

// Suit of the card to beat: 22 % 4 is 2. A negative floor gives no positive suit, and -1 % 4 is
// -1, which equals none of the suits 0 to 3.
int32_t floorSuit(int32_t floor)
{
    return floor % 4;
}

// Positions are returned as bytes, so a hand must not exceed 256 cards.
uint8_t indexByte(size_t index)
{
    return static_cast<uint8_t>(index);
}

// The set of static functions that InstantWin and AutoSelection take as a template argument. The
// templates find them by name, so names and signatures must stay in step with what they call.
struct NorthernRules {
    static bool isDragonStep(uint8_t a, uint8_t b)
    {
        return T::rank(b) == T::rank(a) + 1 && !T::isTwo(b) && sameSuit(a, b);
    }
    // Stricter than isDoi: two 2s of different colours do not count here.
    static bool isPairForInstantWin(uint8_t a, uint8_t b) { return T::rank(a) == T::rank(b) && sameColor(a, b); }
    static int32_t demDoiThong(Ids ids) { return CardMBUtils::demDoiThong(ids); }

    static bool singleMayFollow(int8_t id, int32_t floor)
    {
        // With floor 22 (suit 2), card 26 may follow because it is higher and of suit 2, while 27
        // (suit 3) may not. A higher 2 may follow whatever its suit.
        return id > floor && (CardId::suit(id) == floorSuit(floor) || CardId::rank(id) == T::kRankOfTwo);
    }
    static bool is3la(Ids ids) { return CardMBUtils::is3la(ids); }
    static bool isTuQuy(Ids ids) { return CardMBUtils::isTuQuy(ids); }
    static bool is3DoiThong(Ids ids) { return CardMBUtils::is3DoiThong(ids); }
    static bool is4DoiThong(Ids ids) { return CardMBUtils::is4DoiThong(ids); }
    static Indexes findAndSelectTwin(int8_t floor, const Hand& hand) { return CardMBUtils::findAndSelectTwin(floor, hand); }
    static Indexes findTriple(int8_t floor, const Hand& hand, Ids table)
    {
        return CardMBUtils::findAndSelectTriple(floor, hand, table);
    }
    static Indexes findAndSelectQuart(int32_t floor, const Hand& hand) { return CardMBUtils::findAndSelectQuart(floor, hand); }
    static Indexes findDoubleSequence(int32_t floor, const Hand& hand, int32_t pairs)
    {
        return CardMBUtils::findDoubleSequence(floor, hand, pairs);
    }
    static Indexes findAndSelectSeries(int8_t floor, const Hand& hand, int8_t length)
    {
        return CardMBUtils::findAndSelectSeries(floor, hand, length);
    }
};

} // namespace

void CardMBUtils::sort(std::span<uint8_t> ids)
{
    CardUtils::sort(ids);
}

bool CardMBUtils::is1(Ids ids)
{
    return CardUtils::is1(ids);
}

bool CardMBUtils::isDoi(Ids ids)
{
    // Tested first, since the colour check below would reject a black and a red 2.
    if (isPairOfTwos(ids))
        return true;
    return ids.size() == 2 && T::rank(ids[0]) == T::rank(ids[1]) && isSameColor(ids);
}

bool CardMBUtils::is3la(Ids ids)
{
    return CardUtils::is3la(ids);
}

bool CardMBUtils::isTuQuy(Ids ids)
{
    return CardUtils::isTuQuy(ids);
}

bool CardMBUtils::is3DoiThong(Ids ids)
{
    // The size check must come first, as back() on an empty span is undefined. The ids must be
    // ascending, so that the limit of 48 on the last card bounds them all.
    return ids.size() == 6 && T::hasPairRunPattern(ids) && T::id(ids.back()) < 48 && colourRuns(ids);
}

bool CardMBUtils::is4DoiThong(Ids ids)
{
    return ids.size() == 8 && T::hasPairRunPattern(ids) && T::id(ids.back()) < 48 && colourRuns(ids);
}

bool CardMBUtils::isSanh(Ids ids)
{
    return T::hasStraightPattern(ids) && isSameType(ids);
}

bool CardMBUtils::isPair(Ids ids)
{
    return ids.size() == 2 && T::rank(ids[0]) == T::rank(ids[1]);
}

// Unlike isDoi, this has no exception for 2s of different colours.
bool CardMBUtils::isPairMB(Ids ids)
{
    return isPair(ids) && isSameColor(ids);
}

bool CardMBUtils::isTriple(Ids ids)
{
    return CardUtils::is3la(ids);
}

bool CardMBUtils::isSameType(Ids ids)
{
    // front() is read inside the lambda, so an empty span does not touch it and gives true.
    return std::ranges::all_of(ids, [&](uint8_t id) { return T::suit(id) == T::suit(ids.front()); });
}

bool CardMBUtils::isSameColor(Ids ids)
{
    return std::ranges::all_of(ids, [&](uint8_t id) { return CardId::color(T::id(id)) == CardId::color(T::id(ids.front())); });
}

bool CardMBUtils::isSameTypeAndColor(Ids a, Ids b)
{
    return a.size() == b.size() && std::ranges::equal(a, b, {}, T::suit, T::suit);
}

// Expects ascending ids, because the pair-run checks treat the last one as the highest. The first
// matching test decides, and kNone means that the cards form no playable combination.
int8_t CardMBUtils::getType(Ids ids)
{
    if (is1(ids))
        return CardUtils::kSingle;
    if (isDoi(ids))
        return CardUtils::kPair;
    if (is3la(ids))
        return CardUtils::kTriple;
    if (is3DoiThong(ids))
        return CardUtils::kThreePairs;
    if (is4DoiThong(ids))
        return CardUtils::kFourPairs;
    if (isTuQuy(ids))
        return CardUtils::kFourOfAKind;
    if (isSanh(ids))
        return CardUtils::kStraight;
    return CardUtils::kNone;
}

bool CardMBUtils::available(Ids selection, int8_t selectionType, Ids table, int8_t tableType)
{
    // Sorted copies, as in the southern rules: the selection may come in a
    // rearranged hand order.
    const std::vector<uint8_t> s = T::sortedCopy(selection);
    const std::vector<uint8_t> t = T::sortedCopy(table);
    // Nothing lies on the table to beat, so any recognised combination will do. This has to
    // precede the empty check, which would refuse an empty table.
    if (tableType == CardUtils::kNone)
        return selectionType != CardUtils::kNone;
    if (s.empty() || t.empty())
        return false;
    // Both copies are sorted, so suits are compared from lowest card to highest.
    const bool suitsAgree = isSameTypeAndColor(t, s);
    const bool topBeats = T::id(s.back()) > T::id(t.back());
    const bool tableLowIsTwo = T::isTwo(t.front());
    switch (tableType) {
    case CardUtils::kSingle:
        // On a single of id 22, card 26 wins and 27 does not, because the suits must match unless
        // the new card is a 2. A single 2 can also be cut by three pairs, four pairs or four of a
        // kind.
        return (selectionType == CardUtils::kSingle && topBeats && (T::isTwo(s[0]) || T::suit(s[0]) == T::suit(t[0])))
            || (tableLowIsTwo
                && isOneOf(selectionType, { CardUtils::kThreePairs, CardUtils::kFourPairs, CardUtils::kFourOfAKind }));
    case CardUtils::kStraight:
        return selectionType == CardUtils::kStraight && s.size() == t.size() && topBeats && suitsAgree;
    case CardUtils::kPair:
        // A higher pair of 2s is excused from the suit match. A pair of 2s falls to four pairs or
        // four of a kind, but not to three pairs, unlike a single 2.
        return (selectionType == CardUtils::kPair && s.size() >= 2 && t.size() >= 2 && T::id(s[1]) > T::id(t[1])
                   && (isPairOfTwos(s) || suitsAgree))
            || (tableLowIsTwo && isOneOf(selectionType, { CardUtils::kFourPairs, CardUtils::kFourOfAKind }));
    case CardUtils::kTriple:
        return selectionType == CardUtils::kTriple && topBeats && suitsAgree;
    case CardUtils::kThreePairs:
        // The larger cuts win here whatever their ids or suits.
        return (selectionType == CardUtils::kThreePairs && topBeats && suitsAgree)
            || isOneOf(selectionType, { CardUtils::kFourPairs, CardUtils::kFourOfAKind });
    case CardUtils::kFourPairs:
        return selectionType == CardUtils::kFourPairs && topBeats && suitsAgree;
    case CardUtils::kFourOfAKind:
        // Suits need no check between fours, as each holds all four. Four pairs beat any four of a
        // kind, but not the other way round.
        return (selectionType == CardUtils::kFourOfAKind && topBeats) || selectionType == CardUtils::kFourPairs;
    default:
        return false;
    }
}

int32_t CardMBUtils::demDoiThong(Ids ids)
{
    // Only cards of one colour stand together in a run.
    return T::longestPairRun(ids, sameColor);
}

const std::vector<std::string>& CardMBUtils::cardTypeName()
{
    return CardUtils::cardTypeName();
}

const std::vector<std::string>& CardMBUtils::cardValueName()
{
    return CardUtils::cardValueName();
}

bool CardMBUtils::checkForceFinishWithCards(Ids dealt, bool newGame)
{
    return InstantWin<NorthernRules>::holds(dealt, newGame);
}

bool CardMBUtils::checkForceFinishWith3DoiThongCo3Bich(Ids dealt)
{
    // The exact size guarantees that b[0] and the first six cards exist.
    if (dealt.size() != InstantWin<NorthernRules>::kHandSize)
        return false;
    std::vector<uint8_t> b = T::sortedCopy(dealt);
    // The pairs must be the six lowest cards: a hand with ids 0, 1 and 2 fails, because the third
    // 3 lands among those six and breaks the colour run.
    return b[0] == 0 && is3DoiThong(std::span<const uint8_t>(b).first(6));
}

CardMBUtils::Indexes CardMBUtils::autoSelect(Ids table, SeatCards& player)
{
    return AutoSelection<NorthernRules>::run(table, player);
}

// With floor 21 (suit 1), card 25 qualifies by suit and needs its partner of suit 0, card 24. The
// higher card's position comes first in the result. Just that card is tested against the floor.
CardMBUtils::Indexes CardMBUtils::findAndSelectTwin(int8_t floor, const Hand& hand)
{
    for (size_t i = 0; i < hand.size(); ++i) {
        const Card& card = *hand[i];
        if (card.cardID() <= floor)
            continue;
        if (card.cardType() == floorSuit(floor)) {
            for (size_t j = 0; j < hand.size(); ++j) {
                if (j != i && hand[j]->cardValue() == card.cardValue() && hand[j]->cardType() == card.cardType() - 1)
                    return std::vector<uint8_t> { indexByte(i), indexByte(j) };
            }
        }
        // A 2 above the floor takes the first other 2 in the hand, whatever the suits.
        if (card.cardValue() == T::kRankOfTwo) {
            for (size_t j = 0; j < hand.size(); ++j) {
                if (j != i && hand[j]->cardValue() == T::kRankOfTwo)
                    return std::vector<uint8_t> { indexByte(i), indexByte(j) };
            }
        }
    }
    return std::nullopt;
}

CardMBUtils::Indexes CardMBUtils::findAndSelectTriple(int8_t floor, const Hand& hand, Ids table)
{
    // The -2 stands for a missing table card and equals no suit from 0 to 3.
    const auto tableSuit = [&](size_t position) { return position < table.size() ? T::suit(table[position]) : -2; };
    for (size_t i = 0; i < hand.size(); ++i) {
        const Card& card = *hand[i];
        // The candidate is the top card of the triple and must repeat the floor's suit. Against
        // 20, 22, 23 with floor 23, card 27 qualifies and then needs 24 and 26, the suits at table
        // positions 0 and 1.
        if (card.cardID() <= floor || card.cardType() != floorSuit(floor))
            continue;
        std::vector<uint8_t> triple;
        for (size_t j = 0; j < hand.size() && triple.size() < 2; ++j) {
            const Card& other = *hand[j];
            if (j != i && other.cardValue() == card.cardValue()
                && (other.cardType() == tableSuit(0) || other.cardType() == tableSuit(1)))
                triple.push_back(indexByte(j));
        }
        if (triple.size() == 2) {
            // The top card goes last, after its two partners.
            triple.push_back(indexByte(i));
            return triple;
        }
    }
    return std::nullopt;
}

CardMBUtils::Indexes CardMBUtils::findAndSelectQuart(int32_t floor, const Hand& hand)
{
    return CardUtils::findAndSelectQuart(floor, hand);
}

CardMBUtils::Indexes CardMBUtils::findDoubleSequence(int32_t floor, const Hand& hand, int32_t pairs)
{
    const size_t n = hand.size();
    // A card counts as one of a pair when its neighbour in the hand is the suit
    // next to it (the neighbour's rank is not looked at); the first and the last
    // card of the hand are never taken.
    const auto pairsWithNeighbour = [&](size_t j) {
        const int32_t suit = hand[j]->cardType();
        if (suit % 2 == 1)
            return hand[j - 1]->cardType() == suit - 1;
        return hand[j + 1]->cardType() == suit + 1;
    };
    // Each card above the floor and below 48 sets the top rank of a possible run. With value 7 and
    // three pairs, the ranks sought are 7, 6 and 5, so positions come out from the highest rank
    // down.
    for (size_t i = 0; i < n; ++i) {
        if (hand[i]->cardID() <= floor || hand[i]->cardID() >= 48)
            continue;
        std::vector<uint8_t> run;
        bool complete = true;
        for (int32_t k = 0; k < pairs && complete; ++k) {
            const int32_t rank = hand[i]->cardValue() - k;
            size_t found = 0;
            // Starting at 1 and stopping before the last card keeps both neighbour reads inside
            // the hand. Writing j + 1 < n also avoids the unsigned wrap that n - 1 would give for
            // an empty hand.
            for (size_t j = 1; j + 1 < n && found < 2; ++j) {
                if (hand[j]->cardValue() == rank && pairsWithNeighbour(j)) {
                    run.push_back(indexByte(j));
                    ++found;
                }
            }
            // A rank without two accepted cards ends this attempt, and the next top card starts
            // with an empty run.
            complete = found == 2;
        }
        if (complete)
            return run;
    }
    return std::nullopt;
}

CardMBUtils::Indexes CardMBUtils::findAndSelectSeries(int8_t floor, const Hand& hand, int8_t length)
{
    // Testing length < 2 first keeps a negative length from becoming a huge size_t in the second
    // comparison.
    if (length < 2 || static_cast<size_t>(length) > hand.size())
        return std::nullopt;
    const int32_t suit = floorSuit(floor);
    for (size_t i = 0; i < hand.size(); ++i) {
        const Card& top = *hand[i];
        // The floor applies to the top card alone. With floor 25 and length 3, card 29 is a valid
        // top and the series is 29, 25, 21, all of suit 1. A 2 cannot be the top.
        if (top.cardID() <= floor || top.cardValue() == T::kRankOfTwo || top.cardType() != suit)
            continue;
        std::vector<uint8_t> series { indexByte(i) };
        for (int32_t k = 1; k < length; ++k) {
            for (size_t j = 0; j < hand.size(); ++j) {
                if (hand[j]->cardValue() == top.cardValue() - k && hand[j]->cardType() == suit) {
                    series.push_back(indexByte(j));
                    break;
                }
            }
            // After step k the series must hold k + 1 cards; fewer means that a rank is missing,
            // so the longer search is pointless.
            if (series.size() != static_cast<size_t>(k) + 1)
                break;
        }
        if (series.size() == static_cast<size_t>(length))
            return series;
    }
    return std::nullopt;
}

} // namespace games
