#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Touch.h"

#include <memory>

class CardViewPhom;
class PhomNewView;

// Touches on the Phỏm table: a tap raises or lowers a card of the hand; a card
// dragged within the hand moves there and the hand is regrouped; a card dragged
// above the table's line while a discard is due is discarded; a touch on the
// newest discard that may be eaten eats it with the chosen cards.
class PhomCardDrag {
public:
    explicit PhomCardDrag(PhomNewView& table) : m_table(table) {}

    void began(const platform::Touches& touches);
    void moved(const platform::Touches& touches);
    void ended(const platform::Touches& touches);
    // Drops the card being dragged.
    void reset();
    // A touch on the newest discard no longer eats it.
    void forgetEatTouch() { m_isEatTouch = false; }

private:
    PhomNewView& m_table;
    platform::Point m_firstTouch {};
    std::shared_ptr<CardViewPhom> m_toMove;
    bool m_isCardMove = false;
    bool m_isEatTouch = false;
};
