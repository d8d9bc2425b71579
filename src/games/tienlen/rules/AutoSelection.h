/*
 * Picks the cards that a press of the button raises. run works out a floor from the table's last
 * card and the present selection, clears that selection, and asks for a combination above the
 * floor: freeLead on an empty table, answer otherwise. answer branches on the number of cards on
 * the table and, where one size fits two shapes, on a shape test from Rules. The table must come
 * sorted ascending, because its last byte is taken as its strongest card.
 */
#pragma once

#include "games/common/SeatCards.h"
#include "games/tienlen/rules/TienLenIds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace games {

// The automatic-selection button of both Tiến lên tables: each press selects the
// next combination of the hand that may be played on the table, moving upward
// from the present selection. Rules supplies the variant's finders, its shape
// tests and which single card may follow another.
template <class Rules>
class AutoSelection {
public:
    using Ids = std::span<const uint8_t>;
    using Hand = SeatCards::CardList;
    using Indexes = std::optional<std::vector<uint8_t>>;

    static Indexes run(Ids table, SeatCards& player)
    {
        // The floor is the id to exceed, and -1 lets every card through. The selection can raise
        // it but not lower it: a table top of 20 with 30 selected gives 30, with 10 selected it
        // stays 20.
        int32_t floor = -1;
        if (!table.empty())
            floor = TienLenIds::top(table);
        const std::vector<uint8_t> selected = player.getSelectedCardsValue();
        if (!selected.empty() && TienLenIds::id(selected.back()) > floor)
            floor = TienLenIds::id(selected.back());

        // This has to come after the selection was read for the floor, and before the loop below,
        // which toggles cards and would otherwise drop one that was already selected.
        player.unSelectAllCards();
        // The toggles below reach the table screen, which may touch the hand.
        const Hand hand = player.cards();
        Indexes result = table.empty() ? freeLead(floor, hand) : answer(table, floor, hand);
        if (result) {
            for (uint8_t index : *result)
                hand[index]->setSelected();
        }
        return result;
    }

private:
    static Indexes only(size_t index) { return std::vector<uint8_t> { static_cast<uint8_t>(index) }; }

    static Indexes freeLead(int32_t floor, const Hand& hand)
    {
        if (hand.empty())
            return std::nullopt;
        // Takes the first card above the floor in hand order and wraps round to the first card
        // when there is none: with ids 5, 9, 14, a floor of 9 gives index 2 and a floor of 14
        // gives index 0.
        for (size_t i = 0; i < hand.size(); ++i) {
            if (hand[i]->cardID() > floor)
                return only(i);
        }
        return only(0);
    }

    static Indexes firstSingle(int32_t floor, const Hand& hand)
    {
        for (size_t i = 0; i < hand.size(); ++i) {
            if (Rules::singleMayFollow(hand[i]->cardID(), floor))
                return only(i);
        }
        return std::nullopt;
    }

    // What may be played on a single or a pair of 2s besides a higher 2.
    static Indexes cutOfTwo(const Hand& hand, bool threePairsCut)
    {
        // Each search starts from -1 because a cut wins by its type, not by its ids. The order
        // sets the preference: three pairs if allowed, then four of a kind, then four pairs.
        Indexes found;
        if (threePairsCut)
            found = Rules::findDoubleSequence(-1, hand, 3);
        if (!found)
            found = Rules::findAndSelectQuart(-1, hand);
        if (!found)
            found = Rules::findDoubleSequence(-1, hand, 4);
        return found;
    }

    static Indexes answer(Ids table, int32_t floor, const Hand& hand)
    {
        const int8_t top = TienLenIds::top(table);
        // Narrowing loses nothing: the floor is either -1 or an id that was read as a signed byte.
        const auto floorByte = [](int32_t value) { return static_cast<int8_t>(value); };
        switch (table.size()) {
        case 1: {
            // A cut is proposed ahead of a higher 2, which is tried when the hand holds no cut.
            if (TienLenIds::isTwo(table[0])) {
                if (Indexes cut = cutOfTwo(hand, true))
                    return cut;
            }
            if (Indexes single = firstSingle(floor, hand))
                return single;
            // The floor came from the selection: start again just above the table.
            if (floor > top)
                return firstSingle(top, hand);
            return std::nullopt;
        }
        case 2: {
            // There is no second search from the table's top here. When no pair lies above a
            // selected one, the selection ends up empty, so the next press starts from the table
            // again.
            Indexes pair = Rules::findAndSelectTwin(floorByte(floor), hand);
            if (!pair && TienLenIds::isTwo(table[0]))
                pair = cutOfTwo(hand, false);
            return pair;
        }
        case 3:
            if (Rules::is3la(table)) {
                Indexes triple = Rules::findTriple(floorByte(floor), hand, table);
                if (!triple && floor > top)
                    triple = Rules::findTriple(top, hand, table);
                return triple;
            }
            return Rules::findAndSelectSeries(floorByte(floor), hand, 3);
        case 4:
            if (Rules::isTuQuy(table)) {
                Indexes quart = Rules::findAndSelectQuart(floor, hand);
                if (!quart) {
                    quart = Rules::findDoubleSequence(-1, hand, 4);
                    if (floor > top)
                        quart = Rules::findAndSelectQuart(top, hand);
                }
                return quart;
            }
            return Rules::findAndSelectSeries(floorByte(floor), hand, 4);
        case 6:
            if (Rules::is3DoiThong(table)) {
                // Three pairs are answered by higher ones first. The two fallbacks beat them
                // whatever their ids, hence the floor of -1.
                Indexes found = Rules::findDoubleSequence(floor, hand, 3);
                if (!found)
                    found = Rules::findAndSelectQuart(-1, hand);
                if (!found)
                    found = Rules::findDoubleSequence(-1, hand, 4);
                return found;
            }
            return Rules::findAndSelectSeries(floorByte(floor), hand, 6);
        case 8:
            if (Rules::is4DoiThong(table))
                return Rules::findDoubleSequence(top, hand, 4);
            return Rules::findAndSelectSeries(floorByte(floor), hand, 8);
        case 5:
        case 7:
        case 9:
        case 10:
        case 11:
            return Rules::findAndSelectSeries(floorByte(floor), hand, static_cast<int8_t>(table.size()));
        default:
            return std::nullopt;
        }
    }
};

} // namespace games
