/*
 * Places and animates the hole cards, the community cards and the pot. The hole cards belong to
 * the seat entries, and this code moves them about the table view; the community cards are created
 * here and held in m_showCards. A hand's cards are laid out by drawCardOfPlayer() before
 * dealHoleCards() flies backs to them, since the flight reads each card's place. When seats are
 * redrawn, followPlayers() shifts the cards or parks them in m_parked, and it consults m_dealList
 * so as not to show a card the deal has yet to bring.
 */
#include "games/poker/ui/PokerBoardCards.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/Util.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/poker/ui/PokerAmounts.h"
#include "games/poker/ui/PokerSeatViews.h"
#include "games/poker/ui/PokerView.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Point.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

// The name the window's automation finds a seat's hole cards by.
std::string holeCardName(int32_t displaySeat) { return "holeCard" + std::to_string(displaySeat); }

} // namespace

// --- the deal and the hole cards ---

void PokerBoardCards::dealHoleCards()
{
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    // Each deal gets a list of its own, so one still running keeps emptying its old list while
    // m_dealList refers to the newest.
    m_dealList = std::make_shared<CardViews>();
    // The card index is the outer loop, which gives the round-the-table order: seats A, B, C
    // receive A0, B0, C0, A1, B1, C1. Every drawn entry must already hold two cards, as they are
    // indexed without a check.
    for (size_t card = 0; card < 2; ++card) {
        for (const auto& entry : m_table.seats().playingPlayers()) {
            if (entry->isEmpty() || !entry->isDrawn())
                continue;
            auto view = entry->playerCards()[card];
            // The tag tells the landing step which card this is; the one tagged 1 is tilted over
            // the first.
            view->setTag(static_cast<int>(card));
            m_dealList->push_back(view);
        }
    }
    chiaBaiPokerWithCars(m_dealList);
}

// Takes one card off the list, flies a back to its place, then schedules itself for the rest until
// the list is empty.
void PokerBoardCards::chiaBaiPokerWithCars(const std::shared_ptr<CardViews>& cards)
{
    if (cards->empty())
        return;
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    auto target = cards->front();
    // The list is the one m_dealList shares, so a card counts as dealt for followPlayers() from
    // the moment its flight starts.
    cards->erase(cards->begin());
    auto flying = std::make_shared<CardViewPhom>(-1);
    flying->setTransform(platform::AffineTransform::scale(0.5, 0.5));
    flying->setCenter(CardView::tableCentre());
    m_table.view().addSubview(flying);
    // Read once at take-off. If the seat moves during the flight, the flying back still ends at
    // the old place while the real card appears at its new one.
    const platform::Point to = target->center();
    platform::View::animateWithDuration(
        PokerView::kDealStepSeconds, [&flying, to] { flying->setCenter(to); },
        [flying, target](bool) {
            // The completion holds both views by shared pointer, so they live until the landing
            // even if a new hand has replaced the seat's cards.
            target->setHidden(false);
            // A second card turns as it lands: another player's back shrinks
            // and leans, the user's face-up card leans at its size.
            if (target->tag() == 1) {
                // The new transform replaces the one set by minimizeOtherPlayerCard(), so the 0.6
                // scale is given again or the back would jump to full size.
                const auto turned = target->cardID() == -1
                    ? platform::AffineTransform::scale(0.6, 0.6).rotatedBy(kPi / 6)
                    : platform::AffineTransform::rotation(kPi / 6);
                platform::View::animateWithDuration(
                    PokerView::kDealStepSeconds, [&target, turned] { target->setTransform(turned); });
            }
            flying->removeFromSuperview();
        });
    if (!cards->empty())
        m_calls.perform("deal", PokerView::kDealStepSeconds, [this, cards] { chiaBaiPokerWithCars(cards); });
}

platform::Point PokerBoardCards::holeCardCentre(const Entry& entry, size_t index) const
{
    const platform::Point place = PokerView::cardPositionOfSeat(entry->playerNewSeat());
    // The second card lies one step right of the first: at a place with x 100, the user's is at
    // 110 (120 on a pad) and another player's at 106.
    const double step = entry->IDDB() == m_table.myId() ? (Util::isPad() ? 20 : 10) : 6;
    return { place.x + step * double(index), place.y };
}

void PokerBoardCards::park(const std::shared_ptr<CardViewPhom>& card)
{
    card->removeFromSuperview();
    // A card is listed once at most, because unpark() erases a single entry and a duplicate would
    // bring the card back a second time.
    if (std::find(m_parked.begin(), m_parked.end(), card) == m_parked.end())
        m_parked.push_back(card);
}

// Tells whether the card was waiting off the table; followPlayers() relies on this to bring back
// just the cards that were put away.
bool PokerBoardCards::unpark(const std::shared_ptr<CardViewPhom>& card)
{
    const auto found = std::find(m_parked.begin(), m_parked.end(), card);
    if (found == m_parked.end())
        return false;
    m_parked.erase(found);
    return true;
}

void PokerBoardCards::forgetCardsOf(const Entry& entry)
{
    if (!entry)
        return;
    for (const auto& card : entry->playerCards())
        unpark(card);
}

void PokerBoardCards::drawCardOfPlayer(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    const auto& cards = entry->playerCards();
    if (!entry->isDrawn()) {
        // A seat not drawn has no place on the table: the cards wait off it
        // until their player is drawn at a seat.
        for (const auto& card : cards)
            park(card);
        return;
    }
    const platform::Point place = PokerView::cardPositionOfSeat(entry->playerNewSeat());
    // Every seat gets the wide spacing here; minimizeOtherPlayerCard() afterwards pulls the other
    // players' cards to 6 points apart and shrinks them.
    const double step = Util::isPad() ? 20 : 10;
    auto& view = m_table.view();
    for (size_t i = 0; i < cards.size(); ++i) {
        // The card is going on the table now, so it must stop counting as parked.
        unpark(cards[i]);
        cards[i]->removeFromSuperview();
        cards[i]->setCenter({ place.x + step * double(i), place.y });
        cards[i]->setOutletName(holeCardName(entry->playerNewSeat()));
        // The index is capped by the number of subviews: with one subview, the first card goes in
        // at 1 rather than 2.
        view.insertSubview(cards[i], std::min(i + 2, view.subviews().size()));
    }
}

void PokerBoardCards::minimizeOtherPlayerCard()
{
    const int32_t me = m_table.myId();
    for (const auto& entry : m_table.seats().playingPlayers()) {
        if (entry->isEmpty() || entry->IDDB() == me)
            continue;
        const platform::Point place = PokerView::cardPositionOfSeat(entry->playerNewSeat());
        const auto& cards = entry->playerCards();
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i]->setTransform(platform::AffineTransform::scale(0.6, 0.6));
            cards[i]->setCenter({ place.x + 6.0 * double(i), place.y });
        }
    }
}

void PokerBoardCards::followPlayers(const std::map<int32_t, int32_t>& seatsBefore)
{
    auto& view = m_table.view();
    for (const auto& entry : m_table.seats().playingPlayers()) {
        // An empty entry, or a player missing from the earlier seating, is skipped: there is no
        // old place to measure a move from.
        const auto before = entry->isEmpty() ? seatsBefore.end() : seatsBefore.find(entry->IDDB());
        if (before == seatsBefore.end() || before->second == entry->playerNewSeat())
            continue;
        const bool drawnBefore = before->second >= 0 && before->second < PokerSeats::kDrawnSeats;
        const auto& cards = entry->playerCards();
        for (size_t i = 0; i < cards.size(); ++i) {
            const auto& card = cards[i];
            if (!entry->isDrawn()) {
                // A card that is already off the table, such as one removed by a fold, is not
                // parked and therefore does not return with its player.
                if (card->superview())
                    park(card);
                continue;
            }
            card->setOutletName(holeCardName(entry->playerNewSeat()));
            if (!drawnBefore) {
                // A card that was not parked had left the table for another reason and stays away.
                if (!unpark(card))
                    continue;
                card->setCenter(holeCardCentre(entry, i));
                // A card the deal has still to bring shows when it lands.
                if (std::find(m_dealList->begin(), m_dealList->end(), card) == m_dealList->end())
                    card->setHidden(false);
                view.insertSubview(card, std::min(i + 2, view.subviews().size()));
                continue;
            }
            if (!card->superview())
                continue;
            const platform::Point from = PokerView::cardPositionOfSeat(before->second);
            const platform::Point to = PokerView::cardPositionOfSeat(entry->playerNewSeat());
            const platform::Point at = card->center();
            // Moved by the difference between the two places, which keeps the offset inside the
            // pair: a card at 106 beside place 100 goes to 306 when the place becomes 300.
            card->setCenter({ at.x + to.x - from.x, at.y + to.y - from.y });
        }
    }
}

// --- the community cards ---

void PokerBoardCards::addCommunityCard(int8_t id, bool shownAtOnce)
{
    auto card = std::make_shared<CardViewPhom>(id);
    const platform::Point centre = m_table.boardCentre();
    const double w = CardView::cardWidth();
    const double i = static_cast<double>(m_showCards.size());
    // The slot comes from the number of cards already held, with the third in the middle. For a
    // centre of 240 and a width of 30, the five lie at 180, 210, 240, 270 and 300. Truncating
    // keeps the coordinates whole.
    card->setCenter({ std::trunc(centre.x + (i - 2) * w), std::trunc(centre.y) });
    m_showCards.push_back(card);
    if (shownAtOnce)
        m_table.view().insertSubview(card, std::min<size_t>(10, m_table.view().subviews().size()));
}

// Works out what to reveal from the number of cards held: 3 shows the whole flop, 4 or 5 starts at
// the turn card, and any other count shows nothing.
void PokerBoardCards::drawShowCard()
{
    const size_t count = m_showCards.size();
    size_t first = 0;
    if (count == 3)
        first = 0;
    else if (count == 4 || count == 5)
        first = 3;
    else
        return;
    auto& view = m_table.view();
    for (size_t i = first; i < count; ++i) {
        auto card = m_showCards[i];
        // A river that comes within the turn's second (the players all in)
        // brings the turn card with it; the turn's own reveal then finds
        // nothing left to show.
        if (i >= 3 && card->superview())
            continue;
        // Starts almost invisible and grows to full size, so the scale must be set before the card
        // enters the view.
        card->setTransform(platform::AffineTransform::scale(0.01, 0.01));
        view.insertSubview(card, std::min<size_t>(10, view.subviews().size()));
        PlaySound::playSoundWithSource(Resources::getInstance().bai_lat_bai);
        platform::AnimationOptions options;
        // The flop opens card by card, at 0, 0.2 and 0.4 seconds; a turn or river starts at once.
        options.delay = count == 3 ? 0.2 * double(i) : 0;
        platform::View::animateWithDuration(
            0.8, options, [&card] { card->setTransform(platform::AffineTransform::identity()); });
    }
}

void PokerBoardCards::revealStreet(const std::vector<int8_t>& cards, bool revealAtOnce)
{
    // The cards join m_showCards now even when their reveal waits. If the table is cleared within
    // that second, the delayed call finds a count of 0 and does nothing.
    for (int8_t id : cards)
        addCommunityCard(id, false);
    if (revealAtOnce)
        drawShowCard();
    else
        m_calls.perform("reveal card", 1.0, [this] { drawShowCard(); });
}

void PokerBoardCards::showCommunityCards(const std::vector<int8_t>& cards)
{
    // The old views leave the table before the list is emptied, as the list is how they are found;
    // the new cards then fill the slots from the left.
    for (const auto& card : m_showCards)
        card->removeFromSuperview();
    m_showCards.clear();
    for (int8_t id : cards)
        addCommunityCard(id, true);
}

// --- the pot ---

void PokerBoardCards::drawPot(const std::vector<int32_t>& pots)
{
    auto& seats = m_table.seatViews();
    // The chip flights are chosen by playerMoney, so this loop has to finish before the next one
    // sets the amounts to 0.
    for (const auto& entry : m_table.seats().playingPlayers()) {
        if (!entry->isEmpty() && entry->playerMoney() > 0)
            seats.animationMoneyFromSeat(entry->playerNewSeat(), -1, 0);
    }
    for (const auto& entry : m_table.seats().playingPlayers()) {
        // An amount of -1 is a marker and not a sum; it is left as it is instead of becoming 0.
        if (entry->playerMoney() == -1)
            continue;
        entry->setPlayerMoney(0);
        seats.drawMoneyOfPlayer(entry);
    }
    // Runs after the redraws above, so the chips in front of display seats 0 to 5 end up hidden
    // whatever the redraw did.
    for (int32_t d = 0; d < 6; ++d) {
        if (auto chips = m_table.seatWidgets(d).viePlayerMoney)
            chips->setHidden(true);
    }
    if (const auto& pot = m_table.vieBot())
        pot->setHidden(false);
    // An empty list shows an empty pot rather than reading past its end.
    if (const auto& amount = m_table.lblBot())
        m_table.seatViews().showAmount(m_table.vieBot().get(), *amount, PokerAmounts::chipsText(pots.empty() ? 0 : pots.front()));
}

void PokerBoardCards::hideAllBot()
{
    if (const auto& pot = m_table.vieBot())
        pot->setHidden(true);
}

// --- cards leaving ---

void PokerBoardCards::removePlayerCardsWithPlayer(int32_t userId)
{
    auto entry = m_table.seats().playing(userId);
    if (!entry)
        return;
    // Dropped from the parked cards first, so a folded hand cannot reappear when its player is
    // drawn at a seat again.
    forgetCardsOf(entry);
    const auto& cards = entry->playerCards();
    PokerPlayer::fadeAway({ cards.begin(), cards.end() }, m_table.boardCentre(), 1.0);
}

void PokerBoardCards::removeAllCards()
{
    const platform::Point centre = m_table.boardCentre();
    // Cards parked in the old hand must not come back during the next one.
    m_parked.clear();
    for (const auto& entry : m_table.seats().playingPlayers()) {
        if (!entry->isEmpty())
            entry->resetCard(centre);
    }
    if (!m_showCards.empty())
        PokerPlayer::fadeAway(m_showCards, centre, 0.5);
    // addCommunityCard() takes its slot from this list's size, so it must be empty for the next
    // flop to start at the left.
    m_showCards.clear();
}
