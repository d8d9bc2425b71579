#include "TienLenTableTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <vector>

namespace {

using StackIds = std::vector<uint8_t>;

const StackIds kStacksHand { 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 };

class TienLenHandStacksTest : public TienLenTableTest {
protected:
    int32_t stackOf(int32_t userId) const { return table->handStack(table->getSeatFromID(userId)).count(); }
};

// Each opponent's stack of backs grows with the deal to thirteen, loses the
// cards he plays and goes when the game stops; the user has none.
TEST_F(TienLenHandStacksTest, EachOpponentsStackShowsWhatHeHolds)
{
    joinTable(kSouthern);
    EXPECT_EQ(stackOf(kAn), 0);
    deliver(startReply(kStacksHand, kAn), [&] { return table->isStartGame(); });
    driver.advance(0.55);
    EXPECT_GT(stackOf(kAn), 0);
    EXPECT_LT(stackOf(kAn), TienLenView::kHandSize);
    waitForDeal();
    EXPECT_EQ(stackOf(kAn), TienLenView::kHandSize);
    EXPECT_EQ(stackOf(kCuong), TienLenView::kHandSize);
    EXPECT_FALSE(table->handStack(0).isShown());

    deliver(moveReply(kAn, { 2, 3 }, kCuong), [&] { return table->currentPlayer() == kCuong; });
    EXPECT_EQ(stackOf(kAn), TienLenView::kHandSize - 2);
    EXPECT_EQ(stackOf(kCuong), TienLenView::kHandSize);

    deliver(stopReply(), [&] { return !table->isStartGame(); });
    EXPECT_FALSE(table->handStack(table->getSeatFromID(kAn)).isShown());
    EXPECT_FALSE(table->handStack(table->getSeatFromID(kCuong)).isShown());
}

// The owner's start shows faded until every other seated player is ready
// (Cuong sits ready, An does not).
TEST_F(TienLenHandStacksTest, TheOwnersStartIsFadedUntilTheOthersAreReady)
{
    joinTable(kSouthern, kMe);
    ASSERT_TRUE(table->btnStart());
    const auto anMark = table->okMark(table->getSeatFromID(kAn));
    EXPECT_LT(table->btnStart()->alpha(), 1.0);
    deliver(readyReply(kAn, true), [&] { return !anMark->isHidden(); });
    EXPECT_EQ(table->btnStart()->alpha(), 1.0);
    deliver(readyReply(kAn, false), [&] { return anMark->isHidden(); });
    EXPECT_LT(table->btnStart()->alpha(), 1.0);
}

} // namespace
