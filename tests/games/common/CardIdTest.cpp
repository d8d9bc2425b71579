/*
 * Checks the arithmetic that carries a card between its number forms: ace-low id, picture number,
 * Tiến lên id and Phom value. An id is four times the rank plus the suit, so going from ace-low to
 * picture order changes only the rank, through the table cardMapping() returns, and keeps the
 * suit. The one exception is picture 0, which is written as 100.
 */
#include "games/common/Card.h"
#include "games/common/CardId.h"

#include <gtest/gtest.h>

using games::Card;
using games::CardId;

namespace {

struct PictureCase {
    int aceLowId;
    int picture;
};

TEST(CardIdTest, AceLowIdsMapToTheirPictureNumbers)
{
    // Id 8 is rank 2, suit 0; rank 2 maps to 0, so the result 0 becomes 100. Id 7 is rank 1, suit
    // 3, which gives 12 * 4 + 3 = 51.
    const PictureCase cases[] = {
        { 8, 100 }, // the 3 of spades
        { 9, 1 },
        { 0, 44 },  // the ace of spades
        { 7, 51 },  // the 2 of suit 3
        { 51, 43 }, // the king of suit 3
        { -1, 43 }, // signed comparison
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardId::mapToRealCardIdWithId(static_cast<int8_t>(c.aceLowId)), c.picture) << c.aceLowId;
}

TEST(CardIdTest, PictureNumbersMapBackToAceLowIds)
{
    EXPECT_EQ(CardId::aceLowIdFromPicture(100), 8);
    EXPECT_EQ(CardId::aceLowIdFromPicture(44), 0);
    EXPECT_EQ(CardId::aceLowIdFromPicture(43), 51);
    EXPECT_EQ(CardId::aceLowIdFromPicture(1), 9);
}

TEST(CardIdTest, PhomValueIsEveryFaceIdUnchangedAndFiftyOneForAHiddenCard)
{
    for (int id = 0; id < 52; ++id)
        EXPECT_EQ(CardId::mapToPhomValue(static_cast<int8_t>(id)), id);
    // The face card 51 has this value too, so the value alone does not tell a hidden card apart.
    EXPECT_EQ(CardId::mapToPhomValue(-1), 51);
}

TEST(CardIdTest, TienLenPictureNumberIsTheIdExceptTheThreeOfSpades)
{
    EXPECT_EQ(CardId::pictureNumber(0), 100);
    for (int id = 1; id < 52; ++id)
        EXPECT_EQ(CardId::pictureNumber(static_cast<int8_t>(id)), id);
}

TEST(CardIdTest, RankTableAgreesWithTheIdMappingAndKeepsTheSuit)
{
    const auto& table = CardId::cardMapping();
    EXPECT_EQ(std::vector<int>(table.begin(), table.end()),
        (std::vector<int> { 11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    for (int id = 0; id < 52; ++id) {
        const int picture = CardId::mapToRealCardIdWithId(static_cast<int8_t>(id));
        // Picture 100 has to become 0 again before rank and suit are worked out, as they divide up
        // ids 0 to 51.
        const int8_t tienLenId = static_cast<int8_t>(picture == 100 ? 0 : picture);
        EXPECT_EQ(CardId::rank(tienLenId), table[static_cast<size_t>(CardId::rank(static_cast<int8_t>(id)))]);
        EXPECT_EQ(CardId::suit(tienLenId), CardId::suit(static_cast<int8_t>(id)));
    }
}

TEST(CardIdTest, CardDerivesSuitRankAndColourFromItsId)
{
    const Card hidden(-1);
    EXPECT_EQ(hidden.cardType(), -1);
    EXPECT_EQ(hidden.cardValue(), 0);
    EXPECT_EQ(hidden.cardColor(), 0);

    const Card aceOfHearts(47); // Tiến lên order: rank 11, suit 3
    EXPECT_EQ(aceOfHearts.cardValue(), 11);
    EXPECT_EQ(aceOfHearts.cardType(), 3);
    EXPECT_EQ(aceOfHearts.cardColor(), 1);
    // 17 is suit 1 and 18 is suit 2: the colour changes between these two suits.
    EXPECT_EQ(Card(17).cardColor(), 0);
    EXPECT_EQ(Card(18).cardColor(), 1);
}

TEST(CardIdTest, TwoTogglesBringTheSelectionBack)
{
    Card card(5);
    card.setSelected();
    EXPECT_TRUE(card.isSelected());
    card.setSelected();
    EXPECT_FALSE(card.isSelected());
}

} // namespace
