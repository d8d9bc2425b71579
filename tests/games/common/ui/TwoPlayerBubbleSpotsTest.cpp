#include "games/common/ui/TwoPlayerBubbleSpots.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// The clear space between two rects that do not meet (negative where they do).
double gapBetween(const Rect& a, const Rect& b)
{
    return std::max({ a.minX() - b.maxX(), b.minX() - a.maxX(), a.minY() - b.maxY(), b.minY() - a.maxY() });
}

// The result notice on the phone's board reads as a banner: centred on the
// board across where a band there is free, else at the nearest free spot, and
// never pressed against a stone, the winning line's included.
TEST(TwoPlayerBubbleSpotsTest, StandsTheNoticeCentredAndClearOfEveryPiece)
{
    struct Case {
        const char* name;
        std::vector<Rect> stones; // in the table's points
        bool centred;
    };
    const std::vector<Case> cases {
        { "a free board", { { 100, 20, 25, 25 } }, true },
        // The winning row across the middle, a column of stones under its
        // right end: the band above the row is the centred free one.
        { "a won game",
            { { 215, 133, 25, 25 }, { 241, 133, 25, 25 }, { 267, 133, 25, 25 }, { 293, 133, 25, 25 },
                { 319, 133, 25, 25 }, { 293, 161, 25, 25 }, { 293, 187, 25, 25 }, { 345, 161, 25, 25 } },
            true },
        // A column of stones down the board's middle leaves no centred band.
        { "a full middle column",
            { { 228, 0, 25, 25 }, { 228, 40, 25, 25 }, { 228, 80, 25, 25 }, { 228, 120, 25, 25 }, { 228, 160, 25, 25 },
                { 228, 200, 25, 25 }, { 228, 240, 25, 25 }, { 228, 280, 25, 25 } },
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        for (const auto& stone : c.stones)
            pictureAt(*t.board, stone.offsetBy(-t.board->frame().minX(), 0));
        // Where the phone's table starts the notice: in the board's middle.
        const TwoPlayerBubbleLook::Place own { { 172, 144, 136, 32 }, "ccchat5.png", {} };
        const Rect board = t.board->frame();
        const Rect frame
            = TwoPlayerBubbleSpots::placeSeatBubble(2, 96, 1, own, *t.view, nullptr, t.pieces(), {}, board).frame;
        EXPECT_EQ(frame.size, own.frame.size);
        EXPECT_TRUE(frame.minX() >= board.minX() && frame.minY() >= board.minY() && frame.maxX() <= board.maxX()
            && frame.maxY() <= board.maxY());
        for (const auto& stone : c.stones)
            EXPECT_GE(gapBetween(frame, stone), TwoPlayerBubbleSpots::kNoticeClearance) << stone.minX() << "," << stone.minY();
        if (c.centred) {
            EXPECT_DOUBLE_EQ(frame.midX(), board.midX());
        } else {
            // The nearest free spot beside the column, hard by neither side.
            EXPECT_LE(std::abs(frame.midX() - board.midX()), 95);
        }
    }
    // Where the middle is free the notice keeps its place.
    Table free;
    const TwoPlayerBubbleLook::Place own { { 172, 144, 136, 32 }, "ccchat5.png", {} };
    EXPECT_EQ(TwoPlayerBubbleSpots::placeSeatBubble(2, 96, 1, own, *free.view, nullptr, free.pieces(), {},
                  free.board->frame()).frame,
        own.frame);
}

} // namespace
