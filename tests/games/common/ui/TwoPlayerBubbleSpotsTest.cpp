#include "games/common/ui/TwoPlayerBubbleSpots.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Rect;

std::shared_ptr<platform::ImageView> pictureAt(platform::View& on, Rect frame)
{
    auto picture = std::make_shared<platform::ImageView>(frame);
    picture->setImage(platform::Image::blank(frame.size, "piece.png"));
    on.addSubview(picture);
    return picture;
}

// A table of 480 x 320 with a board (a large picture) holding pieces, a seat's
// name and a live button beside it.
struct Table {
    std::shared_ptr<platform::View> view = std::make_shared<platform::View>(Rect { 0, 0, 480, 320 });
    std::shared_ptr<platform::ImageView> board = pictureAt(*view, { 80, 0, 320, 320 });
    std::shared_ptr<platform::Label> name = std::make_shared<platform::Label>(Rect { 2, 50, 76, 14 });
    std::shared_ptr<platform::Button> button = std::make_shared<platform::Button>(Rect { 402, 274, 76, 40 });

    Table()
    {
        name->setText("anna");
        view->addSubview(name);
        view->addSubview(button);
    }
    TwoPlayerBubbleSpots::IsPiece pieces() const
    {
        const platform::View* on = board.get();
        return [on](const platform::View& v) { return v.superview() == on; };
    }
};

// What the table shows is found, each where it is drawn: pieces apart from the
// rest, the board itself and hidden views not at all, a scroll view's contents
// only where it shows them.
TEST(TwoPlayerBubbleSpotsTest, FindsThePiecesAndTheRestWhereTheyShow)
{
    Table t;
    pictureAt(*t.board, { 20, 20, 34, 34 });
    pictureAt(*t.board, { 100, 100, 34, 34 })->setHidden(true);
    auto scroll = std::make_shared<platform::ScrollView>(Rect { 0, 200, 60, 60 });
    t.view->addSubview(scroll);
    pictureAt(*scroll, { 10, 10, 20, 20 });
    pictureAt(*scroll, { 200, 10, 20, 20 }); // scrolled out of sight
    const auto found = TwoPlayerBubbleSpots::obstaclesOn(*t.view, nullptr, t.pieces());
    ASSERT_EQ(found.cards.size(), 1u);
    EXPECT_EQ(found.cards[0], (Rect { 100, 20, 34, 34 }));
    EXPECT_EQ(found.others.size(), 3u); // the name, the button, the stone in sight
}

// A bubble keeps its own place when free, else goes to the nearest free spot;
// with no free spot it hides the least of the pieces.
TEST(TwoPlayerBubbleSpotsTest, MovesABubbleOffThePiecesToTheNearestFreeSpot)
{
    Table t;
    for (double x = 90; x < 390; x += 34)
        pictureAt(*t.board, { x, 0, 34, 34 }); // a full top row
    const auto place = [&](Rect own) {
        TwoPlayerBubbleLook::Place bubble { own, "ccchat2.png", {} };
        return TwoPlayerBubbleSpots::placeClear(bubble, *t.view, nullptr, t.pieces()).frame;
    };
    EXPECT_EQ(place({ 150, 100, 120, 40 }), (Rect { 150, 100, 120, 40 }));
    const Rect moved = place({ 65, 20, 120, 40 });
    EXPECT_GE(moved.minY(), 34);
    EXPECT_LE(moved.minY(), 40);
    EXPECT_FALSE(moved.intersects(t.name->frame()));

    Table full;
    for (double y = 0; y < 320; y += 34)
        for (double x = 0; x < 480; x += 34)
            pictureAt(*full.board, { x - 80, y, 34, 34 });
    TwoPlayerBubbleLook::Place bubble { { 65, 20, 120, 40 }, "ccchat2.png", {} };
    const Rect least = TwoPlayerBubbleSpots::placeClear(bubble, *full.view, nullptr, full.pieces()).frame;
    EXPECT_EQ(least.size, (platform::Size { 120, 40 }));
    EXPECT_TRUE(least.minX() >= 0 && least.minY() >= 0 && least.maxX() <= 480 && least.maxY() <= 320);
}

// A gap between two rows of pieces only a few points taller than the bubble
// is found wherever the search's steps fall, there alone.
TEST(TwoPlayerBubbleSpotsTest, FindsAGapBarelyLargerThanTheBubble)
{
    Table t;
    for (double x = 106; x < 380; x += 30) {
        pictureAt(*t.board, { x - 80, 11, 28, 28 });
        pictureAt(*t.board, { x - 80, 101, 28, 28 });
    }
    TwoPlayerBubbleLook::Place bubble { { 65, 20, 90, 57 }, "ccchat2.png", {} };
    const Rect area { 95, 0, 290, 160 };
    const auto placed = TwoPlayerBubbleSpots::placeClear(bubble, *t.view, nullptr, t.pieces(), {}, area);
    EXPECT_TRUE(placed.clear);
    EXPECT_GE(placed.frame.minY(), 39);
    EXPECT_LE(placed.frame.maxY(), 101);
    EXPECT_GE(placed.frame.minX(), area.minX());
    EXPECT_LE(placed.frame.maxX(), area.maxX());
}

// A place given as reserved (a view on its way there) is kept clear.
TEST(TwoPlayerBubbleSpotsTest, KeepsAReservedPlaceClear)
{
    Table t;
    TwoPlayerBubbleLook::Place bubble { { 200, 140, 100, 32 }, "ccchat5.png", {} };
    const Rect kept = TwoPlayerBubbleSpots::placeClear(bubble, *t.view, nullptr, t.pieces(), { { 180, 130, 140, 60 } }).frame;
    EXPECT_FALSE(kept.intersects({ 180, 130, 140, 60 }));
}

} // namespace
