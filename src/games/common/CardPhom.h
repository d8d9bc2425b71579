#pragma once

#include "games/common/Card.h"

#include <cstdint>

namespace games {

// A card of the ace-low games (Phỏm, Ba cây, Xì dách, Poker) apart from its
// picture: the id exactly as the server sent it, plus what those tables mark on it.
class CardPhom : public Card {
public:
    explicit CardPhom(int8_t cardID, int32_t playerID = 0) : Card(cardID), m_playerID(playerID) {}

    // Number of the Phỏm set holding the card, 0 when free. Kept wider than the
    // byte the set numbers once lived in: the counter handing them out passes 127
    // within a long hand, and a wrapped number could read as free or as another set.
    int32_t phom() const { return m_phom; }
    void setPhom(int32_t phom) { m_phom = phom; }

    // Eaten from another player's discards: must stay in a set that holds an eaten card.
    bool isFix() const { return m_isFix; }
    void setIsFix(bool fix) { m_isFix = fix; }
    bool isPhom() const { return m_isPhom; }
    void setIsPhom(bool phom) { m_isPhom = phom; }
    bool isChecked() const { return m_isChecked; }
    void setIsChecked(bool checked) { m_isChecked = checked; }
    int32_t playerID() const { return m_playerID; }
    void setPlayerID(int32_t playerID) { m_playerID = playerID; }

private:
    int32_t m_phom = 0;
    bool m_isFix = false;
    bool m_isPhom = false;
    bool m_isChecked = false;
    int32_t m_playerID;
};

} // namespace games
