#pragma once

#include "games/common/SeatCards.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace games {

// The rules of northern ("MB") Tiến lên: the southern operations under the same
// names, with suit and colour added. A straight is of one suit, a pair or a run
// of pairs of one colour, and a combination beats another of its type only when
// the suits agree position by position (2s, four of a kind and the cuts apart).
class CardMBUtils {
public:
    using Ids = std::span<const uint8_t>;
    using Hand = SeatCards::CardList;
    using Indexes = std::optional<std::vector<uint8_t>>;

    static void sort(std::span<uint8_t> ids);

    static int8_t getType(Ids ids);
    static bool is1(Ids ids);
    static bool isDoi(Ids ids);
    static bool is3la(Ids ids);
    static bool isTuQuy(Ids ids);
    static bool is3DoiThong(Ids ids);
    static bool is4DoiThong(Ids ids);
    static bool isSanh(Ids ids);
    static bool isPair(Ids ids);
    static bool isPairMB(Ids ids);
    static bool isTriple(Ids ids);

    // Every card has the suit of the first.
    static bool isSameType(Ids ids);
    // Every card has the colour of the first.
    static bool isSameColor(Ids ids);
    // Equal lengths and equal suits position by position (the name says colour;
    // the suits are what is compared).
    static bool isSameTypeAndColor(Ids a, Ids b);

    static bool available(Ids selection, int8_t selectionType, Ids table, int8_t tableType);
    static int32_t demDoiThong(Ids ids);

    static const std::vector<std::string>& cardTypeName();
    static const std::vector<std::string>& cardValueName();

    static bool checkForceFinishWithCards(Ids dealt, bool newGame);
    // The 3 of spades with 3 3 4 4 5 5 of one colour as the six lowest cards.
    static bool checkForceFinishWith3DoiThongCo3Bich(Ids dealt);

    static Indexes autoSelect(Ids table, SeatCards& player);

    static Indexes findAndSelectTwin(int8_t floor, const Hand& hand);
    static Indexes findAndSelectTriple(int8_t floor, const Hand& hand, Ids table);
    static Indexes findAndSelectQuart(int32_t floor, const Hand& hand);
    static Indexes findDoubleSequence(int32_t floor, const Hand& hand, int32_t pairs);
    static Indexes findAndSelectSeries(int8_t floor, const Hand& hand, int8_t length);
};

} // namespace games
