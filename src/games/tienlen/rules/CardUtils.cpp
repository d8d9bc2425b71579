/*
 * Names the type of a card set, decides whether a selection beats the table, and searches a hand
 * for combinations to propose. Ranks make the shapes, while the whole id decides strength. getType
 * and the shape tests compare neighbours and need sorted ids; available sorts copies for itself.
 * SouthernRules passes these functions to the InstantWin and AutoSelection templates, so
 * checkForceFinishWithCards and autoSelect lead back into this code. The finders take a hand in
 * any order and return indexes into it, which hold as long as that order does.
 */
#include "games/tienlen/rules/CardUtils.h"

#include "games/tienlen/rules/AutoSelection.h"
#include "games/tienlen/rules/InstantWin.h"
#include "games/tienlen/rules/TienLenIds.h"

#include <algorithm>

namespace games {

namespace {

using Ids = CardUtils::Ids;
using Hand = CardUtils::Hand;
using Indexes = CardUtils::Indexes;
using T = TienLenIds;

// S beats T at a position when its id there is greater. A position that one of
// the sets lacks never beats: the table's type may come from a combination that
// is shorter than its type says.
bool beatsAt(Ids s, Ids t, size_t position)
{
    return position < s.size() && position < t.size() && T::id(s[position]) > T::id(t[position]);
}

bool isOneOf(int8_t type, std::initializer_list<int8_t> types)
{
    return std::ranges::find(types, type) != types.end();
}

// The hooks the shared instant-win test and automatic selection need.
struct SouthernRules {
    // Refusing a step onto a 2 leaves eleven possible steps, from rank 0 to rank 11, the number
    // InstantWin asks for.
    static bool isDragonStep(uint8_t a, uint8_t b) { return T::rank(b) == T::rank(a) + 1 && !T::isTwo(b); }
    static bool isPairForInstantWin(uint8_t a, uint8_t b) { return T::rank(a) == T::rank(b); }
    static int32_t demDoiThong(Ids ids) { return CardUtils::demDoiThong(ids); }

    // Any higher id may follow; the suits need not match.
    static bool singleMayFollow(int8_t id, int32_t floor) { return id > floor; }
    static bool is3la(Ids ids) { return CardUtils::is3la(ids); }
    static bool isTuQuy(Ids ids) { return CardUtils::isTuQuy(ids); }
    static bool is3DoiThong(Ids ids) { return CardUtils::is3DoiThong(ids); }
    static bool is4DoiThong(Ids ids) { return CardUtils::is4DoiThong(ids); }
    static Indexes findAndSelectTwin(int8_t floor, const Hand& hand) { return CardUtils::findAndSelectTwin(floor, hand); }
    // The table's cards are left out because the floor alone decides which triple is high enough
    // here.
    static Indexes findTriple(int8_t floor, const Hand& hand, Ids) { return CardUtils::findAndSelectTriple(floor, hand); }
    static Indexes findAndSelectQuart(int32_t floor, const Hand& hand) { return CardUtils::findAndSelectQuart(floor, hand); }
    static Indexes findDoubleSequence(int32_t floor, const Hand& hand, int32_t pairs)
    {
        return CardUtils::findDoubleSequence(floor, hand, pairs);
    }
    static Indexes findAndSelectSeries(int8_t floor, const Hand& hand, int8_t length)
    {
        return CardUtils::findAndSelectSeries(floor, hand, length);
    }
};

} // namespace

void CardUtils::sort(std::span<uint8_t> ids)
{
    // Ordering by the signed id matters for bytes above 127: 255 counts as -1 and goes first, not
    // last.
    std::ranges::sort(ids, {}, T::id);
}

bool CardUtils::is1(Ids ids)
{
    return ids.size() == 1;
}

bool CardUtils::isDoi(Ids ids)
{
    return ids.size() == 2 && T::allOneRank(ids);
}

bool CardUtils::is3la(Ids ids)
{
    return ids.size() == 3 && T::allOneRank(ids);
}

bool CardUtils::isTuQuy(Ids ids)
{
    return ids.size() == 4 && T::allOneRank(ids);
}

// The ids must be sorted. Ranks 4 4 5 5 6 6 pass, while 4 4 4 5 5 6 fail at the third card, where
// a 5 is expected.
bool CardUtils::is3DoiThong(Ids ids)
{
    // Nothing excludes the 2s: K K A A 2 2 is three consecutive pairs.
    return ids.size() == 6 && T::hasPairRunPattern(ids);
}

bool CardUtils::is4DoiThong(Ids ids)
{
    return ids.size() == 8 && T::hasPairRunPattern(ids);
}

// Q K A passes with ranks 9, 10, 11; K A 2 has rising ranks too but is refused for ending in a 2.
bool CardUtils::isSanh(Ids ids)
{
    return T::hasStraightPattern(ids);
}

// The shapes exclude one another, so the order of the tests does not affect the result. An empty
// set passes none of them and gives kNone, as does a straight whose ids are out of order.
int8_t CardUtils::getType(Ids ids)
{
    if (is1(ids))
        return kSingle;
    if (isDoi(ids))
        return kPair;
    if (is3la(ids))
        return kTriple;
    if (is3DoiThong(ids))
        return kThreePairs;
    if (is4DoiThong(ids))
        return kFourPairs;
    if (isTuQuy(ids))
        return kFourOfAKind;
    if (isSanh(ids))
        return kStraight;
    return kNone;
}

bool CardUtils::available(Ids selection, int8_t selectionType, Ids table, int8_t tableType)
{
    // The selection comes in hand order, which the user may have rearranged:
    // compare sorted copies so that positions line up by strength.
    const std::vector<uint8_t> s = T::sortedCopy(selection);
    const std::vector<uint8_t> t = T::sortedCopy(table);
    // The weakest card being a 2 means that the whole table is 2s, which is what opens a single or
    // a pair to cuts of another type.
    const bool tableLowIsTwo = !t.empty() && T::isTwo(t.front());
    // Within one type the top card alone is compared, at the last position of the sorted set. A
    // pair with ids 20 and 23 beats one with 21 and 22, since 23 > 22 at position 1.
    switch (tableType) {
    case kNone:
        return selectionType != kNone;
    case kSingle:
        return (selectionType == kSingle && beatsAt(s, t, 0))
            || (tableLowIsTwo && isOneOf(selectionType, { kThreePairs, kFourPairs, kFourOfAKind }));
    case kStraight:
        // Straights must be equally long. The test for an empty set comes before size() - 1, which
        // would wrap round at zero.
        return selectionType == kStraight && s.size() == t.size() && !s.empty() && beatsAt(s, t, s.size() - 1);
    case kPair:
        // Three pairs cut a single 2 but not a pair of them, so they are missing from this list.
        return (selectionType == kPair && beatsAt(s, t, 1))
            || (tableLowIsTwo && isOneOf(selectionType, { kFourPairs, kFourOfAKind }));
    case kTriple:
        return selectionType == kTriple && beatsAt(s, t, 2);
    case kThreePairs:
        return (selectionType == kThreePairs && beatsAt(s, t, 5)) || isOneOf(selectionType, { kFourPairs, kFourOfAKind });
    case kFourPairs:
        return selectionType == kFourPairs && beatsAt(s, t, 7);
    case kFourOfAKind:
        // Four pairs beat any four of a kind, but the case above gives four of a kind no way to
        // beat four pairs.
        return (selectionType == kFourOfAKind && beatsAt(s, t, 3)) || selectionType == kFourPairs;
    default:
        return false;
    }
}

int32_t CardUtils::demDoiThong(Ids ids)
{
    // No neighbours are refused in this variant, so ranks alone make the run: 3 3 4 4 5 5 raises
    // the counter to 5, and (5 + 1) / 2 gives 3 pairs.
    return T::longestPairRun(ids, [](uint8_t, uint8_t) { return true; });
}

const std::vector<std::string>& CardUtils::cardTypeName()
{
    // Indexed by the type constants, so the order must follow them. kNone is -1 and has no name:
    // rule it out before a lookup.
    static const std::vector<std::string> names { "Cóc", "Sảnh", "Đôi", "Ba lá", "Ba đôi thông", "Bốn đôi thông",
        "Tứ quý" };
    return names;
}

const std::vector<std::string>& CardUtils::cardValueName()
{
    // Indexed by rank, from 0 for the 3 to 12 for the 2.
    static const std::vector<std::string> names { "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A",
        "Heo" };
    return names;
}

bool CardUtils::checkForceFinishWithCards(Ids dealt, bool newGame)
{
    return InstantWin<SouthernRules>::holds(dealt, newGame);
}

CardUtils::Indexes CardUtils::autoSelect(Ids table, SeatCards& player)
{
    return AutoSelection<SouthernRules>::run(table, player);
}

CardUtils::Indexes CardUtils::findAndSelectTwin(int8_t floor, const Hand& hand)
{
    // One card above the floor is enough, because a pair is judged by its higher card: with a
    // floor of 21, ids 20 and 22 of one rank still make a valid proposal.
    for (size_t i = 0; i < hand.size(); ++i) {
        if (hand[i]->cardID() <= floor)
            continue;
        // The partner may lie below the floor.
        for (size_t j = 0; j < hand.size(); ++j) {
            if (j != i && hand[j]->cardValue() == hand[i]->cardValue())
                return std::vector<uint8_t> { static_cast<uint8_t>(i), static_cast<uint8_t>(j) };
        }
    }
    return std::nullopt;
}

CardUtils::Indexes CardUtils::findAndSelectTriple(int8_t floor, const Hand& hand)
{
    for (size_t i = 0; i < hand.size(); ++i) {
        if (hand[i]->cardID() <= floor)
            continue;
        std::vector<uint8_t> triple;
        // Collects two partners of card i from anywhere in the hand; card i, the one known to
        // exceed the floor, is added last.
        for (size_t j = 0; j < hand.size() && triple.size() < 2; ++j) {
            if (j != i && hand[j]->cardValue() == hand[i]->cardValue())
                triple.push_back(static_cast<uint8_t>(j));
        }
        if (triple.size() == 2) {
            triple.push_back(static_cast<uint8_t>(i));
            return triple;
        }
    }
    return std::nullopt;
}

CardUtils::Indexes CardUtils::findAndSelectQuart(int32_t floor, const Hand& hand)
{
    if (hand.size() < 4)
        return std::nullopt;
    // Runs from the end of the hand, so in an ascending hand the strongest four come first. The
    // index is tested before it is decremented, which keeps the unsigned value from wrapping
    // inside the loop.
    for (size_t i = hand.size(); i-- > 0;) {
        // Four 2s are never proposed.
        if (hand[i]->cardID() <= floor || hand[i]->cardID() >= 48)
            continue;
        std::vector<uint8_t> quart { static_cast<uint8_t>(i) };
        for (size_t j = hand.size(); j-- > 0 && quart.size() < 4;) {
            if (j != i && hand[j]->cardValue() == hand[i]->cardValue())
                quart.push_back(static_cast<uint8_t>(j));
        }
        if (quart.size() == 4)
            return quart;
    }
    return std::nullopt;
}

CardUtils::Indexes CardUtils::findDoubleSequence(int32_t floor, const Hand& hand, int32_t pairs)
{
    for (size_t i = hand.size(); i-- > 0;) {
        // The top pair is never a pair of 2s.
        if (hand[i]->cardID() <= floor || hand[i]->cardID() >= 48)
            continue;
        std::vector<uint8_t> run;
        bool complete = true;
        // Card i sets the top rank and k walks down from it: three pairs under rank 6 need two
        // cards each of ranks 6, 5 and 4. A rank with fewer than two ends the attempt, and the
        // next i starts with an empty run.
        for (int32_t k = 0; k < pairs && complete; ++k) {
            const int32_t rank = hand[i]->cardValue() - k;
            size_t found = 0;
            for (size_t j = hand.size(); j-- > 0 && found < 2;) {
                if (hand[j]->cardValue() == rank) {
                    run.push_back(static_cast<uint8_t>(j));
                    ++found;
                }
            }
            complete = found == 2;
        }
        if (complete)
            return run;
    }
    return std::nullopt;
}

CardUtils::Indexes CardUtils::findAndSelectSeries(int8_t floor, const Hand& hand, int8_t length)
{
    if (length < 2 || static_cast<size_t>(length) > hand.size())
        return std::nullopt;
    for (size_t i = 0; i < hand.size(); ++i) {
        // A 2 cannot head a straight, and since the ranks go down from the head, none can turn up
        // further along.
        if (hand[i]->cardID() <= floor || hand[i]->cardValue() == T::kRankOfTwo)
            continue;
        std::vector<uint8_t> series { static_cast<uint8_t>(i) };
        for (int32_t k = 1; k < length; ++k) {
            const int32_t rank = hand[i]->cardValue() - k;
            // The first card found of each lower rank will do, as the head alone decides the
            // straight's strength.
            for (size_t j = 0; j < hand.size(); ++j) {
                if (hand[j]->cardValue() == rank) {
                    series.push_back(static_cast<uint8_t>(j));
                    break;
                }
            }
            // After step k the series must hold k + 1 cards; fewer means that this rank is missing
            // from the hand, so a longer search from this head is pointless.
            if (series.size() != static_cast<size_t>(k) + 1)
                break;
        }
        if (series.size() == static_cast<size_t>(length))
            return series;
    }
    return std::nullopt;
}

} // namespace games
