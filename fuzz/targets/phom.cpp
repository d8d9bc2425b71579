// The Phỏm hand on the ids and set marks the server deals (eaten cards among
// them), regrouped by the sorts and by the user's drags and taps, with the set
// list it reports after each regrouping.
// Libraries: game_phomMoi_rules

#include "FuzzCheck.h"

#include "games/common/CardId.h"
#include "games/common/CardPhom.h"
#include "games/phomMoi/rules/PhomHand.h"
#include "games/phomMoi/rules/PhomSetList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using games::CardPhom;
using games::PhomHand;
using games::PhomSetList;

namespace {

std::vector<std::int8_t> idsOf(const PhomHand::Cards& cards)
{
    std::vector<std::int8_t> ids;
    for (const auto& card : cards)
        ids.push_back(card->cardID());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A report names whole sets of cards in the hand: a count, then per set three ids and 255.
void checkReport(const std::vector<std::uint8_t>& report, const PhomHand::Cards& hand)
{
    FUZZ_CHECK(!report.empty());
    const std::size_t sets = report[0];
    FUZZ_CHECK(report.size() == 1 + 4 * sets);
    FUZZ_CHECK(3 * sets <= hand.size());
    for (std::size_t set = 0; set < sets; ++set) {
        FUZZ_CHECK(report[4 + 4 * set] == PhomSetList::kEndOfSet);
        for (std::size_t k = 1; k <= 3; ++k) {
            const auto id = static_cast<std::int8_t>(report[4 * set + k]);
            FUZZ_CHECK(std::any_of(hand.begin(), hand.end(), [id](const auto& card) { return card->cardID() == id; }));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    PhomHand hand;
    PhomHand::Cards dealt;
    // A Phỏm hand holds up to ten cards; the input may deal a few more.
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, PhomHand::kUpCardSlots + 2);
    for (std::size_t i = 0; i < count; ++i) {
        auto card = std::make_shared<CardPhom>(input.ConsumeIntegral<std::int8_t>());
        if (input.ConsumeBool()) {
            card->setPhom(input.ConsumeIntegralInRange(0, 8));
            card->setIsFix(input.ConsumeBool());
        }
        dealt.push_back(card);
    }
    hand.setMyCards(dealt);
    const auto ids = idsOf(dealt);
    hand.setReporter([&](const PhomHand::Cards& cards) {
        checkReport(PhomSetList::write(cards), cards);
    });

    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            hand.intelligentSort();
            break;
        case 1:
            hand.findPhom2();
            break;
        case 2:
            hand.sortPhom();
            break;
        case 3:
            hand.setIndexOfCard(input.ConsumeIntegralInRange(-2, static_cast<int>(count) + 1));
            hand.setIndexOfCard2(input.ConsumeIntegralInRange(-2, static_cast<int>(count) + 1));
            hand.checkDoiPhom();
            break;
        case 4:
            for (const auto& card : hand.myCards())
                card->setIsSelected(input.ConsumeBool());
            hand.getCardsUp();
            hand.getCheckCard();
            break;
        case 5:
            hand.clearPhomMove(input.ConsumeIntegralInRange(0, 40));
            break;
        case 6:
            hand.sortChat();
            break;
        default: {
            const int32_t number = input.ConsumeIntegralInRange(0, 40);
            hand.countPhomCard(number);
            hand.isPhomBaLa(number);
            hand.isPhomAn(number);
            break;
        }
        }
        // Regrouping moves cards, never makes or loses one.
        FUZZ_CHECK(idsOf(hand.myCards()) == ids);
        checkReport(PhomSetList::write(hand.myCards()), hand.myCards());
    }
    for (std::int8_t id : ids) {
        games::CardId::mapToPhomValue(id);
        games::CardId::aceLowIdFromPicture(games::CardId::mapToRealCardIdWithId(id));
    }
    return 0;
}
