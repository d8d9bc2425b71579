/*
 * Turns the server's reports and the user's touches into the cards, buttons and turns seen at the
 * table. A deal fills the record at display seat 0, and the hand is read back from that record
 * whenever it is drawn or touched. A tap, slide or drag changes the selection or its order; a play
 * is checked against the combination on the table and then handed to the intents. The hand loses
 * its cards when the server's move report comes back, not when the play is sent. Selection checks
 * must run in order, since the comparison with the table uses the type that
 * checkValidSelectedCards stored.
 */
#include "games/tienlen/ui/TienLenView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "app/Util.h"
#include "games/common/ui/CardTableReadiness.h"
#include "games/common/ui/CardTableSpots.h"
#include "games/common/ui/CardToggle.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/SeatRotation.h"
#include "games/common/ui/TableIntent.h"
#include "games/common/ui/TableSeats.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/tienlen/rules/CardUtils.h"
#include "games/tienlen/ui/TienLenTableGeometry.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace {

std::string tienLenText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Without a signed-in user the answer is -1, the id that othersAllReady also takes for an empty
// chair.
int32_t signedInUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

double tableWidth() { return UIController::screenWidth(); }

// Server ids are unsigned bytes while a card's own id is signed, so the id is compared by its byte
// value: -1 would match 255.
bool containsId(std::span<const uint8_t> ids, int8_t id)
{
    return std::find(ids.begin(), ids.end(), static_cast<uint8_t>(id)) != ids.end();
}

} // namespace

TienLenView::TienLenView() : TienLenView("TienLenView") { }

TienLenView::TienLenView(std::string interfaceName) : GameCardView(std::move(interfaceName)) { }

TienLenView::~TienLenView() = default;

// --- the variant's rules ---

void TienLenView::sortIds(std::span<uint8_t> ids) const { games::CardUtils::sort(ids); }
int8_t TienLenView::typeOf(std::span<const uint8_t> sortedIds) const { return games::CardUtils::getType(sortedIds); }

bool TienLenView::mayPlay(std::span<const uint8_t> selection, int8_t selectionType, std::span<const uint8_t> table,
    int8_t tableType) const
{
    return games::CardUtils::available(selection, selectionType, table, tableType);
}

void TienLenView::autoSelect(std::span<const uint8_t> table, TienLenPlayer& player) const
{
    games::CardUtils::autoSelect(table, player);
}

// --- view lifecycle ---

void TienLenView::viewDidLoad()
{
    GameCardView::viewDidLoad();
    m_offsetLeft = 0;
    m_offsetRight = 0;
    // Needs both offsets set first. This is the width every layout of the hand passes to handRow,
    // and with both offsets at zero it is the whole screen.
    m_availableScreenWidth = static_cast<int32_t>(tableWidth()) - m_offsetLeft - m_offsetRight;
    m_selectedCards.clear();
    m_waitToPlayNextSound = false;
}

void TienLenView::resetView()
{
    // Comes before the lists are emptied: a waiting deal step or layout would otherwise run on the
    // reset table, and the layout holds its own copy of the old cards.
    cancelPreviousPerformRequests();
    // The cancelled call would have let the money sound play again.
    m_waitToPlayNextSound = false;
    GameCardView::resetView();
    m_currentCardsValue.clear();
    m_currentCards.clear();
    m_cardShows.clear();
    m_selectedCards.clear();
    m_myCardsInGame.clear();
    m_movedCard.reset();
}

// --- seats and the hand ---

namespace {

// A seat shows a mark only for the owner or a ready player, and an emptied
// seat keeps no mark picture.
const TableSeats::Look& tienLenSeatLook()
{
    static const TableSeats::Look look { [](std::string_view name) { return platform::Image::namedOrStandIn(name); },
        true, false, true };
    return look;
}

constexpr int32_t kTopSeat = 2;

} // namespace

void TienLenView::setSeatInfoWithSeat(int32_t seat, const std::shared_ptr<Player>& player)
{
    // Clearing first means that a null player leaves an empty seat, and that nothing of the
    // previous occupant stays behind a new one.
    unsetSeatInfoWithSeat(seat);
    if (seat < 0 || seat >= SeatRotation::kDisplaySeats || !player)
        return;
    TableSeats::show(seatWidgets(seat), *player, ownerID(), tienLenSeatLook());
    // A player can be seated while already having the turn, so the turn bar is placed again for
    // the seat just painted.
    if (player->IDDB() == currentPlayer())
        centreTurnBarOnCurrentPlayer();
}

void TienLenView::unsetSeatInfoWithSeat(int32_t seat)
{
    if (seat < 0 || seat >= SeatRotation::kDisplaySeats)
        return;
    TableSeats::clear(seatWidgets(seat), tienLenSeatLook(), seat == kTopSeat);
}

void TienLenView::resetReady()
{
    for (const auto& record : players()) {
        if (record)
            record->setIsReady(false);
    }
    offerStartKindBetweenGames(CardTableReadiness::kReady);
}

// Null when seat 0 is empty or holds a record of another kind; callers treat that as having no
// hand.
std::shared_ptr<TienLenPlayer> TienLenView::myRecord() const
{
    return std::dynamic_pointer_cast<TienLenPlayer>(playerAtSeat(0));
}

// Built anew on each call, in the order of the record's cards. The touch code finds indexes in
// this list and finishMoveInsideHand uses them as positions in the record, so the two orders have
// to agree.
TienLenView::CardViews TienLenView::myHand() const
{
    CardViews hand;
    if (auto me = myRecord()) {
        for (const auto& card : me->cards()) {
            if (auto view = std::dynamic_pointer_cast<CardView>(card))
                hand.push_back(std::move(view));
        }
    }
    return hand;
}

int32_t TienLenView::seatOf(int32_t userId) const
{
    const int32_t seat = getSeatFromID(userId);
    return seat < 0 ? 4 : seat;
}

// Raises bubbles 0 to `last`, both included, so the highest number ends on top. A variant whose
// hook says no keeps its own stacking.
void TienLenView::bringBubblesToFront(int32_t last)
{
    if (!keepsBubblesOverCards())
        return;
    for (int32_t bubble = 0; bubble <= last; ++bubble) {
        if (auto chat = chatBubble(bubble))
            view().bringSubviewToFront(*chat);
    }
}

void TienLenView::removeCardViews()
{
    // Walks a copy of the list, because removing a view changes the original during the loop.
    // Played cards are card views too, so they go along with the hand.
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<CardView>(subview))
            subview->removeFromSuperview();
    }
}

// Draws the hand in one of two ways. With isChiaBai the cards start hidden and deselected and are
// dealt out one at a time; otherwise they glide to their places together. Without isSapBai all
// card views are taken off the table first, played ones included; with it they stay and are just
// laid out again.
void TienLenView::paintMyCards(const CardViews& cards, bool isChiaBai, bool isSapBai)
{
    if (!isSapBai)
        removeCardViews();
    for (const auto& card : cards) {
        if (isChiaBai) {
            card->setIsSelected(false);
            card->setHidden(true);
        }
        // After a rearrangement the cards are still on the view, and adding them again is skipped.
        if (card->superview() != &view())
            view().addSubview(card);
        bringBubblesToFront(0);
    }
    if (isChiaBai) {
        // The deal continues from m_indexCard, so a new hand needs that cursor at 0 beforehand, as
        // startWithWhoMoveFirst sets it. Returning here keeps the common layout from moving the
        // cards at the same time.
        performAfterDelay("chiabai", 0, [this] { chiaBaiWithCards(); });
        return;
    }
    // The cards are captured by value, since callers often pass a temporary list that is gone when
    // the layout runs.
    performAfterDelay("layout", 0, [this, cards] { animateMyCards(cards); });
}

// One step of the deal: shows the card at the cursor, sends it to its place, advances the cursor
// and schedules itself again. For 13 cards the first step is followed by twelve more at 0.1 second
// intervals, and a fourteenth call finds nothing left and ends the chain.
void TienLenView::chiaBaiWithCards()
{
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    if (m_indexCard == 0)
        m_posXCard = m_offsetLeft;
    const auto count = static_cast<int32_t>(m_myCardsInGame.size());
    const auto row = TienLenTableGeometry::handRow(
        count, static_cast<int32_t>(CardView::cardWidth()), m_availableScreenWidth, m_offsetLeft);
    // Ends the chain by not scheduling another step. An empty hand stops here on its first call.
    if (m_indexCard >= count)
        return;
    const auto& card = m_myCardsInGame[m_indexCard];
    card->setHidden(false);
    platform::View::beginAnimations("chiabai");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    // Slightly shorter than the 0.1 second between steps, so a card's movement is due to end
    // before the next one starts.
    platform::View::setAnimationDuration(0.09);
    card->setCenter({ m_posXCard + CardView::cardWidth() / 2, screenHeight() - CardView::cardHeight() / 2 });
    platform::View::commitAnimations();
    // Moves the left edge for the next card: from 0 with a step of 25, the cards start at 0, 25,
    // 50 and so on.
    m_posXCard += row.step;
    ++m_indexCard;
    performAfterDelay("chiabai", kDealStepSeconds, [this] { chiaBaiWithCards(); });
}

void TienLenView::animateMyCards(const CardViews& cards)
{
    const auto row = TienLenTableGeometry::handRow(static_cast<int32_t>(cards.size()),
        static_cast<int32_t>(CardView::cardWidth()), m_availableScreenWidth, m_offsetLeft);
    const double top = screenHeight() - CardView::cardHeight();
    double x = row.firstLeft;
    // One block moves every card along the same curve in the same time, as one
    // animation per card would, for a fraction of the work on each touch.
    platform::View::beginAnimations("goal");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(0.083);
    for (const auto& card : cards) {
        // Undoes the enlargement and fading of a card lifted by touchesMoved, in case the layout
        // runs before the touch has restored it.
        card->setTransform(platform::AffineTransform::identity());
        card->setAlpha(1);
        // The layout counts in left edges, hence the added half width. Heights grow downwards, so
        // subtracting kRaise lifts a selected card out of the row.
        card->setCenter({ x + CardView::cardWidth() / 2,
            top + CardView::cardHeight() / 2 - (card->isSelected() ? CardView::kRaise : 0) });
        x += row.step;
    }
    platform::View::commitAnimations();
}

void TienLenView::endDeal()
{
    // A finished deal has its cursor at the end. It also stays past the end of a hand that shrank
    // later, such as 13 against 12 cards, so repeated calls do nothing.
    if (m_indexCard >= static_cast<int32_t>(m_myCardsInGame.size()))
        return;
    cancelPreviousPerformRequests("chiabai");
    // Works on the list the deal was running through, so callers must end the deal before they
    // replace m_myCardsInGame.
    for (const auto& card : m_myCardsInGame)
        card->setHidden(false);
    m_indexCard = static_cast<int32_t>(m_myCardsInGame.size());
}

// Orders by card id alone and does not ask the variant's sortIds hook. Cards with equal ids keep
// their order, and the list must hold no null card.
void TienLenView::sortWithCards(CardViews& cards)
{
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->cardID() < b->cardID(); });
}

// --- the selection and the play ---

bool TienLenView::checkValidSelectedCards()
{
    // Reads the selection from the record again, stores it with its type, and sets the start
    // button to play or skip accordingly. It decides whether the cards form a combination at all;
    // whether they beat the table is left to isAvailableFiredCards.
    auto me = myRecord();
    m_selectedCards = me ? me->getSelectedCardsValue() : std::vector<uint8_t> {};
    // typeOf expects sorted ids, so the sort has to come first.
    sortIds(m_selectedCards);
    m_selectedCardsType = typeOf(m_selectedCards);
    if (m_selectedCards.empty()) {
        setKindOfStart(kSkip);
        return false;
    }
    if (m_selectedCardsType != games::CardUtils::kNone) {
        setKindOfStart(kPlay);
        return true;
    }
    setKindOfStart(kSkip);
    return false;
}

bool TienLenView::isAvailableFiredCards()
{
    // Refreshes the ids but not their type, which is still the one checkValidSelectedCards last
    // stored. That method must therefore have seen the same selection before mayPlay is asked
    // below.
    auto me = myRecord();
    m_selectedCards = me ? me->getSelectedCardsValue() : std::vector<uint8_t> {};
    // While the opening obligation stands, the selection must include card 0. A refusal keeps the
    // flag, so the next attempt is tested again.
    if (m_forceMove3Bich) {
        if (!containsId(m_selectedCards, 0)) {
            showChatWithSeat(4, tienLenText("VURO_youMustFire3Bich"));
            return false;
        }
        m_forceMove3Bich = false;
    }
    // With no combination on the table there is nothing to beat and this comparison is skipped.
    if (!m_currentCards.empty()
        && !mayPlay(m_selectedCards, m_selectedCardsType, m_currentCardsValue, m_currentCardsType)) {
        showChatWithSeat(4, tienLenText("VURO_notSameOrSmaller"));
        return false;
    }
    return true;
}

bool TienLenView::fireMyCards()
{
    if (!isAvailableFiredCards())
        return false;
    // Only asks for the play: true means that the checks passed and the request was handed on. The
    // hand and the table stay as they are until moveWithPlayerId. The span points into
    // m_selectedCards, so it must not be kept past a change of that list.
    performIntent("play cards", m_intents.onPlayCards, std::span<const uint8_t>(m_selectedCards));
    return true;
}

void TienLenView::clickStartGame()
{
    GameCardView::clickStartGame();
    if (!btnStart())
        return;
    // The same button plays or skips depending on what it currently offers; other kinds get no
    // further handling here after the base class has seen the click.
    if (startOffers(kPlay))
        fireMyCards();
    else if (startOffers(kSkip))
        doSkip();
}

void TienLenView::clickAutomaticSelectedCards()
{
    GameCardView::clickAutomaticSelectedCards();
    if (m_secondButton == SecondButton::AutoSelect) {
        if (auto me = myRecord()) {
            // A copy, so that the span given to the rules stays valid even if the table's ids
            // change while cards are being selected.
            const std::vector<uint8_t> table = m_currentCardsValue;
            autoSelect(table, *me);
        }
        return;
    }
    showOwnerSetUp();
}

void TienLenView::showOwnerSetUp()
{
    // The owner's set-up popup is made once, by its class name, and kept.
    if (!m_menuSetup)
        m_menuSetup = ScreenRegistry::make("menuSetup");
    // A registry that cannot make the popup leaves the pointer empty; the click then shows nothing
    // and the next one tries again.
    if (!m_menuSetup)
        return;
    view().addSubview(m_menuSetup->rootView());
    m_menuSetup->viewWillAppear(false);
}

// --- touches on the hand ---

std::shared_ptr<CardView> TienLenView::cardUnder(platform::Point point, bool grownBelow, const CardView* except) const
{
    // Finds a card in one of two ways. The plain search runs from the last card back, because
    // later cards of the row overlap earlier ones: with cards over 0 to 60 and 30 to 90, x 40
    // gives the second. The grown search, for choosing where a moved card goes, runs from the
    // first card and would give the first.
    const CardViews hand = myHand();
    if (grownBelow) {
        for (const auto& card : hand) {
            platform::Rect frame = card->frame();
            // Extends the frame downwards only, so a finger a little below a card still counts as
            // on it. With a top of 200 and a height of 100, the reach goes to 315 instead of 300.
            frame.size.height += 15;
            if (card.get() != except && frame.contains(point))
                return card;
        }
        return nullptr;
    }
    for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        if ((*it)->frame().contains(point))
            return *it;
    }
    return nullptr;
}

void TienLenView::touchesBegan(const platform::Touches& touches, const platform::Event&)
{
    if (isGameEnd() || touches.empty())
        return;
    // -1 stands for no place found yet; a drop without a target then leaves the order unchanged.
    m_indexFromMove = m_indexToMove = -1;
    m_isDownTouch = m_isUpTouch = false;
    // Holds until the first movement, which is how touchesEnded tells a tap from a slide.
    m_isSelecting = true;
    m_beginPoint = touches.front()->locationInView(&view());
    m_movedCard = cardUnder(m_beginPoint, false, nullptr);
    if (!m_movedCard)
        return;
    const CardViews hand = myHand();
    m_indexFromMove = static_cast<int32_t>(std::find(hand.begin(), hand.end(), m_movedCard) - hand.begin());
    // Remembers the state before the touch changes anything. A slide compares the crossed cards
    // with it, so starting on an unselected card selects and starting on a selected one deselects.
    m_isSelect = m_movedCard->isSelected();
}

void TienLenView::followFingerWithSelection(platform::Point point)
{
    // Stays set for the rest of the touch, so that letting go is handled as a drop of the
    // selection and not as a tap.
    m_isUpTouch = true;
    // setSelected works as a toggle here, so it is called only when the touched card is not yet
    // part of the selection.
    if (!m_movedCard->isSelected())
        m_movedCard->setSelected();
    int k = 0;
    for (const auto& card : myHand()) {
        if (!card->isSelected())
            continue;
        // The first selected card of the hand sits under the finger, whichever card was touched,
        // and the others follow at the spacing of played cards: a finger at x 100 puts three cards
        // at 100, 140 and 180.
        card->setCenter({ point.x + TienLenTableGeometry::kPlayedSpacing * k, point.y });
        view().bringSubviewToFront(*card);
        ++k;
    }
}

void TienLenView::touchesMoved(const platform::Touches& touches, const platform::Event&)
{
    if (isGameEnd() || touches.empty())
        return;
    m_isSelecting = false;
    if (!m_movedCard)
        return;
    const platform::Point p = touches.front()->locationInView(&view());
    const auto lines = TienLenTableGeometry::touchLines(Util::isPad());
    // Heights grow downwards, so this is the region above the lift line. Once a card has been
    // lifted the touch stays in that mode, even if the finger goes back up.
    if (p.y <= lines.lift && !m_isDownTouch) {
        if (p.y < lines.follow && currentPlayer() == signedInUserId()) {
            followFingerWithSelection(p);
            return;
        }
        const auto dx = static_cast<int32_t>(std::fabs(p.x - m_beginPoint.x));
        const auto dy = static_cast<int32_t>(std::fabs(p.y - m_beginPoint.y));
        // Requires movement more sideways than vertical, measured from where the touch began: 12
        // across and 5 up slides over cards, while 5 and 5 does nothing.
        if (dy >= dx)
            return;
        // A toggled card no longer has the starting state, so moving back and forth over it during
        // one slide does not toggle it again. The first card is included, since touchesBegan
        // leaves its selection alone.
        if (auto crossed = cardUnder(p, false, nullptr); crossed && crossed->isSelected() == m_isSelect)
            crossed->setSelected();
        return;
    }
    // Runs once per touch: the lifting animation and the raise to the front would otherwise
    // restart with each movement.
    if (!m_isDownTouch) {
        m_isDownTouch = true;
        platform::View::beginAnimations("lift");
        platform::View::setAnimationDuration(0.1);
        m_movedCard->setTransform(platform::AffineTransform::scale(1.2, 1.2));
        m_movedCard->setAlpha(0.5);
        platform::View::commitAnimations();
        view().bringSubviewToFront(*m_movedCard);
    }
    m_movedCard->setCenter(p);
    // The moved card lies under the finger itself and has to be left out to find the one beneath.
    // Between cards the last target is kept.
    if (auto target = cardUnder(p, true, m_movedCard.get())) {
        const CardViews hand = myHand();
        m_indexToMove = static_cast<int32_t>(std::find(hand.begin(), hand.end(), target) - hand.begin());
    }
}

void TienLenView::finishMoveInsideHand()
{
    auto me = myRecord();
    if (!me)
        return;
    // Without a target, or with the card over its own place, the order is kept and the card just
    // returns to the row below.
    if (m_indexToMove != m_indexFromMove && m_indexToMove != -1) {
        auto cards = me->cards();
        auto it = std::find(cards.begin(), cards.end(), std::static_pointer_cast<games::Card>(m_movedCard));
        if (it != cards.end()) {
            cards.erase(it);
            const auto at = static_cast<size_t>(m_indexToMove);
            // The target index was counted with the moved card still in the hand, and inserting
            // after the removal makes it the card's final index. In A B C D, moving A onto C
            // erases A and inserts at 2, giving B C A D; moving A onto D gives index 3 in a list
            // of three, which goes to the end.
            cards.insert(at < cards.size() ? cards.begin() + static_cast<std::ptrdiff_t>(at) : cards.end(), m_movedCard);
            // Must precede the new list, since it shows the cards of the old one.
            endDeal();
            me->setCards(std::move(cards));
            m_myCardsInGame = myHand();
        }
    }
    // A moved card leaves the selection, and this happens before the layout so that it comes to
    // rest unraised.
    if (m_movedCard->isSelected())
        m_movedCard->setSelected();
    paintMyCards(myHand(), false, true);
}

void TienLenView::touchesEnded(const platform::Touches& touches, const platform::Event&)
{
    if (isGameEnd() || !m_movedCard)
        return;
    platform::View::beginAnimations("drop");
    platform::View::setAnimationDuration(0.1);
    m_movedCard->setTransform(platform::AffineTransform::identity());
    m_movedCard->setAlpha(1);
    platform::View::commitAnimations();
    // Tested first, because a touch may have carried the selection upwards and then come down far
    // enough to lift a card; the lift decides in that case.
    if (m_isDownTouch) {
        finishMoveInsideHand();
    } else if (!m_isUpTouch) {
        // A slide has already toggled the cards it crossed, so a toggle here is for an unmoved tap
        // alone.
        if (m_isSelecting)
            m_movedCard->setSelected();
    } else {
        const platform::Point p = touches.empty() ? m_beginPoint : touches.front()->locationInView(&view());
        const auto lines = TienLenTableGeometry::touchLines(Util::isPad());
        // The order of the conditions matters: the height is checked first, then
        // checkValidSelectedCards stores the type that fireMyCards relies on. If one fails, the
        // dragged cards glide back into the hand.
        if (p.y < lines.play && checkValidSelectedCards() && fireMyCards())
            m_endPoint = p;
        else
            paintMyCards(myHand(), false, true);
    }
    // Later movements are ignored until another touch begins on a card.
    m_movedCard.reset();
}

// --- the middle of the table ---

void TienLenView::setCurrentCardsWithCardIDs(std::span<const uint8_t> ids, int32_t seat)
{
    // The user's own cards start at m_endPoint, which is the drop point after a drag and the
    // bottom middle after a play by button.
    const platform::Point start
        = seat == 0 ? m_endPoint : TienLenTableGeometry::seatStart(seat, tableWidth(), screenHeight());
    for (const auto& card : m_currentCards)
        card->removeFromSuperview();
    m_isFlying = true;
    m_currentCards.clear();
    m_currentCardsValue.assign(ids.begin(), ids.end());
    for (uint8_t id : ids) {
        auto card = handCard(static_cast<int8_t>(id));
        card->setCenter(start);
        m_currentCards.push_back(std::move(card));
    }
    // The type of the ids as received, as the server echoes them.
    m_currentCardsType = typeOf(ids);
    animateFiredCards(m_currentCards, seat);
    // Has to follow the flight, which reads m_endPoint. Restoring the bottom middle keeps an old
    // drop point from being used for the next play made with the button.
    m_endPoint = TienLenTableGeometry::seatStart(0, tableWidth(), screenHeight());
}

void TienLenView::animateFiredCards(const CardViews& cards, int32_t seat)
{
    PlaySound::playSoundWithSource(Resources::getInstance().bai_lat_bai);
    const platform::Point start
        = seat == 0 ? m_endPoint : TienLenTableGeometry::seatStart(seat, tableWidth(), screenHeight());
    flyCardsToTable(cards, start);
}

// The cards a player shows at the end fly as a play does, without its sound,
// the user's from the bottom middle whatever the last drop left, to lie under
// the last combination.
void TienLenView::animateEndedCards(const CardViews& cards, int32_t seat)
{
    const platform::Point start = TienLenTableGeometry::seatStart(seat, tableWidth(), screenHeight());
    const auto count = static_cast<int32_t>(cards.size());
    for (int32_t i = 0; i < count; ++i) {
        flyCard(*cards[static_cast<size_t>(i)], start,
            TienLenTableGeometry::playedCardCentre(i, count, tableWidth(), screenHeight(), true));
    }
}

// A card flies from `start` to `centre`, just below the topmost view and
// under the bubbles, and no longer takes touches.
void TienLenView::flyCard(CardView& card, platform::Point start, platform::Point centre)
{
    // Set outside the animation block, so the card appears at the start at once and just the way
    // to `centre` is animated.
    card.setCenter(start);
    const size_t below = view().subviews().empty() ? 0 : view().subviews().size() - 1;
    // Each card lands above the one before it: with 12 subviews the first goes in at index 11, and
    // the next, now with 13, at 12. The call to shared_from_this needs a card already held by a
    // shared pointer, as handCard makes them.
    view().insertSubview(card.shared_from_this(), below);
    // The insertion clears only the topmost view, so lower bubbles would be covered without this.
    bringBubblesToFront(4);
    platform::View::beginAnimations("animate");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(0.2);
    card.setCenter(centre);
    platform::View::commitAnimations();
    card.setUserInteractionEnabled(false);
}

// Played cards fly from `start` to their row on the table, under the bubbles,
// and no longer take touches.
void TienLenView::flyCardsToTable(const CardViews& cards, platform::Point start)
{
    const auto count = static_cast<int32_t>(cards.size());
    for (int32_t i = 0; i < count; ++i) {
        flyCard(*cards[static_cast<size_t>(i)], start,
            TienLenTableGeometry::playedCardCentre(i, count, tableWidth(), screenHeight()));
    }
}

// Used for the hand as well as for played and shown cards. All of them get the toggle callback,
// and flyCard later stops the ones on the table from taking touches.
std::shared_ptr<CardView> TienLenView::handCard(int8_t id)
{
    auto card = std::make_shared<CardView>(id);
    card->setOnToggle(CardToggle::checksSelection(*this));
    return card;
}

// --- the buttons ---

std::optional<std::string> TienLenView::startTitleForKind(int32_t kind) const
{
    switch (kind) {
    case kPlay: return tienLenText("VURO_fire");
    case kSkip: return tienLenText("VURO_skip");
    default: return GameCardView::startTitleForKind(kind);
    }
}

void TienLenView::showMainButton(bool shown)
{
    if (btnStart())
        btnStart()->setHidden(!shown);
}

void TienLenView::showSecondButton(SecondButton kind)
{
    if (auto button = std::dynamic_pointer_cast<platform::Button>(outletNamed("btnAutoSelected"))) {
        button->setTitle(tienLenText(kind == SecondButton::AutoSelect ? "VURO_autoselect" : "VURO_option"));
        // Recorded together with the title and only when the button exists, so that a click does
        // what the title promises.
        m_secondButton = kind;
    }
}

void TienLenView::showAboveMenuButtons(bool shown)
{
    for (const char* name : { "btnNapZel", "btnLotto" }) {
        if (auto button = outletNamed(name))
            button->setHidden(!shown);
    }
}

// Sets the buttons for a stage of the game: 1 and 2 are used between games for the owner and the
// others, 3 when the user moves first, 4 when a game stops. Other values, such as the 0 for
// another player's first move, leave the start button's kind as it was.
void TienLenView::createBottomMenu(int32_t menuKind)
{
    showMainButton(true);
    auto autoSelected = outletNamed("btnAutoSelected");
    bool autoShown = true;
    switch (menuKind) {
    case 1: setKindOfStart(0); break;
    case 2:
        setKindOfStart(1);
        autoShown = false;
        break;
    case 3: setKindOfStart(kSkip); break;
    case 4:
        setKindOfStart(5);
        autoShown = false;
        break;
    default: break;
    }
    if (autoSelected)
        autoSelected->setHidden(!autoShown);
}

// Empty chairs and the user are left out of both counts. One ready opponent is enough, one unready
// opponent blocks the start, and a table without opponents gives false.
bool TienLenView::othersAllReady() const
{
    int ready = 0;
    int notReady = 0;
    const int32_t me = signedInUserId();
    for (const auto& record : players()) {
        if (!record || record->IDDB() == -1 || record->IDDB() == me)
            continue;
        (record->isReady() ? ready : notReady) += 1;
    }
    return ready > 0 && notReady == 0;
}

void TienLenView::doStartGame()
{
    if (!othersAllReady())
        return;
    auto myInfo = UIController::myInfo();
    // The user needs at least the stake; having exactly that amount is enough.
    if (!myInfo || myInfo->money() < money()) {
        UIController::startOKDlg(Util::format("%@", { tienLenText("VURO_koDuTienCuoc") }));
        return;
    }
    performIntent("start", tableIntents().onStart);
}

void TienLenView::skipWithRoomId(int8_t roomId, int8_t boardId)
{
    performIntent("skip", m_intents.onSkip, roomId, boardId);
}

// --- what the server reports ---

void TienLenView::startWithWhoMoveFirst(int32_t whoFirst, int32_t interval, std::span<const uint8_t> cards)
{
    Util::callRung();
    // A step left from an earlier deal would otherwise advance the cursor that is reset just
    // below.
    cancelPreviousPerformRequests("chiabai");
    m_indexCard = 0;
    m_posXCard = m_offsetLeft;
    m_myCardsInGame.clear();
    setIsStartGame(true);
    setIsGameEnd(false);
    m_forceMove3Bich = false;
    m_endPoint = TienLenTableGeometry::seatStart(0, tableWidth(), screenHeight());
    const int32_t me = signedInUserId();
    if (isFirstMatch()) {
        // The obligation to play card 0 arises in a first match, when the user both moves first
        // and was dealt that card.
        if (whoFirst == me)
            m_forceMove3Bich = containsId(cards, 0);
        if (clearsFirstMatchAtStart())
            setIsFirstMatch(false);
    }
    createBottomMenu(whoFirst == me ? 3 : 0);
    m_cardShows.clear();
    m_currentCardsType = -1;

    CardViews dealt;
    for (uint8_t id : cards)
        dealt.push_back(handCard(static_cast<int8_t>(id)));
    sortWithCards(dealt);
    for (const auto& record : players()) {
        if (!record)
            continue;
        record->setFinishPosition(-1);
        // The user's record is found by id, so the cards can be given to it before the players are
        // placed at their display seats.
        if (record->IDDB() == me) {
            if (auto seat = std::dynamic_pointer_cast<TienLenPlayer>(record))
                seat->setCards(games::SeatCards::CardList(dealt.begin(), dealt.end()));
        }
    }
    seatPlayersAtStart();
    showOKImageWithMode(0);
    setInterval(interval);
    m_focusedCardIndex = 0;
    // Read after the seats are settled, because myHand looks for the user's record at display seat
    // 0.
    m_myCardsInGame = myHand();
    paintMyCards(m_myCardsInGame, true, false);
    startTurnWithPlayer(whoFirst);
    animationBoard();
    showSecondButton(SecondButton::AutoSelect);
    showAboveMenuButtons(false);
}

void TienLenView::moveWithPlayerId(int32_t whoMove, std::span<const uint8_t> cards, int32_t nextMove)
{
    // Once a move has been reported the opening is over, whoever made it.
    m_forceMove3Bich = false;
    const int32_t me = signedInUserId();
    if (whoMove == me) {
        if (auto record = myRecord())
            record->removeCards(cards);
        m_focusedCardIndex = 0;
        // Comes before the hand is replaced, so cards still hidden by a running deal are shown.
        endDeal();
        m_myCardsInGame = myHand();
        paintMyCards(m_myCardsInGame, false, false);
        // Must follow paintMyCards, which takes all card views off the table and would remove the
        // new combination as well.
        setCurrentCardsWithCardIDs(cards, 0);
        // The user's own play is not kept as ids to beat, so the automatic selection starts from
        // an empty table. The card views stay where they landed.
        m_currentCardsValue.clear();
    } else if (const int32_t seat = getSeatFromID(whoMove); seat >= 0) {
        setCurrentCardsWithCardIDs(cards, seat);
    }
    setCurrentPlayer(nextMove);
    if (nextMove == me) {
        Util::callRung();
        // Cards may have been selected while waiting, so the button's kind is worked out again for
        // the new turn.
        checkValidSelectedCards();
        showMainButton(true);
    } else {
        showMainButton(false);
    }
    // A missing turn length is replaced before the turn starts, here by 20 seconds.
    if (interval() == 0)
        setInterval(kDefaultTurnSeconds);
    startTurnWithPlayer(nextMove);
}

void TienLenView::skipWithWho(int32_t whoSkip, int32_t nextMove, bool clearCurrentCards)
{
    const int32_t me = signedInUserId();
    int32_t bubble = seatOf(whoSkip);
    if (whoSkip == me) {
        // A selection that was dragged or raised is laid out in the row again.
        paintMyCards(myHand(), false, true);
        bubble = 0;
    }
    // A player without a name is announced as having left instead of as skipping.
    showChatWithSeat(bubble, getPlayerNameFromID(whoSkip).empty() ? tienLenText("VURO_exitBoard") : tienLenText("VURO_skip"));
    setCurrentPlayer(nextMove);
    // Emptying m_currentCards opens a new round: isAvailableFiredCards then lets a selection pass
    // without comparing it.
    if (clearCurrentCards) {
        for (const auto& card : m_currentCards)
            card->removeFromSuperview();
        m_currentCards.clear();
        m_currentCardsType = -1;
    }
    if (nextMove == me) {
        Util::callRung();
        // Hides the outer `me`: from here to the end of the block it is the user's record and no
        // longer the id.
        auto me = myRecord();
        setKindOfStart(me && !me->getSelectedCardsValue().empty() ? kPlay : kSkip);
        showMainButton(true);
    } else {
        showMainButton(false);
    }
    startTurnAtOnceWithPlayer(nextMove);
}

void TienLenView::moveErrorWithInfo(const std::string& info)
{
    Util::callRung();
    // Gives the turn back after a refused play. The record still has its cards, since they are
    // removed only by a reported move.
    setCurrentPlayer(signedInUserId());
    showChatWithSeat(0, info);
}

void TienLenView::finishWithWho(int32_t whoFinish, int8_t position, int32_t, int32_t exp)
{
    Util::callRung();
    const int32_t seat = getSeatFromID(whoFinish);
    if (seat >= 0) {
        auto record = playerAtSeat(seat);
        record->setFinishPosition(position);
        record->setIsReady(false);
        // Both values come from the server: added in 64 bits, a sum past the
        // record's range stays at its top rather than overflowing.
        const int64_t total = static_cast<int64_t>(record->exp()) + exp;
        // Losses stop at zero: 50 with a change of -80 gives 0, not -30.
        record->setExp(static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max())));
        setSeatInfoWithSeat(seat, record);
        // Follows the repainting of the seat, which clears it first and would wipe the place
        // picture.
        setImagePositionWithPosition(position, seat);
    }
    // Positions count from 0 and are shown from 1, so position 0 is announced as 1. A player
    // without a seat is announced in bubble 4.
    showChatWithSeat(seat >= 0 ? seat : 4, Util::format("%@ %d", { tienLenText("VURO_goad"), position + 1 }));
}

void TienLenView::setImagePositionWithPosition(int32_t position, int32_t seat)
{
    auto mark = okMark(seat);
    if (!mark)
        return;
    mark->setImage(platform::Image::namedOrStandIn(Util::format("p%d.png", { position })));
    mark->setHidden(false);
}

void TienLenView::updateMoneyForPlayer(int32_t userId, int32_t amount)
{
    // Payments for several players may arrive together. The sound is held back for 1.5 seconds
    // after it plays, while each amount is still added below.
    if (!m_waitToPlayNextSound) {
        PlaySound::playSoundWithSource(Resources::getInstance().com_trung_tien);
        m_waitToPlayNextSound = true;
        performAfterDelay("moneySound", 1.5, [this] { m_waitToPlayNextSound = false; });
    }
    // An empty chair's record would be painted as a player with money.
    const int32_t seat = seatOfPlayer(userId);
    if (auto record = playerAtSeat(seat)) {
        record->addMoney(amount);
        setSeatInfoWithSeat(seat, record);
    }
}

void TienLenView::setReadyWithPlayerId(int32_t userId, bool isReady)
{
    if (readyReplySetsMyInfo() && userId == signedInUserId()) {
        if (auto me = UIController::myInfo())
            me->setIsReady(isReady);
    }
    Util::callRung();
    PlaySound::playSoundWithSource(isReady ? Resources::getInstance().com_ready : Resources::getInstance().com_no_ready);
    for (const auto& record : players()) {
        if (record && record->IDDB() == userId)
            record->setIsReady(isReady);
    }
    if (userId == signedInUserId()) {
        // The button follows the server's reply and not the click, so it changes when the ready
        // state has been accepted.
        setKindOfStart(isReady ? 2 : 1);
        showMainButton(true);
    }
}

void TienLenView::stopGame()
{
    Util::callRung();
    createBottomMenu(4);
    GameCardView::stopGame();
    if (progressTimer())
        progressTimer()->setHidden(true);
    // Reverses what the start of a game did: the second button offers the settings again and the
    // buttons above the menu return.
    showSecondButton(SecondButton::Settings);
    animationBoard();
    showAboveMenuButtons(true);
}

void TienLenView::showCardsWithWho(int32_t who, std::span<const uint8_t> cards)
{
    std::vector<uint8_t> sorted(cards.begin(), cards.end());
    sortIds(sorted);
    // Drops the list of the player shown before; those cards stay on the table, held by the view
    // as its subviews.
    m_cardShows.clear();
    for (uint8_t id : sorted)
        m_cardShows.push_back(handCard(static_cast<int8_t>(id)));
    if (who == signedInUserId()) {
        for (const auto& subview : std::vector(view().subviews())) {
            // The user's shown cards are still in the hand row. They are found by tag and removed
            // before the new views fly in, so no card is seen twice.
            if (std::dynamic_pointer_cast<CardView>(subview) && containsId(sorted, static_cast<int8_t>(subview->tag())))
                subview->removeFromSuperview();
        }
    }
    const int32_t seat = getSeatFromID(who);
    if (seat < 0)
        return;
    // An emptied record makes myHand empty too, so a later layout cannot bring these cards back.
    if (auto record = std::dynamic_pointer_cast<TienLenPlayer>(playerAtSeat(seat)))
        record->setCards({});
    animateEndedCards(m_cardShows, seat);
}

void TienLenView::resetCard(int32_t clearCards)
{
    showOKImageWithMode(2);
    createBottomMenu(isMeOwner() ? 1 : 2);
    // With 0 the cards stay visible on the table while the state behind them is still reset.
    if (clearCards)
        removeCardViews();
    for (int32_t place = 1; place <= 4; ++place) {
        if (auto picture = imgPosition(place))
            picture->setImage(nullptr);
    }
    m_currentCardsType = -1;
    m_focusedCardIndex = -1;
    m_selectedCards.clear();
    m_selectedCardsType = -1;
    m_cardShows.clear();
    // Leaves touches nothing to find in the hand until the next deal.
    if (auto record = myRecord())
        record->setCards({});
}
