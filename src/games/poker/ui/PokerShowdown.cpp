/*
 * Queues the winners of a hand in four parallel lists and shows them one by one. animatedWinner
 * takes the front winner, starts the flight of his hole cards, drops him from the queue and
 * schedules itself while others wait. The chips, the new stack and the green frames come only when
 * the second card has settled. The hand and cards to outline sit in one pair of fields, filled
 * first by the user's own result and then by each winner shown.
 */
#include "games/poker/ui/PokerShowdown.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/poker/ui/PokerBoardCards.h"
#include "games/poker/ui/PokerOutline.h"
#include "games/poker/ui/PokerSeatViews.h"
#include "games/poker/ui/PokerView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Color.h"
#include "platform/ui/Point.h"
#include "platform/ui/View.h"

#include <cstddef>
#include <numbers>

namespace {

// The cards of the winning hand framed in green.
void setCardOutline(platform::View& card, bool outlined)
{
    // The width is the switch: outlineWinner reads a width above 0 as a card already framed, so
    // the colour can be set either way.
    card.setBorderWidth(outlined ? PokerShowdown::kOutlineWidth : 0);
    card.setBorderColor(platform::Color::rgb(0, 255, 0));
}

} // namespace

// The four lists must grow and shrink together, since one index describes one winner across all of
// them.
void PokerShowdown::addWinner(int32_t winnerId, int32_t winMoney, const Cards& cards, const std::string& hand)
{
    m_winnerIDList.push_back(winnerId);
    m_winnerMoneyList.push_back(winMoney);
    m_winnerCard.push_back(cards);
    m_winnerPokerHandList.push_back(hand);
}

void PokerShowdown::setSelfResult(const std::string& hand, const Cards& cards)
{
    // Returning here leaves an earlier result as it was; only forgetSelfResult empties it.
    if (hand == "HIGH CARD")
        return;
    m_selfPokerHand = hand;
    m_selfResultList = cards;
}

void PokerShowdown::forgetWinners()
{
    m_winnerIDList.clear();
    m_winnerMoneyList.clear();
    m_winnerCard.clear();
    m_winnerPokerHandList.clear();
}

void PokerShowdown::forgetSelfResult()
{
    m_selfResultList.clear();
    m_selfPokerHand.clear();
}

void PokerShowdown::animatedWinner()
{
    // A step still pending when the hand ended, or results without a showdown.
    if (m_winnerIDList.empty() || m_winnerCard.empty() || m_winnerPokerHandList.empty() || m_winnerMoneyList.empty())
        return;
    // Copies, because the front of the queue is erased below while the animations that use these
    // values are still running.
    const int32_t winner = m_winnerIDList.front();
    const std::string hand = m_winnerPokerHandList.front();
    const Cards cards = m_winnerCard.front();
    auto entry = m_table.seats().playing(winner);
    // Seven cards are needed: indexes 0 to 4 are the best five, 5 and 6 the hole cards turned up
    // below.
    if (entry && cards.size() < 7) {
        platform::Log::format("showdown of user %d with %zu cards: no hole cards to show", winner, cards.size());
        // The pot still goes to the winner, whose stack shows what it won.
        auto& seats = m_table.seatViews();
        if (seats.hasAvatarPoint(entry))
            seats.animationMoneyFromSeat(-1, entry->playerNewSeat(), 1);
        seats.drawMoneyOfPlayer(entry);
    }
    if (entry && cards.size() >= 7) {
        const Cards bestFive(cards.begin(), cards.begin() + 5);
        entry->setCard(cards[5], cards[6]);
        m_table.boardCards().drawCardOfPlayer(entry);
        auto& seats = m_table.seatViews();
        // The landing point is taken once, at the start. Whether the seat has an avatar point is
        // asked again when the chips fly, as the seats may have been drawn anew in between.
        const bool drawn = seats.hasAvatarPoint(entry);
        const platform::Point landing = seats.getAvaPostOfPlayer(entry);
        // Turned up, the winner's cards fly onto his avatar and grow; then
        // they settle, the second one leaning.
        for (size_t k = 0; k < 2; ++k) {
            auto card = entry->playerCards()[k];
            m_table.view().bringSubviewToFront(*card);
            // The animations block borrows the card by reference and so relies on running within
            // this call; the completion comes later and holds its own copy.
            platform::View::animateWithDuration(
                kFlightSeconds,
                [&card, drawn, landing, k] {
                    // The two cards land 10 points apart: for an avatar at x 200, the first at 190
                    // and the second at 200.
                    if (drawn)
                        card->setCenter({ landing.x - 10 + 10 * double(k), landing.y });
                    card->setTransform(platform::AffineTransform::scale(kFlightScale, kFlightScale));
                },
                [this, card, k, entry, hand, bestFive, alive = m_calls.alive()](bool) {
                    // The animation may end after this object is gone, so the token is checked
                    // before anything is reached through this.
                    if (alive.expired())
                        return;
                    // The new transform replaces the enlarged one, so both cards return to normal
                    // size; the second also turns by pi / 6, which is 30 degrees.
                    const auto settled = k == 1 ? platform::AffineTransform::rotation(std::numbers::pi / 6)
                                                : platform::AffineTransform::identity();
                    platform::View::animateWithDuration(kFlightSeconds, [&card, settled] { card->setTransform(settled); },
                        [this, k, entry, hand, bestFive, alive](bool) {
                            // Both cards run this chain, but only the second goes on, so that the
                            // pot is paid out once.
                            if (k != 1 || alive.expired())
                                return;
                            auto& seats = m_table.seatViews();
                            if (seats.hasAvatarPoint(entry))
                                seats.animationMoneyFromSeat(-1, entry->playerNewSeat(), 1);
                            seats.drawMoneyOfPlayer(entry);
                            // outlineWinner reads the hand from these fields, so the winner's must
                            // replace the user's own before the call.
                            m_selfPokerHand = hand;
                            m_selfResultList = bestFive;
                            outlineWinner(entry);
                        });
                });
        }
    }
    m_table.boardCards().hideAllBot();
    m_winnerIDList.erase(m_winnerIDList.begin());
    m_winnerMoneyList.erase(m_winnerMoneyList.begin());
    m_winnerCard.erase(m_winnerCard.begin());
    m_winnerPokerHandList.erase(m_winnerPokerHandList.begin());
    if (!m_winnerIDList.empty()) {
        // A winner's flight takes two steps of 0.5 seconds; a wait shorter than that would start
        // the next winner while this one's cards are still moving.
        m_calls.perform("next winner", PokerView::kRevealSeconds, [this] { animatedWinner(); });
        // This runs at once, about a second before outlineWinner frames this winner's cards, so it
        // clears frames that were there earlier. The last winner skips it.
        if (entry)
            resetCardBoder(entry);
    }
}

void PokerShowdown::resetCardBoder(const Entry& entry)
{
    for (const auto& card : entry->playerCards())
        setCardOutline(*card, false);
    for (const auto& card : m_table.boardCards().showCards())
        setCardOutline(*card, false);
}

// Views and cards are filled in the same order, hole cards first and then the board, so that index
// i names the same card in both when the result is written back.
void PokerShowdown::outlineWinner(const Entry& entry)
{
    std::vector<platform::View*> views;
    std::vector<PokerOutline::Card> cards;
    for (const auto& card : entry->playerCards()) {
        views.push_back(card.get());
        cards.push_back({ card->cardID(), card->borderWidth() > 0 });
    }
    for (const auto& card : m_table.boardCards().showCards()) {
        views.push_back(card.get());
        cards.push_back({ card->cardID(), card->borderWidth() > 0 });
    }
    // Each card goes in with its present frame state, and the outlined flags read afterwards
    // decide the new one.
    PokerOutline::apply(m_selfPokerHand, m_selfResultList, cards);
    for (size_t i = 0; i < views.size(); ++i)
        setCardOutline(*views[i], cards[i].outlined);
}
