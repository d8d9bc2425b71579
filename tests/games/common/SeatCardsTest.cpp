/*
 * Checks how a seat keeps its hand: which cards count as selected, what removal leaves, and how a
 * selection is cleared. The hand is dealt from cards that write their id to a shared list on each
 * setSelected() call, so a test can see which cards were toggled and in what order.
 */
#include "games/common/SeatCards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using games::Card;
using games::SeatCards;

namespace {

// A card that notes every toggle, as a card view tells its table.
class RecordingCard : public Card {
public:
    RecordingCard(int8_t id, std::vector<int>& toggles) : Card(id), m_toggles(toggles) {}
    void setSelected() override
    {
        m_toggles.push_back(cardID());
        Card::setSelected();
    }

private:
    std::vector<int>& m_toggles;
};

class SeatCardsTest : public ::testing::Test {
protected:
    void deal(std::vector<int8_t> ids)
    {
        SeatCards::CardList cards;
        for (int8_t id : ids)
            cards.push_back(std::make_shared<RecordingCard>(id, toggles));
        seat.setCards(std::move(cards));
    }
    std::vector<int> idsInHand() const
    {
        std::vector<int> ids;
        for (const auto& card : seat.cards())
            ids.push_back(card->cardID());
        return ids;
    }

    // Declared before the seat, so it is destroyed after it: the cards in the hand hold a
    // reference to this list.
    std::vector<int> toggles;
    SeatCards seat;
};

TEST_F(SeatCardsTest, SelectedValuesComeInHandOrder)
{
    deal({ 3, 10, 22, 40 });
    EXPECT_TRUE(seat.getSelectedCardsValue().empty());
    // Selected in the order 22, 3, yet the values must come back as 3, 22.
    seat.cards()[2]->setIsSelected(true);
    seat.cards()[0]->setIsSelected(true);
    EXPECT_EQ(seat.getSelectedCardsValue(), (std::vector<uint8_t> { 3, 22 }));
}

TEST_F(SeatCardsTest, RemoveCardsTakesOnlyTheGivenIdsAndKeepsOrder)
{
    deal({ 3, 10, 22, 40 });
    const std::vector<uint8_t> absent { 4, 51 };
    seat.removeCards(absent);
    EXPECT_EQ(idsInHand(), (std::vector<int> { 3, 10, 22, 40 }));

    // Given in reverse of the hand's order and at both its ends, so neither the order of the ids
    // nor a shifted index may matter.
    const std::vector<uint8_t> firstAndLast { 40, 3 };
    seat.removeCards(firstAndLast);
    EXPECT_EQ(idsInHand(), (std::vector<int> { 10, 22 }));
}

TEST_F(SeatCardsTest, UnselectAllTogglesExactlyTheSelectedCardsLastFirst)
{
    deal({ 3, 10, 22, 40 });
    seat.cards()[1]->setIsSelected(true);
    seat.cards()[3]->setIsSelected(true);
    seat.unSelectAllCards();
    // Cards 3 and 22 must not appear here: a toggle would select them instead of clearing them.
    EXPECT_EQ(toggles, (std::vector<int> { 40, 10 }));
    EXPECT_TRUE(seat.getSelectedCardsValue().empty());
}

TEST_F(SeatCardsTest, SettingTheFlagDirectlyIsNoToggle)
{
    deal({ 3 });
    seat.cards()[0]->setIsSelected(true);
    EXPECT_TRUE(toggles.empty());
}

} // namespace
