#include "games/common/SeatCards.h"

#include <algorithm>

namespace games {

void SeatCards::removeCards(std::span<const uint8_t> ids)
{
    std::erase_if(m_cards, [ids](const std::shared_ptr<Card>& card) {
        return std::ranges::any_of(ids, [&](uint8_t id) { return static_cast<int8_t>(id) == card->cardID(); });
    });
}

std::vector<uint8_t> SeatCards::getSelectedCardsValue() const
{
    std::vector<uint8_t> ids;
    for (const auto& card : m_cards) {
        if (card->isSelected())
            ids.push_back(static_cast<uint8_t>(card->cardID()));
    }
    return ids;
}

void SeatCards::unSelectAllCards()
{
    // A card view's toggle calls into its table screen, which may change the hand:
    // walk a copy.
    const CardList hand = m_cards;
    for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        if ((*it)->isSelected())
            (*it)->setSelected();
    }
}

} // namespace games
