#pragma once

#include "games/common/CardId.h"

#include <cstdint>

namespace games {

// What a card of a hand is apart from its picture: its id and whether the user
// has raised it. The card views derive from it; the hand rules (automatic
// selection, the seat records) work on this part only.
class Card {
public:
    explicit Card(int8_t cardID) : m_cardID(cardID) {}
    virtual ~Card() = default;

    int8_t cardID() const { return m_cardID; }
    int32_t cardType() const { return CardId::suit(m_cardID); }
    int32_t cardValue() const { return CardId::rank(m_cardID); }
    int32_t cardColor() const { return CardId::color(m_cardID); }

    bool isSelected() const { return m_isSelected; }
    // Only stores the flag: the tables use it to lay cards down without moving them.
    void setIsSelected(bool selected) { m_isSelected = selected; }

    // The user's toggle. A card view raises or lowers the card and tells its
    // table screen; the flag itself changes at once.
    virtual void setSelected() { m_isSelected = !m_isSelected; }

private:
    int8_t m_cardID;
    bool m_isSelected = false;
};

} // namespace games
