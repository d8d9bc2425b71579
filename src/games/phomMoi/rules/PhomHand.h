#pragma once

#include "games/common/CardPhom.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace games {

// The user's own Phỏm hand, kept grouped into sets of three (phỏm): a set is
// three cards of one rank or a run of three consecutive ranks in one suit (the
// ace only low). The set number sits on each card (0 when free); the three
// cards of a set stand next to each other, because the set list the server gets
// takes every numbered card with the two after it. After every regrouping the
// hand is reported through the reporter, which sends it to the server.
//
// The table screen owns one, drives it from its touches and turn flow, and
// paints the cards in the order kept here.
class PhomHand {
public:
    using Cards = std::vector<std::shared_ptr<CardPhom>>;
    using Reporter = std::function<void(const Cards& hand)>;

    static constexpr int32_t kFirstSetNumber = 3;
    static constexpr size_t kUpCardSlots = 10;

    Cards& myCards() { return m_myCards; }
    const Cards& myCards() const { return m_myCards; }
    void setMyCards(Cards cards) { m_myCards = std::move(cards); }

    // The last set number handed out; set to kFirstSetNumber at every deal.
    int32_t phomRandom() const { return m_phomRandom; }
    void setPhomRandom(int32_t value) { m_phomRandom = value; }

    // Position of the dragged card, and where it was dropped (-1 when nowhere).
    int32_t indexOfCard() const { return m_indexOfCard; }
    void setIndexOfCard(int32_t index) { m_indexOfCard = index; }
    int32_t indexOfCard2() const { return m_indexOfCard2; }
    void setIndexOfCard2(int32_t index) { m_indexOfCard2 = index; }

    // Per hand position: 0 when that card is selected, -1 when not.
    std::array<int32_t, kUpCardSlots>& upCard() { return m_upCard; }
    const std::array<int32_t, kUpCardSlots>& upCard() const { return m_upCard; }

    // Which candidate sets around a dropped card keep the eaten-set rule, and
    // which are of one rank, as the last checkDoiPhom found them.
    bool isAnLeft() const { return m_isAnLeft; }
    bool isAnMid() const { return m_isAnMid; }
    bool isAnRight() const { return m_isAnRight; }
    bool isBaLaLeft() const { return m_isBaLaLeft; }
    bool isBaLaMid() const { return m_isBaLaMid; }
    bool isBaLaRight() const { return m_isBaLaRight; }

    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }

    // Full regrouping: sort by id, sortChat, find sets among the free cards with
    // the first rules, order the sets, report.
    void intelligentSort();
    static void sortWithCards(Cards& cards);
    void sortChat();
    void findPhom1();
    void detectPhom1();
    // Sets from three adjacent free cards only, on the user's own order.
    void findPhom2();
    void detectPhom2();
    void sortPhom();

    int32_t countPhomCard(int32_t number) const;
    int32_t countPhomValue(int32_t number) const;
    bool isPhomBaLa(int32_t number) const;
    bool isPhomAn(int32_t number) const;
    void clearPhomMove(int32_t number);
    static int32_t valueCard(const CardPhom& card);
    static bool canBePhom(const CardPhom& card1, const CardPhom& card2, const CardPhom& card3);

    // Forming a set around the card dropped at indexOfCard2 when an eaten set is involved.
    void checkDoiPhom();
    bool checkCardIndex() const;
    bool checkLeft();
    bool checkMid();
    bool checkRight();
    void changeLeft();
    void changeMid();
    void changeRight();

    void getCardsUp();
    void getCheckCard();

private:
    struct Candidate {
        bool found = false;
        bool allowed = false;
        bool sameRank = false;
    };

    void detectPhomBaLa1();
    void detectPhomSanh1();
    void detectPhomBaLa2();
    void detectPhomSanh2();
    void detectSameRank(size_t lookAhead);
    void takeNewNumber(const std::vector<size_t>& positions);
    Candidate checkCandidate(size_t partner1, size_t partner2);
    bool inEatenSet(const CardPhom& card) const;
    void formSet(size_t partner1, size_t partner2, std::initializer_list<size_t> nearPartners);
    bool dropIsInHand() const;
    void report();

    Cards m_myCards;
    int32_t m_phomRandom = kFirstSetNumber;
    int32_t m_indexOfCard = -1;
    int32_t m_indexOfCard2 = -1;
    bool m_isAnLeft = false;
    bool m_isAnMid = false;
    bool m_isAnRight = false;
    bool m_isBaLaLeft = false;
    bool m_isBaLaMid = false;
    bool m_isBaLaRight = false;
    bool m_isOldEat = false;
    std::array<int32_t, kUpCardSlots> m_upCard { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    Reporter m_reporter;
};

} // namespace games
