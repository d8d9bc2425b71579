#include "TienLenTableTest.h"

#include "app/ui/CustomLabel.h"
#include "games/common/ui/CardView.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Label.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using SizeParam = ::testing::WithParamInterface<platform::Device::Idiom>;

// The size is set before the table's window is made, so that the tablet's
// table shows in a tablet's window.
struct SizeFirst {
    SizeFirst() { platform::Device::setIdiom(SizeParam::GetParam()); }
};

class TienLenBubblesTest : private SizeFirst, public TienLenTableTest, public SizeParam {
protected:
    TienLenBubblesTest() = default;
    ~TienLenBubblesTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }

    // Whether the bubble shows `line` with no word lost: on its one line the
    // text fits its label, and the text stays in the window.
    ::testing::AssertionResult showsWhole(int32_t bubble, const std::string& line) const
    {
        auto chat = table->chatBubble(bubble);
        if (!chat || chat->isHidden() || chat->subviews().empty())
            return ::testing::AssertionFailure() << "bubble " << bubble << " is not shown";
        auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
        if (!label || label->text() != line)
            return ::testing::AssertionFailure() << "bubble " << bubble << " does not say the line";
        const platform::Rect inBubble = label->frame();
        if (label->font().sizeOf(line).width > inBubble.width())
            return ::testing::AssertionFailure() << "the line is cut on one line " << inBubble.width() << " wide";
        const platform::Rect frame = chat->frame();
        const platform::Rect window = table->view().bounds();
        if (frame.minX() + inBubble.minX() < window.minX() || frame.minX() + inBubble.maxX() > window.maxX()
            || frame.minY() < window.minY() || frame.maxY() > window.maxY())
            return ::testing::AssertionFailure() << "the bubble's text leaves the window";
        return ::testing::AssertionSuccess();
    }
};

// The table's notice of a refused play was cut on the phone and ran past its
// bubble on the tablet.
TEST_P(TienLenBubblesTest, TheSystemBubbleShowsTheRefusedPlayWhole)
{
    joinTable(kSouthern);
    const std::string notice = text("VURO_notSameOrSmaller");
    table->showChatWithSeat(4, notice);
    driver.runUntilIdle();
    EXPECT_TRUE(showsWhole(4, notice));
}

// Each seat's bubble stood where a search for a clear spot put it, 32 high on
// the phone and away from its seat once the table filled. Each now stands at
// its place, 40 high, the right seat's ending 55 short of the window's right
// edge, each nearer its own seat's avatar than any other seat's, clear of the
// other bubbles and of the turn bar at whichever seat it runs.
TEST_P(TienLenBubblesTest, EachSeatsBubbleStandsFortyHighByItsSeat)
{
    joinTable(kSouthern);
    ReplyBytes join(LobbyCommand::SC_SOMEONE_JOINBOARD);
    join.byte(2).int32(11).utf("dung").int64(3000).int16(4).int32(5);
    deliver(join, [&] { return table->lblName(1)->text() == "dung"; });
    deliver(startReply({ 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 }, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(moveReply(kCuong, { 16, 20, 25, 30 }, kAn), [&] { return table->currentCards().size() == 4; });
    const std::string line = "Chơi thêm ván nữa nhé!";
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, line);
    driver.runUntilIdle();
    const platform::Rect window = table->view().bounds();
    const auto apart = [](const platform::Rect& a, const platform::Rect& b) {
        const double dx = std::max({ 0.0, b.minX() - a.maxX(), a.minX() - b.maxX() });
        const double dy = std::max({ 0.0, b.minY() - a.maxY(), a.minY() - b.maxY() });
        return std::hypot(dx, dy);
    };
    for (int32_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        ASSERT_TRUE(bubbleShown(seat));
        const platform::Rect bubble = table->chatBubble(seat)->frame();
        EXPECT_DOUBLE_EQ(bubble.height(), 40);
        if (seat == 1) {
            EXPECT_DOUBLE_EQ(bubble.maxX(), window.maxX() - 55);
        }
        EXPECT_TRUE(window.containsInclusive(bubble.origin) && window.containsInclusive({ bubble.maxX(), bubble.maxY() }));
        const double own = apart(bubble, table->ava(seat)->frame());
        for (int32_t other = 0; other < 4; ++other) {
            if (other != seat) {
                EXPECT_LT(own, apart(bubble, table->ava(other)->frame())) << "nearer seat " << other;
            }
        }
    }
    // Lines of a usual length at every seat at once.
    driver.advance(3.1);
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
    driver.runUntilIdle();
    for (int32_t seat = 0; seat < 4; ++seat) {
        for (int32_t other = seat + 1; other < 4; ++other) {
            EXPECT_FALSE(table->chatBubble(seat)->frame().intersects(table->chatBubble(other)->frame()))
                << "bubble " << seat << " over bubble " << other;
        }
    }
    for (int32_t turn = 0; turn < 4; ++turn) {
        table->setTimerWithSeat(turn);
        const platform::Rect bar = table->progressTimer()->frame();
        for (int32_t seat = 0; seat < 4; ++seat) {
            EXPECT_FALSE(table->chatBubble(seat)->frame().intersects(bar))
                << "bubble " << seat << " over the turn bar at seat " << turn;
        }
    }
}

// The user's own long line, at a table where his hand is dealt, stood past the
// window's right edge on the phone for as long as it showed. Its bubble, one
// line 40 high, now stays inside the window.
TEST_P(TienLenBubblesTest, TheUsersLongLineStaysInsideTheWindowWhileItShows)
{
    joinTable(kSouthern);
    deliver(startReply({ 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 }, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    const std::string line = "Chao ca nha, van nay toi se thang dam!";
    table->onChatFromMeWithText(line);
    driver.runUntilIdle();
    ASSERT_TRUE(bubbleShown(0) && bubbleText(0) == line);
    int checked = 0;
    for (double shown = 0; shown < 3.2 && bubbleShown(0) && bubbleText(0) == line; shown += 0.1, driver.advance(0.1)) {
        const platform::Rect bubble = table->chatBubble(0)->frame();
        EXPECT_TRUE(table->view().bounds().containsInclusive(bubble.origin)
            && table->view().bounds().containsInclusive({ bubble.maxX(), bubble.maxY() }))
            << "at " << shown << " s, the bubble at x " << bubble.minX() << " " << bubble.width() << " wide";
        EXPECT_DOUBLE_EQ(bubble.height(), 40);
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// A tap on the hand with a bubble at every seat placed every bubble again:
// thousands of frame reads and the bubbles' lines measured over and over. Now
// the tap measures a few texts (the main button's title) and, with nothing
// under the bubbles changed, leaves them where they stand.
TEST_P(TienLenBubblesTest, ATapOnTheHandWithABubbleAtEverySeatMeasuresAFewTexts)
{
    joinTable(kSouthern);
    deliver(startReply({ 0, 5, 10, 15, 19, 23, 24, 25, 29, 33, 37, 45, 50 }, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    for (int32_t seat = 0; seat < 4; ++seat)
        table->showChatWithSeat(seat, "Đánh nhanh lên nào!");
    driver.runUntilIdle();
    std::vector<platform::Rect> before;
    for (int32_t seat = 0; seat < 4; ++seat)
        before.push_back(table->chatBubble(seat)->frame());
    const auto measured = platform::TextLayout::measurements();
    tapCard(3);
    ASSERT_TRUE(handCard(3)->isSelected());
    EXPECT_LE(platform::TextLayout::measurements() - measured, 8u);
    for (int32_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(table->chatBubble(seat)->frame(), before[static_cast<size_t>(seat)]) << "bubble " << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TienLenBubblesTest,
    ::testing::Values(platform::Device::Idiom::Phone, platform::Device::Idiom::Pad),
    [](const auto& info) { return std::string(info.param == platform::Device::Idiom::Pad ? "Tablet" : "Phone"); });

} // namespace
