/*
 * Runs the client's side of one hand: start() charges blinds and antes, server reports then change
 * chips (chipsAction) or just pass the turn (check, fold), and street() opens the next betting
 * round. A report stores the offered actions first and then goes through handleMenu(), which
 * records whose turn it is and shows the menu if that is the user. Two tallies run side by side:
 * m_roundLevel with m_minimumRaise feeds leastBetOrRaise(), while m_pokerMoney follows the gap
 * between the chips of the player who acted and the next one's.
 */
#include "games/poker/ui/PokerHand.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/poker/ui/PokerBetPanel.h"
#include "games/poker/ui/PokerBoardCards.h"
#include "games/poker/ui/PokerSeatViews.h"
#include "games/poker/ui/PokerView.h"

#include <algorithm>
#include <cstdint>

namespace {

// Stacks, blinds and bets are the server's 32-bit amounts; sums and doublings of
// them are worked out wide and held to the 32-bit range, so an absurd amount
// shows as the largest one rather than wrapping round.
int32_t clampedAmount(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

} // namespace

int32_t PokerHand::leastBetOrRaise(int32_t chips) const
{
    // With a level of 400, 100 chips in front and a minimum raise of 200, this gives 300 to call
    // plus 200, so 500. Chips of -1 (no hand running) count as 0, and an unknown minimum raise of
    // 0 counts as 1.
    const int64_t call = std::max<int64_t>(0, int64_t { m_roundLevel } - std::max(0, chips));
    return clampedAmount(call + std::max(1, m_minimumRaise));
}

void PokerHand::chipsAction(int32_t code, int32_t cur, int32_t money, int32_t stack, int32_t next, const Ids& actions)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    // The raise is measured against the old level, so m_minimumRaise has to be worked out before
    // m_roundLevel moves. From a level of 200, 600 in front makes the minimum raise at least 400.
    if (money > m_roundLevel) {
        // A short all in raises the level without reopening a smaller raise.
        m_minimumRaise = std::max(m_minimumRaise, clampedAmount(int64_t { money } - m_roundLevel));
        m_roundLevel = money;
    }
    m_actionList = actions;
    m_table.betPanel().hideSlider();
    // The statuses come after this call because drawing the actor's money writes the plain name
    // back into the label that shows the action.
    switchTurnFromPlayer(cur, next, money, stack);
    m_table.seatViews().setStatus(code, cur);
    m_table.seatViews().setStatus(0, next);
}

void PokerHand::check(int32_t cur, int32_t next, const Ids& actions)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    m_actionList = actions;
    m_table.betPanel().hideSlider();
    switchTurnFromPlayer(cur, next);
    m_table.seatViews().setStatus(4, cur);
    m_table.seatViews().setStatus(0, next);
}

void PokerHand::fold(int32_t cur, int32_t next, const Ids& actions)
{
    PlaySound::playSoundWithSource(Resources::getInstance().t_bingo_soundID);
    m_actionList = actions;
    m_table.betPanel().hideSlider();
    switchTurnFromPlayer(cur, next);
    m_table.seatViews().setStatus(5, cur);
    m_table.seatViews().setStatus(0, next);
    m_table.boardCards().removePlayerCardsWithPlayer(cur);
}

void PokerHand::switchTurnFromPlayer(int32_t from, int32_t to, int32_t money, int32_t stack)
{
    for (const auto& entry : m_table.seats().playingPlayers()) {
        if (entry->isEmpty() || entry->IDDB() != from)
            continue;
        entry->setPlayerStack(stack);
        entry->setPlayerMoney(money);
        m_table.seatViews().drawMoneyOfPlayer(entry);
    }
    if (auto next = m_table.seats().playing(to)) {
        // If the actor now has 400 in front and the next player 100, this leaves 300.
        m_pokerMoney = money - next->playerMoney();
        m_table.seatViews().drawTimeForPlayer(next);
    }
    handleMenu(to);
}

void PokerHand::switchTurnFromPlayer(int32_t from, int32_t to)
{
    // Adding the actor's chips undoes the subtraction made when the turn reached him, and the next
    // player's are then taken off: 300 with 100 in front goes back to 400, and a next player with
    // 400 gets 0.
    if (auto actor = m_table.seats().playing(from))
        m_pokerMoney += actor->playerMoney();
    if (auto next = m_table.seats().playing(to)) {
        m_pokerMoney -= next->playerMoney();
        m_table.seatViews().drawTimeForPlayer(next);
    }
    handleMenu(to);
}

void PokerHand::handleMenu(int32_t userId)
{
    // The menu goes away on each change of turn, so the user's buttons do not outlast his own
    // turn.
    m_table.betPanel().hideAllMenu();
    m_nowPlaying = userId;
    if (userId != m_table.myId())
        return;
    m_table.betPanel().showActions(m_actionList);
}

void PokerHand::allIn(const Entry& entry)
{
    // Whatever the seat had already put in stays in front of it.
    entry->setPlayerMoney(clampedAmount(int64_t { std::max(0, entry->playerMoney()) } + entry->playerStack()));
    entry->setPlayerStack(0);
    m_table.seatViews().setStatus(6, entry->IDDB());
}

void PokerHand::postBlind(const Entry& entry, int32_t amount)
{
    // A stack too short for the blind goes in whole: 150 against a blind of 200 leaves 150 in
    // front and nothing behind.
    if (entry->playerStack() < amount) {
        allIn(entry);
        return;
    }
    entry->setPlayerMoney(amount);
    entry->setPlayerStack(clampedAmount(int64_t { entry->playerStack() } - amount));
}

void PokerHand::start(const PokerScreen::Start& start)
{
    m_nowPlaying = start.firstUserID;
    m_table.betPanel().hideAllMenu();
    m_table.seatViews().hideAllStatus();
    m_table.boardCards().hideAllBot();
    m_table.seatViews().hideAllInfo();
    m_actionList = { 5, 3, 2, 6 };
    // setAnte() appends to a list, so the last hand's owners must be dropped before the loop below
    // adds new ones.
    m_table.seatViews().forgetMarkers();

    const int32_t m = start.money;
    const int32_t twice = clampedAmount(2 * int64_t { m });
    const int32_t me = m_table.myId();
    for (const auto& entry : m_table.seats().playingPlayers()) {
        // Zeroed before the blinds, since allIn() adds the stack to what is already in front.
        entry->setPlayerMoney(0);
        if (entry->isEmpty())
            continue;
        const int32_t id = entry->IDDB();
        if (id == me && start.myCards.size() == 2)
            entry->setCard(start.myCards[0], start.myCards[1]);
        else
            // Two new backs: the last hand's may still be flying off the
            // table, and they leave it as they land.
            entry->setCard(-1, -1);
        if (id == start.dealerID)
            m_table.seatViews().setDealer(entry);
        if (id == start.smallID) {
            postBlind(entry, m);
            m_table.seatViews().setSmallBind(entry);
        }
        if (id == start.bigID) {
            postBlind(entry, twice);
            m_table.seatViews().setBigBind(entry);
        }
        if (std::find(start.userID.begin(), start.userID.end(), id) != start.userID.end()) {
            m_table.seatViews().setAnte(entry);
            if (id == me)
                m_actionList = { 5, 4, 2, 6 };
            if (entry->playerStack() < twice) {
                allIn(entry);
            } else {
                // The blinds were charged just above, so only the rest is due. With m at 100, a
                // small blind who began with 1000 has 900 left, pays 100 more and ends with 200 in
                // front and 800 behind.
                const int32_t taken = id == start.smallID ? m : (id == start.bigID ? 0 : twice);
                entry->setPlayerMoney(twice);
                entry->setPlayerStack(clampedAmount(int64_t { entry->playerStack() } - taken));
            }
        }
    }
    m_bigBlind = twice;
    m_minimumRaise = twice;
    m_roundLevel = 0;
    // Taken from the chips really in front, because a short stack may have posted less than the
    // full blind.
    for (const auto& entry : m_table.seats().playingPlayers()) {
        if (!entry->isEmpty())
            m_roundLevel = std::max(m_roundLevel, entry->playerMoney());
    }
    m_pokerMoney = m;
    // Must follow the seat loop, which may replace the user's call (3) with a check (4) in
    // m_actionList.
    handleMenu(start.firstUserID);

    for (const auto& entry : m_table.seats().playingPlayers()) {
        m_table.seatViews().drawMoneyOfPlayer(entry);
        entry->hideCard();
        m_table.boardCards().drawCardOfPlayer(entry);
    }
    m_table.boardCards().minimizeOtherPlayerCard();
    m_pokerInterval = start.interval;
    m_table.seatViews().drawTimeForPlayer(m_table.seats().playing(start.firstUserID));

    m_table.boardCards().dealHoleCards();
}

void PokerHand::street(int32_t cur, const Cards& cards, const Ids& pots, bool revealAtOnce)
{
    m_table.betPanel().hideSlider();
    m_table.seatViews().hideAllStatus();
    m_table.boardCards().revealStreet(cards, revealAtOnce);
    m_table.boardCards().drawPot(pots);
    m_actionList = { 1, 5, 4, 6 };
    // With the level at 0, leastBetOrRaise() comes down to the big blind alone, or to 1 when no
    // blind is known.
    m_roundLevel = 0;
    m_minimumRaise = m_bigBlind;
    handleMenu(cur);
    m_table.seatViews().drawTimeForPlayer(m_table.seats().playing(cur));
    m_pokerMoney = 0;
}

void PokerHand::restoreRound(const Ids& chips)
{
    // Starting from 0 keeps an empty list or negative amounts from giving a level below zero.
    m_roundLevel = 0;
    for (int32_t amount : chips)
        m_roundLevel = std::max(m_roundLevel, amount);
    m_minimumRaise = m_bigBlind;
}
