#pragma once

#include "games/common/SeatCards.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace games {

// The rules of southern Tiến lên as far as the client applies them: the
// combination types, whether a selection may be played on the table, the
// instant win at the deal and the automatic selection. Card ids are in the
// Tiến lên order, read as signed bytes; a higher id is a stronger card.
// Everything is a pure function of its arguments, callable from any thread,
// except that the automatic selection toggles the seat's cards.
class CardUtils {
public:
    using Ids = std::span<const uint8_t>;
    using Hand = SeatCards::CardList;
    // Hand indexes of a combination, one byte each; nothing when none was found.
    using Indexes = std::optional<std::vector<uint8_t>>;

    // Combination types; they travel as signed bytes, so kNone is the byte 255.
    static constexpr int8_t kNone = -1;
    static constexpr int8_t kSingle = 0;
    static constexpr int8_t kStraight = 1;
    static constexpr int8_t kPair = 2;
    static constexpr int8_t kTriple = 3;
    static constexpr int8_t kThreePairs = 4;
    static constexpr int8_t kFourPairs = 5;
    static constexpr int8_t kFourOfAKind = 6;

    static void sort(std::span<uint8_t> ids);

    // The shape tests and the classification expect ids sorted ascending.
    static int8_t getType(Ids ids);
    static bool is1(Ids ids);
    static bool isDoi(Ids ids);
    static bool is3la(Ids ids);
    static bool isTuQuy(Ids ids);
    static bool is3DoiThong(Ids ids);
    static bool is4DoiThong(Ids ids);
    static bool isSanh(Ids ids);

    // Whether the selection (of the given type) may be played on the table (of
    // the given type, kNone when the table is empty). Either set may come in any
    // order: both are compared as sorted copies.
    static bool available(Ids selection, int8_t selectionType, Ids table, int8_t tableType);

    // Pairs in the longest run of consecutive pairs of a sorted set.
    static int32_t demDoiThong(Ids ids);

    static const std::vector<std::string>& cardTypeName();
    static const std::vector<std::string>& cardValueName();

    // Whether 13 dealt cards (any order) win at once. newGame marks the first game
    // since the players at the table changed. Any other count never wins.
    static bool checkForceFinishWithCards(Ids dealt, bool newGame);

    // Selects in the player's hand the next combination that may be played on the
    // table (empty for a free lead), upward from the present selection, and gives
    // its hand indexes; deselects everything when there is none.
    static Indexes autoSelect(Ids table, SeatCards& player);

    // Finders: propose a combination whose top card lies above the floor (-1 is
    // below every card). They select nothing.
    static Indexes findAndSelectTwin(int8_t floor, const Hand& hand);
    static Indexes findAndSelectTriple(int8_t floor, const Hand& hand);
    static Indexes findAndSelectQuart(int32_t floor, const Hand& hand);
    static Indexes findDoubleSequence(int32_t floor, const Hand& hand, int32_t pairs);
    static Indexes findAndSelectSeries(int8_t floor, const Hand& hand, int8_t length);
};

} // namespace games
