#include "TienLenTableTest.h"

#include "games/common/ui/CardView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <memory>
#include <vector>

namespace {

using StackIds = std::vector<uint8_t>;

const StackIds kStacksHand { 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 };

class TienLenOtherHandsTest : public TienLenTableTest {
protected:
    // The card views on the table's screen: the user's hand and the plays.
    size_t cardViewsShown() const
    {
        size_t count = 0;
        for (const auto& subview : table->view().subviews()) {
            if (std::dynamic_pointer_cast<CardView>(subview) && !subview->isHidden())
                ++count;
        }
        return count;
    }
    // Card backs shown anywhere on the screen.
    static size_t backsShown(const platform::View& view)
    {
        size_t count = 0;
        for (const auto& subview : view.subviews()) {
            if (subview->isHidden())
                continue;
            auto picture = std::dynamic_pointer_cast<platform::ImageView>(subview);
            if (picture && picture->image() && picture->image()->name() == "baiti.png")
                ++count;
            count += backsShown(*subview);
        }
        return count;
    }
};

// The other players' hands are neither drawn nor kept: after the deal only the
// user's thirteen cards show, and a play adds only its own cards.
TEST_F(TienLenOtherHandsTest, OnlyTheUsersHandAndThePlaysAreDrawn)
{
    joinTable(kSouthern);
    deliver(startReply(kStacksHand, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    EXPECT_EQ(cardViewsShown(), kStacksHand.size());
    EXPECT_EQ(backsShown(table->view()), 0u);
    deliver(moveReply(kAn, { 2, 3 }, kCuong), [&] { return table->currentPlayer() == kCuong; });
    driver.advance(0.3);
    EXPECT_EQ(cardViewsShown(), kStacksHand.size() + 2);
    EXPECT_EQ(backsShown(table->view()), 0u);
}

// The owner's start button shows as any other title, whether or not the
// others are ready.
TEST_F(TienLenOtherHandsTest, TheOwnersStartShowsWhetherOrNotTheOthersAreReady)
{
    joinTable(kSouthern, kMe);
    ASSERT_EQ(mainTitle(), "Bắt đầu");
    EXPECT_EQ(table->btnStart()->alpha(), 1.0);
}

} // namespace
