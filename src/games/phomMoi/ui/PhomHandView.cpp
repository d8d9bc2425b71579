/*
 * Keeps the hand model and a map of card views in step, and puts them on the table. paint()
 * snapshots the views into m_painted in model order, hides them, and queues either deal(), which
 * shows one card a step and requeues itself, or layOut(), which places them all at once. layOut()
 * waits while a deal runs. Regrouping changes only the model, so a caller has to paint afterwards,
 * as PhomCardDrag does after moveWithinHand().
 */
#include "games/phomMoi/ui/PhomHandView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/CardToggle.h"
#include "games/common/ui/CardViewPhom.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Color.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr size_t kHandStack = 58;
constexpr int kTagHand = 1;
constexpr double kLayoutSeconds = 0.3;

// The sets' borders, in the order the sets first appear from the left: yellow,
// red, blue, and yellow again for any later set. At the deal they are wider and
// square; once the hand is laid out again, narrower with rounded corners.
constexpr std::array<platform::Color, 3> kSetColours { platform::Color::yellow(), platform::Color::red(),
    platform::Color::blue() };
constexpr double kDealBorderWidth = 3.0;
constexpr double kBorderWidth = 2.0;
constexpr double kBorderCorner = 6.0;

} // namespace

PhomHandView::PhomHandView(platform::ViewController& table, const PhomTableGeometry::Metrics& metrics,
    std::function<void()> report)
    : m_table(table), m_metrics(metrics), m_report(std::move(report))
{
}

std::shared_ptr<CardViewPhom> PhomHandView::viewOf(int8_t cardId) const
{
    const auto found = m_handViews.find(cardId);
    return found == m_handViews.end() ? nullptr : found->second;
}

// The order comes from the model, not from the map, which is sorted by card id. A model card
// without a view is skipped.
PhomHandView::CardViews PhomHandView::views() const
{
    CardViews views;
    for (const auto& card : m_hand.myCards()) {
        if (auto view = viewOf(card->cardID()))
            views.push_back(std::move(view));
    }
    return views;
}

// Both refusals come before anything is created, so the model and the map change together or not
// at all. With ten cards held, an eleventh is refused and null is returned.
std::shared_ptr<games::CardPhom> PhomHandView::add(int8_t cardId, int32_t owner)
{
    if (m_hand.myCards().size() >= kHandSlots) {
        platform::Log::format("card %d would make a hand of more than %zu cards; left out", cardId, kHandSlots);
        return nullptr;
    }
    if (holds(cardId)) {
        platform::Log::format("card %d is already in the hand; left out", cardId);
        return nullptr;
    }
    auto card = std::make_shared<games::CardPhom>(cardId, owner);
    card->setIsPhom(true);
    auto view = std::make_shared<CardViewPhom>(cardId, false, owner);
    view->setIsPhom(true);
    if (auto* table = dynamic_cast<CardTableScreen*>(&m_table))
        view->setOnToggle(CardToggle::selects(*table));
    // The view takes no touches itself; PhomCardDrag finds it by its frame through cardAt().
    view->setUserInteractionEnabled(false);
    m_handViews[cardId] = std::move(view);
    m_hand.myCards().push_back(card);
    return card;
}

// An id that is not held changes nothing. m_painted keeps its pointer to the removed view until
// the next paint().
void PhomHandView::remove(int8_t cardId)
{
    auto& cards = m_hand.myCards();
    std::erase_if(cards, [cardId](const auto& card) { return card->cardID() == cardId; });
    if (auto found = m_handViews.find(cardId); found != m_handViews.end()) {
        found->second->removeFromSuperview();
        m_handViews.erase(found);
    }
}

// takeOff() has to run before this, as PhomNewView::resetView arranges through reset(): once
// m_painted is empty it has no views to remove.
void PhomHandView::clear()
{
    m_handViews.clear();
    m_hand.setMyCards({});
    m_painted.clear();
}

void PhomHandView::selectionFromViews()
{
    for (const auto& card : m_hand.myCards()) {
        if (auto view = viewOf(card->cardID()))
            card->setIsSelected(view->isSelected());
    }
}

// Model and views are cleared together; a view left selected would bring the choice back at the
// next selectionFromViews().
void PhomHandView::resetUpCard()
{
    m_hand.upCard().fill(-1);
    for (const auto& card : m_hand.myCards()) {
        card->setIsSelected(false);
        card->setIsChecked(false);
        if (auto view = viewOf(card->cardID())) {
            view->setIsSelected(false);
            view->setIsChecked(false);
        }
    }
}

// Depends on the checked marks of the cards; doEat calls getCardsUp and getCheckCard before it
// asks.
bool PhomHandView::unableToEat() const
{
    return std::ranges::any_of(m_hand.myCards(), [](const auto& card) { return card->isChecked() && card->isFix(); });
}

// The waiting flag goes up here, before the deal's first step, so that a layOut() asked for in
// between already waits.
void PhomHandView::beginDeal()
{
    m_isGameBegin = true;
    m_waitingChiaBai = true;
    m_indexCard = 0;
    m_posXCard = PhomTableGeometry::kOffsetLeft;
}

void PhomHandView::paint()
{
    // Each painting drops the user's choice, so callers that need the chosen cards must copy them
    // first.
    resetUpCard();
    for (const auto& view : m_painted)
        view->removeFromSuperview();
    m_painted = views();
    platform::View& table = m_table.view();
    for (size_t k = 0; k < m_painted.size(); ++k) {
        const auto& card = m_painted[k];
        card->setTag(kTagHand);
        card->setHidden(true);
        // The index is capped at the number of subviews, as a larger one would lie past the end.
        // With 40 subviews the cards go in at 40, 41, 42; with 70 they go in at 58, 59, 60. Either
        // way a later card lies above the one before it.
        table.insertSubview(card, std::min(kHandStack + k, table.subviews().size()));
    }
    if (m_isGameBegin) {
        m_table.performAfterDelay("chiabai", 0, [this] { deal(); });
        // Lowered at once, so a repaint during the deal queues a layout and does not start a
        // second deal.
        m_isGameBegin = false;
        markSets(/*atDeal=*/true);
    } else {
        m_table.performAfterDelay("layout", 0, [this] { layOut(); });
    }
}

void PhomHandView::takeOff()
{
    for (const auto& view : m_painted)
        view->removeFromSuperview();
}

// One card a step, each with the deal sound, centred as a row once at the first card.
void PhomHandView::deal()
{
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    const auto count = static_cast<int32_t>(m_painted.size());
    const auto row = PhomTableGeometry::handRow(m_metrics, count);
    // The start is taken once, and each step then adds to it, so a card joining during the deal
    // does not shift the running position.
    if (m_indexCard == 0)
        m_posXCard = row.firstLeft;
    // Nine cards take ten calls: indices 0 to 8 each show a card, and the call at index 9 only
    // releases the waiting layout.
    if (m_indexCard >= count) {
        m_waitingChiaBai = false;
        return;
    }
    const auto& card = m_painted[static_cast<size_t>(m_indexCard)];
    card->setHidden(false);
    platform::View::beginAnimations("chiabai");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(0.09);
    card->setCenter(PhomTableGeometry::handCentre(m_metrics, { m_posXCard, 0 }, 0));
    platform::View::commitAnimations();
    m_posXCard += row.step;
    ++m_indexCard;
    m_table.performAfterDelay("chiabai", kDealStepSeconds, [this] { deal(); });
}

// Every card to its place in the row; asked during a deal, it waits for the deal to end.
void PhomHandView::layOut()
{
    // Asks again each second until the deal has cleared the flag.
    if (m_waitingChiaBai) {
        m_table.performAfterDelay("layout", 1.0, [this] { layOut(); });
        return;
    }
    PlaySound::playSoundWithSource(Resources::getInstance().bai_lat_bai);
    const auto row = PhomTableGeometry::handRow(m_metrics, static_cast<int32_t>(m_painted.size()));
    platform::View::beginAnimations("goal");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(kLayoutSeconds);
    for (size_t k = 0; k < m_painted.size(); ++k) {
        const auto& card = m_painted[k];
        // Every card is shown here, which also brings back those that a repaint during the deal
        // had hidden.
        card->setHidden(false);
        card->setCenter(PhomTableGeometry::handCentre(m_metrics, row, static_cast<int32_t>(k)));
    }
    platform::View::commitAnimations();
    markSets(/*atDeal=*/false);
}

// A border round each card of a set, coloured by the order in which the sets first
// appear from the left; a free card has none. Once laid out again, an eaten card
// shows dimmed.
void PhomHandView::markSets(bool atDeal)
{
    std::vector<int32_t> order;
    for (const auto& card : m_hand.myCards()) {
        auto view = viewOf(card->cardID());
        if (!view)
            continue;
        // Views outlive a regrouping, so the old border goes first; a card that has become free
        // would otherwise keep it.
        view->setBorderWidth(0);
        view->setCornerRadius(0);
        const int32_t number = card->phom();
        if (number == 0)
            continue;
        // Colours follow position, not the set's number: for the numbers 7, 7, 0, 3, 3, 3 the
        // order becomes 7, 3, so set 7 takes the first colour and set 3 the second.
        auto at = std::find(order.begin(), order.end(), number);
        if (at == order.end())
            at = order.insert(order.end(), number);
        const auto index = static_cast<size_t>(at - order.begin());
        view->setBorderColor(index < kSetColours.size() ? kSetColours[index] : kSetColours.front());
        if (atDeal) {
            view->setBorderWidth(kDealBorderWidth);
            continue;
        }
        view->setBorderWidth(kBorderWidth);
        view->setCornerRadius(kBorderCorner);
        // The end of a drag sets the card back to full opacity, and the layout that follows dims
        // an eaten card again.
        if (card->isFix())
            view->setAlpha(0.5);
    }
}

// Neighbouring cards may overlap. If one spans 0 to 50 and the next 20 to 70, a point at 30 gives
// the second when `topmost` and the first otherwise. Views that are not on the table are passed
// over, and null means no card was hit.
std::shared_ptr<CardViewPhom> PhomHandView::cardAt(platform::Point point, const CardViewPhom* except, bool topmost) const
{
    std::shared_ptr<CardViewPhom> found;
    for (const auto& card : views()) {
        if (card.get() == except || !card->superview() || !card->frame().contains(point))
            continue;
        found = card;
        if (!topmost)
            break;
    }
    return found;
}

// Compares card ids, so the result is a place in the model even if some card has no view; -1 when
// the card is not in the hand.
int32_t PhomHandView::indexOf(const CardViewPhom& card) const
{
    const auto& cards = m_hand.myCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->cardID() == card.cardID())
            return static_cast<int32_t>(i);
    }
    return -1;
}

void PhomHandView::moveWithinHand()
{
    auto& cards = m_hand.myCards();
    const int32_t from = m_hand.indexOfCard();
    const int32_t to = m_hand.indexOfCard2();
    const auto count = static_cast<int32_t>(cards.size());
    // A target of -1 means no card was crossed. The source is checked against the hand because the
    // stored index may be -1 or older than the present cards.
    if (to != from && to != -1 && from >= 0 && from < count) {
        const auto moved = cards[static_cast<size_t>(from)];
        cards.erase(cards.begin() + from);
        // The target counts in the list after the removal. In A B C D E, moving 1 to 3 gives A C D
        // B E; moving 1 to 4 finds only four cards left and appends.
        if (to < static_cast<int32_t>(cards.size()))
            cards.insert(cards.begin() + to, moved);
        else
            cards.push_back(moved);
        const auto at = static_cast<size_t>(std::find(cards.begin(), cards.end(), moved) - cards.begin());
        m_hand.setIndexOfCard2(static_cast<int32_t>(at));
        // A card of an eaten set cannot leave it, so the set is formed again; a set of the user's
        // own is dissolved instead.
        if (moved->phom() != 0 && m_hand.isPhomAn(moved->phom())) {
            m_hand.checkDoiPhom();
            m_hand.intelligentSort();
        } else if (moved->phom() != 0) {
            m_hand.clearPhomMove(moved->phom());
        }
        // Looked up again because the sort above may have moved the card; `cards` refers to the
        // model's own list and shows the new order.
        const auto pos = static_cast<size_t>(std::find(cards.begin(), cards.end(), moved) - cards.begin());
        if (moved->phom() == 0 && pos >= 1 && pos + 1 < cards.size()) {
            const auto& left = cards[pos - 1];
            const auto& right = cards[pos + 1];
            const bool eatenNeighbour = (left->phom() != 0 && m_hand.isPhomAn(left->phom()))
                || (right->phom() != 0 && m_hand.isPhomAn(right->phom()));
            if (eatenNeighbour) {
                // The model is given the card's present place before it re-forms the eaten set.
                m_hand.setIndexOfCard2(static_cast<int32_t>(pos));
                m_hand.checkDoiPhom();
                m_hand.intelligentSort();
            } else if (left->phom() != 0 && left->phom() == right->phom()) {
                // A free card dropped inside a set splits it: with the numbers 4, 4, 0, 4 around
                // it, set 4 is dissolved.
                m_hand.clearPhomMove(left->phom());
            }
        }
        m_hand.findPhom2();
        if (m_report)
            m_report();
        // Cleared so that the next drag, if it crosses no card, finds no target left from this
        // one.
        m_hand.setIndexOfCard2(-1);
        resetUpCard();
    }
}
