#include "CardTableTest.h"

#include "app/UIController.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/CardToggle.h"
#include "games/common/ui/CardViewPhom.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Projection.h"
#include "platform/desktop/Vertex.h"
#include "platform/desktop/ViewRenderer.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

class CardViewTest : public CardTableTest { };

TEST_F(CardViewTest, ATienLenCardShowsItsOwnPictureAndTheThreeOfSpadesAs100)
{
    struct Case {
        int8_t id;
        const char* picture;
    };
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
    for (const Case c : { Case { 8, "100.png" }, Case { 0, "44.png" }, Case { 7, "51.png" }, Case { 51, "43.png" },
             Case { -1, "baiti.png" } }) {
        CardViewPhom card(c.id);
        ASSERT_TRUE(card.picture());
        EXPECT_EQ(card.picture()->name(), c.picture) << int(c.id);
        EXPECT_EQ(card.tag(), c.id);
    }
    CardViewPhom hidden(-1);
    EXPECT_EQ(hidden.cardType(), -1);
    EXPECT_EQ(hidden.cardValue(), 0);
    EXPECT_EQ(hidden.cardColor(), 0);

    UIController::setGameType(4);
    CardViewPhom pokerBack(-1);
    EXPECT_EQ(pokerBack.picture()->name(), "p_baiti.png");
    EXPECT_EQ(pokerBack.frame().size, (platform::Size { 30, 40 }));

    UIController::setGameType(3);
    EXPECT_FALSE(CardViewPhom(5).picture());
}

// A card's border (the Poker winner's outline, the Phom pick) follows the
// rounded corners of the face picture, drawn with corners of 9 points on a
// 120-point card: nothing of it shows outside them, upright or turned.
TEST_F(CardViewTest, ABorderFollowsTheRoundedCornersOfTheFacePicture)
{
    for (const double turn : { 0.0, 0.5 }) {
        SCOPED_TRACE(turn);
        CardView card(5);
        card.setBorderWidth(2);
        card.setBorderColor(platform::Color::rgb(0, 255, 0));
        const platform::AffineTransform back = platform::AffineTransform::rotation(turn).inverted();
        card.setTransform(platform::AffineTransform::rotation(turn));
        const platform::Rect bounds = card.bounds();
        const platform::Point centre = card.center();
        const double radius = bounds.size.width * 9 / 120;
        platform::DrawList list;
        platform::Painter painter(list, platform::Projection::identity(), 1);
        platform::ViewRenderer(painter, 0).draw(card);
        int shown = 0;
        for (const auto& batch : list.batches()) {
            if (!std::holds_alternative<std::monostate>(batch.texture))
                continue;
            for (const platform::Vertex& v : batch.vertices) {
                if (v.color.a == 0)
                    continue;
                ++shown;
                // Back into the card's own points, from its centre.
                const platform::Point local = back.apply(platform::Point { v.x - centre.x, v.y - centre.y });
                const double x = std::abs(local.x), y = std::abs(local.y);
                const double cornerX = bounds.size.width / 2 - radius, cornerY = bounds.size.height / 2 - radius;
                const double outside = x > cornerX && y > cornerY ? std::hypot(x - cornerX, y - cornerY) - radius
                                                                  : std::max(x - bounds.size.width / 2, y - bounds.size.height / 2);
                EXPECT_LE(outside, 1e-3) << v.x << "," << v.y;
            }
        }
        EXPECT_GT(shown, 0) << "the border is drawn";
    }
}

TEST_F(CardViewTest, TheRankTableComesOnlyWhenAskedFor)
{
    CardViewPhom with(3, true);
    ASSERT_TRUE(with.cardMapping());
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
    EXPECT_EQ(card->center().y, start.y - 15);
    card->setSelected();
    EXPECT_FALSE(card->isSelected());
    EXPECT_EQ(card->center(), start);
    EXPECT_EQ(table->selectionChecks, 2);

    card->setIsSelected(true);
    EXPECT_EQ(card->center(), start);
    EXPECT_EQ(table->selectionChecks, 2);

    // On another game's table the toggle tells nobody.
    UIController::setGameType(11);
    card->setSelected();
    EXPECT_EQ(table->selectionChecks, 2);
}

TEST_F(CardViewTest, APhomCardToggleTellsThePhomTable)
{
    auto table = join(1, 1, kMe, 100, { kMe }, 13);
    CardViewPhom card(9, false, kMe);
    card.setOnToggle(CardToggle::selects(*table));
    EXPECT_EQ(card.playerID(), kMe);
    card.setSelected();
    EXPECT_TRUE(card.isSelected());
    EXPECT_EQ(table->selects, 1);
}

} // namespace
