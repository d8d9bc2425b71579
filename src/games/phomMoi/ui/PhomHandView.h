#pragma once

#include "games/phomMoi/rules/PhomHand.h"
#include "games/phomMoi/ui/PhomTableGeometry.h"
#include "platform/ui/Point.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CardViewPhom;

namespace platform {
class View;
class ViewController;
}

// The user's hand on the Phỏm table: the cards kept grouped into sets with a view
// for each, the deal that flies them in one by one, the re-layout after every
// change with each set's cards in a border of its colour, finding a card under a touch, and
// moving a card within the hand. The views lie in the table's view; the delayed
// steps run on the table, so that the table's reset cancels them.
class PhomHandView {
public:
    using CardViews = std::vector<std::shared_ptr<CardViewPhom>>;
    static constexpr size_t kHandSlots = 10;
    static constexpr double kDealStepSeconds = 0.1;

    // `report`: the grouping changed by a move within the hand, for the server to keep.
    PhomHandView(platform::ViewController& table, const PhomTableGeometry::Metrics& metrics, std::function<void()> report);

    games::PhomHand& model() { return m_hand; }
    const games::PhomHand& model() const { return m_hand; }

    // The views of the hand in display order.
    CardViews views() const;
    std::shared_ptr<CardViewPhom> viewOf(int8_t cardId) const;
    bool holds(int8_t cardId) const { return m_handViews.contains(cardId); }
    // A card of `owner` joins the hand; null when the hand is full or holds it already.
    std::shared_ptr<games::CardPhom> add(int8_t cardId, int32_t owner);
    void remove(int8_t cardId);
    // Forgets every card and view (the views leave the table when it clears its cards).
    void clear();

    // The card views hold the user's taps; the grouping reads them from the cards.
    void selectionFromViews();
    void resetUpCard();
    // A card of an eaten set is chosen.
    bool unableToEat() const;

    // The next painting deals the hand.
    void beginDeal();
    void setDealNext(bool deal) { m_isGameBegin = deal; }
    // Puts the hand on the table: dealt the first time after beginDeal(), else laid out again.
    void paint();
    // Takes the last painted hand off the table.
    void takeOff();

    // The hand's card under `point`, not `except`: the last one containing it when
    // `topmost`, else the first.
    std::shared_ptr<CardViewPhom> cardAt(platform::Point point, const CardViewPhom* except, bool topmost) const;
    int32_t indexOf(const CardViewPhom& card) const;
    // A card dropped elsewhere in the hand: moved there, its old set broken or an
    // eaten set re-formed around it, new sets sought among the adjacent free cards,
    // and the grouping reported.
    void moveWithinHand();

private:
    void deal();
    void layOut();
    // Borders the sets' cards: wide and square at the deal, else narrow and rounded.
    void markSets(bool atDeal);

    platform::ViewController& m_table;
    const PhomTableGeometry::Metrics& m_metrics;
    std::function<void()> m_report;
    games::PhomHand m_hand;
    std::map<int8_t, std::shared_ptr<CardViewPhom>> m_handViews;
    CardViews m_painted;
    bool m_isGameBegin = false;
    bool m_waitingChiaBai = false;
    int32_t m_indexCard = 0;
    int32_t m_posXCard = 0;
};
