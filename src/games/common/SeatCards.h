#pragma once

#include "games/common/Card.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace games {

// The cards of one seat, in the order the table shows them. The seat records of
// the card tables hold their hand through this; the table's view tree shares the
// cards.
class SeatCards {
public:
    using CardList = std::vector<std::shared_ptr<Card>>;

    virtual ~SeatCards() = default;

    const CardList& cards() const { return m_cards; }
    void setCards(CardList cards) { m_cards = std::move(cards); }

    // Takes out every card whose id is among the given ones; the rest keep their order.
    void removeCards(std::span<const uint8_t> ids);
    // The ids of the selected cards, in hand order; empty when nothing is selected.
    std::vector<uint8_t> getSelectedCardsValue() const;
    // Toggles every selected card, from the last card of the hand to the first.
    void unSelectAllCards();

private:
    CardList m_cards;
};

} // namespace games
