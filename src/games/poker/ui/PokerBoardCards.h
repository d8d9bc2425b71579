#pragma once

#include "games/poker/ui/PokerSeats.h"
#include "platform/ui/Point.h"
#include "platform/foundation/DelayedCalls.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CardViewPhom;
class PokerView;

// The cards and the pot of the Poker table: the deal of the hole cards, where
// each seat's cards lie, the community cards and their reveal, the pot in the
// middle and the chips that go to it. Main thread only.
class PokerBoardCards {
public:
    using Entry = PokerSeats::Entry;
    using CardViews = std::vector<std::shared_ptr<CardViewPhom>>;

    explicit PokerBoardCards(PokerView& table) : m_table(table) { }

    // The community cards, in the order they came.
    const CardViews& showCards() const { return m_showCards; }

    // Deals two cards to every seated entry drawn at a seat, one card at a
    // time, round the table twice. A deal still running when the next hand
    // starts runs on to its end beside the new one.
    void dealHoleCards();

    // Lays a seat's two cards out beside it.
    void drawCardOfPlayer(const Entry& entry);
    // Other players' cards are drawn small.
    void minimizeOtherPlayerCard();
    // The seats were drawn again: the cards on the table go with their
    // players, by as much as each player's card place moved (`seatsBefore`:
    // each player's display seat before, by id). A player now drawn at no seat
    // keeps his cards off the table until he is drawn again; they come back
    // at his card place then.
    void followPlayers(const std::map<int32_t, int32_t>& seatsBefore);

    // A street's cards: added, then revealed at once or a second later.
    void revealStreet(const std::vector<int8_t>& cards, bool revealAtOnce);
    // The community cards of a hand joined while it runs, shown at once.
    void showCommunityCards(const std::vector<int8_t>& cards);
    void forgetCommunityCards() { m_showCards.clear(); }

    // The chips in front of the seats go to the pot, which shows the first amount.
    void drawPot(const std::vector<int32_t>& pots);
    void hideAllBot();

    // A player's cards fade away to the middle (a fold).
    void removePlayerCardsWithPlayer(int32_t userId);
    // A player's cards left the table for good: they do not come back with him.
    void forgetCardsOf(const Entry& entry);
    // Every seat's cards and the community cards go, ready for a new hand.
    void removeAllCards();

    // The cards kept off the table for players of a table left behind.
    void forgetParkedCards() { m_parked.clear(); }

private:
    // Where a seat's hole card lies: the user's at his card place, another
    // player's drawn small, closer together.
    platform::Point holeCardCentre(const Entry& entry, size_t index) const;
    // A card kept off the table while its player has no seat drawn.
    void park(const std::shared_ptr<CardViewPhom>& card);
    bool unpark(const std::shared_ptr<CardViewPhom>& card);

    void chiaBaiPokerWithCars(const std::shared_ptr<CardViews>& cards);
    void addCommunityCard(int8_t id, bool shownAtOnce);
    void drawShowCard();

    PokerView& m_table;
    CardViews m_showCards;
    // The cards the latest deal has still to bring.
    std::shared_ptr<CardViews> m_dealList = std::make_shared<CardViews>();
    CardViews m_parked;
    platform::DelayedCalls m_calls;
};
