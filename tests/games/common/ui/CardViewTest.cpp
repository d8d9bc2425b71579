/*
 * Checks single card views: the picture, size and tag a card id gives, how a face turns up, and
 * how selection moves a card and reaches its table. The game type held by UIController is shared
 * state that decides a CardViewPhom's picture and size, so tests that depend on it set it before
 * building the card. The toggle tests join a table first and hand the card a callback bound to it,
 * then read the table's counters to see whether the call arrived.
 */
#include "CardTableTest.h"

#include "app/UIController.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/CardToggle.h"
#include "games/common/ui/CardViewPhom.h"
#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CardViewTest : public CardTableTest { };

TEST_F(CardViewTest, ATienLenCardShowsItsOwnPictureAndTheThreeOfSpadesAs100)
{
    struct Case {
        int8_t id;
        const char* picture;
    };
    // Both ends of the deck, plus id 1 to show that only id 0 here departs from "<id>.png".
    for (const Case c : { Case { 0, "100.png" }, Case { 1, "1.png" }, Case { 51, "51.png" } }) {
        CardView card(c.id);
        ASSERT_TRUE(card.picture());
        EXPECT_EQ(card.picture()->name(), c.picture);
        EXPECT_EQ(card.tag(), c.id);
        EXPECT_EQ(card.frame().size, (platform::Size { 60, 80 }));
        EXPECT_EQ(card.center(), (platform::Point { 240, 145 }));
    }
}

TEST_F(CardViewTest, AnAceLowCardShowsTheFaceOfTheSameCardOrTheBack)
{
    UIController::setGameType(13);
    struct Case {
        int8_t id;
        const char* picture;
    };
    // The face is that of card (id + 44) % 52, and card 0 is drawn by 100.png: id 8 gives 52 % 52
    // = 0, id 51 gives 95 % 52 = 43. Id -1 is outside the shift and shows the back.
    for (const Case c : { Case { 8, "100.png" }, Case { 0, "44.png" }, Case { 7, "51.png" }, Case { 51, "43.png" },
             Case { -1, "baiti.png" } }) {
        CardViewPhom card(c.id);
        ASSERT_TRUE(card.picture());
        // The cast makes a failure print the id as a number; an int8_t would be streamed as a
        // character.
        EXPECT_EQ(card.picture()->name(), c.picture) << int(c.id);
        EXPECT_EQ(card.tag(), c.id);
    }
    CardViewPhom hidden(-1);
    EXPECT_EQ(hidden.cardType(), -1);
    EXPECT_EQ(hidden.cardValue(), 0);
    EXPECT_EQ(hidden.cardColor(), 0);

    // Type 4 has its own back picture, at half the usual 60 by 80 in each direction.
    UIController::setGameType(4);
    CardViewPhom pokerBack(-1);
    EXPECT_EQ(pokerBack.picture()->name(), "p_baiti.png");
    EXPECT_EQ(pokerBack.frame().size, (platform::Size { 30, 40 }));

    UIController::setGameType(3);
    EXPECT_FALSE(CardViewPhom(5).picture());
}

// A card is a plain rectangle: its outline (the Poker winner's, a Phom set's at
// the deal) runs along its edges; only the Phom sets' later borders round it.
// Before system 5.0 a card turns as it shows its face: a Ba cây card from half
// a turn back to flat, a Xì dách card about its upright axis from flat away,
// then lifted by its width; from 5.0 on the face shows at once.
TEST_F(CardViewTest, ACardShownBeforeSystemFiveTurnsAsItsGameTurnsIt)
{
    struct Case {
        const char* version;
        bool isBaiCao;
        std::vector<std::string> animations;
    };
    for (const Case& c : { Case { "4.3", true, { "rotate" } }, Case { "4.3", false, { "rotate", "zPosition" } },
             Case { "5.0", true, {} }, Case { "5.0", false, {} } }) {
        platform::UserDefaults::standardUserDefaults().setString(c.version, platform::DeviceInfo::systemVersionKey);
        BCCardView card(-1, true, 7, c.isBaiCao);
        card.turnFaceUp(17);
        SCOPED_TRACE(std::string(c.version) + (c.isBaiCao ? " Ba cay" : " Xi dach"));
        // The card counts as face up at once, even while the turn is still running.
        EXPECT_TRUE(card.showsFace());
        EXPECT_EQ(card.animationKeys(), c.animations);
        if (c.animations.empty())
            continue;
        // Halfway, the card as drawn must be tilted out of the screen's plane. A turn within the
        // plane, or one already finished, would leave an affine transform.
        advance(BCCardView::kTurnSeconds / 2);
        EXPECT_FALSE(card.presentation().transform.isAffine());
    }
}

TEST_F(CardViewTest, ACardViewHasSquareCorners)
{
    EXPECT_EQ(CardView(5).cornerRadius(), 0);
    for (const int game : { 13, 11, 2, 4 }) {
        UIController::setGameType(game);
        EXPECT_EQ(CardViewPhom(5).cornerRadius(), 0) << game;
    }
    UIController::setGameType(11);
    EXPECT_EQ(BCCardView(5, false, 7, true).cornerRadius(), 0);
}

TEST_F(CardViewTest, TheRankTableComesOnlyWhenAskedFor)
{
    CardViewPhom with(3, true);
    ASSERT_TRUE(with.cardMapping());
    // Entry r is (r + 11) % 13, the same shift as 44 cards at four to a rank: rank 2 maps to 0, as
    // id 8 shows card 0's face.
    EXPECT_EQ(*with.cardMapping(), (CardView::RankTable { 11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    EXPECT_FALSE(CardViewPhom(3).cardMapping());
}

TEST_F(CardViewTest, TheToggleRaisesAndLowersTheCardAndTellsTheOpenTable)
{
    auto table = join(1, 1, kMe, 100, { kMe }, 3);
    auto card = std::make_shared<CardView>(int8_t(12));
    card->setOnToggle(CardToggle::checksSelection(*table));
    table->view().addSubview(card);
    const auto start = card->center();
    card->setSelected();
    EXPECT_TRUE(card->isSelected());
    // y grows downwards, so 15 less is higher on the screen.
    EXPECT_EQ(card->center().y, start.y - 15);
    card->setSelected();
    EXPECT_FALSE(card->isSelected());
    EXPECT_EQ(card->center(), start);
    EXPECT_EQ(table->selectionChecks, 2);

    // Setting the flag directly neither moves the card nor calls the toggle, unlike setSelected.
    card->setIsSelected(true);
    EXPECT_EQ(card->center(), start);
    EXPECT_EQ(table->selectionChecks, 2);

    // On another game's table the toggle tells nobody.
    UIController::setGameType(11);
    // The callback was set while the type was 3, so the silence shows that the game type is looked
    // up at each toggle, not when the callback is made.
    card->setSelected();
    EXPECT_EQ(table->selectionChecks, 2);
}

TEST_F(CardViewTest, APhomCardToggleTellsThePhomTable)
{
    auto table = join(1, 1, kMe, 100, { kMe }, 13);
    CardViewPhom card(9, false, kMe);
    // The card is never added to the table's view: the callback reaches the table by its own
    // reference.
    card.setOnToggle(CardToggle::selects(*table));
    EXPECT_EQ(card.playerID(), kMe);
    card.setSelected();
    EXPECT_TRUE(card.isSelected());
    EXPECT_EQ(table->selects, 1);
}

} // namespace
