// The Tiến lên rules, southern and northern, on card ids the server sends: the
// dealt hand, the table's combination and its type byte, the instant-win test at
// the deal, and the automatic selection and finders on the user's hand.
// Libraries: game_tienlen_rules game_tienlenMB_rules

#include "FuzzCheck.h"

#include "games/common/Card.h"
#include "games/common/SeatCards.h"
#include "games/tienlen/rules/CardUtils.h"
#include "games/tienlenMB/rules/CardMBUtils.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

// A Tiến lên hand has 13 slots.
constexpr std::size_t kHandSlots = 13;

// The count is drawn first, then that many bytes. When the input runs out the list is shorter or
// empty, so callers must accept 0 to most ids, repeated ids and every byte value.
std::vector<std::uint8_t> cardIds(FuzzedDataProvider& input, std::size_t most)
{
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, most));
}

// Keeps order and duplicates, so index i of the hand is the card made from ids[i]. The cast makes
// ids above 127 negative, 200 becoming -56; selectedIds casts back to unsigned, so both sides
// compare as bytes.
games::SeatCards::CardList handOf(const std::vector<std::uint8_t>& ids)
{
    games::SeatCards::CardList hand;
    for (std::uint8_t id : ids)
        hand.push_back(std::make_shared<games::Card>(static_cast<std::int8_t>(id)));
    return hand;
}

std::vector<std::uint8_t> selectedIds(const games::SeatCards& seat)
{
    std::vector<std::uint8_t> ids;
    for (const auto& card : seat.cards())
        if (card->isSelected())
            ids.push_back(static_cast<std::uint8_t>(card->cardID()));
    return ids;
}

// Indexes a finder proposes: distinct places in the hand.
void checkIndexes(const std::optional<std::vector<std::uint8_t>>& indexes, std::size_t handSize)
{
    if (!indexes)
        return;
    // A set drops repeats, so a proposal of 3, 3, 5 gives 2 against 3 and fails.
    FUZZ_CHECK(std::set<std::uint8_t>(indexes->begin(), indexes->end()).size() == indexes->size());
    for (std::uint8_t index : *indexes)
        FUZZ_CHECK(index < handSize);
}

// Rules is a class whose static functions share these names, so both rule sets go through the same
// steps. The order of the draws from input decides what each byte means; moving one changes how
// saved inputs replay.
template <class Rules>
void exercise(FuzzedDataProvider& input)
{
    auto dealt = cardIds(input, kHandSlots);
    Rules::checkForceFinishWithCards(dealt, input.ConsumeBool());

    auto table = cardIds(input, kHandSlots);
    const auto tableType = input.ConsumeIntegral<std::int8_t>();
    auto selection = cardIds(input, kHandSlots);
    // The type is taken from a sorted copy, while available gets the selection in the order it was
    // drawn.
    std::vector<std::uint8_t> sorted = selection;
    Rules::sort(sorted);
    const std::int8_t type = Rules::getType(sorted);
    FUZZ_CHECK(type >= -1 && type <= 6);
    Rules::available(selection, type, table, tableType);
    Rules::demDoiThong(sorted);

    games::SeatCards seat;
    seat.setCards(handOf(dealt));
    // Some cards may already be selected when autoSelect starts, so it has to clear those it
    // doesn't propose.
    for (const auto& card : seat.cards())
        card->setIsSelected(input.ConsumeBool());
    const auto chosen = Rules::autoSelect(table, seat);
    // The hand keeps its cards; what is selected is what was proposed.
    FUZZ_CHECK(seat.cards().size() == dealt.size());
    // Must come before the loop below, which uses these indexes as subscripts into the hand.
    checkIndexes(chosen, dealt.size());
    if (chosen) {
        std::vector<std::uint8_t> proposed;
        for (std::uint8_t index : *chosen)
            proposed.push_back(static_cast<std::uint8_t>(seat.cards()[index]->cardID()));
        auto selected = selectedIds(seat);
        // Proposed ids follow the order of the indexes and selected ids the order of the hand.
        // Sorting both leaves only the ids and how often each occurs to compare.
        std::sort(proposed.begin(), proposed.end());
        std::sort(selected.begin(), selected.end());
        FUZZ_CHECK(proposed == selected);
    }

    const auto& hand = seat.cards();
    const auto floor = input.ConsumeIntegral<std::int8_t>();
    checkIndexes(Rules::findAndSelectTwin(floor, hand), hand.size());
    checkIndexes(Rules::findAndSelectQuart(floor, hand), hand.size());
    checkIndexes(Rules::findDoubleSequence(floor, hand, input.ConsumeIntegralInRange(0, 6)), hand.size());
    checkIndexes(Rules::findAndSelectSeries(floor, hand, input.ConsumeIntegral<std::int8_t>()), hand.size());

    // The server takes played cards out of the hand.
    const auto played = cardIds(input, kHandSlots);
    // Played ids may be absent from the hand, hence only an upper bound on the size. An id that
    // was played must lose every copy: 5, 5, 9 with 5 played leaves 9.
    seat.removeCards(played);
    FUZZ_CHECK(seat.cards().size() <= dealt.size());
    for (const auto& card : seat.cards())
        FUZZ_CHECK(std::find(played.begin(), played.end(), static_cast<std::uint8_t>(card->cardID())) == played.end());
    seat.unSelectAllCards();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        exercise<games::CardUtils>(input);
    } else {
        games::CardMBUtils::checkForceFinishWith3DoiThongCo3Bich(cardIds(input, kHandSlots));
        // The declarators are evaluated left to right, so a is drawn before b.
        auto a = cardIds(input, kHandSlots), b = cardIds(input, kHandSlots);
        games::CardMBUtils::isSameTypeAndColor(a, b);
        auto hand = handOf(cardIds(input, kHandSlots));
        const auto found = games::CardMBUtils::findAndSelectTriple(input.ConsumeIntegral<std::int8_t>(), hand, a);
        checkIndexes(found, hand.size());
        exercise<games::CardMBUtils>(input);
    }
    return 0;
}
