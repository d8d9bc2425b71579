/*
 * Applies the game's messages to the table: a handler changes the card arrays, the hand or the
 * turn fields in m_table, then rebuilds the affected rows from them and sets the commands the user
 * may give. start and onPlaying begin from a reset table. onFire leaves behind the discarded card,
 * its discarder and its slot, and the next onEatCard depends on all three, so the messages must be
 * handled in order. onHaPhom and onAddCard build up the same laid-down row, and onDenBai leaves
 * marks for onFinish to show. User ids are turned into display seats first, -1 meaning no seat and
 * 0 being the user.
 */
#include "games/phomMoi/ui/PhomTurnEvents.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "games/phomMoi/ui/PhomTableRows.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int8_t kEmpty = -1;

std::string phomText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Gives -1 when nobody is signed in, the same value that marks an empty player record in onFinish.
int32_t signedInUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

bool isSeat(int32_t seat) { return seat >= 0 && seat < PhomNewView::kSeats; }

} // namespace

void PhomTurnEvents::start(int32_t interval, const std::vector<uint8_t>& myCards, int32_t whoMoveFirst, int32_t firstHa)
{
    // The reset precedes the new game's values, so that it cannot undo any of them.
    m_table.reset();
    m_table.zoomIn();
    m_table.setCurrentPlayer(firstHa);
    m_table.m_firstPlayer = firstHa;
    // whoMoveFirst goes into m_movingPlayer alone, the field onHaPhom takes its seat from; the
    // current player, the first discarder and the turn started below all come from firstHa.
    m_table.m_movingPlayer = whoMoveFirst;
    m_table.m_firstHa = firstHa;
    m_table.setInterval(interval);
    m_table.m_handView.beginDeal();
    m_table.setIsGameEnd(false);
    m_table.setIsStartGame(true);
    // The first player starts by discarding, without a draw, so the discard command is set at
    // once; the others get menu 0.
    if (firstHa == signedInUserId())
        m_table.setCmdFire();
    else
        m_table.createBottomMenu(0);

    m_table.m_handView.clear();
    for (uint8_t id : myCards)
        m_table.m_handView.add(static_cast<int8_t>(id), signedInUserId());
    for (const auto& record : m_table.players()) {
        if (record)
            record->setFinishPosition(-1);
    }
    if (auto me = std::dynamic_pointer_cast<TienLenPlayer>(m_table.playerAtSeat(0))) {
        // Copies the pointers, not the cards: the seat's record shares the Card objects with the
        // hand, but cards added to or removed from the hand later do not reach this list. It must
        // therefore come after the hand is filled.
        std::vector<std::shared_ptr<games::Card>> cards(m_table.m_hand.myCards().begin(), m_table.m_hand.myCards().end());
        me->setCards(std::move(cards));
        m_table.setSeatInfoWithSeat(0, me);
    }
    // Sorting comes first so that the painting and the report both work from the sorted hand.
    m_table.intelligentSort();
    m_table.paintMyCards();
    m_table.reportHand();
    m_table.showOKImageWithMode(0);
    m_table.startTurn(firstHa);
    m_table.showAboveMenuButtons(false);
}

// A draw is handled for the user's own turn; at other times nothing changes here.
void PhomTurnEvents::onGetCard(int8_t card)
{
    if (!m_table.isMyTurn())
        return;
    // The hand refuses an eleventh card and an id it already holds (logged); the
    // turn moves on as the server said.
    m_table.m_handView.add(card, signedInUserId());
    m_table.m_handView.resetUpCard();
    m_table.m_isEatCard = false;
    m_table.m_isGetCard = true;
    // With three discards already in a row of four slots, the coming discard is the last, so
    // laying down is offered first.
    if (m_table.discardCount(0) == 3)
        m_table.setcmdHaPhom();
    else
        m_table.setCmdFire();
    m_table.intelligentSort();
    m_table.paintMyCards();
}

void PhomTurnEvents::onFire(int32_t discarder, int32_t next, int8_t cardFire, int8_t numCard)
{
    if (m_table.m_btnSkip)
        m_table.m_btnSkip->setHidden(true);
    // These two are kept even when the discarder has no seat; everything after the check needs a
    // seat to index the arrays.
    m_table.m_eatCardID = cardFire;
    m_table.m_movingPlayer = next;
    const int32_t seat = m_table.getSeatFromID(discarder);
    if (seat == -1)
        return;
    // Eating and drawing are offered while the user's own discard row has a free slot. Once its
    // four are filled, the turn brings just the call to Util.
    if (next == signedInUserId()) {
        if (m_table.discardCount(0) < static_cast<int32_t>(PhomNewView::kDiscardSlots))
            m_table.setCmdEatAndGet();
        Util::callRung();
    }
    // onEatCard reads these later to know which card is taken and from whom, since its own message
    // parameters for that are not used.
    m_table.m_cardCurrent = cardFire;
    m_table.m_firstPlayer = discarder;
    const auto s = static_cast<size_t>(seat);
    // A slot past the row of four would be written, and read again by the next eat.
    const bool inRow = numCard >= 0 && static_cast<size_t>(numCard) < PhomNewView::kDiscardSlots;
    if (inRow) {
        m_table.m_numberCard[s] = numCard;
        m_table.m_cardShow[s][static_cast<size_t>(numCard)] = cardFire;
    } else {
        platform::Log::format("discard of user %d at slot %d, outside the row of %zu, not written", discarder, numCard,
            PhomNewView::kDiscardSlots);
    }
    if (discarder == signedInUserId()) {
        // The centre must be read before the card is removed from the hand, as it is where the
        // discard's flight to the table starts.
        if (auto view = m_table.m_handView.viewOf(cardFire))
            m_table.m_baiPost = view->center();
        m_table.m_handView.remove(cardFire);
        m_table.intelligentSort();
        if (!m_table.m_hand.myCards().empty())
            m_table.paintMyCards();
        m_table.resetCmd();
    }
    // numCard is a slot index from 0, so slot 2 paints three slots. A discard outside the row
    // repaints all four as they stand.
    const size_t painted = inRow ? static_cast<size_t>(numCard) + 1 : PhomNewView::kDiscardSlots;
    // m_baiPost counts for seat 0; paintFired starts the other seats' cards from their own edges.
    m_table.m_rows.paintFired(PhomTableRows::makeRow(m_table.m_cardShow[s].data(), painted), seat, m_table.m_baiPost);
    // An interval of 0 is replaced before startTurn, so the turn does not begin with no time on
    // it.
    if (m_table.interval() == 0)
        m_table.setInterval(PhomNewView::kDefaultTurnSeconds);
    m_table.startTurn(next);
}

// No card moves here, so nothing is repainted: the new firHa is kept for the next eat and the turn
// passes to curPlayer.
void PhomTurnEvents::onSkipPlayer(int32_t curPlayer, int32_t firHa)
{
    if (m_table.getSeatFromID(curPlayer) == -1)
        return;
    m_table.m_firstHa = firHa;
    if (curPlayer == signedInUserId())
        m_table.setCmdEatAndGet();
    m_table.startTurnAtOnce(curPlayer);
}

// The message names neither seat: the eater is the current player and the discarder is the one
// onFire recorded. Three things follow in order: the discard rows are rearranged, the eater's
// cards are updated, and the changed rows are repainted from the arrays.
void PhomTurnEvents::onEatCard(bool, int32_t, int32_t firHa, int8_t nCard)
{
    const int32_t eater = m_table.getSeatFromID(m_table.currentPlayer());
    if (eater == -1)
        return;
    const int32_t discarder = m_table.getSeatFromID(m_table.m_firstPlayer);
    const int32_t firstSeat = m_table.getSeatFromID(m_table.m_firstHa);
    if (discarder != -1) {
        const auto d = static_cast<size_t>(discarder);
        // m_numberCard is the slot of the seat's last discard, so this lifts the eaten card out of
        // the row.
        m_table.m_cardShow[d][static_cast<size_t>(m_table.m_numberCard[d])] = kEmpty;
        if (firstSeat != -1) {
            const auto f = static_cast<size_t>(firstSeat);
            // The last discard of the m_firstHa seat fills the gap. With {5, 9, 14, -1} at the
            // discarder, {20, 21, 30, -1} at the first seat and slot 2 last in both, eating 14
            // leaves {5, 9, 30, -1} and {20, 21, -1, -1}. If both are one seat, the slot just
            // stays empty.
            if (firstSeat != discarder) {
                m_table.m_cardShow[d][static_cast<size_t>(m_table.m_numberCard[d])] = m_table.m_cardShow[f][static_cast<size_t>(m_table.m_numberCard[f])];
                m_table.m_cardShow[f][static_cast<size_t>(m_table.m_numberCard[f])] = kEmpty;
            }
            m_table.m_numberCard[f] = nCard;
        }
        // Replaced after the old value has been used to find the row that gives up its card.
        m_table.m_firstHa = firHa;
    }
    // Raised for every seated eater, not just the user, so the number given to the user's set
    // below is fresh each time.
    m_table.m_hand.setPhomRandom(m_table.m_hand.phomRandom() + 1);
    const auto e = static_cast<size_t>(eater);
    ++m_table.m_numCardEat[e];
    if (eater == 0) {
        m_table.m_isEatCard = false;
        // Counted after the discard rows were rearranged above, so a card moved into or out of the
        // user's row is already allowed for.
        if (m_table.discardCount(0) == 3)
            m_table.setcmdHaPhom();
        else
            m_table.setCmdFire();
        const int32_t number = m_table.m_hand.phomRandom();
        // The two chosen hand cards and the eaten card get the same number, which makes them one
        // set.
        for (int k : { 1, 0 }) {
            const auto id = static_cast<int8_t>(m_table.m_cardToEat[static_cast<size_t>(k)]);
            for (const auto& card : m_table.m_hand.myCards()) {
                if (card->cardID() != id)
                    continue;
                // The old set must be cleared before setPhom: afterwards card->phom() would give
                // the new number, and the rest of the old set would keep its own.
                if (card->phom() != 0)
                    m_table.m_hand.clearPhomMove(card->phom());
                card->setPhom(number);
            }
        }
        // Nothing is marked when the hand refuses the card. Otherwise the eaten card is fixed in
        // both the model and its view, unlike the two that came from the hand.
        if (auto eaten = m_table.m_handView.add(static_cast<int8_t>(m_table.m_cardCurrent), signedInUserId())) {
            eaten->setPhom(number);
            eaten->setIsFix(true);
            // The new view stands where card views are made, in the table's
            // middle, and the hand's layout moves it in from there.
            if (auto view = m_table.m_handView.viewOf(eaten->cardID())) {
                view->setIsFix(true);
                m_table.m_baiPost = view->center();
            }
        }
        m_table.intelligentSort();
        m_table.paintMyCards();
    }
    auto& eatenRow = m_table.m_showCardEat[e];
    if (auto free = std::find(eatenRow.begin(), eatenRow.end(), kEmpty); free != eatenRow.end())
        *free = static_cast<int8_t>(m_table.m_cardCurrent);
    else
        platform::Log::format("a fourth eaten card at seat %d: no slot left for it", eater);
    for (int32_t seat : { discarder, firstSeat }) {
        if (!isSeat(seat))
            continue;
        const auto& row = m_table.m_cardShow[static_cast<size_t>(seat)];
        // The last slot plus one is the number of slots to read: 2 gives 3, and -1 wraps round to
        // 0, which paints an empty row and so clears the old views.
        const size_t last = static_cast<size_t>(m_table.m_numberCard[static_cast<size_t>(seat)]) + 1;
        m_table.m_rows.paintMoved(PhomTableRows::makeRow(row.data(), std::min(last, row.size())), seat);
    }
    // The row holds three cards: a fourth eat, the server's mistake, is counted but
    // the painting reads no further than the row.
    const size_t eaten = std::min(static_cast<size_t>(std::max(0, m_table.m_numCardEat[e])), eatenRow.size());
    // The user's eaten card has joined the hand above, so an eaten row is painted here for the
    // other seats.
    if (eater != 0)
        m_table.paintXXXCards(PhomTableRows::makeRow(eatenRow.data(), eaten), eater);
    m_table.m_handView.resetUpCard();
    for (int32_t seat = 0; seat < PhomNewView::kSeats; ++seat)
        m_table.paintDiscardRowOf(seat);
}

void PhomTurnEvents::onHaPhom(const LaidDown& cards, bool isU)
{
    m_table.m_handView.resetUpCard();
    const int32_t seat = m_table.getSeatFromID(m_table.m_movingPlayer);
    // Set before the seat check, so onFinish sees it even when the sets cannot be placed.
    m_table.m_isU = isU;
    if (seat == -1) {
        platform::Log::format("lay-down of user %d, who has no seat, ignored", m_table.m_movingPlayer);
        return;
    }
    auto& row = m_table.m_showHaPhom[static_cast<size_t>(seat)];
    // After what the row holds, one empty slot apart from it.
    size_t start = row.size();
    // Looks for the second of two empty slots in a row, or slot 0 if that is empty. With cards in
    // slots 0 to 2, slot 3 fails because a card precedes it and slot 4 is taken, leaving slot 3 as
    // the gap between sets.
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == kEmpty && (i == 0 || row[i - 1] == kEmpty)) {
            start = i;
            break;
        }
    }
    if (start == row.size()) {
        // No gap left: straight after the last card the row holds.
        const auto last = std::find_if(row.rbegin(), row.rend(), [](int8_t id) { return id != kEmpty; });
        // The distance from the reverse iterator to rend is the last card's index plus one. If the
        // last slot is taken this equals the row's size, and every card below is counted as
        // dropped.
        start = static_cast<size_t>(row.rend() - last);
    }
    size_t dropped = 0;
    // Empty entries in cards are stepped over but still count in k, so gaps inside the message
    // stay gaps in the row.
    for (size_t k = 0; k < cards.size(); ++k) {
        if (cards[k] == kEmpty)
            continue;
        if (start + k < row.size())
            row[start + k] = cards[k];
        else
            ++dropped;
    }
    if (dropped > 0)
        platform::Log::format("lay-down at seat %d: %zu cards beyond the row of %zu left out", seat, dropped, row.size());
    // The whole row is passed, earlier sets included, because painting replaces all the seat's
    // laid-down views.
    m_table.m_rows.paintLaidDown(PhomTableRows::makeRow(row.data(), row.size(), m_table.m_movingPlayer), seat);
    if (seat == 0) {
        for (int8_t id : cards) {
            if (id != kEmpty)
                m_table.m_handView.remove(id);
        }
        m_table.paintMyCards();
        // With isU set no discard is offered after the lay-down; menu 8 is built in both cases.
        if (!m_table.m_isU)
            m_table.setCmdFire();
        m_table.createBottomMenu(8);
    }
}

void PhomTurnEvents::onAddCard(int32_t userAdd, int8_t cardId, const std::vector<int32_t>& cardAdd)
{
    // With no cards to add, no row changes: the raised card is reset and the hand is painted
    // again.
    if (cardAdd.empty()) {
        m_table.m_handView.resetUpCard();
        m_table.paintMyCards();
        return;
    }
    const int32_t seat = m_table.getSeatFromID(userAdd);
    if (seat != -1) {
        auto& row = m_table.m_showHaPhom[static_cast<size_t>(seat)];
        std::vector<int8_t> list;
        for (int8_t id : row) {
            if (id != kEmpty)
                list.push_back(id);
        }
        for (int32_t value : cardAdd) {
            const auto id = static_cast<int8_t>(value);
            // Erasing first keeps an id from appearing twice when cardAdd repeats cards already on
            // the table: {3, 4, 5, 20, 21, 22} with {3, 4, 5, 6} becomes {20, 21, 22, 3, 4, 5, 6}.
            std::erase(list, id);
            list.push_back(id);
        }
        if (list.size() > row.size())
            platform::Log::format("sent card: %zu cards beyond the laid-down row left out", list.size() - row.size());
        // Emptied before the copy so no old card remains past the new end. The gaps between sets
        // are not restored, and the cards now stand one after another.
        row.fill(kEmpty);
        std::copy_n(list.begin(), std::min(list.size(), row.size()), row.begin());
        m_table.m_rows.paintLaidDown(PhomTableRows::makeRow(row.data(), row.size(), userAdd), seat);
    }
    // Stands outside the seat check and compares no user ids: holding the card is what shows that
    // it came from this hand.
    if (m_table.m_handView.holds(cardId)) {
        m_table.m_handView.resetUpCard();
        m_table.m_handView.remove(cardId);
        m_table.paintMyCards();
    }
}

void PhomTurnEvents::onUWithUserID(int32_t userId, int8_t, const LaidDown& cards, int32_t length)
{
    // A negative length counts as 0, and one beyond the array is cut to its size. With 0 cards, or
    // a seat of -1, paintLaidDown leaves the table as it is; m_showHaPhom is not changed in any
    // case.
    const size_t count = std::min(static_cast<size_t>(std::max(0, length)), cards.size());
    const int32_t seat = m_table.getSeatFromID(userId);
    m_table.m_rows.paintLaidDown(PhomTableRows::makeRow(cards.data(), count, userId), seat);
}

void PhomTurnEvents::onDenBai(int32_t, int32_t)
{
    m_table.stopGame();
    m_table.setContinue();
    m_table.m_isU = true;
    // The seat is kept for onFinish, which puts picture 3 on it when m_isU is set. m_firstPlayer
    // is the last seated discarder, or the starting player before any discard.
    m_table.m_denBai = m_table.getSeatFromID(m_table.m_firstPlayer);
}

void PhomTurnEvents::onOnceWin(int32_t)
{
    // The check keeps a table already in its waiting layout from being laid out again.
    if (m_table.m_seats.isZoom())
        m_table.zoomOut();
    m_table.stopGame();
    m_table.setContinue();
}

// Carries one user's leftover cards and score, but repaints the rows of all seated players, with
// the others showing what m_cardRac already holds for them.
void PhomTurnEvents::onFinish(int32_t score, const std::vector<int32_t>& cardR, int32_t userId)
{
    m_table.stopGame();
    for (int32_t seat = 0; seat < PhomNewView::kSeats; ++seat) {
        if (auto label = m_table.lblName(seat)) {
            label->setTextColor(platform::Color::white());
            label->setHidden(false);
        }
    }
    const auto& list = m_table.players();
    for (size_t index = 0; index < list.size() && index < m_table.m_cardRac.size(); ++index) {
        if (!list[index] || list[index]->IDDB() != userId)
            continue;
        // m_cardRac is indexed by place in the player list, not by display seat, so the painting
        // loop below has to look up the seat for each entry.
        auto& row = m_table.m_cardRac[index];
        row.fill(kEmpty);
        for (size_t k = 0; k < cardR.size() && k < row.size(); ++k)
            row[k] = static_cast<int8_t>(cardR[k]);
    }
    for (const auto& record : list) {
        if (record)
            record->setIsReady(false);
    }
    // The signed-in user's own record is lowered as well as those in the player list.
    if (auto me = UIController::myInfo())
        me->setIsReady(false);
    for (size_t index = 0; index < list.size() && index < m_table.m_cardRac.size(); ++index) {
        if (!list[index] || list[index]->IDDB() == -1)
            continue;
        const int32_t seat = m_table.getSeatFromID(list[index]->IDDB());
        if (seat == 0) {
            // The hand's views come off because the user's leftover cards are now shown in the
            // discard row instead.
            m_table.m_handView.takeOff();
        }
        m_table.m_rows.paintFired(PhomTableRows::makeRow(m_table.m_cardRac[index].data(), m_table.m_cardRac[index].size()), seat, m_table.m_baiPost);
        // The badge goes to the user this message is about, and a score of 0 or less shows none.
        if (list[index]->IDDB() == userId && score > 0)
            m_table.showPointWithSeat(seat, std::to_string(score));
    }
    if (m_table.m_isU) {
        // Picture 0 marks the current player as the winner; the seat onDenBai recorded, if there
        // is one, gets picture 3.
        const int32_t winner = m_table.getSeatFromID(m_table.currentPlayer());
        if (winner != -1)
            m_table.m_seats.showResultMark(winner, 0);
        if (m_table.m_denBai != -1)
            m_table.m_seats.showResultMark(m_table.m_denBai, 3);
        return;
    }
    m_table.setContinue();
}

// Shows a game already under way from a snapshot: discards and eaten cards are restored by seat,
// and no hand is filled.
void PhomTurnEvents::onPlaying(int32_t interval, int32_t curPlayer, int32_t firPlayer, const PhomPlayingState& state)
{
    m_table.reset();
    m_table.m_movingPlayer = curPlayer;
    m_table.zoomIn();
    m_table.showChatWithSeat(4, phomText("VURO_PlayingNoReady"));
    if (m_table.m_viewStart)
        m_table.m_viewStart->setHidden(true);
    // The snapshot's slots have their own order, so each is matched to a display seat through its
    // user id; a user without a seat is passed over.
    for (size_t slot = 0; slot < PhomPlayingState::kPlayers; ++slot) {
        const int32_t seat = m_table.getSeatFromID(state.userIds[slot]);
        if (seat == -1)
            continue;
        m_table.m_cardShow[static_cast<size_t>(seat)] = state.cardShow[slot];
        m_table.m_showCardEat[static_cast<size_t>(seat)] = state.cardEat[slot];
    }
    m_table.setInterval(interval);
    m_table.setCurrentPlayer(curPlayer);
    m_table.m_firstPlayer = firPlayer;
    // All four seats are painted, even those the snapshot did not fill: an empty row still takes
    // the seat's earlier discard views off the screen.
    for (int32_t seat = 0; seat < PhomNewView::kSeats; ++seat) {
        const auto s = static_cast<size_t>(seat);
        m_table.m_rows.paintFired(PhomTableRows::makeRow(m_table.m_cardShow[s].data(), m_table.m_cardShow[s].size()), seat, m_table.m_baiPost);
        m_table.paintXXXCards(PhomTableRows::makeRow(m_table.m_showCardEat[s].data(), m_table.m_showCardEat[s].size()), seat);
    }
    m_table.createBottomMenu(0);
}
