/*
 * Deals a seeded deck and plays the whole game inside the constructor, recording each move, skip
 * and finish as a step. On each turn play() asks lead() when the table is empty and answer()
 * otherwise, and both hand the choice to the card rules of the variant. The later queries work
 * only from the dealt hands and the recorded steps. Hands stay sorted by id throughout, which is
 * what makes the first card the lowest one.
 */
#include "gallery/games/TienLenGame.h"

#include "games/common/Card.h"
#include "games/common/SeatCards.h"
#include "games/tienlen/rules/CardUtils.h"
#include "games/tienlenMB/rules/CardMBUtils.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>

namespace {

using Ids = std::vector<uint8_t>;

// The rank a led run may start from at the highest (an 8: ranks count from the 3).
constexpr int kHighestRunStart = 5;

// The rules of each variant, under the names both share.
template <class Utils>
struct Rules {
    // Takes the cards by value because sorting reorders them, and sorts before asking for the
    // type. A negative type means the cards form no combination, so they are refused even on an
    // empty table.
    static bool playable(Ids cards, const Ids& table)
    {
        Utils::sort(cards);
        const int8_t type = Utils::getType(cards);
        if (type < 0)
            return false;
        if (table.empty())
            return true;
        Ids sortedTable = table;
        Utils::sort(sortedTable);
        return Utils::available(cards, type, sortedTable, Utils::getType(sortedTable));
    }
    static std::optional<std::vector<uint8_t>> autoSelect(const Ids& table, games::SeatCards& seat)
    {
        return Utils::autoSelect(table, seat);
    }
    static std::optional<std::vector<uint8_t>> series(const games::SeatCards::CardList& hand, int8_t length)
    {
        return Utils::findAndSelectSeries(-1, hand, length);
    }
    static std::optional<std::vector<uint8_t>> twin(const games::SeatCards::CardList& hand)
    {
        return Utils::findAndSelectTwin(-1, hand);
    }
};

// Keeps the cards in the order of the hand, so that positions found in the seat can be looked up
// in the hand by cardsAt().
games::SeatCards seatOf(const Ids& hand)
{
    games::SeatCards seat;
    games::SeatCards::CardList cards;
    for (uint8_t id : hand)
        cards.push_back(std::make_shared<games::Card>(static_cast<int8_t>(id)));
    seat.setCards(std::move(cards));
    return seat;
}

// Turns positions in the hand into card ids, lowest first: hand {4, 5, 9} with positions {1, 0}
// gives {4, 5}. A position past the end throws std::out_of_range.
Ids cardsAt(const Ids& hand, const std::vector<uint8_t>& indexes)
{
    Ids cards;
    for (uint8_t index : indexes)
        cards.push_back(hand.at(index));
    std::ranges::sort(cards);
    return cards;
}

template <class R>
Ids leadBy(const Ids& hand)
{
    const auto seat = seatOf(hand);
    // Position 0 is the lowest card, since the hand is sorted.
    const auto holdsLowest = [](const std::optional<std::vector<uint8_t>>& found) {
        return found && std::ranges::find(*found, uint8_t { 0 }) != found->end();
    };
    // A run that starts low goes first, the longest one; then the lowest card
    // with its pair, or alone.
    for (int8_t length = static_cast<int8_t>(std::min<size_t>(hand.size(), 6)); length >= 3; --length) {
        auto run = R::series(seat.cards(), length);
        if (!run)
            continue;
        const Ids cards = cardsAt(hand, *run);
        // Four ids share a rank, so a run from id 23 has rank 5 and may lead, while one from id 24
        // has rank 6 and is held back; a shorter length is then tried.
        if (cards.front() / 4 <= kHighestRunStart && R::playable(cards, {}))
            return cards;
    }
    if (auto pair = R::twin(seat.cards()); holdsLowest(pair) && R::playable(cardsAt(hand, *pair), {}))
        return cardsAt(hand, *pair);
    // Needs a hand with at least one card; play() gives the turn only to players who still hold
    // some.
    return { hand.front() };
}

template <class R>
Ids answerBy(const Ids& hand, const Ids& table)
{
    // Not const, unlike in leadBy(), because autoSelect() takes the seat by non-const reference.
    auto seat = seatOf(hand);
    const auto found = R::autoSelect(table, seat);
    if (!found || found->empty())
        return {};
    Ids cards = cardsAt(hand, *found);
    // The suggestion is checked against the table once more, and a refused one becomes an empty
    // result, which play() records as a skip.
    return R::playable(cards, table) ? cards : Ids {};
}

} // namespace

// The hands must be dealt before play() runs, as it starts from them. A first player who is not
// among the ids makes the constructor throw std::invalid_argument.
TienLenGame::TienLenGame(Variant variant, uint32_t seed, std::array<int32_t, kPlayers> ids, int32_t first)
    : m_variant(variant), m_ids(ids), m_first(first)
{
    // A seeded shuffle of the 52 ids; the engine's numbers are the same on every
    // standard library.
    Ids deck(52);
    for (size_t i = 0; i < deck.size(); ++i)
        deck[i] = static_cast<uint8_t>(i);
    std::mt19937 random(seed);
    // Swaps each place, from the top down, with one at or below it. The plain remainder is used
    // because std::shuffle and the standard distributions may give different results from one
    // library to another.
    for (size_t i = deck.size() - 1; i > 0; --i)
        std::swap(deck[i], deck[random() % (i + 1)]);
    for (int p = 0; p < kPlayers; ++p) {
        // Player 1, for example, gets deck places 13 to 25.
        m_dealt[p].assign(deck.begin() + 13 * p, deck.begin() + 13 * (p + 1));
        std::ranges::sort(m_dealt[p]);
    }
    play();
}

int TienLenGame::indexOf(int32_t id) const
{
    for (int p = 0; p < kPlayers; ++p) {
        if (m_ids[p] == id)
            return p;
    }
    throw std::invalid_argument("no such player in the game");
}

std::vector<uint8_t> TienLenGame::lead(const std::vector<uint8_t>& hand) const
{
    return m_variant == Variant::Southern ? leadBy<Rules<games::CardUtils>>(hand)
                                          : leadBy<Rules<games::CardMBUtils>>(hand);
}

std::vector<uint8_t> TienLenGame::answer(const std::vector<uint8_t>& hand, const std::vector<uint8_t>& table) const
{
    return m_variant == Variant::Southern ? answerBy<Rules<games::CardUtils>>(hand, table)
                                          : answerBy<Rules<games::CardMBUtils>>(hand, table);
}

void TienLenGame::play()
{
    // A copy, so that m_dealt keeps the full hands for dealt() and handAfter().
    std::array<Ids, kPlayers> hands = m_dealt;
    std::array<bool, kPlayers> inRound {};
    Ids table;
    int cur = indexOf(m_first);
    int lastPlayed = -1;
    int8_t place = 0;
    const auto holds = [&](int p) { return !hands[p].empty(); };
    // Players who have gone out are left out of the new round; everyone who skipped is back in.
    const auto startRound = [&] {
        table.clear();
        for (int p = 0; p < kPlayers; ++p)
            inRound[p] = holds(p);
    };
    // The next player after p in turn order still in the round with cards.
    const auto nextInRound = [&](int p) {
        for (int k = 1; k < kPlayers; ++k) {
            const int q = (p + k) % kPlayers;
            if (inRound[q] && holds(q))
                return q;
        }
        return -1;
    };
    // Who leads when the round has ended on the last player who played.
    const auto nextLeader = [&](int p) {
        // Starts at k = 0, so the last to play leads again if he still has cards. If player 0 went
        // out and the others all skipped, player 1 leads.
        for (int k = 0; k < kPlayers; ++k) {
            const int q = (p + k) % kPlayers;
            if (holds(q))
                return q;
        }
        return -1;
    };
    startRound();
    // Ends once three players are out; the guard caps the game at 1000 turns.
    for (int guard = 0; place < kPlayers - 1 && guard < 1000; ++guard) {
        const Ids cards = table.empty() ? lead(hands[cur]) : answer(hands[cur], table);
        if (!cards.empty()) {
            for (uint8_t id : cards)
                hands[cur].erase(std::ranges::find(hands[cur], id));
            table = cards;
            lastPlayed = cur;
            int next = nextInRound(cur);
            if (next < 0) {
                next = nextLeader(cur);
                startRound();
            }
            // The move is recorded before the finish, so a replay has emptied the hand by the time
            // it meets the finish.
            m_steps.push_back({ Kind::Move, m_ids[cur], cards, next < 0 ? -1 : m_ids[next], false, -1 });
            if (!holds(cur))
                m_steps.push_back({ Kind::Finish, m_ids[cur], {}, -1, false, place++ });
            cur = next;
            continue;
        }
        // A player who skips stays out until startRound() lets him back in.
        inRound[cur] = false;
        // The round ends when nobody but the last to play is left in it.
        bool othersLeft = false;
        for (int p = 0; p < kPlayers; ++p)
            othersLeft = othersLeft || (p != lastPlayed && inRound[p] && holds(p));
        int next = nextInRound(cur);
        const bool clears = !othersLeft;
        if (clears) {
            next = nextLeader(lastPlayed);
            startRound();
        }
        m_steps.push_back({ Kind::Skip, m_ids[cur], {}, m_ids[next], clears, -1 });
        cur = next;
    }
    // With three players out, place has reached 3, which goes to the one still holding cards.
    for (int p = 0; p < kPlayers; ++p) {
        if (holds(p)) {
            m_last = m_ids[p];
            m_steps.push_back({ Kind::Finish, m_ids[p], {}, -1, false, place });
        }
    }
}

// Replays only this player's moves on his dealt hand. Erasing keeps the order, and a count past
// the last step gives the final hand.
std::vector<uint8_t> TienLenGame::handAfter(int32_t id, size_t stepCount) const
{
    Ids hand = dealt(id);
    for (size_t i = 0; i < stepCount && i < m_steps.size(); ++i) {
        if (m_steps[i].kind == Kind::Move && m_steps[i].who == id) {
            for (uint8_t card : m_steps[i].cards)
                hand.erase(std::ranges::find(hand, card));
        }
    }
    return hand;
}

// Finishes, and skips that do not end the round, leave the table as it was.
std::vector<uint8_t> TienLenGame::tableAfter(size_t stepCount) const
{
    Ids table;
    for (size_t i = 0; i < stepCount && i < m_steps.size(); ++i) {
        if (m_steps[i].kind == Kind::Move)
            table = m_steps[i].cards;
        else if (m_steps[i].kind == Kind::Skip && m_steps[i].clears)
            table.clear();
    }
    return table;
}

size_t TienLenGame::answerAt(int32_t id, size_t from) const
{
    for (size_t i = from; i < m_steps.size(); ++i) {
        // tableAfter(i) replays steps 0 to i - 1 and leaves out step i itself, so a move onto an
        // empty table is passed over.
        if (m_steps[i].kind == Kind::Move && m_steps[i].who == id && !tableAfter(i).empty())
            return i;
    }
    return m_steps.size();
}

size_t TienLenGame::turnAt(int32_t id, size_t from) const
{
    for (size_t i = from; i < m_steps.size(); ++i) {
        // Finishes must be ruled out by kind: they carry the player's id too, and his last cards
        // may still be on the table.
        if (m_steps[i].kind != Kind::Finish && m_steps[i].who == id && !tableAfter(i).empty())
            return i;
    }
    return m_steps.size();
}
