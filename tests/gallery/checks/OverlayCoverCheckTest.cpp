/*
 * Builds small windows by hand and checks which overlaps count as a cover. Views are added back to
 * front, so the order of the addSubview calls is part of each case: the same two frames fail or
 * pass depending on which comes last. The cases take in seat names, buttons, stake coins and board
 * pieces, with overlays known by picture or by outlet name.
 */
#include "gallery/checks/OverlayCoverCheck.h"

#include "gallery/checks/CheckFixture.h"
#include "games/caro/ui/CaroStoneView.h"
#include "games/cotuong/ui/XiangqiPieceView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gallery {
namespace {

using platform::Image;
using platform::ImageView;
using platform::Label;
using platform::Rect;
using platform::View;

// The outlet name is what makes this label a seat's name for the check; without it the label could
// be covered freely.
std::shared_ptr<Label> seatName(View& parent, Rect frame)
{
    auto name = std::make_shared<Label>(frame);
    name->setText("Bình");
    name->setOutletName("lblName1");
    parent.addSubview(name);
    return name;
}

// Known as a bubble by its picture's name alone, as no outlet name is set.
std::shared_ptr<ImageView> bubbleAt(View& parent, Rect frame)
{
    auto bubble = std::make_shared<ImageView>(frame);
    bubble->setImage(Image::blank({60, 30}, "friend_chat.png"));
    parent.addSubview(bubble);
    return bubble;
}

TEST(OverlayCoverCheck, ABubbleOverASeatsNameOrAButtonFails)
{
    CheckFixture f;
    seatName(*f.window, {100, 100, 60, 16});
    auto button = std::make_shared<platform::Button>(Rect{300, 200, 80, 30});
    button->setTitle("Đánh");
    button->setBackgroundImage(Image::blank({80, 30}, "btn-lobby.png"));
    f.window->addSubview(button);
    bubbleAt(*f.window, {90, 95, 120, 40});
    // An overlay by its outlet name only: it is a plain label with no bubble picture. Its frame
    // overlaps the button's by 80 x 20 points.
    auto pill = std::make_shared<Label>(Rect{290, 190, 120, 30});
    pill->setText("Bạn thắng!");
    pill->setBackgroundColor(platform::Color::white());
    pill->setOutletName("lblResultPill");
    f.window->addSubview(pill);

    const auto failures = OverlayCoverCheck::check(*f.window);
    // One failure for each overlay, in the order they were added: the bubble first, then the pill.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].rule, kOverlayCovers);
    EXPECT_EQ(failures[0].detail, "it covers Label \"Bình\"");
    EXPECT_EQ(failures[1].view, "Label \"Bạn thắng!\"");
    EXPECT_EQ(failures[1].detail, "it covers Button \"Đánh\"");
}

TEST(OverlayCoverCheck, ABubbleBesideTheSeatOrBehindItsNamePasses)
{
    CheckFixture f;
    seatName(*f.window, {100, 100, 60, 16});
    // The name's frame ends at y 116 and the bubble starts at 120, so there is no overlap to
    // judge.
    bubbleAt(*f.window, {100, 120, 120, 40}); // below the name, touching
    EXPECT_TRUE(OverlayCoverCheck::check(*f.window).empty());

    CheckFixture g;
    bubbleAt(*g.window, {90, 95, 120, 40});
    // The frames are those of the failing case above; only the order differs, and the name is now
    // the front view where they overlap.
    seatName(*g.window, {100, 100, 60, 16}); // drawn in front of the bubble
    EXPECT_TRUE(OverlayCoverCheck::check(*g.window).empty());
}

// A two-player table's column bubble lies over nothing in the column: not
// the stake plaque under the seat, the coins on it or the lottery button.
TEST(OverlayCoverCheck, AColumnBubbleOverTheStakeItsCoinsOrTheLotteryFails)
{
    // Each outlet gets a fresh window, so a failure can only come from the view under test.
    for (const std::string outlet : { "btnCuoc", "btnLotto", "iconMoney" }) {
        CheckFixture f;
        std::shared_ptr<View> covered;
        if (outlet == "iconMoney") {
            // The coins span y 130 to 152 and the bubble ends at 149, so most of their height is
            // covered, not all of it.
            auto coins = std::make_shared<ImageView>(Rect{29, 130, 22, 22});
            coins->setImage(Image::blank({48, 48}, "moneyicon1.png"));
            covered = coins;
        } else {
            auto button = std::make_shared<platform::Button>(Rect{2, 100, 84, 40});
            button->setTitle("5,000 Zel");
            button->setBackgroundImage(Image::blank({84, 40}, "btn-lobby.png"));
            covered = button;
        }
        // The coins count only through this name. The two buttons count as enabled controls
        // whatever they are called, and the name serves to tell the cases apart.
        covered->setOutletName(outlet);
        f.window->addSubview(covered);
        auto bubble = std::make_shared<ImageView>(Rect{2, 92, 84, 57});
        bubble->setImage(Image::blank({60, 30}, "ccchat3.png"));
        f.window->addSubview(bubble);
        // The outlet is printed because the loop would otherwise not show which of the views went
        // unreported.
        EXPECT_FALSE(OverlayCoverCheck::check(*f.window).empty()) << outlet;
    }
}

// A board's pieces count as what a bubble must leave in sight, whichever
// board they stand on; a bubble beside them passes.
TEST(OverlayCoverCheck, ABubbleOverABoardPieceFails)
{
    // The pieces have no outlet name and are no controls set up as such here; their class is what
    // the check goes by. The text beside each is for the messages.
    const std::vector<std::pair<std::shared_ptr<ImageView>, std::string>> pieces = {
        { std::make_shared<XiangqiPieceView>(Rect{100, 100, 34, 34}), "XiangqiPieceView" },
        { std::make_shared<CaroStoneView>(Rect{100, 100, 34, 34}), "CaroStoneView" },
    };
    for (const auto& [piece, name] : pieces) {
        CheckFixture over;
        piece->setImage(Image::blank({34, 34}, "r_ju.png"));
        over.window->addSubview(piece);
        // The piece spans y 100 to 134 and the bubble starts at 110, which leaves 24 points of
        // overlap, well over the touch allowance.
        bubbleAt(*over.window, {90, 110, 120, 40});
        const auto failures = OverlayCoverCheck::check(*over.window);
        ASSERT_EQ(failures.size(), 1u) << name;
        EXPECT_EQ(failures[0].rule, kOverlayCovers) << name;

        CheckFixture beside;
        beside.window->addSubview(piece);
        // Two points below the piece's lower edge, so the boxes do not meet.
        bubbleAt(*beside.window, {90, 136, 120, 40});
        EXPECT_TRUE(OverlayCoverCheck::check(*beside.window).empty()) << name;
    }
}

} // namespace
} // namespace gallery
