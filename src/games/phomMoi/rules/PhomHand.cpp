/*
 * Groups the player's cards by writing set numbers on them and reordering the vector that holds
 * them. A full regrouping sorts by id, numbers the sets found among the free cards, moves numbered
 * cards to the front and reports; it clears no number, so earlier sets survive it. For a dropped
 * card, checkDoiPhom tries the neighbours on the left, on the right and on both sides, and picks
 * at most one candidate. formSet then breaks old sets, numbers the new one and regroups. These
 * steps share the set counter, the drop index and the candidate flags.
 */
#include "games/phomMoi/rules/PhomHand.h"

#include "games/common/CardId.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace games {

namespace {

// The grouping reads every id through the ace-low round trip (identity on 0..51).
int32_t idOf(const CardPhom& card)
{
    return CardId::mapToPhomValue(card.cardID());
}

int32_t rankOf(const CardPhom& card)
{
    return CardId::rank(static_cast<int8_t>(idOf(card)));
}

// Ids four apart are neighbouring ranks of one suit, so the cards of a run differ pairwise by 4 or
// 8, in whatever order they stand.
bool isRunStep(int32_t a, int32_t b)
{
    const int32_t gap = std::abs(a - b);
    return gap == 4 || gap == 8;
}

} // namespace

// The order of the steps matters: the detectors look only a few positions ahead and rely on the
// sort to bring fitting cards close, and sortPhom works on the numbers they hand out. The user's
// own card order is lost here.
void PhomHand::intelligentSort()
{
    sortWithCards(m_myCards);
    sortChat();
    findPhom1();
    sortPhom();
    report();
}

void PhomHand::sortWithCards(Cards& cards)
{
    std::ranges::stable_sort(cards, {}, [](const std::shared_ptr<CardPhom>& card) { return card->cardID(); });
}

void PhomHand::sortChat()
{
    // One pass: the lowest suit of each rank ends behind the others of its rank.
    for (size_t i = 0; i + 1 < m_myCards.size(); ++i) {
        // With ids 8, 9, 10 and 11 each swap carries the 8 one place on and the next comparison
        // meets it again, giving 9, 10, 11, 8.
        const CardPhom& left = *m_myCards[i];
        const CardPhom& right = *m_myCards[i + 1];
        if (rankOf(left) == rankOf(right) && idOf(left) < idOf(right))
            std::swap(m_myCards[i], m_myCards[i + 1]);
    }
}

void PhomHand::findPhom1()
{
    // A hand below three cards cannot hold a set; it is left alone and the counter does not move.
    if (m_myCards.size() > 2)
        detectPhom1();
}

void PhomHand::detectPhom1()
{
    // Same-rank sets first: a card that fits both kinds goes to the same-rank set.
    detectPhomBaLa1();
    detectPhomSanh1();
}

void PhomHand::findPhom2()
{
    if (m_myCards.size() > 2)
        detectPhom2();
}

void PhomHand::detectPhom2()
{
    // Here a run can win over a same-rank set: in 0, 4, 8, 9, 10, all free, the first call groups
    // 8, 9, 10, then the second takes 0, 4, 8 and frees 9 and 10 again.
    detectPhomBaLa2();
    detectPhomSanh2();
}

void PhomHand::detectPhomBaLa1()
{
    detectSameRank(3);
}

void PhomHand::detectPhomBaLa2()
{
    detectSameRank(2);
}

void PhomHand::detectSameRank(size_t lookAhead)
{
    // formSet leaves the counter on the number it has just used, so it must move on before a new
    // set takes it. Numbers may be skipped; they only have to be different.
    ++m_phomRandom;
    for (size_t i = 0; i + 2 < m_myCards.size(); ++i) {
        if (m_myCards[i]->phom() != 0)
            continue;
        std::vector<size_t> candidate { i };
        // A look-ahead of 3 reaches all four cards of a rank, so one that is already numbered may
        // stand between the free ones. With 2, the three cards must be adjacent.
        for (size_t j = i + 1; j <= i + lookAhead && j < m_myCards.size(); ++j) {
            if (m_myCards[j]->phom() == 0 && rankOf(*m_myCards[j]) == rankOf(*m_myCards[i]))
                candidate.push_back(j);
            if (candidate.size() == 3) {
                takeNewNumber(candidate);
                break;
            }
        }
    }
}

// Collects a run upwards from its lowest card, passing over cards that do not fit. In 8, 9, 12, 16
// the 8 looks for 12, then for 16, and skips the 9. All three must lie within six positions, the
// start included.
void PhomHand::detectPhomSanh1()
{
    ++m_phomRandom;
    for (size_t i = 0; i + 2 < m_myCards.size(); ++i) {
        if (m_myCards[i]->phom() != 0)
            continue;
        const int32_t low = idOf(*m_myCards[i]);
        int32_t step = 4;
        std::vector<size_t> candidate { i };
        for (size_t j = i + 1; j <= i + 5 && j < m_myCards.size(); ++j) {
            if (m_myCards[j]->phom() == 0 && idOf(*m_myCards[j]) == low + step) {
                candidate.push_back(j);
                step += 4;
            }
            if (candidate.size() == 3) {
                takeNewNumber(candidate);
                break;
            }
        }
    }
}

// Takes three adjacent cards that form a run in any order, such as 12, 8, 16. Only the first must
// be free; the other two may be pulled out of sets.
void PhomHand::detectPhomSanh2()
{
    ++m_phomRandom;
    for (size_t i = 0; i + 2 < m_myCards.size(); ++i) {
        if (m_myCards[i]->phom() != 0)
            continue;
        const int32_t x = idOf(*m_myCards[i]);
        const int32_t y = idOf(*m_myCards[i + 1]);
        const int32_t z = idOf(*m_myCards[i + 2]);
        if (!isRunStep(y, x) || !isRunStep(z, x) || !isRunStep(y, z))
            continue;
        // Breaking the old set first frees the cards that stay behind, so they do not keep a
        // number shared by only two. Eaten sets keep theirs.
        for (size_t k : { i + 1, i + 2 }) {
            const int32_t number = m_myCards[k]->phom();
            if (number != 0 && !isPhomAn(number))
                clearPhomMove(number);
        }
        // A card of an eaten set is renumbered too, although its set was not freed.
        takeNewNumber({ i, i + 1, i + 2 });
    }
}

// Leaves the counter on an unused number, so one detector can form several sets in a row.
void PhomHand::takeNewNumber(const std::vector<size_t>& positions)
{
    for (size_t position : positions)
        m_myCards[position]->setPhom(m_phomRandom);
    ++m_phomRandom;
}

void PhomHand::sortPhom()
{
    // An insertion pass whose rules for two different sets are not a consistent
    // order; the result depends on the starting order and is kept as it is.
    for (size_t i = 1; i < m_myCards.size(); ++i) {
        // Holds its own pointer, because the erase below removes the entry from the vector while
        // the card is still needed.
        const std::shared_ptr<CardPhom> p = m_myCards[i];
        if (p->phom() == 0)
            continue;
        for (size_t j = 0; j < i; ++j) {
            const CardPhom& q = *m_myCards[j];
            const bool otherSet = q.phom() != p->phom();
            // Numbered cards pass the free ones, and within a set the higher id goes first: 4
            // (free), 9, 10, 8 (one set) ends as 10, 9, 8, 4. Between sets, one rank goes before a
            // run and a higher value before a lower.
            const bool pFirst = q.phom() == 0 || (!otherSet && q.cardID() < p->cardID())
                || (otherSet && isPhomBaLa(p->phom()) && !isPhomBaLa(q.phom()))
                || (otherSet && countPhomValue(q.phom()) < countPhomValue(p->phom()));
            if (pFirst) {
                // As j lies before i, erasing first does not shift the insert position.
                m_myCards.erase(m_myCards.begin() + static_cast<std::ptrdiff_t>(i));
                m_myCards.insert(m_myCards.begin() + static_cast<std::ptrdiff_t>(j), p);
                break;
            }
        }
    }
}

int32_t PhomHand::countPhomCard(int32_t number) const
{
    return static_cast<int32_t>(
        std::ranges::count_if(m_myCards, [number](const auto& card) { return card->phom() == number; }));
}

// Adds the card values of a set, used by sortPhom to rank sets: values 1, 2 and 3 give 6. If more
// than three cards share the number, only the last three in the hand count. Free cards are worth 0
// as a group.
int32_t PhomHand::countPhomValue(int32_t number) const
{
    if (number == 0)
        return 0;
    int32_t value = 0;
    int32_t counted = 0;
    const bool wholeSet = countPhomCard(number) == 3;
    for (auto it = m_myCards.rbegin(); it != m_myCards.rend() && (wholeSet || counted < 3); ++it) {
        if ((*it)->phom() == number) {
            value += valueCard(**it);
            ++counted;
        }
    }
    return value;
}

// One card of another rank is enough to make it a run. A number that no card holds also yields
// true, so callers pass numbers present in the hand.
bool PhomHand::isPhomBaLa(int32_t number) const
{
    std::optional<int32_t> rank;
    for (const auto& card : m_myCards) {
        if (card->phom() != number)
            continue;
        if (rank && *rank != rankOf(*card))
            return false;
        rank = rankOf(*card);
    }
    return true;
}

// One fixed card marks the whole set as eaten. Number 0 would test the free cards instead, which
// is why inEatenSet rules it out first.
bool PhomHand::isPhomAn(int32_t number) const
{
    return std::ranges::any_of(m_myCards, [number](const auto& card) { return card->phom() == number && card->isFix(); });
}

// Frees the whole set but leaves the fixed mark of its cards alone. Calling it with 0 changes
// nothing.
void PhomHand::clearPhomMove(int32_t number)
{
    for (const auto& card : m_myCards) {
        if (card->phom() == number)
            card->setPhom(0);
    }
}

int32_t PhomHand::valueCard(const CardPhom& card)
{
    return rankOf(card) + 1;
}

bool PhomHand::canBePhom(const CardPhom& card1, const CardPhom& card2, const CardPhom& card3)
{
    if (valueCard(card1) == valueCard(card2) && valueCard(card2) == valueCard(card3))
        return true;
    std::array<int32_t, 3> ids { idOf(card1), idOf(card2), idOf(card3) };
    // Sorting makes the argument order irrelevant: 16, 8, 12 becomes 8, 12, 16, with differences 8
    // and 4, so it is a run. Set numbers play no part here.
    std::ranges::sort(ids);
    return ids[2] - ids[0] == 8 && ids[2] - ids[1] == 4;
}

bool PhomHand::dropIsInHand() const
{
    return m_indexOfCard2 >= 0 && static_cast<size_t>(m_indexOfCard2) < m_myCards.size();
}

bool PhomHand::inEatenSet(const CardPhom& card) const
{
    return card.phom() != 0 && isPhomAn(card.phom());
}

// False only when both neighbours carry the dropped card's own number, meaning it still lies in
// the middle of its set and there is nothing to change. At either end of the hand it is true.
bool PhomHand::checkCardIndex() const
{
    const int32_t i = m_indexOfCard2;
    if (i <= 0 || static_cast<size_t>(i) + 1 >= m_myCards.size())
        return true;
    const int32_t number = m_myCards[static_cast<size_t>(i)]->phom();
    return number == 0 || m_myCards[static_cast<size_t>(i) - 1]->phom() != number
        || m_myCards[static_cast<size_t>(i) + 1]->phom() != number;
}

PhomHand::Candidate PhomHand::checkCandidate(size_t partner1, size_t partner2)
{
    const CardPhom& dropped = *m_myCards[static_cast<size_t>(m_indexOfCard2)];
    const CardPhom& first = *m_myCards[partner1];
    const CardPhom& second = *m_myCards[partner2];
    Candidate candidate;
    if (!canBePhom(dropped, first, second))
        return candidate;
    m_isOldEat = inEatenSet(dropped);
    candidate.found = true;
    // A card that leaves an eaten set may only form a set that contains a fixed card; a card from
    // elsewhere is not bound by this.
    candidate.allowed = !m_isOldEat || dropped.isFix() || first.isFix() || second.isFix();
    candidate.sameRank = rankOf(dropped) == rankOf(first) && rankOf(first) == rankOf(second);
    return candidate;
}

bool PhomHand::checkLeft()
{
    if (!dropIsInHand() || m_indexOfCard2 <= 1)
        return false;
    const size_t i = static_cast<size_t>(m_indexOfCard2);
    const Candidate candidate = checkCandidate(i - 1, i - 2);
    // The flags are only ever switched on here, so checkDoiPhom must reset them before a new drop
    // is judged.
    m_isAnLeft = m_isAnLeft || candidate.allowed;
    m_isBaLaLeft = m_isBaLaLeft || candidate.sameRank;
    return candidate.found;
}

bool PhomHand::checkRight()
{
    if (!dropIsInHand() || static_cast<size_t>(m_indexOfCard2) + 2 >= m_myCards.size())
        return false;
    const size_t i = static_cast<size_t>(m_indexOfCard2);
    const Candidate candidate = checkCandidate(i + 1, i + 2);
    m_isAnRight = m_isAnRight || candidate.allowed;
    m_isBaLaRight = m_isBaLaRight || candidate.sameRank;
    return candidate.found;
}

bool PhomHand::checkMid()
{
    if (!dropIsInHand() || m_indexOfCard2 <= 0 || static_cast<size_t>(m_indexOfCard2) + 1 >= m_myCards.size())
        return false;
    const size_t i = static_cast<size_t>(m_indexOfCard2);
    // With an eaten set on each side, joining both neighbours would break the two at once, so this
    // candidate is not offered.
    if (inEatenSet(*m_myCards[i - 1]) && inEatenSet(*m_myCards[i + 1]))
        return false;
    const Candidate candidate = checkCandidate(i - 1, i + 1);
    m_isAnMid = m_isAnMid || candidate.allowed;
    m_isBaLaMid = m_isBaLaMid || candidate.sameRank;
    return candidate.found;
}

void PhomHand::checkDoiPhom()
{
    // Reset before the early return, so that a drop without effect does not leave the flags of the
    // one before.
    m_isAnLeft = m_isAnRight = m_isAnMid = false;
    m_isBaLaRight = m_isBaLaLeft = m_isBaLaMid = false;
    if (!dropIsInHand() || !checkCardIndex())
        return;
    const bool left = checkLeft();
    const bool right = checkRight();
    const bool mid = checkMid();

    if (left && mid && right) {
        // Whatever the flags, even when it breaks an eaten set.
        changeRight();
    } else if (left && mid) {
        // When both are allowed, the left set wins only if it is of one rank. For 8, 12, 16
        // (dropped), 20 both are runs, so the middle one, 12, 16, 20, is formed.
        if (m_isAnLeft && m_isAnMid)
            m_isBaLaLeft ? changeLeft() : changeMid();
        else if (m_isAnLeft)
            changeLeft();
        else if (m_isAnMid)
            changeMid();
    } else if (mid && right) {
        // Here the middle set wins if it is of one rank, otherwise the right one.
        if (m_isAnMid && m_isAnRight)
            m_isBaLaMid ? changeMid() : changeRight();
        else if (m_isAnMid)
            changeMid();
        else if (m_isAnRight)
            changeRight();
    } else if (left && right) {
        // When both sides are allowed, or neither, no set is formed.
        if (m_isAnLeft && !m_isAnRight)
            changeLeft();
        else if (m_isAnRight && !m_isAnLeft)
            changeRight();
    } else if (left) {
        if (m_isAnLeft)
            changeLeft();
    } else if (mid) {
        if (m_isAnMid)
            changeMid();
    } else if (right) {
        if (m_isAnRight)
            changeRight();
    }
}

void PhomHand::changeLeft()
{
    if (!dropIsInHand() || m_indexOfCard2 <= 1)
        return;
    const size_t i = static_cast<size_t>(m_indexOfCard2);
    formSet(i - 1, i - 2, { i - 1 });
}

void PhomHand::changeMid()
{
    if (!dropIsInHand() || m_indexOfCard2 <= 0 || static_cast<size_t>(m_indexOfCard2) + 1 >= m_myCards.size())
        return;
    const size_t i = static_cast<size_t>(m_indexOfCard2);
    // Both partners touch the dropped card, so the old sets of both are broken up; the side
    // variants do this for one partner only.
    formSet(i - 1, i + 1, { i - 1, i + 1 });
}

void PhomHand::changeRight()
{
    if (!dropIsInHand() || static_cast<size_t>(m_indexOfCard2) + 2 >= m_myCards.size())
        return;
    const size_t i = static_cast<size_t>(m_indexOfCard2);
    formSet(i + 1, i + 2, { i + 1 });
}

void PhomHand::formSet(size_t partner1, size_t partner2, std::initializer_list<size_t> nearPartners)
{
    const std::shared_ptr<CardPhom> dropped = m_myCards[static_cast<size_t>(m_indexOfCard2)];
    const std::shared_ptr<CardPhom> first = m_myCards[partner1];
    const std::shared_ptr<CardPhom> second = m_myCards[partner2];
    // Old sets are freed before the new number is written, since afterwards the cards would no
    // longer tell which set they came from.
    clearPhomMove(dropped->phom());
    // The outer partner's set is not freed: its other cards keep their number.
    for (size_t near : nearPartners) {
        const int32_t number = m_myCards[near]->phom();
        if (number != 0)
            clearPhomMove(number);
    }
    ++m_phomRandom;
    for (const auto& card : { dropped, first, second })
        card->setPhom(m_phomRandom);
    // The new set keeps its number, while cards just freed may join other sets. The hand is
    // reordered, so indexOfCard2 may now point at another card.
    intelligentSort();
    report();
}

// Slots beyond the end of a shorter hand keep their earlier values.
void PhomHand::getCardsUp()
{
    // Ten slots: a hand longer than that leaves the later positions out.
    for (size_t i = 0; i < m_myCards.size() && i < kUpCardSlots; ++i)
        m_upCard[i] = m_myCards[i]->isSelected() ? 0 : -1;
}

// Stores the selection on the cards themselves, so unlike the slots of getCardsUp it follows a
// card when the hand is reordered.
void PhomHand::getCheckCard()
{
    for (const auto& card : m_myCards)
        card->setIsChecked(card->isSelected());
}

void PhomHand::report()
{
    if (m_reporter)
        m_reporter(m_myCards);
}

} // namespace games
